#pragma once
// The texts of an equation line: the expression as the user types it (with "@"
// keys), the expression as shown (keys replaced by their descriptions), and the
// line text of the list and the printout.
#include <string>
#include <vector>

#include "sidedocs/equations/CEquation.h"

namespace rt::equations {

class EquationText {
public:
    // The expression's tokens: operands and operator words, in the order read.
    static std::vector<std::string> tokens(const CEquation& line);
    // Tokens joined by single spaces; parses back to the same fields.
    static std::string expression(const CEquation& line);
    // Every "@" key replaced by its description, every other token in capitals.
    static std::string shownExpression(const CEquation& line);
    // "TEMPBOOL1 = ...", "Set User Alarm ...", "DIGOUT1 = ...", or a comment's text.
    static std::string lineText(const CEquation& line);
    static void rebuild(CEquation& line) { line.text = lineText(line); }

    static std::string operandText(double value, int kind);

    // A comment's text always starts with this.
    static constexpr const char* kCommentLead = ";  ";
    static std::string commentText(const std::string& typed);
};

} // namespace rt::equations
