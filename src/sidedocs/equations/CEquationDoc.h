#pragma once
// An equation set: its name, "Disable all initially at download", and its lines
// in order, with the list edits of the equation window. Every edit marks the
// set modified.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sidedocs/common/SideDocument.h"
#include "sidedocs/equations/CEquation.h"

namespace rt::equations {

class CEquationDoc : public SideDocument {
public:
    static constexpr const char* kFullMessage = "Cannot add any more equation lines... maximum reached";

    const std::string& name() const { return m_name; }
    void setName(const std::string& name); // cut to 42 characters
    bool disableAll() const { return m_disableAll; }
    void setDisableAll(bool disable);

    const std::vector<CEquation>& lines() const { return m_lines; }
    const CEquation& line(std::size_t index) const { return m_lines.at(index); }
    std::size_t size() const { return m_lines.size(); }
    bool isFull() const { return m_lines.size() >= kMaxLines; }

    // Insert New: after the selected line, at the top when none is selected.
    // Nothing when the set is full; otherwise where the line now stands.
    std::optional<std::size_t> insertNew(std::optional<std::size_t> selected, const CEquation& line);
    // Paste: after the selected line, at the end when none is selected.
    std::optional<std::size_t> paste(std::optional<std::size_t> selected, const CEquation& line);
    void replace(std::size_t index, const CEquation& line);
    void remove(std::size_t index);
    // Swap with the neighbour; false (and nothing changed) at the ends.
    bool moveUp(std::size_t index);
    bool moveDown(std::size_t index);
    // The whole contents at once, as a file load or a controller read gives them.
    void assign(std::string name, bool disableAll, std::vector<CEquation> lines);

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // SideDocument
    const SideDocKind& kind() const override;
    std::string sendRefusal() const override;
    ImageResult makeImage(const SideDocTarget& target, Progress& progress) override;
    std::string takeImage(std::span<const std::uint8_t> image, Progress& progress) override;
    // "Register referenced by equation line not found" for each operand naming none.
    std::vector<std::string> takeReadWarnings() override { return std::exchange(m_readWarnings, {}); }
    bool load(const std::string& path, std::string& message) override;
    bool save(const std::string& path, std::string& message) const override;

    // The file fetched from the controller while a read is pending.
    const std::string& pendingTempFile() const { return m_pendingTempFile; }
    void setPendingTempFile(const std::string& path) { m_pendingTempFile = path; }

private:
    std::optional<std::size_t> insertAt(std::size_t position, const CEquation& line);

    std::string m_name;
    bool m_disableAll = false;
    std::vector<CEquation> m_lines;
    bool m_modified = false;
    std::string m_pendingTempFile;
    std::vector<std::string> m_readWarnings;
};

// The kind row of equation sets: ".EQM" and the controller's "EQUATION.CFG".
const SideDocKind& equationsKind();

} // namespace rt::equations
