// Fixed-pitch faces whatever the machine's font configuration makes of the
// generic "monospace" family. CTest runs this also with a configuration that
// maps it to a proportional face.
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include "ui/platform/FixedPitchFont.h"

using rt::ui::FixedPitchFont;

class TestFixedPitch : public QObject {
    Q_OBJECT

private slots:
    void theMachinesConfigurationIsTheOneMeant();
    void theFaceIsFixedPitchAtEverySize();
    void anInstalledPreferredFamilyIsUsed();
};

void TestFixedPitch::theMachinesConfigurationIsTheOneMeant()
{
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        QSKIP("the machine's own font configuration");
    // Otherwise the run below would not show anything.
    QVERIFY(!QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).fixedPitch());
}

void TestFixedPitch::theFaceIsFixedPitchAtEverySize()
{
    for (int size : {0, 8, 10, 14}) {
        const QFont font = FixedPitchFont::font(size);
        QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));
        if (size > 0)
            QCOMPARE(font.pointSize(), size);
        // Fixed pitch as drawn, not only as named.
        const QFontMetrics metrics(font);
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiiiiiiiii")),
                 metrics.horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
    }
}

void TestFixedPitch::anInstalledPreferredFamilyIsUsed()
{
    const QStringList installed = QFontDatabase::families();
    QString first;
    for (const QString& family : FixedPitchFont::preferredFamilies()) {
        if (installed.contains(family)) {
            first = family;
            break;
        }
    }
    if (first.isEmpty())
        QSKIP("none of the preferred families is installed");
    QCOMPARE(QFontInfo(FixedPitchFont::font()).family(), first);
}

QTEST_MAIN(TestFixedPitch)
#include "tst_fixedpitch.moc"
