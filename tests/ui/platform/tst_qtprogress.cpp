// The progress window: caption percentage, bar visibility, Esc and Cancel, the
// modal check, and the "&Close" end state.
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "UiTestHelpers.h"
#include "ui/platform/ProgressWindow.h"
#include "ui/platform/QtProgress.h"

using rt::ui::ProgressWindow;
using rt::ui::QtProgress;

using rt::ui::test::TitleChanges;

namespace {

// Both key events are posted, not sent, so they wait in the queue until checkCancelled processes
// events. That is the only point at which the progress window may react.
void postKey(QWidget* target, int key)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// The press has the left button held and the release has none held, and both hit the centre of the
// target. They too only arrive when events are processed.
void postClick(QWidget* target)
{
    const QPointF at(target->rect().center());
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

class TestQtProgress : public QObject {
    Q_OBJECT
private slots:
    void captionShowsPercentOnlyOnChange();
    void captionFollowsPositions_data();
    void captionFollowsPositions();
    void barHiddenUntilRangeHasTwoEnds();
    void stepAddsTheStepSize();
    void textShowsPlainLines();
    void smoothOrSegmented();
    void escCancelsOnlyWhenAllowed();
    void cancelButtonCancels();
    void closingTheWindowCancels();
    void checkRunsPendingEvents();
    void modalCheckDropsInputForOtherWindows();
    void closeStateWaitsForClose();
    void closeRemovesWindow();
    void ownerMayGoFirst();
};

void TestQtProgress::captionShowsPercentOnlyOnChange()
{
    QtProgress progress;
    progress.create("Reading Equations...", true);
    ProgressWindow* window = progress.window();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Reading Equations..."));
    TitleChanges changes(window);

    // The percentage truncates: 90 of 0..200 is 45%. 91 gives 45.5, still shown as 45, so the
    // title is not set again, though the bar moves to 91. 92 gives 46%.
    progress.setRange(0, 200, 1);
    progress.setPosition(90);
    QCOMPARE(window->windowTitle(), QStringLiteral("Reading Equations... [45%]"));
    QCOMPARE(changes.count, 1);
    progress.setPosition(91); // still 45 %
    QCOMPARE(changes.count, 1);
    QCOMPARE(window->bar()->value(), 91);
    progress.setPosition(92);
    QCOMPARE(window->windowTitle(), QStringLiteral("Reading Equations... [46%]"));
    QCOMPARE(changes.count, 2);
}

// The percentage is position × 100 / (high − low), not measured from low: 150 in 100..200 reads
// 150%. The caption may exceed 100% while the bar clamps to its range; 150 of 0..100 shows 150%
// with the bar at 100. With low equal to high, or at position 0, the caption has no percentage,
// and the bar sits at 7 because it is clamped to 7..7.
void TestQtProgress::captionFollowsPositions_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("barValue");

    QTest::newRow("half") << 0 << 100 << 50 << "Op [50%]" << 50;
    QTest::newRow("beyond high") << 0 << 100 << 150 << "Op [150%]" << 100;
    QTest::newRow("low equals high keeps 0") << 7 << 7 << 5 << "Op" << 7;
    QTest::newRow("zero position unchanged") << 0 << 10 << 0 << "Op" << 0;
    QTest::newRow("offset range uses the span") << 100 << 200 << 150 << "Op [150%]" << 150;
}

void TestQtProgress::captionFollowsPositions()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(int, barValue);

    QtProgress progress;
    progress.create("Op", true);
    progress.setRange(low, high, 1);
    progress.setPosition(position);
    QCOMPARE(progress.window()->windowTitle(), caption);
    QCOMPARE(progress.window()->bar()->value(), barValue);
}

void TestQtProgress::barHiddenUntilRangeHasTwoEnds()
{
    QtProgress progress;
    progress.create("Op", false);
    QProgressBar* bar = progress.window()->bar();
    // The bar stays hidden until the range has two different ends. 3..3 and later 0..0 hide it,
    // while 0..10 shows it with that range.
    QVERIFY(bar->isHidden());
    progress.setRange(3, 3, 1);
    QVERIFY(bar->isHidden());
    progress.setRange(0, 10, 1);
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 10);
    progress.setRange(0, 0, 1);
    QVERIFY(bar->isHidden());
}

void TestQtProgress::stepAddsTheStepSize()
{
    QtProgress progress;
    progress.create("Op", true);
    progress.setRange(0, 10, 2);
    // Each step adds the step size: three steps of 2 from 0 give 6, which is 60% of 0..10.
    progress.step();
    progress.step();
    progress.step();
    QCOMPARE(progress.model().position(), 6);
    QCOMPARE(progress.window()->bar()->value(), 6);
    QCOMPARE(progress.window()->windowTitle(), QStringLiteral("Op [60%]"));
}

void TestQtProgress::textShowsPlainLines()
{
    QtProgress progress;
    progress.create("Op", true);
    // Text reaches the label unchanged and as plain text, so markup from a controller is shown
    // literally. The label does not wrap, and it has room for kTextLines lines.
    progress.setText("Reading <b>101</b>\nline 2\nline 3\nline 4");
    QLabel* text = progress.window()->textLabel();
    QCOMPARE(text->text(), QStringLiteral("Reading <b>101</b>\nline 2\nline 3\nline 4"));
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QVERIFY(!text->wordWrap());
    QVERIFY(text->height() >= ProgressWindow::kTextLines * text->fontMetrics().height());
    // The Cancel button sits below the text at its right edge, the bar left of it.
    QPushButton* cancel = progress.window()->cancelButton();
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(cancel->geometry().top() >= text->geometry().bottom());
    QCOMPARE(cancel->geometry().right(), text->geometry().right());
    QVERIFY(progress.window()->bar()->geometry().right() < cancel->geometry().left());
}

void TestQtProgress::smoothOrSegmented()
{
    QtProgress smooth;
    smooth.create("Op", true);
    // A segmented bar gets a style sheet with a chunk rule; a smooth bar gets no style sheet at
    // all.
    QVERIFY(smooth.window()->smooth());
    QVERIFY(smooth.window()->bar()->styleSheet().isEmpty());
    QtProgress segmented;
    segmented.create("Op", false);
    QVERIFY(!segmented.window()->smooth());
    QVERIFY(segmented.window()->bar()->styleSheet().contains(QStringLiteral("chunk")));
}

void TestQtProgress::escCancelsOnlyWhenAllowed()
{
    QtProgress progress;
    progress.create("Op", true);
    QWidget* cancel = progress.window()->cancelButton();

    // With false as the first argument, Esc must not cancel. The first check consumes the posted
    // Esc without effect, the second finds nothing new, and the window stays open.
    postKey(cancel, Qt::Key_Escape);
    QVERIFY(!progress.checkCancelled(false, true));
    QVERIFY(!progress.checkCancelled(false, true));
    QVERIFY(progress.window()->isVisible());

    // With true as the first argument, the same Esc now cancels.
    postKey(cancel, Qt::Key_Escape);
    QVERIFY(progress.checkCancelled(true, true));
    // Once cancelled it stays cancelled, without asking the window again.
    QVERIFY(progress.checkCancelled(false, false));
}

void TestQtProgress::cancelButtonCancels()
{
    QtProgress progress;
    progress.create("Op", true);
    QVERIFY(!progress.checkCancelled());
    // A click on Cancel cancels even when Esc is not allowed.
    postClick(progress.window()->cancelButton());
    QVERIFY(progress.checkCancelled(false, true));
}

void TestQtProgress::closingTheWindowCancels()
{
    QtProgress progress;
    progress.create("Op", true);
    // close() returns false: the window refuses the request and turns it into a cancel, staying
    // visible until the operation closes it.
    QVERIFY(!progress.window()->close()); // the operation closes it, not the user
    QVERIFY(progress.checkCancelled(false, true));
    QVERIFY(progress.window()->isVisible());
}

void TestQtProgress::checkRunsPendingEvents()
{
    QtProgress progress;
    progress.create("Op", true);
    bool ran = false;
    // The lambda is queued on the application, and checkCancelled processes pending events, so it
    // must have run by the time the check returns.
    QMetaObject::invokeMethod(qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    QVERIFY(!progress.checkCancelled(true, true));
    QVERIFY(ran);
}

void TestQtProgress::modalCheckDropsInputForOtherWindows()
{
    QWidget other;
    auto* button = new QPushButton(QStringLiteral("Other"), &other);
    button->resize(80, 30);
    other.show();
    QSignalSpy clicks(button, &QPushButton::clicked);

    QtProgress progress;
    progress.create("Op", true);
    postClick(button);
    QVERIFY(!progress.checkCancelled(true, true));
    QCOMPARE(clicks.count(), 0);

    postClick(button);
    QVERIFY(!progress.checkCancelled(true, false));
    QCOMPARE(clicks.count(), 1);
}

void TestQtProgress::closeStateWaitsForClose()
{
    QtProgress progress;
    progress.create("Transfer", true);
    progress.setText("Transfer Complete!");
    QString seenText;
    bool seenDefault = false;
    bool stillOpenWhileWaiting = false;
    // showCloseState blocks until the user closes the window. The timer therefore fires during
    // that wait: it records that the button now reads "&Close", is the default and the window is
    // still shown, then clicks it to end the wait.
    QTimer::singleShot(100, [&] {
        QPushButton* button = progress.window()->cancelButton();
        seenText = button->text();
        seenDefault = button->isDefault();
        stillOpenWhileWaiting = progress.window()->isVisible();
        QTest::mouseClick(button, Qt::LeftButton);
    });
    progress.showCloseState();
    QCOMPARE(seenText, QStringLiteral("&Close"));
    QVERIFY(seenDefault);
    QVERIFY(stillOpenWhileWaiting);
    QVERIFY(progress.window()->inCloseState());
    // Closed by the user: it no longer stands on the screen, whoever closes it for good.
    QVERIFY(!progress.window()->isVisible());
    QVERIFY(progress.checkCancelled());
    // Closing for good destroys the window, and window() returns null.
    progress.close();
    QVERIFY(progress.window() == nullptr);
}

void TestQtProgress::closeRemovesWindow()
{
    QtProgress progress;
    // With no window, close() does nothing. After a real close, the QPointer is null, so the
    // window object was deleted, not only hidden.
    progress.close(); // nothing open: nothing happens
    progress.create("Op", true);
    QPointer<ProgressWindow> window = progress.window();
    progress.close();
    QVERIFY(window.isNull());
    // Without a window every call is harmless and nothing counts as cancelled.
    progress.setText("x");
    progress.setRange(0, 10, 1);
    progress.setPosition(5);
    progress.showCloseState();
    QVERIFY(!progress.checkCancelled());
}

void TestQtProgress::ownerMayGoFirst()
{
    // A frame that closes takes its progress window with it; the progress object
    // then neither uses nor frees it again, and the next window has no dead owner.
    auto* owner = new QWidget;
    owner->show();
    QtProgress progress;
    progress.setOwner(owner);
    progress.create("Transfer", true);
    QVERIFY(progress.window() != nullptr);
    // Deleting the owner destroys the progress window with it. window() then returns null, and the
    // later calls touch nothing.
    delete owner;
    QVERIFY(progress.window() == nullptr);
    progress.setText("x");
    progress.setPosition(3);
    QVERIFY(!progress.checkCancelled());

    progress.create("Again", true);
    QVERIFY(progress.window() != nullptr);
    QVERIFY(progress.window()->parentWidget() != progress.window());
    QPointer<ProgressWindow> first = progress.window();
    // A new create replaces the open window: the previous one is deleted, as the null QPointer
    // shows, and the new one is visible.
    progress.create("Third", true);
    QVERIFY(first.isNull());
    QVERIFY(progress.window()->isVisible());
}

QTEST_MAIN(TestQtProgress)
#include "tst_qtprogress.moc"
