#pragma once
// Save and open dialogs on the desktop.
#include <QPointer>
#include <QString>

#include "platform/FileChooser.h"

class QFileDialog;
class QWidget;

namespace rt::ui {

class QtFileChooser : public FileChooser {
public:
    void setOwner(QWidget* owner) { m_owner = owner; }

    std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;

    // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||" becomes
    // "Text Files (*.txt);;All Files (*)": Qt's form, where "*.*" would miss names
    // without a dot and patterns match case-sensitively, so both cases are offered.
    static QString toQtFilter(const std::string& filter);

private:
    std::optional<std::string> run(const FileDialogRequest& request, bool save);

    QPointer<QWidget> m_owner;
};

} // namespace rt::ui
