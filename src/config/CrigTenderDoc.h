#pragma once
// The document of one rackPilot's configuration: the values and security levels
// of every program code of the catalogue in two memory images laid out like the
// controller's memory, which codes are known, and how the controller is reached.
// Its views ask to be told when it changes; it knows nothing of windows.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/CodeDescriptor.h"
#include "comm/Connection.h"
#include "config/CodeEntry.h"
#include "platform/Platform.h"

namespace rt {

// Which program codes a transfer moves.
enum class TransferScope { SelectedFolder, All };

// How a transfer ended, for callers without a window to watch (the user has
// been told already).
enum class TransferOutcome {
    Completed,     // every entry visited; "Transfer Complete!" shown
    Incomplete,    // every entry visited, but some failed; the count was shown
    LinkLost,      // the link went away midway; "not responding" was shown
    NotResponding, // the connection check failed; nothing moved
    Stopped,       // ended by a failed send or the user's Abort
    Cancelled,     // the user cancelled the progress window
    NoScope,       // no folder selected
};

class CrigTenderDoc {
public:
    static constexpr int kNoFolderSelected = -1;
    // A new document talks to unit 1 on COM1.
    static constexpr int kNewCommPort = 1;
    static constexpr std::uint32_t kNewAddress = 1;

    explicit CrigTenderDoc(const Platform& platform);
    ~CrigTenderDoc();
    CrigTenderDoc(const CrigTenderDoc&) = delete;
    CrigTenderDoc& operator=(const CrigTenderDoc&) = delete;

    // --- Life cycle ---------------------------------------------------------
    // Empties the document: images cleared, nothing known, COM1 unit 1, no
    // folder selected; the views refresh. Contacts nothing.
    void NewDocument();
    // The "new" command: NewDocument, then the connection check with the
    // program-mode test. Returns the online state.
    int OnNewDocument();
    // Loads a ".ml" file, showing its messages; contacts nothing. On failure the
    // document is left as it was.
    bool LoadFile(const std::string& path);
    // The "open" command: LoadFile, then the loaded link takes effect through a
    // fresh connection check with the program-mode test.
    bool OnOpenDocument(const std::string& path);
    // Writes the ".ml" file atomically; on success the document takes the path
    // and its file name as title and is no longer modified. Then, at online state
    // 4, leaves program mode on the controller (outcome not reported).
    bool SaveFile(const std::string& path);

    // --- Program-code entries -------------------------------------------------
    // Every entry in chain order: folder by folder, the recipes one after another.
    std::span<CodeEntry> entries() { return m_entries; }
    std::span<const CodeEntry> entries() const { return m_entries; }
    int entryCount() const { return static_cast<int>(m_entries.size()); }
    // The first entry of folder 0 to 25 (14 to 25: that recipe's first code);
    // nullptr for folders 0 and 13 and outside.
    CodeEntry* firstEntry(int folder);
    const CodeEntry* firstEntry(int folder) const;
    // The number of codes shown in a folder (0 for folders 0, 13 and outside).
    int folderCount(int folder) const;
    // The entry of a shown folder (1 to 12, 14 to 25) with a code number.
    CodeEntry* findEntry(int folder, int codeNumber);
    // The entry a command names: directory mnemonic ("CF", "SY", "01".."12")
    // and code number; nullptr when there is none.
    CodeEntry* findEntry(std::string_view mnemonic, int codeNumber);
    // Index of an entry in entries().
    int indexOf(const CodeEntry& entry) const;

    // --- Values and security levels --------------------------------------------
    std::string EntryValueText(const CodeEntry& entry) const;
    // The value as the program-code list shows it: empty while unknown; for a
    // code with option texts the option number and its text ("%d %s").
    std::string EntryDisplayText(const CodeEntry& entry) const;
    // Stores a text as the entry's value; false when the type cannot be stored.
    // Does not mark the entry known: the caller decides.
    bool StoreEntryText(const CodeEntry& entry, std::string_view text);
    // The code's level byte, 0 when the code has none.
    int SecurityLevel(const CodeEntry& entry) const;
    // Changes nothing for a code without a level.
    void SetSecurityLevel(const CodeEntry& entry, int level);

    // --- What changed since the last opened file or the last read --------------
    // Whether the entry's value, level or known mark differs from what the last
    // opened file or the last read from the controller gave it.
    bool IsChangedSinceBaseline(const CodeEntry& entry) const;
    // Takes the present value, level and known mark as the baseline: of one
    // entry (just read), or of the whole document (just opened or emptied).
    void RememberBaseline(const CodeEntry& entry);
    void RememberBaseline();
    std::span<const std::uint8_t> baselineImage() const { return m_baselineImage; }

    std::span<std::uint8_t> configurationImage() { return m_configImage; }
    std::span<const std::uint8_t> configurationImage() const { return m_configImage; }
    std::span<std::uint8_t> runDataImage() { return m_runDataImage; }
    std::span<const std::uint8_t> runDataImage() const { return m_runDataImage; }

    // --- Document fields ----------------------------------------------------
    int selectedFolder() const { return m_nSelectedFolder; }
    void setSelectedFolder(int folder) { m_nSelectedFolder = folder; }
    std::uint32_t savedWord() const { return m_nSavedWord; }
    void setSavedWord(std::uint32_t word) { m_nSavedWord = word; }
    const std::string& title() const { return m_strTitle; }
    void setTitle(std::string title) { m_strTitle = std::move(title); }
    const std::string& path() const { return m_strPath; }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // The link settings, protocol object and online state.
    Connection& connection() { return m_connection; }
    const Connection& connection() const { return m_connection; }
    int onlineState() const { return m_connection.onlineState(); }
    const Platform& platform() const { return m_platform; }

    // --- Views ----------------------------------------------------------------
    using Observer = std::function<void()>;
    // Registers a view to be told when the document's contents changed; returns
    // the id that removes it again.
    int addObserver(Observer observer);
    void removeObserver(int id);
    void UpdateAllViews();

    // --- Transfers with the controller ----------------------------------------
    // "Read Selected Folder" / "Read All" and "Dump Selected Folder" / "Dump All".
    TransferOutcome ReadCodes(TransferScope scope);
    TransferOutcome DumpCodes(TransferScope scope);
    // Dumps only the known entries of the scope that `wanted` picks.
    TransferOutcome DumpCodes(TransferScope scope, const std::function<bool(const CodeEntry&)>& wanted);
    // Runs the connection check with the program-mode test and sends "LO"; the
    // outcome is not reported.
    void LeaveProgramMode();

private:
    void buildEntries();

    Platform m_platform;
    std::vector<std::uint8_t> m_configImage;
    std::vector<std::uint8_t> m_runDataImage;
    std::vector<std::uint8_t> m_baselineImage;
    std::vector<std::uint8_t> m_baselineKnown; // per entry
    std::vector<CodeEntry> m_entries;
    std::vector<int> m_firstEntries; // per folder, index into m_entries or -1
    Connection m_connection;
    int m_nSelectedFolder = kNoFolderSelected;
    std::uint32_t m_nSavedWord = 0;
    std::string m_strTitle;
    std::string m_strPath;
    bool m_bModified = false;
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextObserverId = 1;
};

} // namespace rt
