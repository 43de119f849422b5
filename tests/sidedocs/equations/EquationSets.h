#pragma once
// Builds equation lines the way the edit dialog does, for the tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/equations/EquationParser.h"

namespace rt::equations::test {

struct LineShape {
    int lineType;
    int registerNumber;
    std::string expression; // a comment's text for kComment
    bool disabled = false;
};

// Parses every line against the whole set, as the dialog checks a line.
inline std::vector<CEquation> buildLines(const std::vector<LineShape>& shapes)
{
    std::vector<CEquation> draft;
    for (const LineShape& shape : shapes) {
        CEquation line;
        line.lineType = shape.lineType;
        line.registerNumber = static_cast<std::uint16_t>(shape.registerNumber);
        draft.push_back(line);
    }
    std::vector<CEquation> lines;
    for (const LineShape& shape : shapes) {
        CEquation proposed;
        proposed.lineType = shape.lineType;
        proposed.registerNumber = static_cast<std::uint16_t>(shape.registerNumber);
        proposed.disabled = shape.disabled;
        const LineCheck check = EquationParser::check(proposed, shape.expression, draft);
        EXPECT_EQ(check.result, kParseOk) << shape.expression << ": " << check.message;
        lines.push_back(check.line);
    }
    return lines;
}

inline CEquationDoc buildSet(const std::vector<LineShape>& shapes, const std::string& name = "Rack 7", bool disableAll = false)
{
    CEquationDoc doc;
    doc.assign(name, disableAll, buildLines(shapes));
    return doc;
}

} // namespace rt::equations::test
