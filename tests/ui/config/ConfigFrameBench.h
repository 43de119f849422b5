#pragma once
// A configuration frame on the application fixture: the recording fakes and the
// controller simulator on a free loopback port with its command log. A test
// class derives from it and calls setUpFrame() and tearDownFrame() from its
// init() and cleanup().
#include <QTest>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "config/CrigTenderDoc.h"
#include "ui/config/CConfigFrame.h"

namespace rt::ui::test {

class ConfigFrameBench {
protected:
    void setUpFrame()
    {
        m_fx.start();
        m_app = m_fx.app.get();
        m_fake = m_fx.fake.get();
        m_frame = new CConfigFrame(*m_app, m_fake->platform());
        m_frame->show();
    }

    void tearDownFrame()
    {
        delete m_frame;
        m_frame = nullptr;
        m_sim = nullptr;
        m_fx.stop();
    }

    void startSim(const std::vector<std::string>& extra = {})
    {
        QVERIFY2(m_fx.startSim(extra), m_fx.simError().c_str());
        m_sim = m_fx.sim.get();
    }

    void connectFrame()
    {
        m_frame->prepareNew(m_fx.simLink());
        m_frame->connectToController();
    }

    // The commands the simulator received, one per line.
    QStringList simLog() const { return m_fx.simLog(); }

    CrigTenderDoc& doc() { return m_frame->document(); }

    AppFixture m_fx;
    QTemporaryDir& m_dir = m_fx.dir;
    RigTenderApp* m_app = nullptr;
    rt::test::FakePlatform* m_fake = nullptr;
    rt::test::SimProcess* m_sim = nullptr;
    CConfigFrame* m_frame = nullptr;
};

} // namespace rt::ui::test
