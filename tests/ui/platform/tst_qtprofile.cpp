// The settings store, the general options record and dialog, and the recent files.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTest>

#include "UiTestHelpers.h"
#include "platform/MemoryProfile.h"
#include "ui/shell/CGeneralOptionsDlg.h"
#include "ui/shell/GeneralOptions.h"
#include "ui/platform/QtProfile.h"
#include "ui/shell/RecentFileList.h"

using rt::ui::GeneralOptions;
using rt::ui::QtProfile;
using rt::ui::RecentFileList;

class TestQtProfile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void roundTripThroughTheFile();
    void missingOrMalformedValuesFallBack();
    void optionsDefaultWithoutValues();
    void optionsRoundTrip();
    void optionsDialogStoresLevelIndex();
    void recentFilesNewestFirstWithoutDuplicates();
    void recentFilesRoundTrip();

private:
    // Holds the settings file for every test of this class; it must outlive all test functions,
    // since later tests read what earlier ones stored.
    QTemporaryDir m_dir;
};

void TestQtProfile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    rt::ui::test::isolateSettings(m_dir);
}

// The first profile is written and synced inside its own scope, and a second instance reads the
// file back. A negative number and a path with non-ASCII letters and a space must both survive the
// round trip.
void TestQtProfile::roundTripThroughTheFile()
{
    {
        QtProfile profile;
        QVERIFY(profile.fileName().startsWith(m_dir.path()));
        QVERIFY(profile.fileName().contains(QStringLiteral("Korvath")));
        profile.setInt("ParamView", "ShowSecLvl", 1);
        profile.setInt("Comm", "Baud", -38400);
        profile.setString("General", "LastFolder", "/home/tech/Lösungen/rack 7");
        profile.sync();
    }
    QtProfile again;
    QCOMPARE(again.getInt("ParamView", "ShowSecLvl", 0), 1);
    QCOMPARE(again.getInt("Comm", "Baud", 0), -38400);
    QCOMPARE(again.getString("General", "LastFolder", ""), std::string("/home/tech/Lösungen/rack 7"));
    QVERIFY(again.hasValue("ParamView", "ShowSecLvl"));
    // The same value name under another section counts as absent: hasValue is per section.
    QVERIFY(!again.hasValue("ParamPrint", "ShowSecLvl"));

    // Sections are groups of their own: the same value name in two sections is two values.
    QFile file(again.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("[ParamView]"));
    QVERIFY(content.contains("[Comm]"));
}

void TestQtProfile::missingOrMalformedValuesFallBack()
{
    QtProfile profile;
    QCOMPARE(profile.getInt("Nowhere", "Nothing", 42), 42);
    QCOMPARE(profile.getString("Nowhere", "Nothing", "dflt"), std::string("dflt"));
    // "12abc" is not a whole number, so the default 7 comes back rather than a partial 12. A
    // stored empty string, by contrast, is a real value: it is returned instead of the default.
    profile.setString("General", "Garbled", "12abc");
    QCOMPARE(profile.getInt("General", "Garbled", 7), 7);
    profile.setString("General", "Empty", "");
    QCOMPARE(profile.getString("General", "Empty", "dflt"), std::string());
}

void TestQtProfile::optionsDefaultWithoutValues()
{
    rt::MemoryProfile empty;
    GeneralOptions options;
    options.showSecurityLevel = 5;
    // Loading from an empty profile resets every field to its default, including
    // showSecurityLevel, which was set to 5 beforehand. The defaults are 8 recent files and 0 for
    // each flag.
    options.load(empty);
    QCOMPARE(options, GeneralOptions{});
    QCOMPARE(options.mruFileCount, 8);
    QCOMPARE(options.showSecurityLevel + options.showUnused + options.printSecurityLevel + options.suppressUnused
                 + options.printLevelLimit,
             0);
}

void TestQtProfile::optionsRoundTrip()
{
    GeneralOptions options;
    options.mruFileCount = 6;
    options.showSecurityLevel = 1;
    options.showUnused = 1;
    options.printSecurityLevel = 1;
    options.suppressUnused = 1;
    options.printLevelLimit = 2;
    rt::MemoryProfile profile;
    // Each field lands under its own section and key, for example printLevelLimit under
    // ParamPrint/SuppressBelowLvl and showSecurityLevel under ParamView/ShowSecLvl.
    options.save(profile);
    QCOMPARE(profile.getInt("General", "MRUFileCount", 0), 6);
    QCOMPARE(profile.getInt("ParamView", "ShowSecLvl", 0), 1);
    QCOMPARE(profile.getInt("ParamView", "ShowUnused", 0), 1);
    QCOMPARE(profile.getInt("ParamPrint", "ShowSecLvl", 0), 1);
    QCOMPARE(profile.getInt("ParamPrint", "SuppressUnused", 0), 1);
    QCOMPARE(profile.getInt("ParamPrint", "SuppressBelowLvl", 0), 2);
    GeneralOptions loaded;
    loaded.load(profile);
    QCOMPARE(loaded, options);
}

// The dialog stores the combo index itself: index 2, "Level 3 only", becomes printLevelLimit 2.
// Fields the dialog does not change pass through, as mruFileCount 5 does.
void TestQtProfile::optionsDialogStoresLevelIndex()
{
    GeneralOptions before;
    before.mruFileCount = 5;
    before.showUnused = 1;
    rt::ui::CGeneralOptionsDlg dialog(before);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("rigTender General Options"));
    auto* limit = dialog.findChild<QComboBox*>(QStringLiteral("printLevelLimit"));
    QVERIFY(limit != nullptr);
    QCOMPARE(limit->count(), 3);
    QCOMPARE(limit->itemText(2), QStringLiteral("Level 3 only"));
    limit->setCurrentIndex(2);
    auto* showSecLvl = dialog.findChild<QCheckBox*>(QStringLiteral("showSecLvl"));
    QCOMPARE(showSecLvl->text(), QStringLiteral("Display security level in parameter list view"));
    showSecLvl->setChecked(true);
    auto* showUnused = dialog.findChild<QCheckBox*>(QStringLiteral("showUnused"));
    // Though disabled, the box keeps the checked state it was given, and options() still returns
    // it as showUnused 1.
    QVERIFY(!showUnused->isEnabled());
    QVERIFY(showUnused->isChecked());

    const GeneralOptions after = dialog.options();
    QCOMPARE(after.printLevelLimit, 2);
    QCOMPARE(after.showSecurityLevel, 1);
    QCOMPARE(after.showUnused, 1);
    QCOMPARE(after.mruFileCount, 5);
    rt::MemoryProfile profile;
    after.save(profile);
    QCOMPARE(profile.getInt("ParamPrint", "SuppressBelowLvl", -1), 2);
}

void TestQtProfile::recentFilesNewestFirstWithoutDuplicates()
{
    RecentFileList list;
    for (int i = 1; i <= 10; ++i)
        list.add("/data/rack" + std::to_string(i) + ".ml");
    // The list keeps the 8 newest entries. Adding rack1..rack10 drops rack1 and rack2, leaving
    // rack10 first and rack3 last.
    QCOMPARE(list.files().size(), size_t{8});
    QCOMPARE(list.files().front(), std::string("/data/rack10.ml"));
    QCOMPARE(list.files().back(), std::string("/data/rack3.ml"));

    // Adding an entry already present moves it to the front instead of adding it twice, so the
    // size stays 8 and rack10 moves to index 1.
    list.add("/data/rack5.ml");
    QCOMPARE(list.files().size(), size_t{8});
    QCOMPARE(list.files().front(), std::string("/data/rack5.ml"));
    QCOMPARE(std::count(list.files().begin(), list.files().end(), std::string("/data/rack5.ml")), 1);
    QCOMPARE(list.files()[1], std::string("/data/rack10.ml"));

    list.remove("/data/rack10.ml");
    QCOMPARE(list.files()[1], std::string("/data/rack9.ml"));
    // After the removal, 7 entries remain and the empty path is ignored, so the size stays 7.
    list.add("");
    QCOMPARE(list.files().size(), size_t{7});
}

void TestQtProfile::recentFilesRoundTrip()
{
    {
        QtProfile profile;
        RecentFileList list;
        list.add("/a/one.ml");
        list.add("/b/two.RPM");
        list.add("/c/three.ml");
        // Entries are saved newest first as File1, File2, …, under the section "Recent File List".
        list.save(profile);
        profile.sync();
        QCOMPARE(profile.getString("Recent File List", "File1", ""), std::string("/c/three.ml"));
        QCOMPARE(profile.getString("Recent File List", "File3", ""), std::string("/a/one.ml"));
    }
    QtProfile profile;
    RecentFileList loaded;
    loaded.load(profile);
    QCOMPARE(loaded.files(), (std::vector<std::string>{"/c/three.ml", "/b/two.RPM", "/a/one.ml"}));

    // A shorter list clears the entries it no longer has.
    loaded.remove("/a/one.ml");
    // Saving two entries over a profile that still holds File3 must clear File3. Otherwise the
    // reload would show three files again.
    loaded.save(profile);
    RecentFileList shorter;
    shorter.load(profile);
    QCOMPARE(shorter.files(), (std::vector<std::string>{"/c/three.ml", "/b/two.RPM"}));
}

QTEST_MAIN(TestQtProfile)
#include "tst_qtprofile.moc"
