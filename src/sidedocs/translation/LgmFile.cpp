/*
 * Reads and writes the translation file and brings files of an older literal revision up to the
 * current one. store writes, in order, the common document header stamped with the current
 * revision, the character set as a 32-bit integer, the name in a fixed-width field and the texts
 * as a string array. load reads them back in that same order and checks them before it touches the
 * translation. open reads the whole file and hands the bytes to load. When load renumbers an older
 * file it sets the translation's upgraded flag. finishUpgrade acts only on that flag: it moves the
 * original aside with backUpUpgraded and then rewrites the file with save.
 */
#include "sidedocs/translation/LgmFile.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "catalog/LiteralRevisions.h"
#include "config/DocumentHeader.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "util/ArchiveReader.h"
#include "util/ArchiveWriter.h"
#include "util/AtomicFile.h"
#include "util/Format.h"

namespace rt {
namespace {

constexpr const char* kUnexpectedFormat = "Unexpected file format.";
constexpr const char* kTruncated = "Unable to read %1: the file ends before its translations.";
constexpr const char* kUnknownCharSet = "Unable to read %1: it names character set %2, which is not one of the five.";
constexpr const char* kPreviousRevision = "This file is from a previous revision. It will be updated now.";
constexpr const char* kNoSourceRevision = "Unable to determine source revision... aborting upgrade";
constexpr const char* kCannotOpen = "Unable to open %1: %2";
constexpr const char* kCannotSave = "Unable to save %1: %2";
constexpr const char* kNoBackup = "Unable to create backup copy.. Select Save As.. to preserve original";

// One byte more than the name's character limit; store and load both cut the name to that limit,
// so it always fits the field.
constexpr std::size_t kNameBytes = CTranslation::kFileNameChars + 1;
// Revisions are floats, so they count as equal when they differ by at most 0.001; this absorbs
// rounding in a stored value.
constexpr float kRevisionTolerance = 0.001f;

constexpr unsigned kError = kMsgOk | kMsgIconError;
constexpr unsigned kWarning = kMsgOk | kMsgIconWarning;
constexpr unsigned kInformation = kMsgOk | kMsgIconInformation;

// Renumbers texts of an older revision; true when they were.
bool upgradeIfOlder(float version, std::vector<std::string>& texts, Prompt& prompt)
{
    // A current file needs no renumbering, and returning false keeps the translation from being
    // marked upgraded.
    if (std::fabs(version - catalog::kCurrentLiteralRevision) <= kRevisionTolerance)
        return false;
    prompt.message(kPreviousRevision, {}, kInformation);
    // When the upgrade fails, the load still goes on with these texts but the translation is not
    // marked upgraded, so no backup and no rewrite follow.
    if (!catalog::upgradeLiteralTexts(texts, version)) {
        prompt.message(kNoSourceRevision, {}, kWarning);
        return false;
    }
    return true;
}

} // namespace

std::vector<std::uint8_t> LgmFile::store(const CTranslation& translation)
{
    ArchiveWriter writer;
    DocumentHeader header;
    header.identifier = kIdentifier;
    header.version = catalog::kCurrentLiteralRevision;
    header.description = kDescription;
    writeDocumentHeader(writer, header);
    writer.writeI32(translation.charSet());
    // The name is cut to kFileNameChars before it is written into the kNameBytes field.
    writer.writeFixedText(std::string_view(translation.name()).substr(0, CTranslation::kFileNameChars), kNameBytes);
    writer.writeStringArray(translation.texts());
    return writer.bytes();
}

bool LgmFile::load(std::span<const std::uint8_t> bytes, CTranslation& translation, Prompt& prompt,
                   const std::string& path)
{
    WaitCursor wait(prompt);
    ArchiveReader reader(bytes);
    DocumentHeader header;
    // A header that cannot be read is reported as a truncated file, the same as a short body
    // below.
    if (!readDocumentHeader(reader, header)) {
        prompt.message(formatMessage(kTruncated, {path}), {}, kError);
        return false;
    }
    if (header.identifier != kIdentifier) {
        prompt.message(kUnexpectedFormat, {}, kError);
        return false;
    }
    std::int32_t charSet = 0;
    std::string name;
    std::vector<std::string> texts;
    // The short-circuit order matters: the fields are read in the order store wrote them, and the
    // first short read stops the load.
    if (!reader.readI32(charSet) || !reader.readFixedText(name, kNameBytes) || !reader.readStringArray(texts)) {
        prompt.message(formatMessage(kTruncated, {path}), {}, kError);
        return false;
    }
    // The set picks the converter and the font: an unknown one cannot be shown.
    if (CodePage::info(charSet) == nullptr) {
        prompt.message(formatMessage(kUnknownCharSet, {path, std::to_string(charSet)}), {}, kError);
        return false;
    }
    // A file with fewer texts is padded with empty strings and one with more is cut. This way the
    // upgrade and the translation always get exactly kSlotCount entries.
    texts.resize(CTranslation::kSlotCount);
    const bool upgraded = upgradeIfOlder(header.version, texts, prompt);
    // The translation is changed only here, after every check has passed, so each failed load
    // leaves it as it was.
    translation.setCharSet(charSet);
    translation.setName(name.substr(0, CTranslation::kFileNameChars));
    translation.setTexts(std::move(texts));
    translation.setUpgraded(upgraded);
    return true;
}

bool LgmFile::open(const std::string& path, CTranslation& translation, Prompt& prompt)
{
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!readWholeFile(path, bytes, &reason)) {
        prompt.message(formatMessage(kCannotOpen, {path, reason}), {}, kError);
        return false;
    }
    return load(bytes, translation, prompt, path);
}

std::string LgmFile::backupPath(const std::string& path)
{
    // Only a dot after the last slash starts an extension. For example, "dir/FILE.LGM" gives
    // "dir/FILE.LXB", while "dir.v2/FILE" has no extension and gives "dir.v2/FILE.LXB".
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + kBackupExtension;
}

bool LgmFile::backUpUpgraded(const std::string& path, Prompt& prompt)
{
    // An older backup is never replaced: it may be the only copy of an even
    // older file.
    const std::string backup = backupPath(path);
    // The existence check comes first, so an existing backup stops the rename. Either failure
    // leaves the original under its own name.
    if (::access(backup.c_str(), F_OK) == 0 || std::rename(path.c_str(), backup.c_str()) != 0) {
        prompt.message(kNoBackup, {}, kWarning);
        return false;
    }
    prompt.message(format("Original file backed up with extension %s", kBackupExtension), {}, kInformation);
    return true;
}

bool LgmFile::save(const CTranslation& translation, const std::string& path, std::string* error)
{
    return writeFileAtomically(path, store(translation), error);
}

bool LgmFile::finishUpgrade(CTranslation& translation, const std::string& path, Prompt& prompt)
{
    // The flag is cleared and the translation marked modified before the backup. A failed backup
    // or save therefore leaves it modified, and a second call does nothing.
    if (!translation.upgraded())
        return false;
    translation.setUpgraded(false);
    translation.setModified(true);
    if (!backUpUpgraded(path, prompt))
        return false;
    std::string reason;
    if (!save(translation, path, &reason)) {
        prompt.message(formatMessage(kCannotSave, {path, reason}), {}, kError);
        return false;
    }
    // Modified is cleared only once the save has succeeded.
    translation.setModified(false);
    return true;
}

} // namespace rt
