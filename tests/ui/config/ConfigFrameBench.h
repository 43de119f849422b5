#pragma once
// A configuration frame on the recording fakes, and the controller simulator
// on a free loopback port with its command log, for the frame's tests. A test
// class derives from it and calls setUpFrame() and tearDownFrame() from its
// init() and cleanup().
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "UiTestHelpers.h"
#include "config/CrigTenderDoc.h"
#include "support/FakePlatform.h"
#include "support/SimProcess.h"
#include "ui/config/CConfigFrame.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"

namespace rt::ui::test {

class ConfigFrameBench {
protected:
    static constexpr std::uint32_t kLoopback = 0x7F000001;

    void setUpFrame()
    {
        m_qt = std::make_unique<QtPlatform>();
        m_app = std::make_unique<RigTenderApp>(*m_qt);
        m_fake = std::make_unique<rt::test::FakePlatform>();
        m_frame = new CConfigFrame(*m_app, m_fake->platform());
        m_frame->show();
    }

    void tearDownFrame()
    {
        delete m_frame;
        m_frame = nullptr;
        m_sim.reset();
        m_app.reset();
        m_qt.reset();
        m_fake.reset();
    }

    void startSim(const std::vector<std::string>& extra = {})
    {
        m_sim = std::make_unique<rt::test::SimProcess>();
        std::vector<std::string> options{"--tcp", "127.0.0.1:0", "--log",
                                         m_dir.filePath(QStringLiteral("sim.log")).toStdString()};
        options.insert(options.end(), extra.begin(), extra.end());
        QVERIFY2(m_sim->start(options), m_sim->error().c_str());
    }

    void connectFrame()
    {
        m_frame->prepareNew(TcpLinkRequest{kLoopback, m_sim->tcpPort()});
        m_frame->connectToController();
    }

    // The commands the simulator received, one per line.
    QStringList simLog() const
    {
        QFile file(m_dir.filePath(QStringLiteral("sim.log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    CrigTenderDoc& doc() { return m_frame->document(); }

    QTemporaryDir m_dir;
    std::unique_ptr<QtPlatform> m_qt;
    std::unique_ptr<RigTenderApp> m_app;
    std::unique_ptr<rt::test::FakePlatform> m_fake;
    std::unique_ptr<rt::test::SimProcess> m_sim;
    CConfigFrame* m_frame = nullptr;
};

} // namespace rt::ui::test
