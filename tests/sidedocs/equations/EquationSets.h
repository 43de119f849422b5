#pragma once
// Builds equation lines the way the edit dialog does, for the tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/equations/EquationParser.h"

namespace rt::equations::test {

struct LineSpec {
    int lineType;
    int registerNumber;
    std::string expression; // a comment's text for kComment
    bool disabled = false;
};

// Parses every line against the whole set, as the dialog checks a line.
inline std::vector<CEquation> buildLines(const std::vector<LineSpec>& specs)
{
    std::vector<CEquation> draft;
    for (const LineSpec& spec : specs) {
        CEquation line;
        line.lineType = spec.lineType;
        line.registerNumber = static_cast<std::uint16_t>(spec.registerNumber);
        draft.push_back(line);
    }
    std::vector<CEquation> lines;
    for (const LineSpec& spec : specs) {
        CEquation proposed;
        proposed.lineType = spec.lineType;
        proposed.registerNumber = static_cast<std::uint16_t>(spec.registerNumber);
        proposed.disabled = spec.disabled;
        const LineCheck check = EquationParser::check(proposed, spec.expression, draft);
        EXPECT_EQ(check.result, kParseOk) << spec.expression << ": " << check.message;
        lines.push_back(check.line);
    }
    return lines;
}

inline CEquationDoc buildSet(const std::vector<LineSpec>& specs, const std::string& name = "Rack 7", bool disableAll = false)
{
    CEquationDoc doc;
    doc.assign(name, disableAll, buildLines(specs));
    return doc;
}

} // namespace rt::equations::test
