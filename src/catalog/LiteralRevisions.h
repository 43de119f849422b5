#pragma once
// The revisions of the display literal numbering that a translation file can
// carry, and the renumbering that brings the texts of an older revision to the
// numbering of the next one.
#include <span>
#include <string>
#include <vector>

namespace rt::catalog {

// The revision of the literals built in, and the version written into
// translation files.
constexpr float kCurrentLiteralRevision = 0.09f;
// Ends the stored revision list.
constexpr float kRevisionListEnd = -1.0f;

// The revision list in its stored form, oldest first, ended by kRevisionListEnd.
std::span<const float> literalRevisionList();

// Number of revisions in the list (without its end).
int literalRevisionCount();

// The index of `version` in the revision list by exact equality, or -1.
int findLiteralRevision(float version);

// The stored renumbering row of the revision at `index` (empty out of range).
// A positive entry p inserts one empty text before old position p; -p removes
// the text at old position p; 0 is a filler that passes over the entry after it.
std::span<const int> literalRevisionEdits(int index);

// Applies one renumbering row to the texts of a translation.
void applyLiteralRevisionEdits(std::vector<std::string>& texts, std::span<const int> edits);

// Brings texts of revision `version` to the current numbering: the row of that
// revision and of every later one, in order. Returns false, leaving the texts as
// they are, when the version is not in the revision list.
bool upgradeLiteralTexts(std::vector<std::string>& texts, float version);

} // namespace rt::catalog
