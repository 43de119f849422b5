/*
 * Builds the chain of program-code entries from the catalogue once, keeps their values in the
 * configuration image, and tracks per entry whether value, level or known mark differ from a
 * baseline. The baseline is taken when a file is opened, when the document is emptied, or for one
 * entry when it is read. The life-cycle commands reset or load the images, retake the baseline and
 * refresh the views, and open and new also run the connection check. Lookups go through a
 * per-folder index of first entries, and transfers are handed to CodeTransfer working on this
 * document.
 */
#include "config/CrigTenderDoc.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "catalog/Catalogue.h"
#include "catalog/Folders.h"
#include "catalog/ValueText.h"
#include "config/CodeTransfer.h"
#include "config/MlFile.h"
#include "util/AtomicFile.h"
#include "util/Format.h"

namespace rt {

namespace {

constexpr const char* kLeaveProgramMode = "LO";

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only the shape is tested here: "00" and "99" pass and are then turned away by the recipe range
// check.
bool isRecipeMnemonic(std::string_view mnemonic)
{
    return mnemonic.size() == 2 && mnemonic[0] >= '0' && mnemonic[0] <= '9' && mnemonic[1] >= '0'
        && mnemonic[1] <= '9';
}

} // namespace

CrigTenderDoc::CrigTenderDoc(const Platform& platform)
    : m_platform(platform),
      m_configImage(catalog::kConfigurationImageSize),
      m_runDataImage(catalog::kRunDataImageSize),
      m_connection(platform)
{
    // The entries must exist before RememberBaseline, which sizes the per-entry known marks from
    // them.
    buildEntries();
    RememberBaseline();
    m_connection.setLinkSettings(kNewCommPort, kNewAddress);
    // The callback holds this; the document can be neither copied nor moved, so the pointer stays
    // valid for the document's life.
    m_connection.setRevisionChanged([this] { UpdateAllViews(); });
}

CrigTenderDoc::~CrigTenderDoc() = default;

void CrigTenderDoc::buildEntries()
{
    const std::vector<catalog::EntryPlace> chain = catalog::buildEntryChain();
    m_entries.reserve(chain.size());
    for (const catalog::EntryPlace& place : chain) {
        CodeEntry entry;
        entry.folder = place.folder;
        entry.position = place.position;
        entry.instance = place.instance;
        entry.folderCount = place.folderCount;
        entry.descriptor = place.descriptor;
        entry.codeNumber = place.codeNumber;
        m_entries.push_back(entry);
    }
    m_firstEntries.assign(catalog::kFolderCount, -1);
    // Next pointers are set only after every push_back, so no reallocation moves the entries
    // beneath them; m_entries must not grow afterwards.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        CodeEntry& entry = m_entries[i];
        if (i + 1 < m_entries.size())
            entry.next = &m_entries[i + 1];
        const int shown = entry.shownFolder();
        // Only the entry at position 0 of an in-range shown folder indexes that folder; folders
        // without such an entry keep -1.
        if (entry.position == 0 && shown >= 0 && shown < catalog::kFolderCount)
            m_firstEntries[static_cast<std::size_t>(shown)] = static_cast<int>(i);
    }
}

void CrigTenderDoc::NewDocument()
{
    std::fill(m_configImage.begin(), m_configImage.end(), std::uint8_t{0});
    std::fill(m_runDataImage.begin(), m_runDataImage.end(), std::uint8_t{0});
    for (CodeEntry& entry : m_entries)
        entry.known = 0;
    m_nSelectedFolder = kNoFolderSelected;
    m_nSavedWord = 0;
    m_connection.DestroyProtocol();
    m_connection.setLinkSettings(kNewCommPort, kNewAddress);
    m_strPath.clear();
    m_bModified = false;
    // The cleared images become the baseline, so nothing counts as changed in an empty document.
    RememberBaseline();
    UpdateAllViews();
}

int CrigTenderDoc::OnNewDocument()
{
    NewDocument();
    return m_connection.CheckConnection(false);
}

bool CrigTenderDoc::LoadFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readWholeFile(path, bytes, &error)) {
        m_platform.prompt.message(MlFile::openFailedText(path, error), {}, kMsgOk | kMsgIconError);
        return false;
    }
    // MlFile::load shows its own messages; the path, title and baseline are taken only when it
    // succeeds.
    if (!MlFile::load(bytes, *this, path))
        return false;
    m_strPath = path;
    m_strTitle = fileNameOf(path);
    m_bModified = false;
    // The loaded values become the baseline, so right after loading no entry counts as changed.
    RememberBaseline();
    UpdateAllViews();
    return true;
}

bool CrigTenderDoc::OnOpenDocument(const std::string& path)
{
    if (!LoadFile(path))
        return false;
    // The protocol built for the old link is dropped so that the check below starts with the
    // loaded settings.
    m_connection.DestroyProtocol();
    m_connection.CheckConnection(false);
    return true;
}

bool CrigTenderDoc::SaveFile(const std::string& path)
{
    bool saved = false;
    {
        // The wait cursor covers only storing and writing, not leaving program mode below.
        WaitCursor wait(m_platform.prompt);
        const std::vector<std::uint8_t> bytes = MlFile::store(*this);
        std::string error;
        saved = writeFileAtomically(path, bytes, &error);
        if (!saved)
            m_platform.prompt.message(MlFile::saveFailedText(path, error), {}, kMsgOk | kMsgIconError);
    }
    if (saved) {
        m_strPath = path;
        m_strTitle = fileNameOf(path);
        m_bModified = false;
    }
    // This runs whether or not the write succeeded.
    if (m_connection.onlineState() == kStateOnline)
        LeaveProgramMode();
    return saved;
}

void CrigTenderDoc::LeaveProgramMode()
{
    m_connection.CheckConnection(false);
    CHostProtocol* protocol = m_connection.protocol();
    if (protocol == nullptr || !protocol->link().IsOpen())
        return;
    std::string answer;
    // The answer is read only when the command went out, and its text is ignored.
    if (protocol->SendCommand(kLeaveProgramMode))
        protocol->ReceiveResponse(answer);
}

CodeEntry* CrigTenderDoc::firstEntry(int folder)
{
    // Reuses the const lookup; the result can drop const because this overload runs on a non-const
    // document.
    return const_cast<CodeEntry*>(std::as_const(*this).firstEntry(folder));
}

const CodeEntry* CrigTenderDoc::firstEntry(int folder) const
{
    if (folder < 0 || folder >= catalog::kFolderCount)
        return nullptr;
    const int index = m_firstEntries[static_cast<std::size_t>(folder)];
    // A folder without a first entry holds -1 and yields nullptr.
    return index < 0 ? nullptr : &m_entries[static_cast<std::size_t>(index)];
}

int CrigTenderDoc::folderCount(int folder) const
{
    const CodeEntry* first = firstEntry(folder);
    return first == nullptr ? 0 : first->folderCount;
}

CodeEntry* CrigTenderDoc::findEntry(int folder, int codeNumber)
{
    CodeEntry* first = firstEntry(folder);
    if (first == nullptr)
        return nullptr;
    // A folder's codes lie together in chain order, so the search covers folderCount entries from
    // the first: a first entry at index 40 with 12 codes means indexes 40 to 51.
    const auto begin = m_entries.begin() + indexOf(*first);
    const auto end = begin + first->folderCount;
    const auto found
        = std::find_if(begin, end, [codeNumber](const CodeEntry& entry) { return entry.codeNumber == codeNumber; });
    return found == end ? nullptr : &*found;
}

CodeEntry* CrigTenderDoc::findEntry(std::string_view mnemonic, int codeNumber)
{
    if (isRecipeMnemonic(mnemonic)) {
        // "03" gives recipe 3 and so folder kRecipeFolder + 2; recipes outside 1 to kRecipeCount
        // give nullptr.
        const int recipe = (mnemonic[0] - '0') * 10 + (mnemonic[1] - '0');
        if (recipe < 1 || recipe > catalog::kRecipeCount)
            return nullptr;
        return findEntry(catalog::kRecipeFolder + recipe - 1, codeNumber);
    }
    // Other mnemonics are matched against the folders below the recipes; a folder with the right
    // mnemonic but without the code number does not end the search.
    for (int folder = 1; folder < catalog::kRecipeFolder; ++folder) {
        if (catalog::DirectoryMnemonic(folder, 0) != mnemonic)
            continue;
        if (CodeEntry* entry = findEntry(folder, codeNumber))
            return entry;
    }
    return nullptr;
}

int CrigTenderDoc::indexOf(const CodeEntry& entry) const
{
    // This is a pointer difference into m_entries, so the entry must be one of this document's own
    // entries.
    return static_cast<int>(&entry - m_entries.data());
}

std::string CrigTenderDoc::EntryValueText(const CodeEntry& entry) const
{
    return catalog::ValueText(*entry.descriptor, entry.instance, m_configImage);
}

std::string CrigTenderDoc::EntryDisplayText(const CodeEntry& entry) const
{
    if (!entry.known)
        return {};
    const std::string text = EntryValueText(entry);
    if (entry.descriptor->optionText == catalog::kNoText)
        return text;
    // The value text's leading integer is the option number: "2" shows as "2" followed by option
    // 2's text, while a negative number gets nothing after its blank.
    const long option = std::strtol(text.c_str(), nullptr, 10);
    return format("%ld %s", option,
                  option < 0 ? "" : catalog::optionText(*entry.descriptor, static_cast<unsigned>(option)).c_str());
}

bool CrigTenderDoc::StoreEntryText(const CodeEntry& entry, std::string_view text)
{
    return catalog::StoreText(*entry.descriptor, entry.instance, m_configImage, text);
}

int CrigTenderDoc::SecurityLevel(const CodeEntry& entry) const
{
    if (!entry.hasSecurityLevel())
        return 0;
    const std::size_t offset = entry.descriptor->securityLevel.offset;
    // An offset beyond the image reads as level 0, the same as a code without a level.
    return offset < m_configImage.size() ? m_configImage[offset] : 0;
}

void CrigTenderDoc::SetSecurityLevel(const CodeEntry& entry, int level)
{
    if (!entry.hasSecurityLevel())
        return;
    const std::size_t offset = entry.descriptor->securityLevel.offset;
    if (offset < m_configImage.size())
        m_configImage[offset] = static_cast<std::uint8_t>(level);
}

bool CrigTenderDoc::IsChangedSinceBaseline(const CodeEntry& entry) const
{
    const std::size_t index = static_cast<std::size_t>(indexOf(entry));
    // Three tests in order: the known mark, then the value compared as text, so bytes that print
    // alike count as unchanged, then the level byte.
    if (entry.known != m_baselineKnown[index])
        return true;
    if (catalog::ValueText(*entry.descriptor, entry.instance, m_baselineImage) != EntryValueText(entry))
        return true;
    if (!entry.hasSecurityLevel())
        return false;
    const std::size_t offset = entry.descriptor->securityLevel.offset;
    return offset < m_configImage.size() && m_baselineImage[offset] != m_configImage[offset];
}

void CrigTenderDoc::RememberBaseline(const CodeEntry& entry)
{
    m_baselineKnown[static_cast<std::size_t>(indexOf(entry))] = entry.known;
    // The value reaches the baseline through its text rather than as copied bytes, matching the
    // text comparison in IsChangedSinceBaseline.
    catalog::StoreText(*entry.descriptor, entry.instance, m_baselineImage, EntryValueText(entry));
    if (!entry.hasSecurityLevel())
        return;
    const std::size_t offset = entry.descriptor->securityLevel.offset;
    if (offset < m_configImage.size())
        m_baselineImage[offset] = m_configImage[offset];
}

void CrigTenderDoc::RememberBaseline()
{
    m_baselineImage = m_configImage;
    // Resized first so that transform writes exactly one mark per entry.
    m_baselineKnown.resize(m_entries.size());
    std::transform(m_entries.begin(), m_entries.end(), m_baselineKnown.begin(),
                   [](const CodeEntry& entry) { return entry.known; });
}

int CrigTenderDoc::addObserver(Observer observer)
{
    // Ids start at 1 and rise by one with each registration.
    const int id = m_nextObserverId++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void CrigTenderDoc::removeObserver(int id)
{
    std::erase_if(m_observers, [id](const auto& pair) { return pair.first == id; });
}

void CrigTenderDoc::UpdateAllViews()
{
    // A view may remove itself while being told; tell a snapshot.
    const auto observers = m_observers;
    // An observer added during this loop is not told this time.
    for (const auto& [id, observer] : observers)
        observer();
}

// Each transfer builds a new CodeTransfer on this document.
TransferOutcome CrigTenderDoc::ReadCodes(TransferScope scope) { return CodeTransfer(*this).read(scope); }

TransferOutcome CrigTenderDoc::DumpCodes(TransferScope scope) { return CodeTransfer(*this).dump(scope, {}); }

TransferOutcome CrigTenderDoc::DumpCodes(TransferScope scope, const std::function<bool(const CodeEntry&)>& wanted)
{
    return CodeTransfer(*this).dump(scope, wanted);
}

} // namespace rt
