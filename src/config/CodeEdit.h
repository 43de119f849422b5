#pragma once
// Edits one program code of a document, for every front end alike: refuses a
// code the controller keeps itself, checks the value as the edit dialogs do,
// and stores it, writing it to the controller first when the controller
// answers ("PC" with the value, then "XC" when the security level changed).
// Nothing is stored when the controller refuses the value. A stored edit marks
// the entry known and the document modified.
#include <optional>
#include <string>

namespace rt {

class CrigTenderDoc;
struct CodeEntry;

enum class EditOutcome {
    Stored,    // the value (and level) is in the document, and on the controller when online
    ReadOnly,  // a code that can only be read; the user was told
    Refused,   // the value failed the checks; the user was told
    Rejected,  // the controller did not take "PC"; the user was told; nothing stored
    NotStored, // the code's type cannot hold the value text
};

class CodeEdit {
public:
    static constexpr const char* kLevelFailed = "Unable to set security level %d for %s %s\n";

    CodeEdit(CrigTenderDoc& document, CodeEntry& entry);

    // False, after telling the user, for a code that can only be read.
    bool Editable() const;

    // The value as typed (an option or alarm number, a dotted address, a number
    // or a text) checked as the code's dialog checks it and turned into the
    // text the code stores; the refusal message otherwise, which is not shown.
    static std::optional<std::string> CheckValue(const CodeEntry& entry, std::string& value);

    // The whole edit with a chosen value and, for a code with a level place,
    // the level 1 to 3 (nothing keeps the stored one).
    EditOutcome Apply(std::string value, std::optional<int> level);

    // "XC" with the level 1 to 3 on the controller, stored when it is taken;
    // false after telling the user otherwise.
    bool WriteLevel(int level);

    // "PC %s %03.3d %s" and "XC %s %03.3d %d".
    static std::string ValueCommand(const CodeEntry& entry, const std::string& value);
    static std::string LevelCommand(const CodeEntry& entry, int level);

private:
    EditOutcome store(const std::string& value, std::optional<int> level);
    EditOutcome write(const std::string& value, std::optional<int> level);
    void tell(const std::string& text, unsigned icon) const;

    CrigTenderDoc& m_document;
    CodeEntry& m_entry;
};

} // namespace rt
