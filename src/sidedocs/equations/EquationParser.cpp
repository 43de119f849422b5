/*
 * Turns the text of an equation line into fixed operand and operator slots, and checks whole lines
 * as the edit dialog does. split upper-cases the text and cuts it into tokens; parse builds a
 * fresh parser for each call and feeds every token through take. take sends operators to
 * takeOperator, takeUnary and addOperator, and operands to classifyOperand and takeOperand. All of
 * them share the operator count, the operand slot and the flag saying whether an operand or an
 * operator comes next. The first error stops the run. check adds the register-number and
 * user-alarm rules around parse, then rebuilds the line's text.
 */
#include "sidedocs/equations/EquationParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "sidedocs/equations/EquationRegisters.h"
#include "sidedocs/equations/EquationText.h"
#include "util/Format.h"

namespace rt::equations {
namespace {

// Tried at each operator position in split; when none matches, the operator is one character long,
// so "<>" becomes the two tokens "<" and ">".
constexpr std::string_view kTwoCharOperators[] = {":=", "!=", "<=", ">="};
// Any of these characters ends the current token and starts an operator token, except a sign
// inside an exponent and a '-' directly before a number.
constexpr std::string_view kOperatorChars = ":!<>=+-*/";
// Index 0 gives the TEMPBOOL kinds and index 1 the TEMPFLOAT kinds in namedOperand.
constexpr std::string_view kTempNames[] = {"TEMPBOOL", "TEMPFLOAT"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsNumber(std::string_view text, std::size_t at)
{
    // A digit, or a '.' followed by a digit: ".5" starts a number, while a lone "." or ".X" does
    // not.
    return at < text.size() && (isDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && isDigit(text[at + 1])));
}

// "1E+06" as %G writes it keeps its sign inside the number.
bool continuesExponent(const std::string& token)
{
    // The token must already look like a number ending in 'E' with a digit or '.' before the 'E'.
    // "1E" then '+' stays one token ("1E+06"), while "TRUE" followed by '-' does not, because 'U'
    // precedes its 'E'.
    const std::size_t n = token.size();
    return n >= 2 && token[n - 1] == 'E' && (isDigit(token[0]) || token[0] == '.' || token[0] == '-')
        && (isDigit(token[n - 2]) || token[n - 2] == '.');
}

std::optional<int> operatorIndex(std::string_view token)
{
    // Linear search, so the first row with this word wins; the result is an index into
    // operators().
    for (std::size_t i = 0; i < operators().size(); ++i)
        if (operators()[i].word == token)
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<double> keywordIndex(std::string_view token)
{
    // Returns the keyword's table index, not its value, as a double so that it fits an operand
    // value slot.
    for (std::size_t i = 0; i < keywords().size(); ++i)
        if (keywords()[i].word == token)
            return static_cast<double>(i);
    return std::nullopt;
}

bool allDigits(std::string_view text)
{
    // An empty view is refused, so a bare "@" or a name with no digits never counts as all digits.
    if (text.empty())
        return false;
    for (const char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

bool parseNumber(const std::string& token, double& value)
{
    // Only digits, '.', 'E' and signs are allowed, with at least one digit, so words such as "E"
    // or "ENDIF" never reach strtod.
    if (token.find_first_not_of("0123456789.E+-") != std::string::npos || token.find_first_of("0123456789") == std::string::npos)
        return false;
    if (!(isDigit(token[0]) || token[0] == '.' || token[0] == '-'))
        return false;
    char* end = nullptr;
    // strtod must use the whole token and give a finite value. "1.2.3" stops early and "1E999"
    // overflows to infinity, so both are refused.
    value = std::strtod(token.c_str(), &end);
    return end == token.c_str() + token.size() && std::isfinite(value);
}

// "-5" and "-.5" qualify; "-" and "-X" do not.
bool isNegativeNumber(const std::string& token) { return token.size() > 1 && token[0] == '-' && startsNumber(token, 1); }

} // namespace

std::vector<std::string> EquationParser::split(std::string_view raw)
{
    // Upper-casing first makes every later match of operators, keywords and register names
    // case-insensitive.
    std::string text(raw);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::vector<std::string> tokens;
    std::string token;
    // Clearing after the move leaves the token empty, whatever state the move left it in.
    const auto flush = [&] {
        if (!token.empty())
            tokens.push_back(std::move(token));
        token.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Whitespace only separates tokens and never becomes part of one.
        if (std::isspace(static_cast<unsigned char>(c))) {
            flush();
        } else if (kOperatorChars.find(c) == std::string_view::npos) {
            // Letters, digits, '.', '@' and any other character outside kOperatorChars build up
            // the current token.
            token += c;
        } else if ((c == '+' || c == '-') && continuesExponent(token)) {
            token += c;
        } else if (c == '-' && startsNumber(text, i + 1)) {
            flush();
            token += c;
        } else {
            flush();
            std::size_t length = 1;
            for (const std::string_view two : kTwoCharOperators)
                if (text.compare(i, 2, two) == 0)
                    length = 2;
            // Pushed straight away, so an operator never joins its neighbours; i then skips the
            // second character of a two-character operator.
            tokens.push_back(text.substr(i, length));
            i += length - 1;
        }
    }
    // Without this final flush, the token at the end of the text would be lost.
    flush();
    return tokens;
}

ParsedExpression EquationParser::parse(std::string_view text, int lineType, std::span<const CEquation> set)
{
    // A new parser per call starts with an operand expected and all slots zeroed.
    EquationParser parser(lineType, set);
    parser.m_out.result = parser.run(split(text));
    return parser.m_out;
}

int EquationParser::run(const std::vector<std::string>& tokens)
{
    // An empty or all-blank expression gives kNoValue rather than kMissingOperand.
    if (tokens.empty())
        return kNoValue;
    for (const std::string& token : tokens)
        if (const int result = take(token); result != kParseOk)
            return result;
    // Text that ends on an operator, such as "A +", is refused here.
    return m_expectOperand ? kMissingOperand : kParseOk;
}

int EquationParser::take(const std::string& token)
{
    if (const std::optional<int> op = operatorIndex(token)) {
        // NULL, ":=" and ANOP cannot be typed, so they come out as unrecognized; IFF is stored as
        // IF.
        if (!operators()[static_cast<std::size_t>(*op)].typed)
            return kUnrecognized;
        return takeOperator(*op == kIff ? kIf : *op);
    }
    // A negative number right after an operand subtracts the positive number.
    if (!m_expectOperand && isNegativeNumber(token)) {
        // "5 -3" becomes a minus operator followed by the operand "3".
        if (const int result = takeOperator(kMinus); result != kParseOk)
            return result;
        return take(token.substr(1));
    }
    double value = 0.0;
    int kind = kNoOperand;
    // A token that is no operator goes through classification before it takes a slot.
    if (const int result = classifyOperand(token, value, kind); result != kParseOk)
        return result;
    return takeOperand(value, kind);
}

int EquationParser::takeOperator(int index)
{
    // NOT right after AND, XOR or OR does not take a slot; it sets that operator's NOT flag once.
    // "A AND NOT B" stores a single flagged AND, while a second NOT falls through to takeUnary.
    if (index == kNot && m_lastWasOperator && m_operatorCount > 0) {
        std::int32_t& previous = m_out.operators[m_operatorCount - 1];
        if (canTakeNotFlag(previous) && !(previous & kNotFlag)) {
            previous |= kNotFlag;
            return kParseOk;
        }
    }
    // IF is accepted only as the first operator; like other binary operators, it still needs an
    // operand before it.
    if (index == kIf && m_operatorCount > 0)
        return kOperatorBeforeIf;
    // A binary operator moves to the next operand slot, so operator i stands between operand slots
    // i and i+1.
    if (operators()[static_cast<std::size_t>(index)].unary)
        return takeUnary(index);
    if (m_expectOperand)
        return kMissingOperand;
    ++m_operandSlot;
    return addOperator(index);
}

int EquationParser::takeUnary(int index)
{
    // A unary operator must stand where an operand is expected, so "A ABS" is a syntax error.
    if (!m_expectOperand)
        return kSyntaxError;
    // After IF the pair shares one operand slot; elsewhere a unary operator has
    // an empty left operand.
    const bool afterIf = m_lastWasOperator && m_operatorCount > 0 && m_out.operators[m_operatorCount - 1] == kIf;
    // "NOT A" leaves slot 0 empty and puts A in slot 1, while "X IF NOT A" keeps A in the slot
    // after IF.
    if (!afterIf)
        ++m_operandSlot;
    return addOperator(index);
}

int EquationParser::addOperator(int index)
{
    // A line that stores into a register needs the last slot for its ":=".
    const std::size_t limit = setsRegister(m_lineType) ? kOperatorSlots - 1 : kOperatorSlots;
    // The slot was already advanced by the caller, so this also catches an operand slot past the
    // end before anything is written.
    if (m_operatorCount >= limit || m_operandSlot >= kOperandSlots)
        return kTooManyOperations;
    m_out.operators[m_operatorCount++] = index;
    m_expectOperand = true;
    m_lastWasOperator = true;
    return kParseOk;
}

int EquationParser::takeOperand(double value, int kind)
{
    // Two operands in a row, such as "A B", are a syntax error.
    if (!m_expectOperand)
        return kSyntaxError;
    // The slot is the one the last operator chose; the first operand goes to slot 0.
    m_out.operandValue[m_operandSlot] = value;
    m_out.operandKind[m_operandSlot] = kind;
    m_expectOperand = false;
    m_lastWasOperator = false;
    return kParseOk;
}

int EquationParser::classifyOperand(const std::string& token, double& value, int& kind) const
{
    // Keywords are tried first, then register names, then "@" keys, then plain numbers.
    if (const std::optional<double> keyword = keywordIndex(token)) {
        value = *keyword;
        kind = kKeyword;
        return kParseOk;
    }
    // namedOperand leaves kind at kNoOperand and returns kParseOk when the token is no name, so
    // the search goes on.
    if (const int result = namedOperand(token, value, kind); kind != kNoOperand || result != kParseOk)
        return result;
    // Only decimal digits may follow '@'; anything above 32 bits, or a key isValidKey refuses, is
    // an invalid register.
    if (token[0] == '@') {
        std::uint64_t key = 0;
        const std::string_view digits = std::string_view(token).substr(1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
        if (!allDigits(digits) || error != std::errc{} || end != digits.data() + digits.size() || key > 0xFFFFFFFFu
            || !EquationRegisters::isValidKey(static_cast<std::uint32_t>(key)))
            return kInvalidRegister;
        value = static_cast<double>(key);
        kind = kControllerRegister;
        return kParseOk;
    }
    if (!parseNumber(token, value))
        return kUnrecognized;
    const bool whole = value == std::floor(value);
    // "7" is a byte constant, while "7.0", "256" and "-3" are float constants; "1E2" gives 100
    // with no '.', so it is a byte constant.
    kind = token.find('.') == std::string::npos && whole && value >= 0.0 && value <= 255.0 ? kByteConstant
                                                                                            : kFloatConstant;
    return kParseOk;
}

int EquationParser::namedOperand(const std::string& token, double& value, int& kind) const
{
    const std::size_t digitsAt = token.find_first_of("0123456789");
    // A name is letters followed only by digits: "USERBOOL12" qualifies, while "12" (digits at 0)
    // and "A1B" do not.
    if (digitsAt == std::string::npos || digitsAt == 0 || !allDigits(std::string_view(token).substr(digitsAt)))
        return kParseOk;
    const std::string name = token.substr(0, digitsAt);
    long number = 0;
    const std::string_view digits = std::string_view(token).substr(digitsAt);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool numberRead = error == std::errc{} && end == digits.data() + digits.size();
    for (std::size_t i = 0; i < std::size(kTempNames); ++i) {
        if (name != kTempNames[i])
            continue;
        const int tempType = i == 0 ? kTempBool : kTempFloat;
        kind = i == 0 ? kTempBoolRef : kTempFloatRef;
        value = static_cast<double>(number);
        // A temporary reference must name a line in `set` whose type and register number match,
        // and digits too long for a long fail the same way.
        return numberRead && definesTemporary(tempType, number) ? kParseOk : kTempBeforeDefinition;
    }
    const std::optional<NamedRegister> named = EquationRegisters::namedRegister(name);
    // An unknown name returns kParseOk with kind unchanged, so the token falls through to number
    // parsing and ends as unrecognized.
    if (!named)
        return kParseOk;
    // kind is set before the range test so that classifyOperand returns this error rather than
    // trying other forms.
    kind = kNamedRegister;
    if (!numberRead || number < 1 || number > named->maxNumber)
        return kIndexOutOfRange;
    value = EquationRegisters::namedValue(*named, static_cast<int>(number));
    return kParseOk;
}

bool EquationParser::definesTemporary(int lineType, long number) const
{
    // Scans the whole of `set`, whatever the position of the line being checked.
    for (const CEquation& line : m_set)
        if (line.lineType == lineType && line.registerNumber == number)
            return true;
    return false;
}

LineCheck EquationParser::check(const CEquation& proposed, std::string_view expression, std::span<const CEquation> set)
{
    LineCheck out;
    out.line = proposed;
    // A comment line only has its text rebuilt; its result stays kParseOk.
    if (proposed.isComment()) {
        out.line.text = EquationText::commentText(std::string(expression));
        out.message = format("Error %d - %s", kParseOk, parseMessage(kParseOk).data());
        return out;
    }
    const LineTypeRow& row = lineTypeRow(proposed.lineType);
    // Line types after kUserFloat always get register number 1; the ones before must lie in 1 to
    // the row's maximum.
    if (proposed.lineType > kUserFloat)
        out.line.registerNumber = 1;
    else if (proposed.registerNumber < 1 || proposed.registerNumber > row.maxRegister) {
        out.result = kIndexOutOfRange;
        out.message = format("Error %d - %s (Max range for %s is %d)", kIndexOutOfRange,
                             parseMessage(kIndexOutOfRange).data(), std::string(row.name).c_str(), row.maxRegister);
        return out;
    }
    const ParsedExpression parsed = parse(expression, proposed.lineType, set);
    out.result = parsed.result;
    // A line that does not parse shows its target alone, not half an expression.
    const bool ok = parsed.result == kParseOk;
    // On failure, all three arrays are zeroed, so the rebuilt text shows only the target.
    out.line.operandValue = ok ? parsed.operandValue : decltype(parsed.operandValue){};
    out.line.operandKind = ok ? parsed.operandKind : decltype(parsed.operandKind){};
    out.line.operators = ok ? parsed.operators : decltype(parsed.operators){};
    EquationText::rebuild(out.line);
    const bool constant = parsed.operandKind[0] == kByteConstant || parsed.operandKind[0] == kFloatConstant;
    // The first operand of a user alarm line, when it is a constant, picks alarm 1 to 5, so a
    // larger value is out of range.
    if (out.result == kParseOk && proposed.lineType == kUserAlarm && constant && parsed.operandValue[0] > 5.0) {
        out.result = kIndexOutOfRange;
        out.message = format("Error %d - %s (%s)", kIndexOutOfRange, parseMessage(kIndexOutOfRange).data(),
                             "User Alarms 1-5 only");
        return out;
    }
    // Every other outcome, success included, reports its code and message.
    out.message = format("Error %d - %s", out.result, parseMessage(out.result).data());
    return out;
}

} // namespace rt::equations
