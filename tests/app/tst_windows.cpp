// Every registered window, loaded and shown: captions fit, controls inside, labels readable; and
// the same for every further state a user can bring a window into (another tab's panel, the taller
// form, each wizard step). And the windows that menus and toolbars name but nobody registers are
// exactly those not built yet.
#include "elements/frame_col1.h"
#include "elements/frame_col2.h"
#include "elements/frame_row1.h"
#include "elements/frame_row2.h"
#include "elements/frame_source1.h"
#include "elements/frame_source2.h"
#include "platform/openfilewindow.h"
#include "support/testregistry.h"
#include "support/windowcheck.h"
#include "support/windowtest.h"
#include "tools/JS_float_list.h"
#include "tools/char_tag.h"
#include "wizards/frmMediaWiz.h"
#include "wizards/homepage_wizard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace
{
// Named by a menu, a toolbar or a window, and not built yet.
const QStringList kNotBuiltYet = {};

// The faults of window W shown and brought into a state by the steps.
template <class W, class Steps> QStringList FaultsOf(WindowFixture &f, Steps steps)
{
    // The window comes from the fixture and is shown before the steps run, so faults are measured
    // on the laid-out window in the state the steps leave.
    W &w = f.Get<W>();
    w.show();
    steps(w);
    return WindowFaults(w);
}

template <class W> QStringList OnTab(WindowFixture &f, int tab)
{
    // tab is a 0-based index into the window's TabStrip1, so 1 is its second tab.
    return FaultsOf<W>(f, [tab](W &w) { w.TabStrip1->setCurrentIndex(tab); });
}

// The homepage wizard after its first button and `steps - 1` Next buttons.
QStringList HomepageStep(WindowFixture &f, int steps)
{
    return FaultsOf<homepage_wizard>(f, [steps](homepage_wizard &w) {
        // Command25 starts the wizard and each later button is the next step's Next; steps may be
        // 0 to 9, the length of this array.
        QPushButton *const next[] = {w.Command25, w.Command23, w.Command21, w.Command19, w.Command17,
                                     w.Command15, w.Command12, w.Command10, w.Command9};
        for (int i = 0; i < steps; ++i)
            next[i]->click();
    });
}

// The frame-set wizard at its widest captions: the parts step at part 100 ("Row 100"), then the
// source step at the last frame of a grid whose last part is split in 100 ("Row 100, Column 100").
template <class Sizes, class Parts, class Source> QStringList FrameWizardAtItsEnd(WindowFixture &f)
{
    // Builds "1,1,...,1" with 100 ones, the list that splits a part in 100.
    const QString hundred = QStringList(100, QStringLiteral("1")).join(QLatin1Char(','));
    QStringList faults;
    f.On<Parts>([&](Parts &w) {
        // Starting at part 1, 99 presses reach part 100, whose caption the faults are taken at.
        for (int part = 1; part < 100; ++part)
            w.Command1->click();
        faults << WindowFaults(w);
        // The last part is then split in 100 before moving on.
        w.Text1->setText(hundred);
        w.Command1->click();
    });
    f.On<Source>([&](Source &w) {
        // 99 unsplit parts plus the 100 pieces of the last make 199 frames, so 198 presses from
        // frame 1 reach the last.
        for (int frame = 1; frame < 199; ++frame)
            w.Command1->click();
        faults << WindowFaults(w);
        w.Command2->click();
    });
    // Both handlers are in place before the sizes window is shown and its button pressed, so
    // faults holds whatever they gathered once this returns.
    Sizes &first = f.Get<Sizes>();
    first.show();
    // Text1 gets the same 100-way list as the parts step uses.
    first.Text1->setText(hundred);
    first.Command1->click();
    return faults;
}

// One extra state: its row name and a function that drives a window there and returns its faults.
struct WindowState {
    const char *name;
    // A plain function pointer, so only captureless lambdas fit in the table below.
    QStringList (*faults)(WindowFixture &f);
};

const WindowState kStates[] = {
    {"Special Characters, Special 2", [](WindowFixture &f) { return OnTab<char_tag>(f, 1); }},
    {"Special Characters, Uppercase", [](WindowFixture &f) { return OnTab<char_tag>(f, 2); }},
    {"Special Characters, Lowercase", [](WindowFixture &f) { return OnTab<char_tag>(f, 3); }},
    {"JavaScript, short form reading Show Syntax",
     [](WindowFixture &f) { return FaultsOf<JS_float_list>(f, [](JS_float_list &w) { w.Command1->click(); }); }},
    {"JavaScript, tall form with the syntax frame",
     [](WindowFixture &f) {
         // One press of Command1 gives the short form, a second gives the tall one with the syntax
         // frame.
         return FaultsOf<JS_float_list>(f, [](JS_float_list &w) {
             w.Command1->click();
             w.Command1->click();
         });
     }},
    {"Multimedia Wizard, Animation", [](WindowFixture &f) { return OnTab<frmMediaWiz>(f, 1); }},
    {"Multimedia Wizard, Sound", [](WindowFixture &f) { return OnTab<frmMediaWiz>(f, 2); }},
    {"Homepage Wizard, step 1", [](WindowFixture &f) { return HomepageStep(f, 1); }},
    {"Homepage Wizard, step 1 with the rule",
     [](WindowFixture &f) {
         return FaultsOf<homepage_wizard>(f, [](homepage_wizard &w) {
             w.Command25->click();
             w.Check2->click();
         });
     }},
    {"Homepage Wizard, step 2", [](WindowFixture &f) { return HomepageStep(f, 2); }},
    {"Homepage Wizard, step 3", [](WindowFixture &f) { return HomepageStep(f, 3); }},
    {"Homepage Wizard, step 4", [](WindowFixture &f) { return HomepageStep(f, 4); }},
    {"Homepage Wizard, step 5", [](WindowFixture &f) { return HomepageStep(f, 5); }},
    {"Homepage Wizard, step 6", [](WindowFixture &f) { return HomepageStep(f, 6); }},
    {"Homepage Wizard, step 7", [](WindowFixture &f) { return HomepageStep(f, 7); }},
    {"Homepage Wizard, step 8", [](WindowFixture &f) { return HomepageStep(f, 8); }},
    {"Homepage Wizard, arranging", [](WindowFixture &f) { return HomepageStep(f, 9); }},
    {"Open, the homepage wizard's text import",
     [](WindowFixture &f) {
         // This window is built on the stack with a text filter rather than fetched from the
         // registry, and goes away with the scope.
         OpenFileWindow w(f.Ctx().messages, QStringLiteral("Text Files (*.txt)"), f.window.get());
         w.show();
         return WindowFaults(w);
     }},
    {"Frame wizard, rows first, at its end",
     [](WindowFixture &f) { return FrameWizardAtItsEnd<frame_row1, frame_col1, frame_source1>(f); }},
    {"Frame wizard, columns first, at its end",
     [](WindowFixture &f) { return FrameWizardAtItsEnd<frame_col2, frame_row2, frame_source2>(f); }},
};
} // namespace

class TstWindows : public WindowTestBase
{
    Q_OBJECT

private slots:
    void everyWindowIsReadable_data();
    void everyWindowIsReadable();
    void everyStateIsReadable_data();
    void everyStateIsReadable();
    void unregisteredWindowsAreTheOnesNotBuiltYet();
};

void TstWindows::everyWindowIsReadable_data()
{
    QTest::addColumn<QString>("name");
    // The rows need the registry's names before any test runs, so a separate fixture in its own
    // temporary directory is started just to list them.
    TempCwd cwd;
    MainFixture fixture;
    fixture.Start();
    QStringList names = fixture.window->Windows().Names();
    // Sorted so the rows come out in a stable order.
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
    // Unloaded before the check, since a failing QVERIFY2 returns at once and would leave the
    // window loaded.
    w->Unload();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TstWindows::everyStateIsReadable_data()
{
    QTest::addColumn<int>("state");
    // Each row carries the index of its state in kStates and is named after it.
    for (int i = 0; i < int(std::size(kStates)); ++i)
        QTest::newRow(kStates[i].name) << i;
}

void TstWindows::everyStateIsReadable()
{
    QFETCH(int, state);
    const QStringList faults = kStates[state].faults(*f);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TstWindows::unregisteredWindowsAreTheOnesNotBuiltYet()
{
    WindowRegistry &windows = f->window->Windows();
    QStringList missing;
    // Every name a menu, toolbar or window refers to that has no registration lands in missing.
    for (const QString &name : windows.Referenced())
        if (!windows.IsRegistered(name))
            missing << name;
    missing.sort();
    QStringList expected = kNotBuiltYet;
    // Both sides are sorted so only the set of names matters; with kNotBuiltYet empty, every
    // referenced window must be registered.
    expected.sort();
    QCOMPARE(missing, expected);
}

QV_REGISTER_TEST(TstWindows)
#include "tst_windows.moc"
