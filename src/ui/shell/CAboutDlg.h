#pragma once
// "About rigTender": the program's icon, its revision and a notice.
#include <QDialog>

namespace rt::ui {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static QString revisionText();
};

} // namespace rt::ui
