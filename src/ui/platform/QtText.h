#pragma once
// The core speaks UTF-8 std::string, Qt speaks QString; every crossing goes through these two.
#include <QString>
#include <string>

namespace rt::ui {

inline QString toQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string fromQt(const QString& text) { return text.toStdString(); }

} // namespace rt::ui
