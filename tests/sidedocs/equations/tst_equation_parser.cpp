// The expression parser and the line check of the edit dialog: every result
// code, the operand kinds it gives, the operator slots, and the texts.
#include <gtest/gtest.h>

#include "EquationSets.h"
#include "catalog/TextSlots.h"
#include "sidedocs/equations/EquationRegisters.h"
#include "sidedocs/equations/EquationText.h"

namespace rt::equations {
namespace {

using test::buildLines;
using test::LineShape;

// A NOT written right after AND takes no slot of its own: it sets kNotFlag on the AND code, so
// "TRUE AND NOT FALSE" yields the single operator kFlaggedAnd.
constexpr int kFlaggedAnd = kAnd | kNotFlag;
constexpr double kUserFloat1 = 3 * 256.0 + 1; // USERFLOAT1: line type 3, number 1
constexpr double kUserFloat2 = 3 * 256.0 + 2;
constexpr std::uint32_t kUserBool3Key = 0x061F0003;      // "User Boolean Register", element 3
constexpr std::uint32_t kUserAlarmKey = 0x061D0000;      // "Set User Alarm", a single value

class ParserTest : public ::testing::Test {
protected:
    // Runs before every test, so each case starts with the catalog's text slots prepared.
    void SetUp() override { catalog::prepareTextSlots(); }
};

// One expression, the line type it is parsed for, and the result code expected.
struct ResultCase {
    const char* text;
    int lineType;
    int result;
};

TEST_F(ParserTest, ResultCodes)
{
    // Controller registers are written as "@" and the decimal key. The four keys here are a valid
    // one, the same group with element zero, the same group with element 0x33 (51), and the
    // single-value alarm key with an element added; the last three are all rejected as
    // kInvalidRegister.
    const std::string boolKey = "@" + std::to_string(kUserBool3Key);
    const std::string elementZero = "@" + std::to_string(0x061F0000);
    const std::string elementTooHigh = "@" + std::to_string(0x061F0033);
    const std::string singleWithElement = "@" + std::to_string(kUserAlarmKey + 1);
    // The line type sets the operation limit: a temporary or unused line takes five operands and
    // rejects six (or NOT plus five), while kUserFloat and kTimer1 lines reject five and take
    // four. Named indices run from 1 to 50 for USERBOOL and USERFLOAT and from 1 to 8 for TIMER.
    // The empty set passed below means no line defines a temporary, so any TEMPBOOL or TEMPFLOAT
    // read from a kUserBool line fails.
    const std::vector<ResultCase> cases = {
        {"", kTempBool, kNoValue},
        {"   ", kTempBool, kNoValue},
        {"5", kTempBool, kParseOk},
        {"A", kTempBool, kUnrecognized},
        {"DIGOUT1", kTempBool, kUnrecognized},
        {"SET USER ALARM", kTempBool, kUnrecognized},
        {"5.0.1", kTempBool, kUnrecognized},
        {"INF", kTempBool, kUnrecognized},
        {"1E999", kTempBool, kUnrecognized},
        {"NULL", kTempBool, kUnrecognized},
        {"1 := 2", kTempBool, kUnrecognized},
        {"@1", kTempBool, kInvalidRegister},
        {"@12AB", kTempBool, kInvalidRegister},
        {"@99999999999", kTempBool, kInvalidRegister},
        {elementZero.c_str(), kTempBool, kInvalidRegister},
        {elementTooHigh.c_str(), kTempBool, kInvalidRegister},
        {singleWithElement.c_str(), kTempBool, kInvalidRegister},
        {boolKey.c_str(), kTempBool, kParseOk},
        {"USERBOOL0", kTempBool, kIndexOutOfRange},
        {"USERBOOL51", kTempBool, kIndexOutOfRange},
        {"USERFLOAT50", kTempBool, kParseOk},
        {"TIMER8", kTempBool, kParseOk},
        {"TIMER9", kTempBool, kIndexOutOfRange},
        {"5 5", kTempBool, kSyntaxError},
        {"5 ABS 3", kTempBool, kSyntaxError},
        {"5 +", kTempBool, kMissingOperand},
        {"+ 5", kTempBool, kMissingOperand},
        {"IF TRUE", kTempBool, kMissingOperand},
        {"1 + 2 IF TRUE", kTempBool, kOperatorBeforeIf},
        {"1 + 2 + 3 + 4 + 5 + 6", kTempBool, kTooManyOperations},
        {"NOT 1 + 2 + 3 + 4 + 5", kTempBool, kTooManyOperations},
        {"1 + 2 + 3 + 4 + 5", kTempFloat, kParseOk},
        {"1 + 2 + 3 + 4 + 5", kUserFloat, kTooManyOperations},
        {"1 + 2 + 3 + 4", kUserFloat, kParseOk},
        {"1 + 2 + 3 + 4 + 5", kTimer1, kTooManyOperations},
        {"1 + 2 + 3 + 4 + 5", kNotUsed, kParseOk},
        {"TEMPBOOL1", kUserBool, kTempBeforeDefinition},
        {"TEMPFLOAT2", kUserBool, kTempBeforeDefinition},
    };
    // The quoted text is printed with any failure so the failing case can be told apart.
    for (const ResultCase& c : cases)
        EXPECT_EQ(EquationParser::parse(c.text, c.lineType, {}).result, c.result) << '"' << c.text << '"';
}

TEST_F(ParserTest, TemporaryMustBeDefinedSomewhereInTheSet)
{
    // Two default lines: a kUserBool line, and a kTempFloat line numbered 3.
    std::vector<CEquation> set(2);
    set[0].lineType = kUserBool;
    set[1].lineType = kTempFloat;
    set[1].registerNumber = 3;
    // Both the kind and the number must match a defining line: TEMPBOOL1 finds only the user line,
    // and TEMPBOOL3 finds TEMPFLOAT3, which is of the wrong kind, so only TEMPFLOAT3 parses.
    EXPECT_EQ(EquationParser::parse("TEMPBOOL1", kUserBool, set).result, kTempBeforeDefinition);
    EXPECT_EQ(EquationParser::parse("TEMPBOOL3", kUserBool, set).result, kTempBeforeDefinition);
    EXPECT_EQ(EquationParser::parse("TEMPFLOAT3", kUserBool, set).result, kParseOk);
    // A line that comes later in the set defines it as well as an earlier one.
    const std::vector<CEquation> lines = buildLines({
        {kUserBool, 1, "TEMPBOOL2 AND TRUE"},
        {kTempBool, 2, "USERBOOL4 OR FALSE"},
    });
    // The reference is stored as kTempBoolRef, with the temporary's number as its value.
    EXPECT_EQ(lines[0].operandKind[0], kTempBoolRef);
    EXPECT_EQ(lines[0].operandValue[0], 2.0);
}

// Expected operand kinds, values and operator codes; slots past the listed ones must stay
// kNoOperand, 0.0 and kNull.
struct FieldsCase {
    const char* text;
    std::vector<int> kinds;
    std::vector<double> values;
    std::vector<int> operators;
};

TEST_F(ParserTest, OperandsAndOperatorSlots)
{
    // Integers from 0 to 255 become byte constants; larger ones, and any with a decimal point, an
    // exponent or a leading minus, become float constants. Named registers carry type times 256
    // plus number, so TIMER8 is 11 * 256 + 8 = 2824. A binary minus keeps 3 a byte, but a minus
    // after "*" makes -3 a float. A NOT or ABS at the start, after "+", or as a second NOT leaves
    // an empty operand slot, while a NOT after IF takes only an operator slot.
    const std::vector<FieldsCase> cases = {
        {"5", {kByteConstant}, {5}, {}},
        {"255", {kByteConstant}, {255}, {}},
        {"5.0", {kFloatConstant}, {5}, {}},
        {"300", {kFloatConstant}, {300}, {}},
        {"256", {kFloatConstant}, {256}, {}},
        {"0.25", {kFloatConstant}, {0.25}, {}},
        {"1E+06", {kFloatConstant}, {1e6}, {}},
        {"-5", {kFloatConstant}, {-5}, {}},
        {"true", {kKeyword}, {0}, {}},
        {"PI", {kKeyword}, {4}, {}},
        {"E", {kKeyword}, {5}, {}},
        {"userfloat1>userfloat2", {kNamedRegister, kNamedRegister}, {kUserFloat1, kUserFloat2}, {12}},
        {"5-3", {kByteConstant, kByteConstant}, {5, 3}, {kMinus}},
        {"5 -3", {kByteConstant, kByteConstant}, {5, 3}, {kMinus}},
        {"5*-3", {kByteConstant, kFloatConstant}, {5, -3}, {17}},
        {"5 IF USERFLOAT1 > USERFLOAT2", {kByteConstant, kNamedRegister, kNamedRegister}, {5, kUserFloat1, kUserFloat2}, {kIf, 12}},
        {"5 IFF TRUE", {kByteConstant, kKeyword}, {5, 0}, {kIf}},
        {"TRUE AND NOT FALSE", {kKeyword, kKeyword}, {0, 1}, {kFlaggedAnd}},
        {"TRUE AND NOT NOT FALSE", {kKeyword, kNoOperand, kKeyword}, {0, 0, 1}, {kFlaggedAnd, kNot}},
        {"1 + NOT 2", {kByteConstant, kNoOperand, kByteConstant}, {1, 0, 2}, {15, kNot}},
        {"NOT TRUE", {kNoOperand, kKeyword}, {0, 0}, {kNot}},
        {"ABS -2.5 + 1", {kNoOperand, kFloatConstant, kByteConstant}, {0, -2.5, 1}, {20, 15}},
        {"5 IF NOT TRUE", {kByteConstant, kKeyword}, {5, 0}, {kIf, kNot}},
        {"TIMER8 POW 2", {kNamedRegister, kByteConstant}, {11 * 256.0 + 8, 2}, {19}},
    };
    for (const FieldsCase& c : cases) {
        // kTempFloat and an empty set keep the operation limit and the temporary rule out of these
        // cases.
        const ParsedExpression parsed = EquationParser::parse(c.text, kTempFloat, {});
        ASSERT_EQ(parsed.result, kParseOk) << c.text;
        // Every slot up to kOperandSlots is compared, so stray values past the end of the
        // expression are caught too.
        for (std::size_t i = 0; i < kOperandSlots; ++i) {
            EXPECT_EQ(parsed.operandKind[i], i < c.kinds.size() ? c.kinds[i] : kNoOperand) << c.text << " operand " << i;
            EXPECT_EQ(parsed.operandValue[i], i < c.values.size() ? c.values[i] : 0.0) << c.text << " operand " << i;
            EXPECT_EQ(parsed.operators[i], i < c.operators.size() ? c.operators[i] : kNull) << c.text << " operator " << i;
        }
    }
}

TEST_F(ParserTest, ExpressionTextParsesBackToTheSameFields)
{
    const std::string key = "@" + std::to_string(kUserBool3Key);
    // Each text is already in the form EquationText writes (upper case, single spaces, "1E+06"),
    // so rebuilding it must give the same string, and parsing that string must give the same
    // fields.
    for (const std::string& text : std::vector<std::string>{"5", "0.25", "1E+06", "-5", "TRUE AND NOT FALSE", "1 + NOT 2", "NOT TRUE", "ABS -2.5 + 1",
                                   "5 IF NOT TRUE", "5 IF USERFLOAT1 > USERFLOAT2", "TIMER8 POW 2", "PI * E",
                                   std::string("SQRT ") + key + " / 2.5"}) {
        const ParsedExpression parsed = EquationParser::parse(text, kTempFloat, {});
        ASSERT_EQ(parsed.result, kParseOk) << text;
        // Only the parsed fields are copied into the line, so the expression text is derived from
        // them alone.
        CEquation line;
        line.lineType = kTempFloat;
        line.operandKind = parsed.operandKind;
        line.operandValue = parsed.operandValue;
        line.operators = parsed.operators;
        EXPECT_EQ(EquationText::expression(line), text);
        const ParsedExpression again = EquationParser::parse(EquationText::expression(line), kTempFloat, {});
        EXPECT_EQ(again.operandKind, parsed.operandKind) << text;
        EXPECT_EQ(again.operandValue, parsed.operandValue) << text;
        EXPECT_EQ(again.operators, parsed.operators) << text;
    }
}

// An empty lineText means the rebuilt text is not checked.
struct CheckCase {
    int lineType;
    int registerNumber;
    const char* expression;
    const char* message;
    const char* lineText;
};

TEST_F(ParserTest, LineCheckMessagesAndLineTexts)
{
    const std::string key = "@" + std::to_string(kUserBool3Key);
    const std::string alarmKey = "@" + std::to_string(kUserAlarmKey);
    // Messages read "Error N - TEXT". The rebuilt text is the target, " = " and the upper-cased
    // expression, with controller keys shown by their description; alarm lines have no " = ", and
    // comment lines get ";  " only once. A register number out of range leaves the text unchecked,
    // an alarm number outside 1 to 5 still rebuilds its text, and the other errors leave the
    // expression part empty.
    const std::vector<CheckCase> cases = {
        {kUserBool, 1, "5 if userfloat1 > userfloat2", "Error 0 - PARSE OK", "USERBOOL1 = 5 IF USERFLOAT1 > USERFLOAT2"},
        {kTempBool, 7, "TRUE AND NOT FALSE", "Error 0 - PARSE OK", "TEMPBOOL7 = TRUE AND NOT FALSE"},
        {kTempFloat, 2, "2.5", "Error 0 - PARSE OK", "TEMPFLOAT2 = 2.5"},
        {kUserFloat, 50, key.c_str(), "Error 0 - PARSE OK", "USERFLOAT50 = User Data(3) User Boolean Register"},
        {kDigOut1 + 3, 1, alarmKey.c_str(), "Error 0 - PARSE OK", "DIGOUT4 = System Commands Set User Alarm"},
        {kUserAlarm, 1, "3 IF USERBOOL1", "Error 0 - PARSE OK", "Set User Alarm 3 IF USERBOOL1"},
        {kTimer1 + 4, 1, "10", "Error 0 - PARSE OK", "TIMER5 = 10"},
        {kNotUsed, 1, "1", "Error 0 - PARSE OK", "<NOT USED> = 1"},
        {kUserBool, 51, "1", "Error 4 - INDEX OUT OF RANGE (Max range for USERBOOL is 50)", ""},
        {kTempFloat, 0, "1", "Error 4 - INDEX OUT OF RANGE (Max range for TEMPFLOAT is 50)", ""},
        {kUserAlarm, 1, "6 IF USERBOOL1", "Error 4 - INDEX OUT OF RANGE (User Alarms 1-5 only)", "Set User Alarm 6 IF USERBOOL1"},
        {kUserBool, 1, "TEMPBOOL1", "Error 9 - TEMP USED BEFORE DEFINITION", "USERBOOL1 = "},
        {kUserBool, 1, "", "Error 1 - NO VALUE SPECIFIED", "USERBOOL1 = "},
        {kUserBool, 1, "1 + 2 + 3 + 4 + 5", "Error 8 - MAXIMUM ALLOWED OPERATIONS (4) EXCEEDED", "USERBOOL1 = "},
        {kUserBool, 1, "1 + 2 IF 3", "Error 10 - NO OPERATORS ALLOWED BEFORE IF", "USERBOOL1 = "},
        {kComment, 1, "check the pumps", "Error 0 - PARSE OK", ";  check the pumps"},
        {kComment, 1, ";  already", "Error 0 - PARSE OK", ";  already"},
    };
    for (const CheckCase& c : cases) {
        CEquation proposed;
        proposed.lineType = c.lineType;
        // Only the type and number are set; check parses the expression against them with no other
        // lines.
        proposed.registerNumber = static_cast<std::uint16_t>(c.registerNumber);
        const LineCheck check = EquationParser::check(proposed, c.expression, {});
        EXPECT_EQ(check.message, c.message) << c.expression;
        if (c.lineText[0] != '\0') {
            EXPECT_EQ(check.line.text, c.lineText) << c.expression;
        }
    }
}

TEST_F(ParserTest, RegisterDescriptions)
{
    EXPECT_EQ(EquationRegisters::description(kUserBool3Key), "User Data(3) User Boolean Register");
    EXPECT_EQ(EquationRegisters::description(kUserAlarmKey), "System Commands Set User Alarm");
    EXPECT_EQ(EquationRegisters::description(0x063F0000), "???");
    // The operand text of a controller register is "@" followed by the key in decimal, here
    // 0x061F0003.
    EXPECT_EQ(EquationText::operandText(kUserBool3Key, kControllerRegister), "@102694915");
}

TEST_F(ParserTest, NewLineIsTempBoolOneSetToZero)
{
    // rebuild derives the text from the new line's fields, which by default are TEMPBOOL1 set to
    // the constant 0.
    CEquation line = CEquation::newLine();
    EquationText::rebuild(line);
    EXPECT_EQ(line.text, "TEMPBOOL1 = 0");
}

} // namespace
} // namespace rt::equations
