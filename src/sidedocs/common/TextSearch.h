#pragma once
// The shared "Search for Text" logic: the settings the dialog collects, its history
// and button rules, the notices it gives its owner, and the owner's walk over its rows
// (report items, translations, card records) for the next match.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/Prompt.h"

namespace rt {

enum class SearchNotice {
    Created = 1,           // the dialog exists; the owner keeps it
    FindFromStart = 2,     // "&Find" without "&Find From Cursor"
    FindNext = 3,          // "Find &Next"
    FindFromSelection = 4, // "&Find" with "&Find From Cursor"
};

enum class SearchDirection { Forward = 0, Backward = 1 };

struct SearchSettings {
    std::string text;
    std::string textUpper;
    bool fromCursor = false;
    bool ignoreCase = false;
    SearchDirection direction = SearchDirection::Forward;

    // Sets the text and its upper-case form together.
    void setText(std::string value);
    // Whether the row text contains the search text (in capitals with ignore case).
    bool matches(const std::string& rowText) const;
};

// The dialog's own state: the history of typed texts and which buttons are enabled.
class SearchDialogState {
public:
    static constexpr std::size_t kHistoryLimit = 15;

    // The typed text changed: "&Find" follows whether it is empty, "Find &Next" goes off.
    void textChanged(const std::string& text);
    // Enter in the text field: the text goes to the top of the history.
    void enterPressed(const std::string& text);
    // "&Find" and "Find &Next": the notice for the owner.
    SearchNotice find(bool fromCursor);
    SearchNotice findNext() const { return SearchNotice::FindNext; }

    bool findEnabled() const { return m_findEnabled; }
    bool findNextEnabled() const { return m_findNextEnabled; }
    const std::deque<std::string>& history() const { return m_history; }

private:
    std::deque<std::string> m_history;
    bool m_findEnabled = false;
    bool m_findNextEnabled = false;
};

// The owner's side: runs a notice over its rows and remembers the last match.
class SearchWalk {
public:
    using RowText = std::function<std::string(std::size_t row)>;

    // The row found (the owner scrolls to it, selects and focuses it), or nothing after
    // "Text Not Found" was shown. `selected` is the owner's selected row, if any; a
    // search from the cursor without one starts where a search from the start would.
    std::optional<std::size_t> run(SearchNotice notice, const SearchSettings& settings, std::size_t rowCount,
                                   const RowText& rowText, std::optional<std::size_t> selected, Prompt& prompt);

    std::optional<std::size_t> lastMatch() const { return m_lastMatch; }

private:
    std::optional<std::size_t> m_lastMatch;
};

} // namespace rt
