/*
 * Implements the search dialog's button and history rules, the match test with optional case
 * folding, and the owner's walk over its rows. `find` turns "Find Next" on and returns a notice.
 * The owner passes that notice to `SearchWalk::run`, which picks a start row from the notice, the
 * selected row or its remembered last match. It then steps one row at a time in the chosen
 * direction until a row matches or the rows run out. The text must be set through `setText` so
 * that the upper-case copy used with ignore case stays in step.
 */
#include "sidedocs/common/TextSearch.h"

#include <algorithm>
#include <cctype>

namespace rt {

namespace {

constexpr const char* kNotFound = "Text Not Found";

std::string upper(std::string text)
{
    // The cast to unsigned char keeps `toupper` defined for characters with negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Where a walk starts, as a signed row so that one step before row 0 is -1.
std::optional<long> startRow(SearchNotice notice, SearchDirection direction, std::size_t rowCount,
                             std::optional<std::size_t> selected, std::optional<std::size_t> lastMatch)
{
    const long step = direction == SearchDirection::Forward ? 1 : -1;
    // Backward starts at `rowCount - 1`, which is -1 for zero rows, so the walk's bound check ends
    // the loop at once.
    const long first = direction == SearchDirection::Forward ? 0 : static_cast<long>(rowCount) - 1;
    switch (notice) {
    case SearchNotice::FindFromStart: return first;
    case SearchNotice::FindFromSelection: return selected ? static_cast<long>(*selected) : first;
    // Resumes one row past the last match in the walk's direction so the same row is not found
    // again; a last match of 4 searched backward gives 3.
    case SearchNotice::FindNext: return lastMatch ? static_cast<long>(*lastMatch) + step : first;
    // `Created` starts no walk, so `run` returns nothing without showing a message.
    default: return std::nullopt;
    }
}

} // namespace

void SearchSettings::setText(std::string value)
{
    text = std::move(value);
    // Ignore-case matching compares this copy against the upper-cased row text, so it must change
    // whenever `text` changes.
    textUpper = upper(text);
}

bool SearchSettings::matches(const std::string& rowText) const
{
    if (ignoreCase)
        return upper(rowText).find(textUpper) != std::string::npos;
    return rowText.find(text) != std::string::npos;
}

void SearchDialogState::textChanged(const std::string& text)
{
    m_findEnabled = !text.empty();
    // "Find Next" stays off after any edit until "&Find" is pressed again.
    m_findNextEnabled = false;
}

void SearchDialogState::enterPressed(const std::string& text)
{
    // The newest text goes first and repeats are kept; a sixteenth entry pushes out the oldest.
    m_history.push_front(text);
    if (m_history.size() > kHistoryLimit)
        m_history.pop_back();
}

SearchNotice SearchDialogState::find(bool fromCursor)
{
    m_findNextEnabled = true;
    return fromCursor ? SearchNotice::FindFromSelection : SearchNotice::FindFromStart;
}

std::optional<std::size_t> SearchWalk::run(SearchNotice notice, const SearchSettings& settings, std::size_t rowCount,
                                           const RowText& rowText, std::optional<std::size_t> selected,
                                           Prompt& prompt)
{
    const std::optional<long> start = startRow(notice, settings.direction, rowCount, selected, m_lastMatch);
    if (!start)
        return std::nullopt;
    const long step = settings.direction == SearchDirection::Forward ? 1 : -1;
    // A start past either end, such as `FindNext` after a match on the last row going forward,
    // skips the loop and falls through to "Text Not Found".
    for (long row = *start; row >= 0 && row < static_cast<long>(rowCount); row += step) {
        if (settings.matches(rowText(static_cast<std::size_t>(row)))) {
            // A walk that finds nothing leaves the previous match in place for the next
            // `FindNext`.
            m_lastMatch = static_cast<std::size_t>(row);
            return m_lastMatch;
        }
    }
    prompt.message(kNotFound);
    return std::nullopt;
}

} // namespace rt
