/*
 * Holds the constant tables of line types, operators, keywords and parse messages, and the lookups
 * that index them. Each lookup limits its index: line types fall back to the not-used row,
 * operators are read from their low byte, and messages outside the table are empty. setsRegister
 * and canTakeNotFlag are fixed index tests built on the same order.
 */
#include "sidedocs/equations/EquationTables.h"

#include <array>

namespace rt::equations {
namespace {

// Row order is the line-type index. Columns are description, name, maximum register number and
// controller key; key 0 marks rows that store into no controller register.
constexpr LineTypeRow kLineTypes[kLineTypeCount] = {
    {"Temporary BOOLEAN storage (used in later line)", "TEMPBOOL", 50, 0},
    {"User BOOLEAN register (accessible via comm, etc.)", "USERBOOL", 50, 0x061F0000},
    {"Temporary FLOAT storage (used in later line)", "TEMPFLOAT", 50, 0},
    {"User FLOAT register (accessible via comm, etc.)", "USERFLOAT", 50, 0x041F0000},
    {"Digital Output #1 (DC)", "DIGOUT1", 1, 0x091E0003},
    {"Digital Output #2 (DC)", "DIGOUT2", 1, 0x091E0004},
    {"Digital Output #3 (DC)", "DIGOUT3", 1, 0x091E0005},
    {"Digital Output #4 (AC)", "DIGOUT4", 1, 0x091E0006},
    {"Digital Output #5 (AC)", "DIGOUT5", 1, 0x091E0007},
    {"Digital Output #6 (AC)", "DIGOUT6", 1, 0x091E0008},
    {"User Alarm", "Set User Alarm", 5, 0x061D0000},
    {"Timer #1 (100ms)", "TIMER", 1, 0x071D0000},
    {"Timer #2 (100ms)", "TIMER", 1, 0x071D0100},
    {"Timer #3 (1 sec)", "TIMER", 1, 0x071D0200},
    {"Timer #4 (1 sec)", "TIMER", 1, 0x071D0300},
    {"Timer #5 (1 min)", "TIMER", 1, 0x071D0400},
    {"Timer #6 (1 min)", "TIMER", 1, 0x071D0500},
    {"Timer #7 (1 hr)", "TIMER", 1, 0x071D0600},
    {"Timer #8 (1 hr)", "TIMER", 1, 0x071D0700},
    {"Comment Only", "<COMMENT>", 0, 0},
    {"Not Used <invalid>", "<NOT USED>", 0, 0},
};

// index: word, controller code, unary, typed by the user
constexpr OperatorRow kOperators[kOperatorCount] = {
    {"NULL", 0x100, false, false}, {":=", 0x102, false, false}, {"NOT", 0x10B, true, true},
    {"AND", 0x115, false, true},   {"XOR", 0x117, false, true}, {"OR", 0x116, false, true},
    {"IF", 0x10C, false, true},    {"IFF", 0x10C, false, true}, {"ENDIF", 0x10E, false, true},
    {"!=", 0x12A, false, true},    {"<=", 0x12D, false, true},  {">=", 0x12E, false, true},
    {">", 0x12B, false, true},     {"<", 0x12C, false, true},   {"=", 0x129, false, true},
    {"+", 0x13D, false, true},     {"-", 0x13E, false, true},   {"*", 0x13F, false, true},
    {"/", 0x140, false, true},     {"POW", 0x141, false, true}, {"ABS", 0x151, true, true},
    {"SQRT", 0x153, true, true},   {"SQR", 0x152, true, true},  {"EXP", 0x154, false, true},
    {"LN", 0x155, true, true},     {"LOG", 0x156, true, true},  {"ANOP", 0x157, false, false},
};

// The parser stores a keyword's index in this table, not the value in its second column, so the
// row order is part of the operand encoding.
constexpr KeywordRow kKeywords[] = {
    {"TRUE", 1.0, true}, {"FALSE", 0.0, true},          {"ON", 1.0, true},
    {"OFF", 0.0, true},  {"PI", 3.14159265359, false}, {"E", 2.718281828459, false},
};

// Indexed by the parse result code, so the order must follow those codes.
constexpr std::array<std::string_view, 13> kParseMessages = {
    "PARSE OK",
    "NO VALUE SPECIFIED",
    "UNRECOGNIZED ENTRY",
    "INVALID REGISTER ID",
    "INDEX OUT OF RANGE",
    "SYNTAX ERROR",
    "MISSING OPERAND",
    "ILLEGAL BOOLEAN ARGUMENT",
    "MAXIMUM ALLOWED OPERATIONS (4) EXCEEDED",
    "TEMP USED BEFORE DEFINITION",
    "NO OPERATORS ALLOWED BEFORE IF",
    "ERROR READING FILE",
    "ERROR WRITING TO FILE",
};

} // namespace

std::span<const LineTypeRow> lineTypes() { return kLineTypes; }

const LineTypeRow& lineTypeRow(int type)
{
    // Any index outside the table gives the not-used row, never an out-of-bounds read.
    return type >= 0 && type < kLineTypeCount ? kLineTypes[type] : kLineTypes[kNotUsed];
}

// USERBOOL and every type from kUserFloat through kTimer8; temporaries, comments and unused lines
// store into no register.
bool setsRegister(int type) { return type == kUserBool || (type >= kUserFloat && type <= kTimer8); }

std::span<const OperatorRow> operators() { return kOperators; }

const OperatorRow* operatorRow(int index)
{
    // Only the low byte counts, so an operator carrying the NOT flag finds its base row.
    const int low = index & 0xFF;
    return low < kOperatorCount ? &kOperators[low] : nullptr;
}

bool isUnary(int storedOperator)
{
    const OperatorRow* row = operatorRow(storedOperator);
    // An index with no row counts as not unary.
    return row != nullptr && row->unary;
}

// Only these keep a free code four above their own, so only they can carry NOT.
bool canTakeNotFlag(int index) { return index == kAnd || index == kXor || index == kOr; }

std::span<const KeywordRow> keywords() { return kKeywords; }

std::string_view parseMessage(int result)
{
    // Negative or unknown result codes give an empty message.
    return result >= 0 && static_cast<std::size_t>(result) < kParseMessages.size()
               ? kParseMessages[static_cast<std::size_t>(result)]
               : std::string_view{};
}

} // namespace rt::equations
