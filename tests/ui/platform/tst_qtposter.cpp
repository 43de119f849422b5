// Calls posted from worker threads run later, in order, on the interface thread.
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "ui/platform/QtPoster.h"
#include "ui/platform/QtPump.h"

// The two workers post concurrently, yet seenA and seenB are plain vectors with no lock; that only
// holds because every posted call is expected to run on the thread that built the poster.
// offThread is atomic because it is the one value that would be written from another thread if a
// call ran in the wrong place.
class TestQtPoster : public QObject {
    Q_OBJECT
private slots:
    void workerCallsRunOnInterfaceThreadInOrder();
    void postingNeverRunsAtOnce();
    void droppedWhenPosterIsGone();
    void pumpWaitsNoLongerThanAsked();
};

void TestQtPoster::workerCallsRunOnInterfaceThreadInOrder()
{
    rt::ui::QtPoster poster;
    constexpr int kPerWorker = 200;
    std::vector<int> seenA;
    std::vector<int> seenB;
    std::atomic<int> offThread{0};
    QThread* const uiThread = QThread::currentThread();
    auto worker = [&](std::vector<int>& seen) {
        for (int i = 0; i < kPerWorker; ++i) {
            poster.post([&seen, &offThread, uiThread, i] {
                if (QThread::currentThread() != uiThread)
                    ++offThread;
                seen.push_back(i);
            });
        }
    };
    std::thread a(worker, std::ref(seenA));
    std::thread b(worker, std::ref(seenB));
    a.join();
    b.join();
    // Posted calls run only while events are processed, so QTRY keeps processing them until all
    // 400 calls (200 per worker) have run, giving up after 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(seenA.size() + seenB.size(), size_t{2 * kPerWorker}, 20000);
    QCOMPARE(offThread.load(), 0);
    // Order is checked per worker only: calls from a and b may interleave with each other, but
    // each worker's own 0..199 must arrive unchanged.
    for (int i = 0; i < kPerWorker; ++i) {
        QCOMPARE(seenA[static_cast<size_t>(i)], i);
        QCOMPARE(seenB[static_cast<size_t>(i)], i);
    }
}

void TestQtPoster::postingNeverRunsAtOnce()
{
    rt::ui::QtPoster poster;
    bool ran = false;
    poster.post([&ran] { ran = true; });
    // The call is only queued here and must not run inside post(); a fresh QtPump then processes
    // the queue.
    poster.post({}); // an empty call is ignored
    QVERIFY(!ran);
    rt::ui::QtPump().pumpEvents();
    QVERIFY(ran);
}

void TestQtPoster::droppedWhenPosterIsGone()
{
    bool ran = false;
    {
        rt::ui::QtPoster poster;
        // The call is queued while the poster is alive, but the poster is destroyed before any
        // event is processed, so the queued call must be dropped; ran outlives the poster, so
        // reading it stays valid.
        std::thread worker([&] { poster.post([&ran] { ran = true; }); });
        worker.join();
    }
    QCoreApplication::processEvents();
    QVERIFY(!ran);
}

void TestQtPoster::pumpWaitsNoLongerThanAsked()
{
    rt::ui::QtPump pump;
    QElapsedTimer clock;
    clock.start();
    pump.pumpEvents(100);
    const qint64 waited = clock.elapsed();
    // With nothing posted, the pump must wait about the 100 ms asked; 90 allows for timer
    // granularity, and 5000 rules out waiting without limit.
    QVERIFY2(waited >= 90, qPrintable(QString::number(waited)));
    QVERIFY2(waited < 5000, qPrintable(QString::number(waited)));

    // Something arriving ends the wait early.
    rt::ui::QtPoster poster;
    bool ran = false;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        poster.post([&ran] { ran = true; });
    });
    clock.restart();
    while (!ran && clock.elapsed() < 10000)
        pump.pumpEvents(10000);
    worker.join();
    QVERIFY(ran);
    QVERIFY(clock.elapsed() < 9000);
}

QTEST_GUILESS_MAIN(TestQtPoster)
#include "tst_qtposter.moc"
