#pragma once
// The program's revision: shown in the About box, and the revision that the
// configuration files and controller revisions are compared against.
namespace rt::ui {

inline constexpr double kProgramRevision = 0.09;

} // namespace rt::ui
