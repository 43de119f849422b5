/*
 * Keeps card records sorted in unsigned byte order and moves them between three forms: the list in
 * memory, the ".DDM" text file through DdmFile, and the controller image through CardImage. Edits
 * and taken images set the modified flag, loading a file clears it, and saving leaves it as it
 * was.
 */
#include "sidedocs/carddb/CDatabase.h"

#include <algorithm>

#include "sidedocs/carddb/CardImage.h"
#include "sidedocs/carddb/DdmFile.h"
#include "util/AtomicFile.h"

namespace rt::carddb {
namespace {

// The single place a database goes on the controller.
constexpr SideDocTarget kDatabaseTargets[] = {
    {"database", "CARDDATA.CFG", "CONFIG/CARDDATA.CFG", "Driver Card Database"},
};

std::unique_ptr<SideDocument> makeDatabase()
{
    return std::make_unique<CDatabase>();
}

const SideDocKind kDatabaseKind{
    .name = "database",
    .extension = ".DDM",
    .fileWord = "database file",
    .targets = kDatabaseTargets,
    .readCaption = "Reading Database...",
    .processingText = "",
    .openFailure = "Unable to open temporary database file",
    .readErrorCaption = "Error retrieving database",
    .sendCaption = "Downloading Database...",
    .sendText = "Sending...",
    .sendComplete = "Database transfer to rackPilot.net complete.",
    .sendErrorCaption = "Error sending database",
    .create = makeDatabase,
    // A list of thousands of cards, as it is sent, must read back whole.
    .maxImageBytes = 4 * 1024 * 1024,
};

} // namespace

const SideDocKind& databaseKind()
{
    return kDatabaseKind;
}

bool CDatabase::sortsBefore(const std::string& a, const std::string& b)
{
    // The character traits of char compare as unsigned bytes, a block at a time.
    return a.compare(b) < 0;
}

std::size_t CDatabase::insert(std::string record)
{
    // upper_bound lands after every equal record, so duplicates keep the order they came in:
    // inserting "B" into A, B, C returns index 2.
    const auto position = std::upper_bound(m_records.begin(), m_records.end(), record, sortsBefore);
    const auto inserted = m_records.insert(position, std::move(record));
    m_modified = true;
    return static_cast<std::size_t>(inserted - m_records.begin());
}

std::size_t CDatabase::replace(std::size_t index, std::string record)
{
    // An index past the end removes nothing, so the new record is then simply inserted.
    remove(index);
    return insert(std::move(record));
}

void CDatabase::remove(std::size_t index)
{
    if (index >= m_records.size())
        return;
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
    m_modified = true;
}

void CDatabase::assign(std::vector<std::string> records)
{
    // A stable sort places each record as inserting them one by one would. A
    // saved file is in order already: then one look through it is all.
    if (!std::is_sorted(records.begin(), records.end(), sortsBefore))
        std::stable_sort(records.begin(), records.end(), sortsBefore);
    // The modified flag is left alone; load and takeImage set it themselves.
    m_records = std::move(records);
}

const SideDocKind& CDatabase::kind() const
{
    return kDatabaseKind;
}

std::string CDatabase::sendRefusal() const
{
    // An empty text means the database may be sent.
    return m_records.empty() ? kNoEntries : std::string();
}

ImageResult CDatabase::makeImage(const SideDocTarget&, Progress& progress)
{
    ImageResult result;
    // The range counts records, and each record advances the bar by one step.
    progress.setRange(0, static_cast<int>(m_records.size()), 1);
    ImageWriter writer;
    for (const std::string& record : m_records) {
        CardImage::appendRecord(writer, record);
        progress.step();
        // Cancelling after any record returns no bytes; the partly written image is dropped.
        if (progress.checkCancelled(true, true)) {
            result.status = ImageResult::Status::Cancelled;
            return result;
        }
    }
    // The image is closed only once every record is in it.
    CardImage::finish(writer);
    result.status = ImageResult::Status::Made;
    result.bytes = writer.bytes();
    return result;
}

std::string CDatabase::takeImage(std::span<const std::uint8_t> image, Progress&)
{
    // The records are kept even when the checksum does not match; the mismatch is only reported as
    // a warning.
    CardImageRead read = CardImage::read(image);
    assign(std::move(read.records));
    // Warnings from an earlier read are dropped, so takeReadWarnings reports only this one.
    m_readWarnings.clear();
    if (!read.checksumMatches)
        m_readWarnings.emplace_back(kMayBeDamaged);
    m_modified = true;
    return {};
}

bool CDatabase::load(const std::string& path, std::string& message)
{
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> records;
    // The parse runs only after a successful read, and whichever step fails fills in the message;
    // on failure the records in memory stay unchanged.
    if (!readWholeFile(path, bytes, &message)
        || !DdmFile::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), records,
                           message))
        return false;
    assign(std::move(records));
    // Freshly loaded records match the file, so they count as unmodified.
    m_modified = false;
    return true;
}

bool CDatabase::save(const std::string& path, std::string& message) const
{
    const std::string text = DdmFile::store(m_records);
    // The flag stays as it was because this method is const; callers clear it after a successful
    // save.
    return writeFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &message);
}

} // namespace rt::carddb
