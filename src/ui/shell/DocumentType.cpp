/*
 * Reads one document type's fields out of its newline-separated resource string and matches a file
 * to the type by the end of its name.
 */
#include "ui/shell/DocumentType.h"

namespace rt::ui {

QString DocumentType::field(Field which) const
{
    const QStringList fields = resource.split(QLatin1Char('\n'));
    const auto index = static_cast<qsizetype>(which);
    // The resource is split anew on each call. A field past the last line reads as empty: a
    // three-line resource has no FilterExt, so it gives an empty string.
    return index < fields.size() ? fields[index] : QString();
}

bool DocumentType::handles(const QString& path) const
{
    const QString extension = field(FilterExt);
    // An empty extension never matches. Without this check every path would end in "" and the type
    // would claim any file.
    return !extension.isEmpty() && path.endsWith(extension, Qt::CaseInsensitive);
}

} // namespace rt::ui
