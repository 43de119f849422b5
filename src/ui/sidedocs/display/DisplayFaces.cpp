/*
 * Registers the three display font files with Qt's font database, at most once per family for the
 * process, and builds `QFont`s for display fonts. A face is used when its family was registered;
 * otherwise a fixed-pitch fallback is used. The size is the face's native pixel size, or its
 * points converted at the screen's resolution, multiplied by the zoom. Every font built here is
 * set to draw without antialiasing, hinting or kerning.
 */
#include "ui/sidedocs/display/DisplayFaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QSet>

#include "sidedocs/display/DisplayItem.h"

namespace rt::ui {
namespace {

// Font 1 is 24 points high (its size on the screen depends on the screen's
// resolution); the other two are pixel faces at their native size.
const DisplayFaces::Face kFaces[kDisplayFontCount] = {
    {"KRV Default", "rigtender-display-system.ttf", 8, 0},
    {"Impact", "rigtender-display-large.ttf", 0, 24},
    {"KRV Bold", "rigtender-display-bold.ttf", 10, 0},
};

// Converts a size in points to pixels: 24 pt on a 96 dpi screen is 24 × 96 / 72 = 32 px.
constexpr int kPointsPerInch = 72;

QSet<QString>& registeredFamilies()
{
    // This static set is shared by `install`, `available`, `fitToNativeSize` and `font`; only
    // `install` adds to it.
    static QSet<QString> families;
    return families;
}

} // namespace

QStringList DisplayFaces::searchFolders()
{
    QStringList folders;
    // The installed font folder is known only relative to the executable, which needs a running
    // application object.
    if (QCoreApplication::instance() != nullptr)
        folders << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/rigtender/fonts"));
#ifdef RT_BUILD_FONT_DIR
    folders << QStringLiteral(RT_BUILD_FONT_DIR);
#endif
    return folders;
}

QStringList DisplayFaces::install(const QStringList& folders)
{
    for (const Face& face : kFaces) {
        const QString family = QString::fromLatin1(face.family);
        // Families registered by an earlier call are skipped, so calling `install` again adds
        // nothing.
        if (registeredFamilies().contains(family))
            continue;
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(face.file));
            if (!QFile::exists(path))
                continue;
            const int id = QFontDatabase::addApplicationFont(path);
            // A file counts only when it registers and yields the expected family. Otherwise the
            // same file name is tried in the next folder.
            if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family)) {
                registeredFamilies().insert(family);
                break;
            }
        }
    }
    // The result lists every family registered so far, not only those added by this call.
    return QStringList(registeredFamilies().begin(), registeredFamilies().end());
}

const DisplayFaces::Face& DisplayFaces::face(int font)
{
    return kFaces[drawableFont(font)];
}

bool DisplayFaces::available(int font)
{
    return registeredFamilies().contains(QString::fromLatin1(face(font).family));
}

namespace {

void drawWholePixels(QFont& font)
{
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
}

} // namespace

bool DisplayFaces::fitToNativeSize(QFont& font)
{
    for (int index = 0; index < kDisplayFontCount; ++index) {
        const Face& candidate = kFaces[index];
        // Only registered pixel faces qualify; the point-sized face (`pixels` 0) is never fitted.
        // Families are compared case-insensitively.
        if (candidate.pixels == 0 || !available(index) ||
            font.family().compare(QLatin1String(candidate.family), Qt::CaseInsensitive) != 0)
            continue;
        font.setPixelSize(candidate.pixels);
        drawWholePixels(font);
        return true;
    }
    return false;
}

QFont DisplayFaces::font(int font, int dpiY, int zoom)
{
    const Face& chosen = face(font);
    // A missing face gets the fallback family, hinted as typewriter and fixed-pitch, so a system
    // monospace face is chosen when that family is absent too.
    QFont result(available(font) ? QString::fromLatin1(chosen.family) : QString::fromLatin1(kFallbackFamily));
    if (!available(font)) {
        result.setStyleHint(QFont::TypeWriter);
        result.setFixedPitch(true);
    }
    // For example, font 0 is 8 px, or 16 px at zoom 2. Font 1 on a 96 dpi screen is 32 px, or 64
    // px at zoom 2.
    const int pixels = chosen.pixels != 0 ? chosen.pixels : chosen.points * dpiY / kPointsPerInch;
    // `std::max(1, …)` keeps the pixel size valid when the resolution or the zoom is zero.
    result.setPixelSize(std::max(1, pixels * zoom));
    drawWholePixels(result);
    return result;
}

} // namespace rt::ui
