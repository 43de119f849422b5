#pragma once
// A driver card database: its records in ascending byte order (equal records in
// the order they came), its ".DDM" file and its "CARDDATA.CFG" image. Every edit
// marks it modified.
#include <string>
#include <utility>
#include <vector>

#include "sidedocs/common/SideDocument.h"

namespace rt::carddb {

class CDatabase : public SideDocument {
public:
    static constexpr const char* kNewTitle = "New Database";
    static constexpr const char* kNoEntries = "No entries defined... nothing to download";
    static constexpr const char* kMayBeDamaged =
        "The card database read may be damaged: its checksum does not match its contents. "
        "Check the records before sending them back.";

    // Unsigned byte order of the whole record text.
    static bool sortsBefore(const std::string& a, const std::string& b);

    const std::vector<std::string>& records() const { return m_records; }
    const std::string& record(std::size_t index) const { return m_records.at(index); }
    std::size_t size() const { return m_records.size(); }

    // Before the first record that sorts after it; where it now stands.
    std::size_t insert(std::string record);
    // The record edited: the old one goes, the new one takes its sorted place.
    std::size_t replace(std::size_t index, std::string record);
    void remove(std::size_t index);
    // Records in the given order, sorted as if inserted one by one.
    void assign(std::vector<std::string> records);

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // SideDocument
    const SideDocKind& kind() const override;
    std::string sendRefusal() const override;
    ImageResult makeImage(const SideDocTarget& target, Progress& progress) override;
    std::string takeImage(std::span<const std::uint8_t> image, Progress& progress) override;
    // kMayBeDamaged when the image just taken had a checksum that does not fit.
    std::vector<std::string> takeReadWarnings() override { return std::exchange(m_readWarnings, {}); }
    bool load(const std::string& path, std::string& message) override;
    bool save(const std::string& path, std::string& message) const override;

private:
    std::vector<std::string> m_records;
    bool m_modified = false;
    std::vector<std::string> m_readWarnings;
};

// The kind row of card databases: ".DDM" and the controller's "CARDDATA.CFG".
const SideDocKind& databaseKind();

} // namespace rt::carddb
