#pragma once
// The document types, in the order they were registered; the File > New menu, the
// open dialog's filters and the choice of a type for a file come from here.
#include <vector>

#include "ui/shell/DocumentType.h"

namespace rt::ui {

class DocumentTypeRegistry {
public:
    void add(DocumentType type);

    const std::vector<DocumentType>& types() const { return m_types; }
    // The types offered under File > New.
    std::vector<const DocumentType*> newMenuTypes() const;
    // The type whose extension the file has, else the first that can open files.
    const DocumentType* typeFor(const QString& path) const;
    // The first type that can create a new document (the configuration document).
    const DocumentType* defaultType() const;
    // "Name (*.ext)|*.ext|...|All Files (*.*)|*.*||" for every type with a filter.
    std::string openFilter() const;

private:
    std::vector<DocumentType> m_types;
};

} // namespace rt::ui
