#pragma once
// The ".LGM" file of a translation: the common header, the character set, the
// name and the texts as a string array. Files of an older literal numbering are
// brought to the current one as they load.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Prompt.h"

namespace rt {

class CTranslation;

class LgmFile {
public:
    static constexpr std::int32_t kIdentifier = 30536;
    static constexpr const char* kDescription = "RigTender Translation (.LGM)";
    static constexpr const char* kBackupExtension = ".LXB";

    static std::vector<std::uint8_t> store(const CTranslation& translation);

    // Loads the bytes into the translation and runs the revision check; a file
    // of an older revision is renumbered and the translation marked upgraded.
    // A wrong identifier or damaged data is shown and leaves the translation
    // unchanged. `path` names the file in messages.
    static bool load(std::span<const std::uint8_t> bytes, CTranslation& translation, Prompt& prompt,
                     const std::string& path);

    // Reads the file and loads it as load() does; a file that cannot be read is
    // shown as "Unable to open PATH: REASON".
    static bool open(const std::string& path, CTranslation& translation, Prompt& prompt);

    // The name of the backup of an upgraded file: the extension (after the last
    // "." of the file name) replaced by ".LXB".
    static std::string backupPath(const std::string& path);
    // Moves an upgraded file aside to its backup name and says so. True when the
    // caller should now save the translation under `path`; false (and the file
    // untouched) when the backup could not be made.
    static bool backUpUpgraded(const std::string& path, Prompt& prompt);

    // What follows the loading of an upgraded file: the flag is cleared, the
    // translation marked modified, the file backed up and the converted
    // translation saved under its name. True when it was saved; a translation
    // that was not upgraded is left alone.
    static bool finishUpgrade(CTranslation& translation, const std::string& path, Prompt& prompt);
    // Writes the file atomically; false with the reason in `error`.
    static bool save(const CTranslation& translation, const std::string& path, std::string* error = nullptr);
};

} // namespace rt
