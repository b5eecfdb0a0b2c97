// Every registered window, loaded and shown: captions fit, controls inside, labels readable. And
// the windows that menus and toolbars name but nobody registers are exactly those not built yet.
#include "support/testregistry.h"
#include "support/windowcheck.h"
#include "support/windowtest.h"

#include <QTest>

namespace
{
// Named by a menu, a toolbar or a window, and not built yet.
const QStringList kNotBuiltYet = {};
} // namespace

class TstWindows : public WindowTest
{
    Q_OBJECT

private slots:
    void everyWindowIsReadable_data();
    void everyWindowIsReadable();
    void unregisteredWindowsAreTheOnesNotBuiltYet();
};

void TstWindows::everyWindowIsReadable_data()
{
    QTest::addColumn<QString>("name");
    TempCwd cwd;
    MainFixture fixture;
    fixture.Start();
    QStringList names = fixture.window->Windows().Names();
    names.sort();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TstWindows::everyWindowIsReadable()
{
    QFETCH(QString, name);
    FormWindow *w = f->window->Windows().Get(name);
    QVERIFY(w);
    w->show();
    const QStringList faults = WindowFaults(*w);
    w->Unload();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TstWindows::unregisteredWindowsAreTheOnesNotBuiltYet()
{
    WindowRegistry &windows = f->window->Windows();
    QStringList missing;
    for (const QString &name : windows.Referenced())
        if (!windows.IsRegistered(name))
            missing << name;
    missing.sort();
    QStringList expected = kNotBuiltYet;
    expected.sort();
    QCOMPARE(missing, expected);
}

QV_REGISTER_TEST(TstWindows)
#include "tst_windows.moc"
