// The expression parser of the equation line dialog. The first byte picks the
// line type, the rest is the text typed (a comment takes the dialog's comment
// path). An expression that parses is shown as a text that parses again to the
// same operators.
#include <string>

#include "FuzzCheck.h"
#include "sidedocs/equations/EquationParser.h"
#include "sidedocs/equations/EquationText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace rt::equations;
    if (size == 0)
        return 0;
    const int lineType = data[0] % kLineTypeCount;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<CEquation> set(2);
    set[0].lineType = kTempBool;
    set[1].lineType = kTempFloat;
    CEquation line;
    line.lineType = lineType;
    if (line.isComment()) {
        // The dialog keeps a comment's text as typed, behind the comment lead; it is not parsed.
        const LineCheck comment = EquationParser::check(line, text, set);
        rt::fuzz::check(!EquationText::lineText(comment.line).empty(), "a comment line has its text");
        return 0;
    }
    const ParsedExpression parsed = EquationParser::parse(text, lineType, set);
    rt::fuzz::check(!parseMessage(parsed.result).empty(), "every result has its message");
    if (parsed.result != kParseOk)
        return 0;
    line.operandKind = parsed.operandKind;
    line.operandValue = parsed.operandValue;
    line.operators = parsed.operators;
    const ParsedExpression again = EquationParser::parse(EquationText::expression(line), lineType, set);
    rt::fuzz::check(again.result == kParseOk, "the shown expression parses");
    rt::fuzz::check(again.operators == parsed.operators, "the shown expression has the same operators");
    rt::fuzz::check(!EquationText::lineText(line).empty(), "the line has its text");
    return 0;
}
