#pragma once
// The three faces of the controller's graphic display, delivered with the program as
// font files made from the glyph tables in tools/fonts: registered with the
// application once, and replaced by a fixed-pitch face of the system when a file is
// missing. Glyphs are drawn as whole pixels, never smoothed.
#include <QFont>
#include <QString>
#include <QStringList>

namespace rt::ui {

class DisplayFaces {
public:
    struct Face {
        const char* family; // "KRV Default"
        const char* file;   // the font file's name in the program's font folder
        int pixels;         // its native size; 0: a size in points, below
        int points;
    };
    static constexpr char kFallbackFamily[] = "DejaVu Sans Mono";

    // Registers every face found in the first of `folders` that holds its file; the
    // families registered now or before. Registering twice does nothing more.
    static QStringList install(const QStringList& folders);
    static QStringList install() { return install(searchFolders()); }
    // The installed program's font folder, then the one of the build tree.
    static QStringList searchFolders();

    static const Face& face(int font);
    // Whether the face of the display font is there to draw with.
    static bool available(int font);
    // Display font 0..2 at its own size on a screen of `dpiY`, magnified `zoom` times
    // (whole pixels stay whole); the fallback face when its own is missing.
    static QFont font(int font, int dpiY, int zoom = 1);
    // A font of a delivered pixel face ("KRV Bold" is the report editor's face too)
    // at its native size and unsmoothed, so that its pixels stay whole; whether it was one.
    static bool fitToNativeSize(QFont& font);
};

} // namespace rt::ui
