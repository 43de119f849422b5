/*
 * Turns a document's program-code values into a byte archive and back. The archive is a document
 * header, then the link settings, a float that is always zero, and the saved word. After these
 * comes one record per known code, closed by an end marker. `store` writes these fields in the
 * same order that `load` and `readRecords` read them. `load` builds the whole result in a
 * `LoadedState` first and copies it into the document only after the header, every record and the
 * end-of-data check have passed, so a failed load leaves the document as it was.
 */
#include "config/MlFile.h"

#include <algorithm>
#include <array>
#include <optional>

#include "catalog/Folders.h"
#include "catalog/ValueText.h"
#include "config/CrigTenderDoc.h"
#include "config/DocumentHeader.h"
#include "util/ArchiveReader.h"
#include "util/ArchiveWriter.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kUnexpectedFormat = "Unexpected file format.";
constexpr const char* kTruncated = "Unable to read %1: the file ends before its end marker.";
constexpr const char* kSurplus = "Unable to read %1: the file goes on after its end marker.";
constexpr const char* kCannotOpen = "Unable to open %1: %2";
constexpr const char* kCannotSave = "Unable to save %1: %2";

constexpr unsigned kWarning = kMsgOk | kMsgIconWarning;
constexpr unsigned kError = kMsgOk | kMsgIconError;

// The byte count of a record's value by its type byte; a type the layout does
// not know carries no value bytes.
std::size_t recordValueBytes(std::uint8_t type)
{
    // Type 0 is a text record, which takes its fixed record size whatever the code's width; other
    // types get their size from the catalogue.
    if (type == 0)
        return catalog::kTextRecordBytes;
    return catalog::valueBytes(type, 0);
}

std::size_t configurationOffset(const CodeEntry& entry)
{
    const long offset = catalog::valueOffset(*entry.descriptor, entry.instance);
    // A value outside the configuration image, or one with no offset, gets the image size as its
    // offset: writeRecord then pads with zeros and applyRecord copies nothing.
    if (entry.descriptor->value.image != catalog::ImageKind::Configuration || offset < 0)
        return catalog::kConfigurationImageSize;
    return std::min(static_cast<std::size_t>(offset), catalog::kConfigurationImageSize);
}

void writeRecord(ArchiveWriter& writer, const CrigTenderDoc& document, const CodeEntry& entry)
{
    const std::uint8_t type = entry.descriptor->type;
    // The folder goes first because readRecords reads it on its own to spot the end marker.
    writer.writeI32(entry.folder);
    writer.writeI32(entry.codeNumber);
    writer.writeI32(entry.instance);
    writer.writeI32(entry.folderCount);
    writer.writeU8(type);
    writer.writeU8(static_cast<std::uint8_t>(document.SecurityLevel(entry)));
    // The raw bytes from the value's place; a text takes its full record size
    // whatever its width, and nothing is read from beyond the image.
    const auto image = document.configurationImage();
    const std::size_t offset = configurationOffset(entry);
    const std::size_t count = recordValueBytes(type);
    // Padding with zeros past the image keeps every record at the length its type byte implies, so
    // the reader stays in step.
    for (std::size_t i = 0; i < count; ++i)
        writer.writeU8(offset + i < image.size() ? image[offset + i] : std::uint8_t{0});
}

// `key` is the code number in the current layout, and the entry's position within its folder block
// in the older one.
struct Record {
    std::int32_t folder = 0;
    std::int32_t key = 0;
    std::int32_t instance = 0;
    std::int32_t folderCount = 0;
    std::uint8_t type = 0;
    std::uint8_t level = 0;
    std::vector<std::uint8_t> value;
};

// Reads the fields after the folder; false when the data ends.
bool readRecordBody(ArchiveReader& reader, Record& record)
{
    if (!reader.readI32(record.key) || !reader.readI32(record.instance) || !reader.readI32(record.folderCount)
        || !reader.readU8(record.type) || !reader.readU8(record.level))
        return false;
    // The value length comes from the file's type byte, not the catalogue, so a record that
    // matches no entry is still stepped over whole.
    record.value.resize(recordValueBytes(record.type));
    return reader.readBytes(record.value);
}

// The entry a record names, or nullptr. The folder instance is found by the
// record's folder and instance alone: a record written with another catalogue
// revision may carry another folder count, and stepping by it would land in a
// neighbouring recipe.
const CodeEntry* entryOfRecord(const CrigTenderDoc& document, const Record& record, bool olderLayout)
{
    // The folder must start a block, and the instance must lie within 0 to kFolderCount - 1.
    if (document.firstEntry(record.folder) == nullptr || record.instance < 0
        || record.instance >= catalog::kFolderCount)
        return nullptr;
    // Folders before the recipe folder have a single instance.
    if (record.folder < catalog::kRecipeFolder && record.instance != 0)
        return nullptr;
    // For example, instance 2 of the recipe folder is the block that starts at folder
    // kRecipeFolder + 2.
    const CodeEntry* block = document.firstEntry(record.folder + record.instance);
    if (block == nullptr)
        return nullptr;
    const auto codes = document.entries().subspan(static_cast<std::size_t>(document.indexOf(*block)),
                                                  static_cast<std::size_t>(block->folderCount));
    if (olderLayout) {
        // In the older layout the key is a position: key 3 gives the block's fourth entry.
        if (record.key < 0 || record.key >= block->folderCount)
            return nullptr;
        return &codes[static_cast<std::size_t>(record.key)];
    }
    // In the current layout the first entry with that code number wins.
    const auto found = std::find_if(codes.begin(), codes.end(),
                                    [&record](const CodeEntry& entry) { return entry.codeNumber == record.key; });
    return found == codes.end() ? nullptr : &*found;
}

// What a load builds before anything of the document changes.
struct LoadedState {
    std::int32_t commPort = 0;
    std::uint32_t ipAddress = 0;
    std::uint32_t savedWord = 0;
    // `image` starts as a zeroed image of full size; `known` holds one flag per document entry, in
    // the document's order.
    std::vector<std::uint8_t> image;
    std::vector<std::uint8_t> known;
};

void applyRecord(const CrigTenderDoc& document, const CodeEntry& entry, const Record& record, LoadedState& state)
{
    const std::size_t offset = configurationOffset(entry);
    if (offset < state.image.size()) {
        // The copy is cut at the image end, so a long value never writes past it.
        const std::size_t count = std::min(record.value.size(), state.image.size() - offset);
        std::copy_n(record.value.begin(), count, state.image.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    // The security level is a byte inside the configuration image at its own offset, not a
    // separate store.
    if (entry.hasSecurityLevel() && entry.descriptor->securityLevel.offset < state.image.size())
        state.image[entry.descriptor->securityLevel.offset] = record.level;
    // If two records name the same entry, the later one overwrites the earlier.
    state.known[static_cast<std::size_t>(document.indexOf(entry))] = 1;
}

void warnAboutRevision(Prompt& prompt, const DocumentHeader& header)
{
    const double version = header.version;
    // When the versions are equal, no warning is shown.
    if (header.version > kDocumentVersion) {
        prompt.message(format("This file was created with a newer revision rigTender (Rev%.2f). Not all data will "
                              "be loaded.\nWarning: Saving the file from this rigTender (rev %.2f) may result in "
                              "data loss.",
                              version, static_cast<double>(kDocumentVersion)),
                       {}, kWarning);
    } else if (header.version < kDocumentVersion && header.identifier == MlFile::kIdentifier) {
        // An older version with the current identifier only lacks the codes added since.
        prompt.message(format("This file was last saved with rigTender Revision %.2f\nProgram codes added after "
                              "Revision %.2f will not yet have values programmed.",
                              version, version),
                       {}, kWarning);
    } else if (header.version < kDocumentVersion) {
        // Only the older identifier reaches this point, because load has already refused any other
        // identifier.
        prompt.message(
            format("This file was last saved with a previous version of rigTender (%.2f) that is not compatible "
                   "with the current version.\nThe data loaded from the file may become corrupted when used with "
                   "newer versions of rigTender (revision 0.08 and above). \nIt is recommended that you either "
                   "regenerate this data file by reading the data from the rackPilot again or \ninstall the "
                   "matching rigTender revision (%.2f) to work with this file.",
                   version, version),
            {}, kWarning);
    }
}

bool readRecords(ArchiveReader& reader, const CrigTenderDoc& document, bool olderLayout, LoadedState& state)
{
    // A false return means the data ended before the end marker; load reports that as truncation.
    for (;;) {
        std::int32_t folder = 0;
        if (!reader.readI32(folder))
            return false;
        if (folder == MlFile::kEndMarker)
            return true;
        Record record;
        record.folder = folder;
        if (!readRecordBody(reader, record))
            return false;
        // A record that matches no entry is dropped; its bytes have already been consumed.
        if (const CodeEntry* entry = entryOfRecord(document, record, olderLayout))
            applyRecord(document, *entry, record, state);
    }
}

} // namespace

std::vector<std::uint8_t> MlFile::store(const CrigTenderDoc& document)
{
    ArchiveWriter writer;
    DocumentHeader header;
    header.identifier = kIdentifier;
    header.description = kDescription;
    writeDocumentHeader(writer, header);
    writer.writeI32(document.connection().commPort());
    writer.writeU32(document.connection().ipAddress());
    // The float is always written as zero, and load skips its four bytes.
    writer.writeF32(0.0f);
    writer.writeU32(document.savedWord());
    for (const CodeEntry& entry : document.entries()) {
        // Unknown entries are left out, so a reload marks them unknown again.
        if (entry.known)
            writeRecord(writer, document, entry);
    }
    writer.writeI32(kEndMarker);
    return writer.bytes();
}

bool MlFile::load(std::span<const std::uint8_t> bytes, CrigTenderDoc& document, const std::string& path)
{
    Prompt& prompt = document.platform().prompt;
    WaitCursor wait(prompt);
    ArchiveReader reader(bytes);
    DocumentHeader header;
    if (!readDocumentHeader(reader, header)) {
        prompt.message(formatMessage(kTruncated, {path}), {}, kError);
        return false;
    }
    if (header.identifier != kIdentifier && header.identifier != kOlderIdentifier) {
        prompt.message(kUnexpectedFormat, {}, kError);
        return false;
    }
    // The warnings appear before the body is read, so a warned file can still fail to load.
    warnAboutRevision(prompt, header);

    // An opened file replaces every value: what it does not hold is unknown.
    LoadedState state;
    state.image.assign(catalog::kConfigurationImageSize, 0);
    state.known.assign(document.entries().size(), 0);
    // These reads follow store's order: port, address, the skipped float, saved word, then the
    // records.
    if (!reader.readI32(state.commPort) || !reader.readU32(state.ipAddress) || !reader.skip(4)
        || !reader.readU32(state.savedWord) || !readRecords(reader, document, header.identifier == kOlderIdentifier, state)) {
        prompt.message(formatMessage(kTruncated, {path}), {}, kError);
        return false;
    }
    // Bytes after the end would be lost by the next save: the file is damaged or not ours.
    if (!reader.atEnd()) {
        prompt.message(formatMessage(kSurplus, {path}), {}, kError);
        return false;
    }

    // The document changes only from this point on, after every check has passed.
    std::copy(state.image.begin(), state.image.end(), document.configurationImage().begin());
    // The file holds no run data, so the run-data image is zeroed rather than kept.
    std::fill(document.runDataImage().begin(), document.runDataImage().end(), std::uint8_t{0});
    for (std::size_t i = 0; i < state.known.size(); ++i)
        document.entries()[i].known = state.known[i];
    document.connection().setLinkSettings(state.commPort, state.ipAddress);
    document.setSavedWord(state.savedWord);
    return true;
}

std::string MlFile::openFailedText(const std::string& path, const std::string& reason)
{
    return formatMessage(kCannotOpen, {path, reason});
}

std::string MlFile::saveFailedText(const std::string& path, const std::string& reason)
{
    return formatMessage(kCannotSave, {path, reason});
}

} // namespace rt
