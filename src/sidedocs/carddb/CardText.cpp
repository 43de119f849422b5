/*
 * Converts card record text between the controller's stored bytes and UTF-8, using the same
 * character set both ways and turning a failed conversion into a message for the user.
 */
#include "sidedocs/carddb/CardText.h"

#include "sidedocs/translation/CodePage.h"
#include "util/Format.h"

namespace rt::carddb {
namespace {

constexpr int kDefaultSet = 0;
constexpr const char* kCannotHold = "The character \"%1\" cannot be stored in a card record (character set 1252).";
constexpr const char* kNotUtf8 = "The text is not valid UTF-8.";

} // namespace

std::string CardText::shown(std::string_view bytes)
{
    return CodePage::toUtf8(bytes, kDefaultSet);
}

std::optional<std::string> CardText::stored(std::string_view text, std::string& refusal)
{
    std::string character;
    std::optional<std::string> bytes = CodePage::fromUtf8(text, kDefaultSet, &character);
    // An empty `character` after a failure means the input was not UTF-8; otherwise it holds the
    // character the set lacks.
    if (!bytes)
        refusal = character.empty() ? kNotUtf8 : formatMessage(kCannotHold, {character});
    return bytes;
}

} // namespace rt::carddb
