#pragma once
// One kind of document the shell can create and open: its resource string (window
// title, document name, File New name, filter name, extension, file type id and
// name, newline-separated), its File > New entry, and how to make its frame.
#include <QString>
#include <QStringList>
#include <functional>

class QMainWindow;

namespace rt::ui {

struct DocumentType {
    int resourceId = 0;
    QString resource;
    // The File > New entry, its shortcut after a tab; empty for types that are not
    // created from the menu.
    QString newMenuText;
    QString newStatusTip;
    int commandId = 0;
    // A new document's frame, or none when it could not be made.
    std::function<QMainWindow*()> createNew;
    // The frame of the document read from the file, or none when it could not be read.
    std::function<QMainWindow*(const QString& path)> open;

    enum Field { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };
    QString field(Field which) const;
    // Whether the file's name ends in this type's extension (letter case ignored).
    bool handles(const QString& path) const;

    // A document type whose frames `make` builds: empty for File > New, read with the
    // frame's loadFile for Open (the frame goes again when that fails).
    template <class Frame>
    void makeFramesWith(std::function<Frame*()> make)
    {
        createNew = [make]() -> QMainWindow* { return make(); };
        open = [make](const QString& path) -> QMainWindow* {
            Frame* frame = make();
            if (frame->loadFile(path))
                return frame;
            delete frame;
            return nullptr;
        };
    }
};

} // namespace rt::ui
