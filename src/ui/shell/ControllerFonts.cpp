/*
 * Registers Qt font substitutions from the face names used by the controller's tools to installed
 * fonts, and gives the face and size each configuration view uses. Qt applies a substitution only
 * when the named family is not found, so a face the program provides itself is still used.
 */
#include "ui/shell/ControllerFonts.h"


namespace rt::ui {
namespace {

// The controller's faces are fixed-pitch cell fonts; the list font is proportional.
constexpr char kCellFont[] = "DejaVu Sans Mono";
constexpr char kListFont[] = "DejaVu Sans";

// Each name maps to one substitute: the display and printer faces go to the fixed-pitch font, and
// the list face goes to the proportional one.
const ControllerFonts::Face kFaces[] = {
    {"KRV Bold", kCellFont},
    {"KRV Small", kCellFont},
    {"KRV 866 Bold (DOS Cyrillic)", kCellFont},
    {"KRV 1251 Bold (Cyrillic)", kCellFont},
    {"KRV 1250 Bold (Central Europe)", kCellFont},
    {"KRV 1253 Bold (Greek)", kCellFont},
    {"MS Sans Serif", kListFont},
};

struct ViewFont {
    ControllerFonts::View view;
    const char* face;
    int points;
};

const ViewFont kViewFonts[] = {
    {ControllerFonts::View::DirectoryTree, "MS Sans Serif", 9},
    {ControllerFonts::View::ParamList, "MS Sans Serif", 10},
};

} // namespace

QFont ControllerFonts::viewFont(View view)
{
    for (const ViewFont& entry : kViewFonts) {
        if (entry.view == view)
            return QFont(QString::fromLatin1(entry.face), entry.points);
    }
    // A view without a row gets a default-constructed QFont.
    return {};
}

void ControllerFonts::install()
{
    for (const Face& face : kFaces)
        QFont::insertSubstitution(QString::fromLatin1(face.name), QString::fromLatin1(face.substitute));
}

void ControllerFonts::remove()
{
    // removeSubstitutions drops every substitute registered for each name, not only the one
    // install added.
    for (const Face& face : kFaces)
        QFont::removeSubstitutions(QString::fromLatin1(face.name));
}

QStringList ControllerFonts::faceNames()
{
    QStringList names;
    for (const Face& face : kFaces)
        names << QString::fromLatin1(face.name);
    return names;
}

QString ControllerFonts::substituteFor(const QString& face)
{
    for (const Face& entry : kFaces) {
        // The match ignores case, as font family names do; an unknown face gives an empty string.
        if (face.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.substitute);
    }
    return {};
}

} // namespace rt::ui
