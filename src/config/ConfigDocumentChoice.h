#pragma once
// Which configuration document, and so which controller connection, a side
// document's transfer uses: the only open one without asking, otherwise the one
// the user picks from a list of their titles, ports and unit addresses.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class CrigTenderDoc;

namespace ConfigDocumentChoice {

// Shows the lines and returns the index of the chosen one, or nothing when the
// user cancelled or chose nothing.
using LineChooser = std::function<std::optional<std::size_t>(const std::vector<std::string>& lines)>;

// Title cut or padded to 12 characters, then port and unit address:
// "Rack7        \t\t(Com1,  Address 7)".
std::string line(const CrigTenderDoc& document);

// Nothing with no document, the document itself with one (the chooser is not
// asked), else the document on the line the chooser picks.
CrigTenderDoc* choose(const std::vector<CrigTenderDoc*>& documents, const LineChooser& chooser);

} // namespace ConfigDocumentChoice
} // namespace rt
