/*
 * font() tries three sources in turn: the preferred free families, the system's fixed font, then
 * the first installed family that is fixed-pitch. Each one is checked with QFontInfo, which
 * reports the face actually matched. The first one that is really fixed-pitch is returned at the
 * requested size. When none is, the sized preferred request is returned anyway.
 */
#include "ui/platform/FixedPitchFont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace rt::ui {
namespace {

constexpr const char* kPreferred[] = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "FreeMono"};

// What the font matching really gives, not what was asked for.
bool isFixed(const QFont& font)
{
    return QFontInfo(font).fixedPitch();
}

QFont withSize(QFont font, int pointSize)
{
    // A size of 0 or below keeps the font's default size.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

QFont firstFixedFamily()
{
    for (const QString& family : QFontDatabase::families()) {
        // Both the database's flag and the face actually matched must be fixed-pitch.
        if (QFontDatabase::isFixedPitch(family) && isFixed(QFont(family)))
            return QFont(family);
    }
    // A default QFont is returned when none qualifies, and font() rejects it through isFixed.
    return {};
}

} // namespace

QStringList FixedPitchFont::preferredFamilies()
{
    QStringList families;
    for (const char* family : kPreferred)
        families << QString::fromLatin1(family);
    return families;
}

QFont FixedPitchFont::font(int pointSize)
{
    QFont preferred;
    preferred.setFamilies(preferredFamilies());
    preferred.setStyleHint(QFont::TypeWriter);
    preferred.setFixedPitch(true);
    preferred = withSize(preferred, pointSize);
    if (isFixed(preferred))
        return preferred;
    const QFont system = withSize(QFontDatabase::systemFont(QFontDatabase::FixedFont), pointSize);
    if (isFixed(system))
        return system;
    const QFont any = firstFixedFamily();
    // When no source gives a fixed face, the preferred request comes back already sized.
    return isFixed(any) ? withSize(any, pointSize) : preferred;
}

} // namespace rt::ui
