// "Search for Text" on the offscreen platform: the real dialog's buttons, history and
// notices, and an owner list that runs the notices over its rows.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/sidedocs/CSearchDlg.h"

using namespace rt;
using namespace rt::ui;

namespace {

// Keeps the message boxes an owner would show.
class RecordingPrompt : public Prompt {
public:
    using Prompt::message;
    // Each message text is recorded and the answer is Ok, so a "Text Not Found" box never waits
    // for a user. The using-declaration keeps the base class's other message overloads callable,
    // which declaring this override would otherwise hide.
    Answer message(const std::string& text, const std::string&, unsigned) override
    {
        texts.push_back(text);
        return Answer::Ok;
    }
    std::optional<std::string> askAccessCode() override { return std::nullopt; }
    void beginWaitCursor() override {}
    void endWaitCursor() override {}
    // Message texts in the order they were shown; the find test expects exactly one.
    std::vector<std::string> texts;
};

// An owner view: a list whose rows the notices search, as the editors do.
class OwnerList : public QListWidget {
public:
    // The rows are added before the dialog is made, and the dialog takes this list as its parent.
    // The notice connection is made here because notice 1 arrives with no user action, as the
    // first test waits for.
    explicit OwnerList(const QStringList& rows)
    {
        addItems(rows);
        search = new CSearchDlg(this);
        connect(search, &CSearchDlg::notice, this, [this](SearchNotice code) { handle(code); });
    }

    // Each notice is logged, then passed to walk.run with the dialog's settings, the row count, a
    // reader for a row's text and the selected row, which is empty when currentRow() is -1. A
    // found index becomes the current row and is scrolled into view.
    void handle(SearchNotice code)
    {
        notices.push_back(static_cast<int>(code));
        const std::optional<std::size_t> selected =
            currentRow() >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(currentRow())) : std::nullopt;
        const auto found = walk.run(
            code, search->settings(), static_cast<std::size_t>(count()),
            [this](std::size_t row) { return item(static_cast<int>(row))->text().toStdString(); }, selected, prompt);
        // With no match the current row stays as it was; the find test checks that row 0 stays
        // selected after "Text Not Found".
        if (found) {
            setCurrentRow(static_cast<int>(*found));
            scrollToItem(currentItem());
        }
    }

    // One walk serves every notice of this owner, and its message boxes land in prompt.texts.
    CSearchDlg* search;
    SearchWalk walk;
    RecordingPrompt prompt;
    // Notice codes in arrival order: 1 at creation, 2 for Find, 3 for Find Next, 4 for Find with
    // Find From Cursor checked.
    std::vector<int> notices;
};

} // namespace

class TestSearchDlg : public QObject {
    Q_OBJECT

private slots:
    // Find enables once the box has text ("Gr") and disables again when it is emptied, while Find
    // Next stays disabled because no Find has run.
    void theDialogAnnouncesItselfAndEnablesFindWithText()
    {
        OwnerList owner({"a"});
        CSearchDlg* dialog = owner.search;
        QCOMPARE(dialog->windowTitle(), QString("Search for Text"));
        QVERIFY(!dialog->isModal());
        QTRY_COMPARE(owner.notices, std::vector<int>{1});
        QVERIFY(!dialog->findButton()->isEnabled());
        QVERIFY(!dialog->findNextButton()->isEnabled());
        dialog->show();
        QTest::keyClicks(dialog->textBox()->lineEdit(), "Gr");
        QVERIFY(dialog->findButton()->isEnabled());
        QVERIFY(!dialog->findNextButton()->isEnabled());
        QTest::keyClick(dialog->textBox()->lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(dialog->textBox()->lineEdit(), Qt::Key_Backspace);
        QVERIFY(!dialog->findButton()->isEnabled());
        QCOMPARE(dialog->findButton()->text(), QString("&Find"));
        QCOMPARE(dialog->findNextButton()->text(), QString("Find &Next"));
        QCOMPARE(dialog->ignoreCaseBox()->text(), QString("&Ignore Case"));
        QCOMPARE(dialog->fromCursorBox()->text(), QString("&Find From Cursor"));
        QVERIFY(dialog->forwardButton()->isChecked());
    }

    // Traced: case-sensitive "gross" passes "Gross Volume" and stops at row 3, "gross mass". With
    // Ignore Case and Backward, Find Next goes through rows 2 and 1 to row 0, and the settings
    // hold "GROSS". One more backward step finds nothing, so "Text Not Found" is shown and row 0
    // stays.
    void findAndFindNextWalkTheOwnersRows()
    {
        OwnerList owner({"Gross Volume", "Net Volume", "Temperature", "gross mass", "Net Mass"});
        CSearchDlg* dialog = owner.search;
        dialog->show();
        QTRY_COMPARE(owner.notices.size(), std::size_t{1});
        QTest::keyClicks(dialog->textBox()->lineEdit(), "gross");
        QTest::mouseClick(dialog->findButton(), Qt::LeftButton);
        QTRY_COMPARE(owner.notices.size(), std::size_t{2});
        QCOMPARE(owner.notices.back(), 2);
        QCOMPARE(owner.currentRow(), 3);
        QVERIFY(dialog->findNextButton()->isEnabled());

        dialog->ignoreCaseBox()->setChecked(true);
        dialog->backwardButton()->setChecked(true);
        QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
        QTRY_COMPARE(owner.notices.size(), std::size_t{3});
        QCOMPARE(owner.notices.back(), 3);
        QCOMPARE(dialog->settings().textUpper, std::string("GROSS"));
        QCOMPARE(owner.currentRow(), 0);
        QVERIFY(owner.prompt.texts.empty());

        QTest::mouseClick(dialog->findNextButton(), Qt::LeftButton);
        QTRY_COMPARE(owner.notices.size(), std::size_t{4});
        QCOMPARE(owner.prompt.texts, std::vector<std::string>{"Text Not Found"});
        QCOMPARE(owner.currentRow(), 0);
    }

    // With row 1 selected, the match is row 2, "Net Mass", not row 0, "Net Volume", so rows above
    // the selection are skipped; the notice is 4, not 2.
    void findFromCursorStartsAtTheSelectedRow()
    {
        OwnerList owner({"Net Volume", "Temperature", "Net Mass"});
        owner.setCurrentRow(1);
        CSearchDlg* dialog = owner.search;
        dialog->show();
        dialog->fromCursorBox()->setChecked(true);
        QTest::keyClicks(dialog->textBox()->lineEdit(), "Net");
        QTest::mouseClick(dialog->findButton(), Qt::LeftButton);
        QTRY_COMPARE(owner.notices.size(), std::size_t{2});
        QCOMPARE(owner.notices.back(), 4);
        QCOMPARE(owner.currentRow(), 2);
    }

    // Seventeen entries into a history of 15: "text 1" and "text 2" drop off, "text 17" is at
    // index 0 and "text 3" at index 14.
    void enterPutsTheTextOnTopOfAHistoryOf15()
    {
        OwnerList owner({"a"});
        CSearchDlg* dialog = owner.search;
        dialog->show();
        QLineEdit* edit = dialog->textBox()->lineEdit();
        for (int i = 1; i <= 17; ++i) {
            edit->clear();
            QTest::keyClicks(edit, QString("text %1").arg(i));
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QCOMPARE(dialog->textBox()->count(), 15);
        QCOMPARE(dialog->textBox()->itemText(0), QString("text 17"));
        QCOMPARE(dialog->textBox()->itemText(14), QString("text 3"));
        QCOMPARE(dialog->textBox()->currentIndex(), 0);
        // A held-down Enter repeats: only the first press counts.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(edit, &repeated);
        QCOMPARE(dialog->textBox()->itemText(1), QString("text 16"));
        // Enter finds nothing by itself: after the posted notices only the first is there.
        QTest::qWait(50);
        QCOMPARE(owner.notices, std::vector<int>{1});
    }

    // Close only hides the dialog: the same pointer can be shown again.
    void closeHidesTheDialogForTheNextUse()
    {
        OwnerList owner({"a"});
        owner.search->show();
        QTest::mouseClick(owner.search->closeButton(), Qt::LeftButton);
        QVERIFY(!owner.search->isVisible());
        owner.search->show();
        QVERIFY(owner.search->isVisible());
    }
};

// QTEST_MAIN runs each private slot as a test; the moc include supplies the meta-object code for
// this file's Q_OBJECT class.
QTEST_MAIN(TestSearchDlg)
#include "tst_searchdlg.moc"
