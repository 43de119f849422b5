// The display editor on the offscreen platform: the document type, the display
// faces drawn as whole pixels, the zoomed grid and its item rectangles, the frame
// fixed to the grid, reverse video, "Edit Display Item", the clipboard and one send
// and read against a real FTP server on loopback.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestHelpers.h"
#include "sidedocs/display/CDisplay.h"
#include "sidedocs/display/DisplayTestData.h"
#include "sidedocs/report/ReportFtpBench.h"
#include "support/FakePlatform.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/shell/StandardDocumentTypes.h"
#include "ui/sidedocs/display/CDisplayFrame.h"
#include "ui/sidedocs/display/CDisplayItemDlg.h"
#include "ui/sidedocs/display/CDisplayView.h"
#include "ui/sidedocs/display/DisplayDocumentType.h"
#include "ui/sidedocs/display/DisplayFaces.h"
#include "sidedocs/report/ReportOptions.h"
#include "ui/sidedocs/report/CReportItemCtl.h"
#include "ui/sidedocs/report/CReportView.h"

using namespace rt;
using namespace rt::ui;

// Each test runs against a fresh CDisplayFrame over recording fakes: QtTest calls init before and
// cleanup after every private slot, and runs the slots in the order they are declared. The faces
// are installed once for the whole run in initTestCase, so every view measures the program's own
// fonts.
class TestDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void documentTypeComesLast();
    void facesAreTheProgramsOwn();
    void theReportEditorDrawsTheBoldFaceAtItsOwnSize();
    void textIsDrawnAsWholePixels();
    void cellOfAPointAtZoomTwo();
    void rightClickAndStatusNameTheZoomedCell();
    void itemRectanglesInTheirOwnFont();
    void frameIsSizedToTheGridAndFixed();
    void aHugeGridFromAFileScrollsInsteadOfGrowing();
    void reverseVideoExchangesTheColours();
    void editDisplayItemSetsFontAndAttribute();
    void newItemsAreNormalSystemFontItems();
    void clipboardCarriesFontAndAttribute();
    void commandsNameTheDisplay();
    void dumpAndReadOverFtp();

private:
    // Places a text item straight into the frame's display and rebuilds the view so the item gets
    // its control; the returned reference points into the document. Font 0 with attribute 3 is the
    // plain item the editor also makes for a new item, and attribute 48 is what reverse video
    // gives.
    DisplayItem& addText(int line, int column, const std::string& text, int font = 0, int attribute = 3);
    CDisplayView* view() const { return m_frame->displayView(); }
    // Needs a control for the item, so the item must have been added through addText or followed
    // by a rebuild.
    QImage imageOf(const DisplayItem& item) const { return view()->controlOf(&item)->grab().toImage(); }
    // The distinct colours of an image, with alpha forced opaque.
    static QSet<QRgb> coloursOf(const QImage& image);

    // Holds the isolated settings folder for the whole run; the other members live for one test
    // only.
    QTemporaryDir m_dir;
    std::unique_ptr<QtPlatform> m_qt;
    std::unique_ptr<RigTenderApp> m_app;
    // Supplies the platform that the frame's prompts, file choices and status go through, so tests
    // can queue answers and read what was shown.
    std::unique_ptr<rt::test::FakePlatform> m_fake;
    CDisplayFrame* m_frame = nullptr;
};

void TestDisplay::initTestCase()
{
    // Settings are redirected into the temporary folder before any frame reads or writes them.
    rt::ui::test::isolateSettings(m_dir);
    // All three display face files must register; the face tests below compare the families they
    // resolve to.
    QCOMPARE(DisplayFaces::install().size(), 3);
}

void TestDisplay::init()
{
    // The application is built on the Qt platform, and the frame on both the application and the
    // fake's platform, so the frame's dialogs and messages land in the fake's recorders.
    m_qt = std::make_unique<QtPlatform>();
    m_app = std::make_unique<RigTenderApp>(*m_qt);
    m_fake = std::make_unique<rt::test::FakePlatform>();
    m_frame = new CDisplayFrame(*m_app, m_fake->platform());
    m_frame->show();
    m_frame->activateWindow();
    // Waits for real activation, so the focus, status bar and clipboard tests see focus change as
    // it would for a user.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    // An emptied clipboard keeps one test's copy from being pasted in the next.
    QApplication::clipboard()->clear();
}

void TestDisplay::cleanup()
{
    // Cleared first, so the frame is deleted as an unchanged document whatever the test left
    // edited.
    m_frame->document().modified = false;
    // Deleted in order of dependence: the frame refers to the application and the fake's platform,
    // and the application to the Qt platform, so each goes before what it uses.
    delete m_frame;
    m_frame = nullptr;
    m_app.reset();
    m_qt.reset();
    m_fake.reset();
}

DisplayItem& TestDisplay::addText(int line, int column, const std::string& text, int font, int attribute)
{
    DisplayItem& placed = rt::test::addDisplayText(m_frame->display(), line, column, text, font, attribute);
    view()->rebuild();
    return placed;
}

QSet<QRgb> TestDisplay::coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    // Every pixel is ORed with 0xFF000000, so two pixels that differ only in alpha count once:
    // 0x00102030 and 0xFF102030 both enter the set as 0xFF102030.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

void TestDisplay::documentTypeComesLast()
{
    // A local application, so registering every standard type leaves m_app untouched.
    RigTenderApp app(*m_qt);
    registerStandardDocumentTypes(app);
    std::vector<int> order;
    for (const DocumentType& type : app.documentTypes().types())
        order.push_back(type.resourceId);
    QVERIFY(!order.empty());
    QCOMPARE(order.back(), DisplayDocumentType::kResourceId);
    // The types come in ascending resourceId order, and the display's id ends the list.
    QVERIFY(std::is_sorted(order.begin(), order.end()));
    // The lower-case ".dpm" still finds the type whose filter names *.DPM.
    const DocumentType* type = app.documentTypes().typeFor(QStringLiteral("/x/screen.dpm"));
    QVERIFY(type != nullptr);
    QCOMPARE(type->resourceId, 12);
    QCOMPARE(type->commandId, 155);
    QCOMPARE(type->field(DocumentType::DocName), QStringLiteral("Display"));
    QCOMPARE(type->field(DocumentType::FilterName), QStringLiteral("rackPilot.net Display Definition File (*.DPM)"));
    QCOMPARE(type->field(DocumentType::RegFileTypeId), QStringLiteral("rigTender.Document.6"));
    QVERIFY(QString::fromStdString(app.documentTypes().openFilter()).contains(QStringLiteral("*.DPM")));
    // createNew hands back a new frame that the caller owns and deletes; a new display is 21
    // columns by 8 lines.
    QMainWindow* made = type->createNew();
    auto* frame = qobject_cast<CDisplayFrame*>(made);
    QVERIFY(frame != nullptr);
    QCOMPARE(frame->display().width, 21);
    QCOMPARE(frame->display().linesPerPage, 8);
    delete made;
}

void TestDisplay::facesAreTheProgramsOwn()
{
    const char* families[] = {"KRV Default", "Impact", "KRV Bold"};
    // families[] is in font index order, 0 to 2.
    for (int font = 0; font < 3; ++font) {
        QVERIFY(DisplayFaces::available(font));
        // QFontInfo reports the family actually resolved, so a substituted face fails here even
        // though the font was asked for by name.
        QCOMPARE(QFontInfo(view()->measuredFont(font)).family(), QString::fromLatin1(families[font]));
    }
    // Font 0 fills a 6 by 8 pixel cell, the display's grid cell; font 2 fills a larger 8 by 10
    // one.
    QCOMPARE(view()->cell().width, 6);
    QCOMPARE(view()->cell().height, 8);
    QCOMPARE(view()->fontCell(2).width, 8);
    QCOMPARE(view()->fontCell(2).height, 10);
    // Font 1 is 24 points high on this screen.
    const int impactPixels = 24 * view()->logicalDpiY() / 72;
    // Points become pixels through the logical DPI with integer division: at 96 dpi 24 * 96 / 72 =
    // 32 pixels, at 100 dpi 2400 / 72 gives 33.
    QCOMPARE(view()->fontCell(1).height, impactPixels);
}

void TestDisplay::theReportEditorDrawsTheBoldFaceAtItsOwnSize()
{
    // A report frame on the same application, deleted at the end once its document is marked
    // unchanged.
    auto* frame = new CReportFrame(*m_app, m_fake->platform());
    ReportOptionsFields fields = ReportOptions::fieldsOf(frame->document());
    // Applying set 1 and then set 0 makes the editor font really change back to set 0's face
    // instead of staying as constructed.
    fields.characterSet = 1;
    frame->view()->applyOptions(fields);
    fields.characterSet = 0; // "KRV Bold" once the set is changed
    frame->view()->applyOptions(fields);
    // Set 0 gives the bold display face at its native 10-pixel size, and the report's grid cell
    // takes that face's 8 by 10 cell, the same as font 2 in the display view.
    QCOMPARE(QFontInfo(frame->view()->editorFont()).family(), QStringLiteral("KRV Bold"));
    QCOMPARE(frame->view()->editorFont().pixelSize(), 10);
    QCOMPARE(frame->view()->cell().width, 8);
    QCOMPARE(frame->view()->cell().height, 10);
    QFont other(QStringLiteral("DejaVu Sans"));
    // A face that is not one of the program's own has no native size to fit, so fitToNativeSize
    // refuses it.
    QVERIFY(!DisplayFaces::fitToNativeSize(other));
    frame->document().modified = false;
    delete frame;
}

void TestDisplay::textIsDrawnAsWholePixels()
{
    // A single "0" in font 0, drawn at zoom 2.
    const DisplayItem& item = addText(0, 0, "0", 0);
    view()->setFocus(); // no focus rectangle over the glyph
    const QImage image = imageOf(item);
    // Exactly two colours: no anti-aliased in-between shade may appear anywhere in the control.
    QCOMPARE(coloursOf(image), (QSet<QRgb>{CDisplayView::kBackground.rgb(), CDisplayView::kInk.rgb()}));
    // The glyph's top row ".###." is two screen rows of ink, three pixels wide twice over.
    const int top = 2;
    // The control starts 2 pixels outside its cell, so the glyph's first screen pixel is at (2,
    // 2), and each glyph pixel becomes a 2 by 2 block. Across x = 0..9 the ink must cover x =
    // 2..7, which is glyph columns 1 to 3 doubled, with glyph columns 0 and 4 blank.
    const int left = 2;
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 10; ++x) {
            const bool ink = x >= 2 && x < 8;
            QCOMPARE(image.pixelColor(left + x, top + row) == CDisplayView::kInk, ink);
        }
    }
}

void TestDisplay::cellOfAPointAtZoomTwo()
{
    // At zoom 2 a 6 by 8 cell takes 12 by 16 screen pixels, so cellAt gives {y / 16, x / 12} as
    // {line, column}: (37, 17) gives {1, 3}, and (251, 127), the last pixel of the 252 by 128
    // grid, gives {7, 20}.
    QCOMPARE(view()->zoom(), 2);
    struct Case {
        QPoint at;
        GridCell cell;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}}, {{11, 15}, {0, 0}}, {{12, 16}, {1, 1}}, {{37, 17}, {1, 3}}, {{251, 127}, {7, 20}},
    };
    for (const Case& c : cases)
        QCOMPARE(view()->cellAt(c.at), c.cell);
    // pointOf goes the other way, to the cell's corner: {2, 5} lies at (5 * 12, 2 * 16) = (60,
    // 32).
    QCOMPARE(view()->pointOf(GridCell{2, 5}), QPoint(60, 32));
}

void TestDisplay::rightClickAndStatusNameTheZoomedCell()
{
    // (37, 17) is cell {1, 3}; the menu's last entry names it counting from one.
    const QPoint at(37, 17);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view()->viewport(), &event);
    auto* menu = view()->findChild<QMenu*>(QStringLiteral("cellMenu"));
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().back()->text(), QStringLiteral("{Line 2, Col 4}"));
    // Closed, so the menu does not stay open over the next steps.
    menu->close();

    const DisplayItem& item = addText(6, 11, "Rate");
    view()->controlOf(&item)->setFocus();
    QTRY_COMPARE(m_frame->statusBar()->currentMessage(), QStringLiteral("Line: 007  Col: 012"));
}

void TestDisplay::itemRectanglesInTheirOwnFont()
{
    // Three items in fonts 0, 2 and 1, so each face's rectangle is checked.
    const DisplayItem& small = addText(1, 3, "Net", 0);
    const DisplayItem& bold = addText(4, 10, "Gross", 2);
    const DisplayItem& large = addText(7, 0, "42", 1);
    const int impact = view()->fontCell(1).height;
    const int impactWidth = view()->fontCell(1).width;
    // Each rectangle has x = column * 6 * 2 and y = ((line + 1) * 8 - face height) * 2, so an
    // item's bottom sits on the bottom of its line and a taller face grows upwards. The width is
    // characters * face width * 2, and 2 pixels are added on every side. For "Net": x = 3 * 12 =
    // 36, y = (16 - 8) * 2 = 16.
    QCOMPARE(view()->controlOf(&small)->geometry(), QRect(36 - 2, 16 - 2, 3 * 6 * 2 + 4, 8 * 2 + 4));
    QCOMPARE(view()->controlOf(&bold)->geometry(), QRect(120 - 2, (40 - 10) * 2 - 2, 5 * 8 * 2 + 4, 10 * 2 + 4));
    QCOMPARE(view()->controlOf(&large)->geometry(),
             QRect(-2, (64 - impact) * 2 - 2, 2 * impactWidth * 2 + 4, impact * 2 + 4));
}

void TestDisplay::frameIsSizedToTheGridAndFixed()
{
    // 21 columns of 6 and 8 lines of 8 pixels, doubled: 252 by 128.
    QCOMPARE(view()->gridSize(), QSize(21 * 6 * 2, 8 * 8 * 2));
    // frameWidth lies on both sides, so the view is the grid plus twice the frame, and the
    // viewport is exactly the grid.
    const int border = 2 * view()->frameWidth();
    QCOMPARE(view()->size(), QSize(252 + border, 128 + border));
    QCOMPARE(view()->viewport()->size(), QSize(252, 128));
    // Equal minimum and maximum sizes fix the frame, so the resize below changes nothing.
    QCOMPARE(m_frame->minimumSize(), m_frame->maximumSize());
    QCOMPARE(m_frame->size(), m_frame->minimumSize());
    // Neither a minimise nor a maximise button is offered.
    QVERIFY(!m_frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!m_frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    m_frame->resize(m_frame->width() + 100, m_frame->height() + 100);
    QCOMPARE(m_frame->size(), m_frame->minimumSize());
}

void TestDisplay::aHugeGridFromAFileScrollsInsteadOfGrowing()
{
    // A display far larger than any screen, written to a file and loaded back, so the frame sizes
    // itself from what it reads.
    CDisplay huge;
    huge.width = 2000000000;
    huge.linesPerPage = 100000;
    // One item far out in the grid and one at the origin.
    rt::test::addDisplayText(huge, 1000000000, 1500000000, "FAR", 1);
    rt::test::addDisplayText(huge, 0, 0, "NEAR");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.DPM"));
    std::string message;
    // save reports failure by returning false, with the reason in message.
    QVERIFY(huge.save(path.toStdString(), message));
    QVERIFY(m_frame->loadFile(path));
    // The frame never outgrows the available screen and stays fixed; the rest of the grid is
    // reached through the scroll bars.
    const QSize screen = m_frame->screen()->availableSize();
    QVERIFY(m_frame->width() <= screen.width());
    QVERIFY(m_frame->height() <= screen.height());
    QCOMPARE(m_frame->minimumSize(), m_frame->maximumSize());
    QVERIFY(view()->horizontalScrollBar()->maximum() > 0);
    QVERIFY(view()->verticalScrollBar()->maximum() > 0);
    const ReportItem* near = m_frame->document().findItemAt(0, 0);
    QVERIFY(near != nullptr);
    // With both scroll bars at zero, the origin item's control sits at (-2, -2), its 2-pixel
    // margin outside the viewport.
    QCOMPARE(view()->controlOf(near)->pos(), QPoint(-2, -2));
}

void TestDisplay::reverseVideoExchangesTheColours()
{
    // The same text and face with attribute 3 (normal) and 48 (reverse), so the two images have
    // the same size and only their colours may differ.
    const DisplayItem& normal = addText(2, 0, "AB", 0, 3);
    const DisplayItem& reverse = addText(2, 8, "AB", 0, 48);
    const QImage normalImage = imageOf(normal);
    const QImage reverseImage = imageOf(reverse);
    // Even the margin pixel at (0, 0) swaps: background around a normal item, ink around a
    // reversed one.
    QCOMPARE(normalImage.pixelColor(0, 0), CDisplayView::kBackground);
    QCOMPARE(reverseImage.pixelColor(0, 0), CDisplayView::kInk);
    QCOMPARE(normalImage.size(), reverseImage.size());
    // Pixel for pixel, the one is the other with the two colours exchanged.
    for (int y = 0; y < normalImage.height(); ++y) {
        for (int x = 0; x < normalImage.width(); ++x) {
            const bool ink = normalImage.pixelColor(x, y) == CDisplayView::kInk;
            QCOMPARE(reverseImage.pixelColor(x, y), ink ? CDisplayView::kBackground : CDisplayView::kInk);
        }
    }
}

void TestDisplay::editDisplayItemSetsFontAndAttribute()
{
    DisplayItem& item = addText(0, 0, "Temp", 0, 3);
    bool seen = false;
    // onModal hands the next modal widget to the lambda; any other modal is closed, so editItem
    // cannot block.
    rt::ui::test::onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDisplayItemDlg*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        seen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Display Item"));
        QCOMPARE(dialog->fontList()->count(), 3);
        // The entry is compared with its trailing spaces, exactly as the list shows it.
        QCOMPARE(dialog->fontList()->itemText(1), QStringLiteral("Impact (18 pt)   "));
        // The dialog opens on the item's current font and attribute.
        QCOMPARE(dialog->fontList()->currentIndex(), 0);
        QCOMPARE(dialog->reverseVideoCheck()->text(), QStringLiteral("Display in Reverse Video"));
        QVERIFY(!dialog->reverseVideoCheck()->isChecked());
        dialog->fontList()->setCurrentIndex(2);
        dialog->reverseVideoCheck()->setChecked(true);
        dialog->lineField()->setText(QStringLiteral("3"));
        dialog->accept();
    });
    // editItem returns true once the dialog has been accepted.
    QVERIFY(view()->editItem(item));
    QVERIFY(seen);
    QCOMPARE(item.font, 2);
    // Ticking reverse video turned attribute 3 into 48; unticking it below gives 3 back.
    QCOMPARE(item.attribute, 48);
    QCOMPARE(item.line, 2);
    QVERIFY(m_frame->document().modified);
    // The control now has font 2's height: 10 * 2 + 4 = 24.
    QCOMPARE(view()->controlOf(&item)->height(), 10 * 2 + 4);

    rt::ui::test::onModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDisplayItemDlg*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        QVERIFY(dialog->reverseVideoCheck()->isChecked());
        dialog->reverseVideoCheck()->setChecked(false);
        dialog->accept();
    });
    QVERIFY(view()->editItem(item));
    QCOMPARE(item.attribute, 3);
}

void TestDisplay::newItemsAreNormalSystemFontItems()
{
    // Every dialog that insertNew opens is accepted as it stands, so the item keeps the editor's
    // defaults.
    rt::ui::test::onModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
        else
            modal->close();
    });
    view()->insertNew(GridCell{5, 6});
    // findItemAt returns the base ReportItem, so the display fields need the downcast.
    const auto* made = dynamic_cast<const DisplayItem*>(m_frame->document().findItemAt(5, 6));
    QVERIFY(made != nullptr);
    QCOMPARE(made->text, std::string("New Item"));
    QCOMPARE(made->font, 0);
    QCOMPARE(made->attribute, 3);
}

void TestDisplay::clipboardCarriesFontAndAttribute()
{
    // Bold face and reverse video, so both fields differ from the defaults that a paste of plain
    // text gives.
    const DisplayItem& source = addText(0, 0, "LOAD", 2, 48);
    view()->controlOf(&source)->setFocus();
    // copyFocused copies the focused item, so the control must hold the focus first.
    QCOMPARE(view()->focusedItem(), &source);
    view()->copyFocused();
    // The item travels in the program's own format, which carries its font and attribute.
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("RigTenderReportEntry")));
    view()->pasteHere(GridCell{4, 4});
    const auto* copy = dynamic_cast<const DisplayItem*>(m_frame->document().findItemAt(4, 4));
    QVERIFY(copy != nullptr);
    QCOMPARE(copy->font, 2);
    QCOMPARE(copy->attribute, 48);
    QCOMPARE(copy->text, std::string("LOAD"));

    // Plain text instead: the CR and the LF each become a space, and the item takes font 0 and
    // attribute 3.
    QApplication::clipboard()->setText(QStringLiteral("A\r\nB"));
    view()->pasteHere(GridCell{6, 0});
    const auto* text = dynamic_cast<const DisplayItem*>(m_frame->document().findItemAt(6, 0));
    QVERIFY(text != nullptr);
    QCOMPARE(text->text, std::string("A  B"));
    QCOMPARE(text->font, 0);
    QCOMPARE(text->attribute, 3);
}

void TestDisplay::commandsNameTheDisplay()
{
    // The display frame uses the report frame's command ids with display wording; the report
    // options command has no action here.
    QCOMPARE(m_frame->action(CReportFrame::kCmdRead)->text(), QStringLiteral("&Read Display from rackPilot.net"));
    QCOMPARE(m_frame->action(CReportFrame::kCmdDump)->text(), QStringLiteral("&Dump Display to rackPilot.net"));
    QCOMPARE(m_frame->action(CReportFrame::kCmdOptions), nullptr);
    QCOMPARE(m_frame->action(CReportFrame::kCmdInsertNew)->text(), QStringLiteral("&Insert New Item..."));
    QVERIFY(m_frame->windowTitle().startsWith(QStringLiteral("Display")));
    QCOMPARE(m_frame->objectName(), QStringLiteral("CDisplayFrame"));
}

void TestDisplay::dumpAndReadOverFtp()
{
    // The bench makes its own display frame with a loopback FTP server; m_frame plays no part.
    rt::ui::test::ReportFtpBench<CDisplayFrame> bench(*m_app, *m_fake);
    QVERIFY(bench.server.isRunning());
    CDisplay& display = bench.frame->display();
    // The static_cast relies on makeItem of a display making display items, so the attribute can
    // be set.
    for (const auto& [line, column, text, attribute] : std::vector<std::tuple<int, int, std::string, int>>{
             {0, 0, "GROSS", 3}, {0, 10, "NET", 48}}) {
        std::unique_ptr<ReportItem> item = display.makeItem();
        item->line = line;
        item->column = column;
        item->text = text;
        static_cast<DisplayItem&>(*item).attribute = attribute;
        display.insertItem(std::move(item));
    }
    bench.frame->view()->rebuild();

    // The queued access code is the server's password, given when the dump asks for it.
    m_fake->prompt.accessCodes.push_back(rt::ui::test::kBenchAccessCode);
    bench.frame->action(CReportFrame::kCmdDump)->trigger();
    // The transfer runs in the background; the first message shown marks its end, allowed up to a
    // minute.
    QTRY_VERIFY_WITH_TIMEOUT(!m_fake->prompt.shown.empty(), 60000);
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{"Display transfer to rackPilot.net complete."});
    const std::filesystem::path sent = bench.root.path() / "CONFIG" / "USERDISP.CFG";
    // USERDISP.CFG under CONFIG receives the display; its size is 50 + 2 * 50 + (5 + 1) + (3 + 1)
    // + 50 + 1 + 4 = 215 bytes.
    QVERIFY(std::filesystem::exists(sent));
    // Header, two records, the two texts with their zero bytes, terminator, zero byte, CRC: no form feed.
    QCOMPARE(std::filesystem::file_size(sent), std::uintmax_t(50 + 2 * 50 + (6 + 4) + 50 + 1 + 4));
    // The progress window is captioned for a display.
    QCOMPARE(m_fake->progress.createdCaptions.front(), std::string("Downloading Display..."));

    // Earlier messages are cleared, so the read is judged only by what it shows.
    m_fake->prompt.shown.clear();
    m_fake->prompt.accessCodes.push_back(rt::ui::test::kBenchAccessCode);
    // readReport returns a new frame at once, here a display frame; its items arrive in the
    // background.
    CReportFrame* read = bench.frame->readReport();
    QVERIFY(read != nullptr);
    QVERIFY(qobject_cast<CDisplayFrame*>(read) != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(read->document().items().size(), std::size_t(2), 60000);
    // A successful read shows no message.
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{});
    const auto* net = dynamic_cast<const DisplayItem*>(read->document().findItemAt(0, 10));
    QVERIFY(net != nullptr);
    QCOMPARE(net->attribute, 48);
    QCOMPARE(net->text, std::string("NET"));
    // The read display counts as changed, and has the same fixed size as the bench frame; it is
    // marked unchanged before it is deleted.
    QVERIFY(read->document().modified);
    QCOMPARE(read->size(), bench.frame->size());
    read->document().modified = false;
    delete read;
}

QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
