#pragma once
// A translation of the controller's display texts: its name, the character set
// its texts are written in and one text per literal slot, kept as the
// controller's bytes in that set.
#include <string>
#include <string_view>
#include <vector>

#include "catalog/DisplayLiterals.h"

namespace rt {

class CTranslation {
public:
    // Slots of the file (the literals and the end marker's unused slot) and the
    // texts the controller takes.
    static constexpr int kSlotCount = catalog::kLiteralSlotCount;
    static constexpr int kTextCount = catalog::kLiteralCount;
    static constexpr std::size_t kFileNameChars = 42;
    static constexpr std::size_t kImageNameChars = 29;
    static constexpr const char* kNewName = "New Translation";

    CTranslation();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int charSet() const { return m_charSet; }
    // False (and nothing changed) for a set out of range.
    bool setCharSet(int charSet);

    // The text of a slot; empty out of range.
    const std::string& text(int slot) const;
    // Sets a slot's text; false when the slot is out of range or the text is
    // unchanged.
    bool setText(int slot, std::string text);
    const std::vector<std::string>& texts() const { return m_texts; }
    // Takes the texts of a file or image, cut or padded to kSlotCount.
    void setTexts(std::vector<std::string> texts);

    // Whether none of the controller's texts has a translation.
    bool hasNoEntries() const;
    // Fills every translation with its original text in capital letters of the
    // document's character set.
    void fillWithCapitalOriginals();

    const std::string& temporaryFileName() const { return m_temporaryFileName; }
    void setTemporaryFileName(std::string path) { m_temporaryFileName = std::move(path); }
    bool upgraded() const { return m_upgraded; }
    void setUpgraded(bool upgraded) { m_upgraded = upgraded; }
    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

private:
    std::string m_name = kNewName;
    int m_charSet = 0;
    std::vector<std::string> m_texts;
    std::string m_temporaryFileName;
    bool m_upgraded = false;
    bool m_modified = false;
};

} // namespace rt
