#pragma once
// The application's title and the names under which its settings are kept.
namespace rt::ui {

inline constexpr char kAppTitle[] = "rigTender";
inline constexpr char kCompanyKey[] = "Korvath";

} // namespace rt::ui
