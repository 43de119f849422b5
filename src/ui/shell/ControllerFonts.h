#pragma once
// The face names that the views and editors ask for (the controller's display and
// printer faces, the list font) resolve to free fonts installed on the system,
// unless the program delivers the face itself (the display's faces, DisplayFaces):
// a substitution serves only where the face is missing.
#include <QFont>
#include <QString>
#include <QStringList>

namespace rt::ui {

class ControllerFonts {
public:
    struct Face {
        const char* name;
        const char* substitute;
    };
    enum class View { DirectoryTree, ParamList };

    // The font of a view of the configuration window: the face and size the
    // controller's own tools use there, resolved through the substitutions.
    static QFont viewFont(View view);

    // Registers every substitution; call once, after the application object exists.
    static void install();
    // Takes them away again at exit.
    static void remove();
    static QStringList faceNames();
    static QString substituteFor(const QString& face);
};

} // namespace rt::ui
