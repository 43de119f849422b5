#pragma once
// The fixed vocabulary of equation lines: what a line can set, the operators
// with their controller codes, the keywords, and the parse messages. Data only.
#include <cstdint>
#include <span>
#include <string_view>

namespace rt::equations {

constexpr std::size_t kMaxLines = 50;
constexpr std::size_t kOperandSlots = 5;
constexpr std::size_t kOperatorSlots = 4; // the file keeps a fifth field, never used
constexpr std::size_t kNameChars = 42;

enum LineType : int {
    kTempBool = 0,
    kUserBool = 1,
    kTempFloat = 2,
    kUserFloat = 3,
    kDigOut1 = 4,
    kDigOut6 = 9,
    kUserAlarm = 10,
    kTimer1 = 11,
    kTimer8 = 18,
    kComment = 19,
    kNotUsed = 20,
    kLineTypeCount = 21,
};

struct LineTypeRow {
    std::string_view dialogText;
    std::string_view name;
    int maxRegister;       // 0: the line has no register number
    std::uint32_t key;     // controller register the line sets; 0 for none
};

std::span<const LineTypeRow> lineTypes();
// The row of a type; types outside 0..20 read as "Not Used".
const LineTypeRow& lineTypeRow(int type);
// Lines that end by storing into a controller register (":=" and a target).
bool setsRegister(int type);

enum Operator : int {
    kNull = 0, kAssign = 1, kNot = 2, kAnd = 3, kXor = 4, kOr = 5, kIf = 6, kIff = 7, kEndIf = 8,
    kMinus = 16, kAnop = 26, kOperatorCount = 27,
};
// Set on an operator (AND, OR, XOR) that a following NOT inverts.
constexpr int kNotFlag = 0x100;
// A flagged operator's controller code is its own code plus this.
constexpr std::uint16_t kNotCodeOffset = 4;

struct OperatorRow {
    std::string_view word;
    std::uint16_t code;
    bool unary;     // takes no left operand
    bool typed;     // the user may write it in an expression
};

std::span<const OperatorRow> operators();
const OperatorRow* operatorRow(int index); // low byte of a stored operator; nullptr beyond the table
bool isUnary(int storedOperator);
bool canTakeNotFlag(int index);

enum OperandKind : int {
    kNoOperand = 0, kKeyword = 1, kByteConstant = 2, kFloatConstant = 3, kControllerRegister = 4,
    kNamedRegister = 5, kTempBoolRef = 6, kTempFloatRef = 7,
};

struct KeywordRow {
    std::string_view word;
    double value;
    bool byteConstant; // the controller keeps it among the byte constants
};

std::span<const KeywordRow> keywords();

enum ParseResult : int {
    kParseOk = 0, kNoValue = 1, kUnrecognized = 2, kInvalidRegister = 3, kIndexOutOfRange = 4,
    kSyntaxError = 5, kMissingOperand = 6, kIllegalBoolean = 7, kTooManyOperations = 8,
    kTempBeforeDefinition = 9, kOperatorBeforeIf = 10, kErrorReading = 11, kErrorWriting = 12,
};

std::string_view parseMessage(int result);

} // namespace rt::equations
