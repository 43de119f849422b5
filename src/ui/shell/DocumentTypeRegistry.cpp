/*
 * Keeps the document types in the order they were added and answers the shell's questions from
 * that order. It decides which types go under File > New, which type opens a given file, which
 * type is the default, and what the filter string of the open dialog is.
 */
#include "ui/shell/DocumentTypeRegistry.h"

#include "ui/platform/QtText.h"

namespace rt::ui {

void DocumentTypeRegistry::add(DocumentType type)
{
    m_types.push_back(std::move(type));
}

std::vector<const DocumentType*> DocumentTypeRegistry::newMenuTypes() const
{
    std::vector<const DocumentType*> result;
    for (const DocumentType& type : m_types) {
        // A type needs both a menu text and a way to create a document to be offered under File >
        // New.
        if (!type.newMenuText.isEmpty() && type.createNew)
            result.push_back(&type);
    }
    return result;
}

const DocumentType* DocumentTypeRegistry::typeFor(const QString& path) const
{
    // The first type that can open files is remembered while the loop looks for an extension
    // match. That type is used only when no type claims the extension.
    const DocumentType* fallback = nullptr;
    for (const DocumentType& type : m_types) {
        if (!type.open)
            continue;
        if (type.handles(path))
            return &type;
        // Types without an open function are skipped above, so the result is null only when no
        // type can open files at all.
        if (fallback == nullptr)
            fallback = &type;
    }
    return fallback;
}

const DocumentType* DocumentTypeRegistry::defaultType() const
{
    for (const DocumentType& type : m_types) {
        // The first registered type that can create a document wins, whatever its menu text.
        if (type.createNew)
            return &type;
    }
    return nullptr;
}

std::string DocumentTypeRegistry::openFilter() const
{
    QString filter;
    for (const DocumentType& type : m_types) {
        const QString name = type.field(DocumentType::FilterName);
        const QString extension = type.field(DocumentType::FilterExt);
        // With a name of "Doc (*.ml)" and an extension of ".ml", this appends "Doc (*.ml)|*.ml|".
        // A type missing either field adds nothing.
        if (!name.isEmpty() && !extension.isEmpty())
            filter += name + QLatin1Char('|') + QLatin1Char('*') + extension + QLatin1Char('|');
    }
    // The catch-all entry always comes last, and the doubled bar ends the list.
    filter += QStringLiteral("All Files (*.*)|*.*||");
    return fromQt(filter);
}

} // namespace rt::ui
