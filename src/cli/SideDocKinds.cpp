#include "cli/SideDocKinds.h"

#include <string>

#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/report/CReport.h"

namespace rt::cli {

std::span<const SideDocKind* const> sideDocKinds()
{
    static const SideDocKind* const kinds[] = {
        &reportKind(),
        &equations::equationsKind(),
    };
    return kinds;
}

bool findSideDocTarget(const std::string& word, const SideDocKind*& kind, std::size_t& target)
{
    for (const SideDocKind* candidate : sideDocKinds()) {
        for (std::size_t i = 0; i < candidate->targets.size(); ++i) {
            if (candidate->targets[i].word == word) {
                kind = candidate;
                target = i;
                return true;
            }
        }
    }
    return false;
}

} // namespace rt::cli
