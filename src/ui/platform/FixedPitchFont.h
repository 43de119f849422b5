#pragma once
// A fixed-pitch face whatever fonts the machine has. The system's "fixed" font
// is only a family name that the font configuration may map to a proportional
// face once other fonts are installed; so the free fixed-pitch families come
// first, then the system's choice, then any installed family that is fixed-pitch.
#include <QFont>
#include <QStringList>

namespace rt::ui {

class FixedPitchFont {
public:
    // The face, at `pointSize` when that is above 0.
    static QFont font(int pointSize = 0);
    static QStringList preferredFamilies();
};

} // namespace rt::ui
