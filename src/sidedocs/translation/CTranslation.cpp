/*
 * Keeps a translation's texts in a vector sized to every file slot from construction, so slot
 * access needs only a range check. The character set is checked against CodePage before it is
 * taken.
 */
#include "sidedocs/translation/CTranslation.h"

#include <algorithm>

#include "sidedocs/translation/CodePage.h"

namespace rt {

CTranslation::CTranslation() : m_texts(kSlotCount) {}

bool CTranslation::setCharSet(int charSet)
{
    if (CodePage::info(charSet) == nullptr)
        return false;
    m_charSet = charSet;
    return true;
}

const std::string& CTranslation::text(int slot) const
{
    // An out-of-range slot gets a reference to one static empty string, which stays valid for the
    // caller.
    static const std::string kNone;
    if (slot < 0 || slot >= kSlotCount)
        return kNone;
    return m_texts[static_cast<std::size_t>(slot)];
}

bool CTranslation::setText(int slot, std::string text)
{
    // Returning false for an unchanged text lets a caller mark the translation modified only on a
    // real change.
    if (slot < 0 || slot >= kSlotCount || m_texts[static_cast<std::size_t>(slot)] == text)
        return false;
    m_texts[static_cast<std::size_t>(slot)] = std::move(text);
    return true;
}

void CTranslation::setTexts(std::vector<std::string> texts)
{
    // Padded with empty texts or cut, so the slot count never changes.
    texts.resize(kSlotCount);
    m_texts = std::move(texts);
}

bool CTranslation::hasNoEntries() const
{
    // Only the controller's texts count; the end marker's slot is ignored.
    return std::all_of(m_texts.begin(), m_texts.begin() + kTextCount, [](const std::string& t) { return t.empty(); });
}

void CTranslation::fillWithCapitalOriginals()
{
    // Each default literal is capitalized in the current set, so the character set must be set
    // first.
    for (int slot = 0; slot < kTextCount; ++slot)
        m_texts[static_cast<std::size_t>(slot)] = CodePage::upper(catalog::defaultLiteral(slot), m_charSet);
}

} // namespace rt
