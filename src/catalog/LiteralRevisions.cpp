#include "catalog/LiteralRevisions.h"

#include <array>
#include <cstddef>

namespace rt::catalog {
namespace {

constexpr std::array<float, 11> kRevisions = {0.00f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f,
                                              0.06f, 0.07f, 0.08f, 0.09f, kRevisionListEnd};

constexpr int kRevisionCount = static_cast<int>(kRevisions.size()) - 1;

static_assert(kRevisions[kRevisionCount - 1] == kCurrentLiteralRevision,
              "the newest revision is the one built in");

// Positions in the numbering of each revision before which one new slot is
// needed to reach the numbering of the next revision.
constexpr int kEdits001[] = {24, 24, 24, 594, 761, 761, 1262, 1263, 1263, 1263, 1425, 1425};
constexpr int kEdits002[] = {151, 151, 151, 265, 269, 271, 271, 975, 975, 975};
constexpr int kEdits004[] = {531, 531, 531, 531, 531, 531, 1000};
constexpr int kEdits005[] = {611, 689, 754, 754, 1013, 1013, 1013, 1013, 1013};
// The stored row begins with the filler 0 and the entry 720 that it passes
// over, a withdrawn edit: a 0.06 translation gets no new slot before its old
// text 720. Its 15 remaining entries are what make a 0.01 translation grow by
// the 54 texts the controller gained up to the current revision.
constexpr int kEdits006[] = {0,   720, 721, 758,  791,  791,  803, 803, 803,
                             803, 811, 822, 827,  827,  1138, 1147, 1555};
constexpr int kEdits007[] = {1067};

constexpr std::array<std::span<const int>, kRevisionCount> kEditRows = {
    std::span<const int>{},       // 0.00
    std::span<const int>{kEdits001}, // 0.01
    std::span<const int>{kEdits002}, // 0.02
    std::span<const int>{},       // 0.03
    std::span<const int>{kEdits004}, // 0.04
    std::span<const int>{kEdits005}, // 0.05
    std::span<const int>{kEdits006}, // 0.06
    std::span<const int>{kEdits007}, // 0.07
    std::span<const int>{},       // 0.08
    std::span<const int>{},       // 0.09
};

} // namespace

std::span<const float> literalRevisionList() { return kRevisions; }

int literalRevisionCount() { return kRevisionCount; }

int findLiteralRevision(float version)
{
    for (int index = 0; index < kRevisionCount; ++index) {
        if (kRevisions[static_cast<std::size_t>(index)] == version)
            return index;
    }
    return -1;
}

std::span<const int> literalRevisionEdits(int index)
{
    if (index < 0 || index >= kRevisionCount)
        return {};
    return kEditRows[static_cast<std::size_t>(index)];
}

// Walks the old numbering once; `position` is where old text `oldIndex` now
// stands. The edits are in ascending order of their old position. A removal
// leaves `position` on the text after the removed one instead of stepping back
// before the start of the texts, and a second removal of the same old text or a
// removal past the end is ignored rather than taking another text with it.
void applyLiteralRevisionEdits(std::vector<std::string>& texts, std::span<const int> edits)
{
    const std::size_t count = edits.size();
    const long oldLength = static_cast<long>(texts.size());
    std::size_t edit = 0;
    std::size_t position = 0;
    for (long oldIndex = 0; oldIndex <= oldLength && edit < count; ++oldIndex) {
        bool removed = false;
        while (edit < count) {
            const long value = edits[edit];
            if (value == 0) {
                edit += 2;
            } else if (value == oldIndex) {
                texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(position), std::string());
                ++position;
                ++edit;
            } else if (value == -oldIndex) {
                if (!removed && position < texts.size()) {
                    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(position));
                    removed = true;
                }
                ++edit;
            } else {
                break;
            }
        }
        if (!removed)
            ++position;
    }
}

bool upgradeLiteralTexts(std::vector<std::string>& texts, float version)
{
    const int first = findLiteralRevision(version);
    if (first < 0)
        return false;
    for (int index = first; index < kRevisionCount; ++index)
        applyLiteralRevisionEdits(texts, literalRevisionEdits(index));
    return true;
}

} // namespace rt::catalog
