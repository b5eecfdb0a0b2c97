/*
 * Tests the frameset wizard two ways: BuildFrameset is fed a FrameHalf directly, and the dialog
 * steps are run as the menu runs them. A FrameHalf holds the outer sizes, their count and one
 * FramePart per outer row or column, each with its own sizes and FrameCells; a part with no sizes
 * becomes a bare FRAME and one with sizes becomes a nested FRAMESET. In the dialog tests every
 * step's handler is registered with f->On before the run starts, and runner.shown records which
 * steps came up, in order. The step titles collected along the way show which row or column each
 * step is filling.
 */
#include "elements/frame_col1.h"
#include "elements/frame_col2.h"
#include "elements/frame_constructor.h"
#include "elements/frame_row1.h"
#include "elements/frame_row2.h"
#include "elements/frame_source1.h"
#include "elements/frame_source2.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The FrameCell fields hold ready-made attribute fragments with their leading spaces, so Cell("b",
// "b.htm", "no", true) renders as <FRAME NAME="b" SRC="b.htm" SCROLLING=no NORESIZE>. Note that
// src comes before name in the braces.
FrameCell Cell(const QString &name, const QString &src, const QString &scrolling = QStringLiteral("auto"),
               bool noresize = false)
{
    return {src, name, QStringLiteral(" SCROLLING=") + scrolling, noresize ? QStringLiteral(" NORESIZE") : QString()};
}

FramePart Part(const QString &sizes, QList<FrameCell> frames)
{
    // The count comes from FrameSizeCount, so it always agrees with the sizes text; an empty text
    // yields the single-FRAME case.
    return {sizes, FrameSizeCount(sizes), std::move(frames)};
}

// Fills the current frame of a source step and presses OK.
void Frame(FrameSourceStep &w, const QString &name, const QString &src, const QString &scrolling = QString(),
           bool noresize = false)
{
    w.Text2->setText(name);
    w.Text1->setText(src);
    // An empty scrolling leaves the combo as it is, which after each step is "Auto", written as
    // SCROLLING=auto.
    if (!scrolling.isEmpty())
        w.Combo1->setCurrentText(scrolling);
    w.Check1->setChecked(noresize);
    // Command1 accepts the current cell and moves the step on to the next one.
    w.Command1->click();
}
} // namespace

class TstFrames : public WindowTestBase
{
    Q_OBJECT
private slots:
    void buildsFrameset_data();
    void buildsFrameset();
    void rowFirstRunInsertsFromTheTagsMenu();
    void columnFirstRunWalksRowsOfEachColumn();
    void cancelInsertsNothingAndTheNextRunStartsAfresh();
    void refusesMoreSizesThanTheGridHolds();
};

// order is stored as an int because the data column holds it that way, and is cast back to
// FrameOrder in the test.
void TstFrames::buildsFrameset_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QList<FramePart>>("parts");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("row first, nested and single")
        << int(FrameOrder::RowFirst) << u"30%,70%"_s
        << QList<FramePart>{Part("50%,50%", {Cell("a", "a.htm"), Cell("b", "b.htm", "no", true)}),
                            Part("", {Cell("c", "c.htm", "yes")})}
        << u"<FRAMESET ROWS = 30%,70% >\n"
           "<FRAMESET COLS=50%,50%>\n"
           "<FRAME NAME=\"a\" SRC=\"a.htm\" SCROLLING=auto>\n"
           "<FRAME NAME=\"b\" SRC=\"b.htm\" SCROLLING=no NORESIZE>\n"
           "</FRAMESET>\n"
           "<FRAME NAME=\"c\" SRC=\"c.htm\" SCROLLING=yes>\n"
           "</FRAMESET>"_s;
    // Column first swaps the roles: the outer tag is COLS and the nested ones ROWS. An empty name
    // is still written as NAME="", and an empty source as SRC="".
    QTest::newRow("column first, empty name kept")
        << int(FrameOrder::ColumnFirst) << u"1*,2*"_s
        << QList<FramePart>{Part("", {Cell("", "x.htm")}), Part("*,*", {Cell("p", ""), Cell("q", "")})}
        << u"<FRAMESET COLS = 1*,2* >\n"
           "<FRAME NAME=\"\" SRC=\"x.htm\" SCROLLING=auto>\n"
           "<FRAMESET ROWS=*,*>\n"
           "<FRAME NAME=\"p\" SRC=\"\" SCROLLING=auto>\n"
           "<FRAME NAME=\"q\" SRC=\"\" SCROLLING=auto>\n"
           "</FRAMESET>\n"
           "</FRAMESET>"_s;
    // clang-format on
}

void TstFrames::buildsFrameset()
{
    QFETCH(int, order);
    QFETCH(QString, sizes);
    QFETCH(QList<FramePart>, parts);
    QFETCH(QString, text);
    const FrameHalf half{sizes, FrameSizeCount(sizes), parts};
    // "\n" is the separator placed between lines; there is none after the final </FRAMESET>.
    QCOMPARE(BuildFrameset(half, FrameOrder(order), QStringLiteral("\n")), text);
}

void TstFrames::rowFirstRunInsertsFromTheTagsMenu()
{
    // The caret sits at 1 in "xy", so the frameset lands between the two letters.
    f->SetDocument(QStringLiteral("xy"), 1);
    QStringList captions;
    f->On<frame_constructor>([](frame_constructor &w) {
        // Row first is the constructor's preselected choice.
        QVERIFY(w.Option1->isChecked());
        w.Command1->click();
    });
    f->On<frame_row1>([](frame_row1 &w) {
        w.Text1->setText(QStringLiteral("30%,70%"));
        w.Command1->click();
    });
    // One frame_col1 showing serves every outer row: each Command1 clears Text1 and moves the
    // title from "Row 1" to "Row 2". The single size "100%" gives row 2 one cell.
    f->On<frame_col1>([&](frame_col1 &w) {
        captions << w.Frame1->title();
        w.Text1->setText(QStringLiteral("50%,50%"));
        w.Command1->click();
        captions << w.Frame1->title();
        QVERIFY(w.Text1->text().isEmpty());
        w.Text1->setText(QStringLiteral("100%"));
        w.Command1->click();
    });
    // The source step walks cells row by row, as the titles show; the "No" choice is written as
    // lower-case SCROLLING=no.
    f->On<frame_source1>([&](frame_source1 &w) {
        captions << w.Frame1->title();
        Frame(w, QStringLiteral("a"), QStringLiteral("a.htm"), QStringLiteral("No"), true);
        captions << w.Frame1->title();
        // Moving on resets the fields.
        QVERIFY(w.Text1->text().isEmpty() && w.Text2->text().isEmpty() && !w.Check1->isChecked());
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Auto"));
        Frame(w, QStringLiteral("b"), QStringLiteral("b.htm"));
        captions << w.Frame1->title();
        Frame(w, QStringLiteral("c"), QStringLiteral("c.htm"));
    });
    QAction *item = f->window->findChild<QAction *>(QStringLiteral("insert_frames"));
    QVERIFY(item && item->isEnabled());
    // The run is started from the Tags menu action, which must exist and be enabled.
    item->trigger();

    const QStringList steps = {WindowName<frame_constructor>(), WindowName<frame_row1>(), WindowName<frame_col1>(),
                               WindowName<frame_source1>()};
    // Each step appears once in runner.shown, although frame_col1 and frame_source1 each handled
    // several entries.
    QCOMPARE(f->runner.shown, steps);
    QCOMPARE(captions, (QStringList{"Row 1", "Row 2", "Row 1, Column 1", "Row 1, Column 2", "Row 2, Column 1"}));
    QCOMPARE(f->Editor().Text(), QStringLiteral("x<FRAMESET ROWS = 30%,70% >\n"
                                                "<FRAMESET COLS=50%,50%>\n"
                                                "<FRAME NAME=\"a\" SRC=\"a.htm\" SCROLLING=no NORESIZE>\n"
                                                "<FRAME NAME=\"b\" SRC=\"b.htm\" SCROLLING=auto>\n"
                                                "</FRAMESET>\n"
                                                "<FRAME NAME=\"c\" SRC=\"c.htm\" SCROLLING=auto>\n"
                                                "</FRAMESET>y"));
    // qWait(0) lets pending events run; posting DeferredDelete then destroys the step windows
    // queued for deletion, so none of them is still loaded.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString &name : steps)
        QVERIFY2(!f->window->Windows().Loaded(name), qPrintable(name));
}

void TstFrames::columnFirstRunWalksRowsOfEachColumn()
{
    QStringList captions;
    f->On<frame_constructor>([](frame_constructor &w) {
        w.Option2->setChecked(true);
        w.Command1->click();
    });
    f->On<frame_col2>([](frame_col2 &w) {
        w.Text1->setText(QStringLiteral("40%,60%"));
        w.Command1->click();
    });
    f->On<frame_row2>([&](frame_row2 &w) {
        captions << w.Frame1->title();
        w.Text1->setText(QStringLiteral("*,*"));
        w.Command1->click();
        captions << w.Frame1->title();
        // Column 2 gets one row, so the source step fills rows 1 and 2 of column 1 and then row 1
        // of column 2.
        w.Command1->click(); // empty: one row
    });
    f->On<frame_source2>([&](frame_source2 &w) {
        for (const QString name : {"p", "q", "r"}) {
            captions << w.Frame1->title();
            Frame(w, name, name + QStringLiteral(".htm"));
        }
    });
    f->Ctx().windows.ShowModal<frame_constructor>();

    QCOMPARE(captions, (QStringList{"Column 1", "Column 2", "Row 1, Column 1", "Row 2, Column 1", "Row 1, Column 2"}));
    QCOMPARE(f->Editor().Text(), QStringLiteral("<FRAMESET COLS = 40%,60% >\n"
                                                "<FRAMESET ROWS=*,*>\n"
                                                "<FRAME NAME=\"p\" SRC=\"p.htm\" SCROLLING=auto>\n"
                                                "<FRAME NAME=\"q\" SRC=\"q.htm\" SCROLLING=auto>\n"
                                                "</FRAMESET>\n"
                                                "<FRAME NAME=\"r\" SRC=\"r.htm\" SCROLLING=auto>\n"
                                                "</FRAMESET>"));
}

void TstFrames::cancelInsertsNothingAndTheNextRunStartsAfresh()
{
    f->SetDocument(QStringLiteral("keep"));
    f->On<frame_constructor>([](frame_constructor &w) { w.Command1->click(); });
    f->On<frame_row1>([](frame_row1 &w) {
        w.Text1->setText(QStringLiteral("50%,50%"));
        w.Command1->click();
    });
    f->On<frame_col1>([](frame_col1 &w) {
        // The same step takes sizes for both outer rows, giving four cells in all.
        for (int row = 0; row < 2; ++row) {
            w.Text1->setText(QStringLiteral("50%,50%"));
            w.Command1->click();
        }
    });
    f->On<frame_source1>([](frame_source1 &w) {
        Frame(w, QStringLiteral("a"), QStringLiteral("a.htm"));
        Frame(w, QStringLiteral("b"), QStringLiteral("b.htm"));
        w.Text2->setText(QStringLiteral("c"));
        // Command2 on the source step, pressed with a half-filled third cell, ends the run without
        // inserting anything.
        w.Command2->click();
    });
    f->Ctx().windows.ShowModal<frame_constructor>();
    QCOMPARE(f->Editor().Text(), QStringLiteral("keep"));
    // DeferredDelete is flushed first so the closed source step is destroyed before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f->window->Windows().Loaded<frame_source1>());

    f->On<frame_constructor>([](frame_constructor &w) {
        // The second run starts with Option1 ticked again, so the earlier run's choice is not
        // carried over; Command2 on the first step ends it at once.
        QVERIFY(w.Option1->isChecked());
        w.Option2->setChecked(true);
        w.Command2->click();
    });
    f->Ctx().windows.ShowModal<frame_constructor>();
    QCOMPARE(f->Editor().Text(), QStringLiteral("keep"));
    // The test ends by asking the runner whether all the registered handlers were run.
    QVERIFY(f->runner.AllRun());
}

void TstFrames::refusesMoreSizesThanTheGridHolds()
{
    // kMaxFrameParts repeats of "1," leave a trailing comma; the test expects the whole text to be
    // refused as too many sizes.
    const QString tooMany = QStringLiteral("1,").repeated(kMaxFrameParts);
    f->messages.Answer(MsgAnswer::Ok);
    f->Show<frame_row1>([&](frame_row1 &w) {
        w.Text1->setText(tooMany);
        w.Command1->click();
        // After the refusal the step stays loaded with the text intact; Command2 closes it, and
        // runner.shown proves no further step came up.
        QVERIFY(f->Loaded<frame_row1>());
        QCOMPARE(w.Text1->text(), tooMany);
        w.Command2->click();
    });
    QCOMPARE(f->messages.boxes,
             (QList<RecordedBox>{{QStringLiteral("Please enter no more than 100 sizes."), MsgButtons::Ok,
                                  MsgIcon::Exclamation, QStringLiteral("Invalid Entry")}}));
    QCOMPARE(f->runner.shown, QStringList{WindowName<frame_row1>()});
}

QV_REGISTER_TEST(TstFrames)
#include "tst_frames.moc"
