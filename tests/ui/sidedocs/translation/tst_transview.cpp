// The translation window on the offscreen platform: the 1623-row list in the
// character set's font, "Edit Text", "Translation Options", Find in both
// directions and "PLEASEMAKEUPPER", opening an older file and printing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPointer>
#include <QTest>

#include "UiTestHelpers.h"
#include "../../../sidedocs/translation/TranslationTestData.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "sidedocs/translation/LgmFile.h"
#include "support/FakePlatform.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/ControllerFonts.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/CSearchDlg.h"
#include "ui/sidedocs/translation/CEditTextDlg.h"
#include "ui/sidedocs/translation/CTransOptionsDlg.h"
#include "ui/sidedocs/translation/CTransView.h"
#include "ui/sidedocs/translation/TranslationFrame.h"
#include "ui/sidedocs/translation/TranslationModel.h"

using namespace rt::ui;
using rt::CTranslation;

namespace {

// Drives a TranslationFrame on a fresh RigTenderApp for each test and checks its CTransView and
// TranslationModel against the CTranslation behind them. Dialogs are answered by test::onModal
// callbacks that are queued before the action that opens them. The FakePlatform's prompt and file
// recorders capture messages and save requests, and hand out answers pushed ahead of time. The
// translation stores code-page bytes and the model shows them as Unicode: kCyrillic and kGreek are
// the Unicode forms, while kCyrillic1251 and kGreek1253 are the stored bytes. Many checks
// therefore compare both sides after setCharSet and refresh.
const QString kCyrillic = QString::fromUtf8(rt::test::kCyrillicText.c_str());
const QString kGreek = QString::fromUtf8(rt::test::kGreekText.c_str());

// Types the text into the next "Edit Text" and presses OK (or Cancel).
void answerEditText(const QString& text, bool ok = true)
{
    // The callback handles the next modal widget. Anything that is not the Edit Text dialog is
    // closed so that its modal loop ends, and in that case the expected edit never happens.
    test::onModal([text, ok](QWidget* modal) {
        auto* dialog = qobject_cast<CEditTextDlg*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        dialog->newTextField()->setText(text);
        // Accepting runs the dialog's own check. Text that the character set cannot hold leaves
        // the dialog open, as aCharacterTheSetCannotHoldIsRefused shows.
        ok ? dialog->accept() : dialog->reject();
    });
}

} // namespace

// Each slot runs between init and cleanup, so every test gets its own platform, application and
// frame. Only the settings isolation in initTestCase spans the whole run.
class TestTransView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listHas1623RowsInTheCharacterSetsFont();
    void enterAndDoubleClickEditARow();
    void aCharacterTheSetCannotHoldIsRefused();
    void optionsChangeNameCharacterSetAndFont();
    void findForwardAndBackward();
    void pleaseMakeUpperIsAChangeToSaveOrDiscard();
    void cyrillicAndGreekSurviveSaveAndOpen();
    void anOlderFileIsBackedUpAndSavedOnOpening();
    void printPreviewShowsThePages();

private:
    // Fills the search dialog and presses "&Find" (or "Find &Next").
    void search(const QString& text, bool ignoreCase, bool backward, bool fromCursor, bool next);
    // Returns the row of the first selected index, or -1 when nothing is selected.
    int selectedRow() const;
    CTransView* view() const { return m_frame->view(); }
    TranslationModel* model() const { return view()->translationModel(); }

    // Holds the isolated settings for the whole run and the files that the save and open tests
    // write.
    QTemporaryDir m_dir;
    std::unique_ptr<QtPlatform> m_qt;
    std::unique_ptr<RigTenderApp> m_app;
    // Records prompts and file requests and hands out queued answers. The frame takes its platform
    // from here, while the application runs on the QtPlatform.
    std::unique_ptr<rt::test::FakePlatform> m_fake;
    // The QPointer becomes null if the frame is deleted, so cleanup never deletes it a second
    // time.
    QPointer<TranslationFrame> m_frame;
};

void TestTransView::initTestCase()
{
    test::isolateSettings(m_dir);
    ControllerFonts::install();
}

void TestTransView::init()
{
    m_qt = std::make_unique<QtPlatform>();
    m_app = std::make_unique<RigTenderApp>(*m_qt);
    m_fake = std::make_unique<rt::test::FakePlatform>();
    // The frame gets the FakePlatform's platform, so its prompts and file dialogs go to the
    // recorders and never reach the screen.
    m_frame = new TranslationFrame(*m_app, m_fake->platform());
    m_frame->show();
}

void TestTransView::cleanup()
{
    if (m_frame) {
        // Tests leave edits behind. Clearing the flag first keeps teardown from treating them as
        // unsaved changes.
        m_frame->translation().setModified(false);
        delete m_frame;
    }
    // The application was built from *m_qt, so it is reset before the QtPlatform.
    m_app.reset();
    m_qt.reset();
    m_fake.reset();
}

void TestTransView::listHas1623RowsInTheCharacterSetsFont()
{
    // A new translation has one row per original text, rows 0 to 1622, and two columns.
    QCOMPARE(model()->rowCount(), 1623);
    QCOMPARE(model()->columnCount(), 2);
    QCOMPARE(model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Original"));
    QCOMPARE(model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Translation"));
    QCOMPARE(view()->columnWidth(0), 280);
    QCOMPARE(view()->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(model()->index(0, 0).data().toString(), QStringLiteral("rackPilot.net"));
    QCOMPARE(model()->index(1622, 0).data().toString(), QStringLiteral("Comm Error Counts"));
    // A new translation starts with every translation empty.
    QCOMPARE(model()->index(1622, 1).data().toString(), QString());
    QCOMPARE(view()->font().family(), QStringLiteral("KRV Bold"));
    QVERIFY(m_frame->title().starts_with("Lang"));
    // [*] is Qt's placeholder for the modified mark. The window title is the frame's title, then
    // that mark, then the application name.
    QCOMPARE(m_frame->windowTitle(), QString::fromStdString(m_frame->title()) + QStringLiteral("[*] - rigTender"));
    QVERIFY(!m_frame->isWindowModified());

    // Set 2 is the one the refusal prompt elsewhere names Cyrillic 1251. It is chosen before the
    // 1251 bytes are stored so that the model decodes them to kCyrillic.
    m_frame->translation().setCharSet(2);
    m_frame->translation().setText(28, rt::test::kCyrillic1251);
    // The translation was changed directly, so the view is refreshed to make the model and the
    // font follow the new set.
    view()->refresh();
    QCOMPARE(model()->index(28, 1).data().toString(), kCyrillic);
    QCOMPARE(view()->font().family(), QStringLiteral("KRV 1251 Bold (Cyrillic)"));
    // The face stands for a Debian font that has the Cyrillic, Greek and Central European letters.
    QCOMPARE(QFontInfo(view()->font()).family(), QStringLiteral("DejaVu Sans Mono"));
    // The font must really hold Cyrillic, Greek and Central European glyphs, not only carry the
    // set's family name.
    QVERIFY(QFontMetrics(view()->font()).inFont(kCyrillic.at(0)));
    QVERIFY(QFontMetrics(view()->font()).inFont(kGreek.at(0)));
    QVERIFY(QFontMetrics(view()->font()).inFont(QChar(0x0141))); // Ł
}

void TestTransView::enterAndDoubleClickEditARow()
{
    m_frame->translation().setCharSet(2);
    view()->refresh();
    // Enter edits the selected row. The answer is queued before the key press, so the modal dialog
    // is filled as soon as it appears.
    view()->selectRow(28);
    answerEditText(kCyrillic);
    QTest::keyClick(view(), Qt::Key_Return);
    // The Unicode typed in is stored as 1251 bytes, and the model shows it decoded again.
    QCOMPARE(m_frame->translation().text(28), rt::test::kCyrillic1251);
    QCOMPARE(model()->index(28, 1).data().toString(), kCyrillic);
    QVERIFY(m_frame->translation().modified());
    QVERIFY(m_frame->isWindowModified());

    // A double click on another row; Cancel changes nothing.
    answerEditText(QStringLiteral("Card"));
    // The click before the double click presses on the row as a hand does.
    const QPoint cell = view()->visualRect(model()->index(7, 1)).center();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cell);
    // The double click opened Edit Text for row 7, and OK stored "Card".
    QCOMPARE(m_frame->translation().text(7), std::string("Card"));
    // The keypad's Enter opens the edit just as Return does.
    view()->selectRow(5);
    answerEditText(QStringLiteral("never stored"), false);
    QTest::keyClick(view(), Qt::Key_Enter);
    // Cancel leaves row 5 empty.
    QCOMPARE(m_frame->translation().text(5), std::string());
    // None of these edits raised a prompt.
    QVERIFY(m_fake->prompt.shown.empty());
}

void TestTransView::aCharacterTheSetCannotHoldIsRefused()
{
    m_frame->translation().setCharSet(2);
    view()->refresh();
    view()->selectRow(3);
    // stillOpen records whether accept left the dialog up. The dialog is then rejected so that its
    // modal loop ends and the test can go on.
    bool stillOpen = false;
    test::onModal([&stillOpen](QWidget* modal) {
        auto* dialog = qobject_cast<CEditTextDlg*>(modal);
        QVERIFY(dialog != nullptr);
        dialog->newTextField()->setText(QStringLiteral("ok ") + kGreek);
        dialog->accept();
        stillOpen = dialog->isVisible();
        dialog->reject();
    });
    QTest::keyClick(view(), Qt::Key_Enter);
    QVERIFY(stillOpen);
    // The prompt names the first character the set cannot hold, and names the set.
    QCOMPARE(m_fake->prompt.texts(),
             std::vector<std::string>{"The character \"\xCE\xA0\" cannot be written in the character set Cyrillic "
                                      "(1251 - Russian Windows). Replace it, or choose another character set in the "
                                      "translation's options."});
    // Because of the reject that followed, the row stays empty and the translation unmodified.
    QCOMPARE(m_frame->translation().text(3), std::string());
    QVERIFY(!m_frame->translation().modified());
}

void TestTransView::optionsChangeNameCharacterSetAndFont()
{
    // The Greek bytes are stored while the set is still the default. After the switch to set 4 the
    // same bytes show as kGreek, so choosing a set changes only how the stored bytes are read.
    m_frame->translation().setText(0, rt::test::kGreek1253);
    test::onModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CTransOptionsDlg*>(modal);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Translation Options"));
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("New Translation"));
        // Five character sets are offered. Index 0 is the default 1252 set, and index 4, picked
        // below, gives the Greek font.
        QCOMPARE(dialog->charSetList()->count(), 5);
        QCOMPARE(dialog->charSetList()->itemText(0), QStringLiteral("Default  (1252 - ISO Latin-1)"));
        dialog->nameField()->setText(QStringLiteral("Athens"));
        dialog->charSetList()->setCurrentIndex(4);
        dialog->accept();
    });
    // editOptions returns true when the dialog was accepted and its values applied.
    QVERIFY(m_frame->editOptions());
    QCOMPARE(m_frame->translation().name(), std::string("Athens"));
    QCOMPARE(m_frame->translation().charSet(), 4);
    QCOMPARE(view()->font().family(), QStringLiteral("KRV 1253 Bold (Greek)"));
    QCOMPARE(model()->index(0, 1).data().toString(), kGreek);
    QVERIFY(m_frame->isWindowModified());

    // A name the new set cannot hold is refused and the dialog asked again.
    int asked = 0;
    // The callback re-arms itself before accepting. A refused name reopens the dialog, and that
    // second opening reaches the same function, which rejects it. answer is captured by reference
    // so that the std::function still exists for the second call.
    std::function<void(QWidget*)> answer = [&asked, &answer](QWidget* modal) {
        auto* dialog = qobject_cast<CTransOptionsDlg*>(modal);
        QVERIFY(dialog != nullptr);
        if (++asked == 1) {
            // The Greek set 4 chosen above cannot hold a Cyrillic name.
            dialog->nameField()->setText(kCyrillic);
            test::onModal(answer);
            dialog->accept();
        } else {
            dialog->reject();
        }
    };
    test::onModal(answer);
    // Because the dialog ends in a reject, editOptions returns false. The single prompt is the
    // refusal, and the name stays "Athens".
    QVERIFY(!m_frame->editOptions());
    QCOMPARE(asked, 2);
    QCOMPARE(m_fake->prompt.shown.size(), std::size_t{1});
    QCOMPARE(m_frame->translation().name(), std::string("Athens"));
}

void TestTransView::search(const QString& text, bool ignoreCase, bool backward, bool fromCursor, bool next)
{
    CSearchDlg* dialog = view()->showFind();
    // The text is replaced only when it differs, so a repeated search leaves the combo box's edit
    // text as it is, as a user pressing Find Next would.
    if (dialog->textBox()->currentText() != text)
        dialog->textBox()->setEditText(text);
    dialog->ignoreCaseBox()->setChecked(ignoreCase);
    dialog->fromCursorBox()->setChecked(fromCursor);
    (backward ? dialog->backwardButton() : dialog->forwardButton())->setChecked(true);
    QPushButton* button = next ? dialog->findNextButton() : dialog->findButton();
    // The button is checked first because clicking a disabled button does nothing, and the search
    // would then silently not run.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // The dialog's notice arrives as a posted message.
    QCoreApplication::processEvents();
}

int TestTransView::selectedRow() const
{
    const QModelIndexList rows = view()->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TestTransView::findForwardAndBackward()
{
    // The Find command leaves the search dialog open and visible after trigger returns, so the
    // dialog is reached through searchDialog().
    m_frame->action(TranslationFrame::kCmdFind)->trigger();
    CSearchDlg* dialog = view()->searchDialog();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Search for Text"));

    // Row 700 gets a translation that matches "batch f", so the search has to look at the
    // translation column as well as the original.
    m_frame->translation().setText(700, "Batch Five");
    // Searching forward from the top, with case, finds "Batch C" first in row 40.
    search(QStringLiteral("Batch C"), false, false, false, false);
    QCOMPARE(selectedRow(), 40); // "Batch Complete"
    search(QStringLiteral("batch f"), true, false, false, false);
    QCOMPARE(selectedRow(), 24); // "Enter Batch Flow Rate"
    // Find Next goes on after the last match, row 24, and reaches row 700 only through its
    // translation.
    search(QStringLiteral("batch f"), true, false, false, true);
    QCOMPARE(selectedRow(), 700); // by its translation
    // When there is no further match, the prompt reports it and lastMatch stays at row 700.
    search(QStringLiteral("batch f"), true, false, false, true);
    QCOMPARE(m_fake->prompt.texts(), std::vector<std::string>{"Text Not Found"});
    QCOMPARE(view()->lastMatch(), std::optional<std::size_t>(700));

    // Searching backward from the cursor at row 699 meets row 40 before any other "Batch C".
    view()->selectRow(699);
    search(QStringLiteral("Batch C"), false, true, true, false);
    QCOMPARE(selectedRow(), 40);
    // Backward from row 30, "rackPilot" is found first in row 1, and Find Next then finds row 0.
    view()->selectRow(30);
    search(QStringLiteral("rackPilot"), false, true, true, false);
    QCOMPARE(selectedRow(), 1);
    search(QStringLiteral("rackPilot"), false, true, true, true);
    QCOMPARE(selectedRow(), 0);
    // Searching selects rows but never changes the translation.
    QVERIFY(!m_frame->translation().modified());

    // A Cyrillic translation is found in either case.
    m_frame->translation().setCharSet(2);
    // The 1251 bytes are decoded with set 2 before matching, so the lower-case search text meets
    // the stored word.
    m_frame->translation().setText(1500, rt::test::kCyrillic1251);
    view()->refresh();
    search(QString::fromUtf8("\xD1\x81\xD1\x82\xD0\xB0\xD1\x80\xD1\x82"), true, false, false, false); // "старт"
    QCOMPARE(selectedRow(), 1500);
}

void TestTransView::pleaseMakeUpperIsAChangeToSaveOrDiscard()
{
    // This text starts no search. Instead it fills every translation with its original in upper
    // case.
    search(QStringLiteral("PLEASEMAKEUPPER"), false, false, false, false);
    QCOMPARE(model()->index(0, 1).data().toString(), QStringLiteral("RACKPILOT.NET"));
    QCOMPARE(model()->index(1622, 1).data().toString(), QStringLiteral("COMM ERROR COUNTS"));
    for (int row = 0; row < 1623; ++row)
        QCOMPARE(model()->index(row, 1).data().toString(), model()->index(row, 0).data().toString().toUpper());
    // The change marks the window modified and raises no prompt.
    QVERIFY(m_frame->isWindowModified());
    QVERIFY(m_fake->prompt.shown.empty());

    // Closing asks; "Cancel" keeps the window, "No" discards.
    const std::string title = m_frame->title();
    // The FakePlatform hands out the queued answers one per prompt, so each close gets exactly one
    // answer.
    m_fake->prompt.answers.push_back(rt::Answer::Cancel);
    QVERIFY(!m_frame->close());
    m_fake->prompt.answers.push_back(rt::Answer::No);
    QVERIFY(m_frame->close());
    // Both closes asked the same question, built from the title read before the first close.
    const std::string asked = "Save changes to " + title + "?";
    QCOMPARE(m_fake->prompt.texts(), (std::vector<std::string>{asked, asked}));
}

void TestTransView::cyrillicAndGreekSurviveSaveAndOpen()
{
    // Each case pairs a set with the text typed in and the bytes it must be stored as.
    struct Case {
        int charSet;
        QString typed;
        std::string bytes;
    };
    const Case cases[] = {{2, kCyrillic, rt::test::kCyrillic1251}, {4, kGreek, rt::test::kGreek1253}};
    for (const Case& c : cases) {
        m_frame->translation().setCharSet(c.charSet);
        view()->refresh();
        view()->selectRow(100);
        answerEditText(c.typed);
        QTest::keyClick(view(), Qt::Key_Return);
        // Each set saves to its own file name, so the second case never opens the first case's
        // file.
        const QString path = m_dir.filePath(QStringLiteral("set%1.LGM").arg(c.charSet));
        // The queued path answers the Save As file dialog.
        m_fake->files.answers.push_back(path.toStdString());
        QVERIFY(m_frame->saveAs());
        QVERIFY(!m_frame->isWindowModified());
        QCOMPARE(m_fake->files.saveRequests.back().filter,
                 std::string("rackPilot.net Translation File (*.LGM)|*.LGM|All Files (*.*)|*.*||"));

        // A second frame opens the file afresh, so the checks cover the bytes on disk and not the
        // first frame's memory.
        auto* opened = new TranslationFrame(*m_app, m_fake->platform());
        QVERIFY(opened->loadFile(path));
        QCOMPARE(opened->translation().text(100), c.bytes);
        QCOMPARE(opened->view()->translationModel()->index(100, 1).data().toString(), c.typed);
        // The new window's title comes from the opened file's name.
        QCOMPARE(opened->windowTitle(), QStringLiteral("set%1.LGM[*] - rigTender").arg(c.charSet));
        // This frame was never added to the application, so it is deleted here.
        delete opened;
    }
}

void TestTransView::anOlderFileIsBackedUpAndSavedOnOpening()
{
    // Builds an older-format file in memory that holds 1622 numbered texts.
    const auto bytes = rt::test::handMadeLgm(30536, 0.07f, 0, "Old", rt::test::numberedTexts(1622));
    const QString path = m_dir.filePath(QStringLiteral("old.lgm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();

    // Opening converts the file. Two prompts tell of the update and the backup, the original is
    // kept as old.LXB, and the file is rewritten in place, so the window is not marked modified.
    QVERIFY(m_frame->loadFile(path));
    QCOMPARE(m_fake->prompt.texts(),
             (std::vector<std::string>{"This file is from a previous revision. It will be updated now.",
                                       "Original file backed up with extension .LXB"}));
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("old.LXB"))));
    QVERIFY(!m_frame->isWindowModified());
    // The update inserts an empty row at 1067, so the old text "T1067" now sits in row 1068.
    QCOMPARE(model()->index(1068, 1).data().toString(), QStringLiteral("T1067"));
    QCOMPARE(model()->index(1067, 1).data().toString(), QString());

    // Reopening the rewritten file adds no prompt, two in all, and gives the same texts, so the
    // update wrote the current format.
    auto* reopened = new TranslationFrame(*m_app, m_fake->platform());
    QVERIFY(reopened->loadFile(path));
    QCOMPARE(m_fake->prompt.shown.size(), std::size_t{2});
    QCOMPARE(reopened->translation().texts(), m_frame->translation().texts());
    delete reopened;
}

void TestTransView::printPreviewShowsThePages()
{
    m_frame->translation().setCharSet(2);
    m_frame->translation().setText(0, rt::test::kCyrillic1251);
    int pages = -1;
    // The preview dialog is modal. The callback forces a layout, counts the pages and rejects the
    // dialog so that printPreview returns.
    test::onModal([&pages](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        QVERIFY(preview != nullptr);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(widget != nullptr);
        widget->updatePreview();
        pages = widget->pageCount();
        preview->reject();
    });
    m_frame->printPreview();
    // The 1623 rows lay out on 30 pages.
    QCOMPARE(pages, 30);
}

QTEST_MAIN(TestTransView)
#include "tst_transview.moc"
