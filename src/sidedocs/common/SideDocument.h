#pragma once
// The contents of one side document as the shared flows see them: its file, and the
// two conversions to and from the controller's image. A conversion that fails leaves
// the document as it was.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "sidedocs/common/SideDocKind.h"

namespace rt {

struct ImageResult {
    enum class Status { Made, Cancelled, Refused };
    Status status = Status::Refused;
    std::vector<std::uint8_t> bytes;
    std::string message; // why it was refused
};

class SideDocument {
public:
    virtual ~SideDocument() = default;

    virtual const SideDocKind& kind() const = 0;

    // Empty when the document can be sent, else the message that refuses the send
    // before anything is asked ("No Entries Defined. Nothing to download.").
    virtual std::string sendRefusal() const = 0;
    // The image for `target`, stepping `progress` (already open) and polling its Cancel.
    virtual ImageResult makeImage(const SideDocTarget& target, Progress& progress) = 0;
    // Takes a received image in place of the contents; the message when it cannot
    // (the document is then unchanged), empty on success.
    virtual std::string takeImage(std::span<const std::uint8_t> image, Progress& progress) = 0;
    // What the image just taken in had to be told about although it was taken (a
    // line naming a register the catalogue lacks); the flows show each text once.
    virtual std::vector<std::string> takeReadWarnings() { return {}; }

    // The document's own file; the message as the window shows it on failure.
    virtual bool load(const std::string& path, std::string& message) = 0;
    virtual bool save(const std::string& path, std::string& message) const = 0;
};

} // namespace rt
