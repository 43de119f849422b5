/*
 * Builds the About dialog: the application icon on the left, the revision line and a fixed notice
 * beside it, and below them an Ok button that accepts the dialog.
 */
#include "ui/shell/CAboutDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "util/ProgramVersion.h"
#include "ui/platform/QtText.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

constexpr char kNotice[] = "Configuration tool for rackPilot batch controllers. Copyright Korvath.";
constexpr int kIconSize = 32;

} // namespace

QString CAboutDlg::revisionText()
{
    // The revision is printed with two decimals, so 3.1 shows as 3.10.
    return toQt(format("rigTender Revision %.2f", rt::kProgramRevision));
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About rigTender"));
    auto* icon = new QLabel(this);
    // Without an application window icon, the style's computer icon is used.
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? style()->standardIcon(QStyle::SP_ComputerIcon)
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(kIconSize, kIconSize));

    auto* revision = new QLabel(revisionText(), this);
    revision->setObjectName(QStringLiteral("revision"));
    auto* notice = new QLabel(QString::fromLatin1(kNotice), this);

    auto* texts = new QVBoxLayout;
    texts->addWidget(revision);
    texts->addWidget(notice);
    auto* row = new QHBoxLayout;
    // Top alignment keeps the icon level with the first text line when the texts are taller than
    // it.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Built with this, the layout becomes the dialog's own and holds the nested row and the button
    // box.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

} // namespace rt::ui
