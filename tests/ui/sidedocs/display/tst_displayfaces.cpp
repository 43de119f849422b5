// The display faces when their files are missing: nothing is registered, the editor
// falls back to a fixed-pitch system face and still lays out and draws its items.
// A folder with only one of the files registers that one alone.
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestHelpers.h"
#include "sidedocs/display/CDisplay.h"
#include "support/FakePlatform.h"
#include "ui/sidedocs/display/CDisplayView.h"
#include "ui/sidedocs/display/DisplayFaces.h"
#include "ui/sidedocs/report/CReportItemCtl.h"

using namespace rt;
using namespace rt::ui;

// Runs in its own process, where no face has been installed beforehand, so the fallback can be
// seen.
class TestDisplayFaces : public QObject {
    Q_OBJECT
private slots:
    void missingFilesFallBackToASystemFace();
    void aFolderWithOneFaceRegistersThatOne();
};

void TestDisplayFaces::missingFilesFallBackToASystemFace()
{
    QTemporaryDir empty;
    // install takes the folders to search and returns the families it registered: an empty folder
    // and one that does not exist yield none.
    QVERIFY(DisplayFaces::install({empty.path(), empty.filePath(QStringLiteral("nowhere"))}).isEmpty());
    for (int font = 0; font < 3; ++font) {
        QVERIFY(!DisplayFaces::available(font));
        // font(index, 96) asks for the face at 96 dpi; with nothing installed, every index
        // resolves to the fallback family.
        QCOMPARE(QFontInfo(DisplayFaces::font(font, 96)).family(), QString::fromLatin1(DisplayFaces::kFallbackFamily));
    }
    rt::test::FakePlatform fake;
    CDisplay display;
    auto item = display.makeItem();
    item->text = "GROSS";
    // insertItem takes ownership and returns the placed item.
    const ReportItem& placed = display.insertItem(std::move(item));
    // A view straight on the document, with no frame around it.
    CDisplayView view(display, fake.platform());
    view.rebuild(true);
    QVERIFY(view.cell().width > 0);
    QVERIFY(view.cell().height > 0);
    CReportItemCtl* control = view.controlOf(&placed);
    QVERIFY(control != nullptr);
    // Layout follows the fallback face's cell: five characters at zoom 2, plus the 4 margin
    // pixels.
    QCOMPARE(control->width(), 5 * view.cell().width * 2 + 4);
    QVERIFY(!control->grab().isNull());
}

void TestDisplayFaces::aFolderWithOneFaceRegistersThatOne()
{
    QTemporaryDir folder;
    // face(2).file names the bold face's file, which is copied alone from the build's font folder.
    const QString name = QString::fromLatin1(DisplayFaces::face(2).file);
    QVERIFY(QFile::copy(QDir(QStringLiteral(RT_BUILD_FONT_DIR)).filePath(name), folder.filePath(name)));
    // Only the copied face registers, and index 0 keeps the fallback.
    QCOMPARE(DisplayFaces::install({folder.path()}), QStringList{QStringLiteral("KRV Bold")});
    QVERIFY(DisplayFaces::available(2));
    QVERIFY(!DisplayFaces::available(0));
    QCOMPARE(QFontInfo(DisplayFaces::font(2, 96)).family(), QStringLiteral("KRV Bold"));
    QCOMPARE(QFontInfo(DisplayFaces::font(0, 96)).family(), QString::fromLatin1(DisplayFaces::kFallbackFamily));
}

QTEST_MAIN(TestDisplayFaces)
#include "tst_displayfaces.moc"
