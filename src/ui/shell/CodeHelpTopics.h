#pragma once
// The help pages of the program codes, made from the catalogue: one per code under
// the help context its edit dialog carries, with the code's own help text, its
// range, options and security level, and an index of every code by folder.
#include <optional>

#include "ui/shell/HelpTopics.h"

namespace rt::ui {

class CodeHelpTopics {
public:
    // The page of the code whose edit dialog has this help context; none for
    // any other number.
    static std::optional<HelpTopic> find(int topic);
    // Every folder with links to its codes' pages.
    static QString index();
};

} // namespace rt::ui
