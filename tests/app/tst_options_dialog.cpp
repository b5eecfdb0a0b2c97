// The options dialog: what it shows of the options record, what Save Settings stores, writes and
// applies at once, and what Cancel, the colour swatches and the font button do.
#include "app/autosavetimer.h"
#include "app/options_dialog.h"
#include "editor/richtextbox.h"
#include "platform/datafiles.h"
#include "shellsteps.h"
#include "support/bytes.h"
#include "support/colorcompare.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace
{
using DialogStep = std::function<void(options_dialog &)>;

// Shows the dialog from the View menu; the step fills controls and presses buttons.
void ShowOptions(WindowFixture &f, DialogStep step)
{
    // The step is queued before the menu item fires. The runner's AllRun check then fails the test
    // if the dialog never came up to run it.
    f.On<options_dialog>(step);
    f.window->MenuItem(QStringLiteral("view_options"))->trigger();
    QVERIFY(f.runner.AllRun());
}

void Save(options_dialog &d)
{
    // Command1 is the Save Settings button. Every test that stores settings presses it through
    // this helper.
    d.Command1->click();
}

OptionsRecord FileRecord()
{
    // Reads the options file back from the data folder. Assertions therefore check what reached
    // the disk, not only the record held in memory.
    return ReadOptionsFile(DataFilePath(kOptionsFileName));
}

QList<QCheckBox *> AllChecks(options_dialog &d)
{
    return {d.Check1, d.Check2, d.Check3, d.Check4, d.Check5, d.Check6, d.Check7, d.Check8, d.Check9, d.Check10};
}
} // namespace

class TstOptionsDialog : public WindowTestBase
{
    Q_OBJECT
private slots:
    void showsTheRecordAsEachReaderTestsIt()
    {
        OptionsRecord r;
        r.autosave_minutes = 15;
        r.show_splash = 2; // only 1 ticks the splash box
        r.show_tips = 2;   // any non-zero value ticks the tips box
        r.startup_document = QStringLiteral("/home/u/index.htm");
        r.bold_text = 1; // only -1 ticks the bold boxes
        r.bold_tags = -1;
        r.center_element = -1;
        r.editor_font = QStringLiteral("  Courier New ");
        r.paragraph_end_tag = QStringLiteral("</p>");
        r.center_caret = 1;
        r.add_line_breaks = -1;
        r.link_color = RGB(1, 2, 3);
        StartWith(*f, r);
        ShowOptions(*f, [](options_dialog &d) {
            QCOMPARE(d.TabStrip1->currentIndex(), 0);
            QVERIFY(d.Picture7->isVisible());
            QVERIFY(!d.Picture2->isVisible());
            QCOMPARE(d.Text1->text(), QStringLiteral("15"));
            QCOMPARE(d.Text2->text(), QStringLiteral("/home/u/index.htm"));
            QCOMPARE(d.Text3->text(), QStringLiteral("Courier New"));
            // The expected ticks, in Check1 to Check10 order. A mismatch names the box by its
            // objectName.
            const QList<bool> ticked = {true, false, true, false, false, false, false, true, true, true};
            const QList<QCheckBox *> checks = AllChecks(d);
            for (int i = 0; i < checks.size(); ++i)
                QVERIFY2(checks[i]->isChecked() == ticked[i], qPrintable(checks[i]->objectName()));
            QCOMPARE_COLOR(d.Picture6->Color(), RGB(1, 2, 3));
            // Picture3's colour is left at the record's default, so the swatch shows VbColor(0).
            QCOMPARE_COLOR(d.Picture3->Color(), VbColor(0));
            d.TabStrip1->setCurrentIndex(2);
            QVERIFY(d.Picture2->isVisible());
            QVERIFY(!d.Picture7->isVisible());
            Save(d);
        });
        // Saved back in the dialog's own forms.
        const OptionsRecord saved = FileRecord();
        // show_splash was 2, which left its box unticked, so Save writes 0. show_tips was 2 and
        // its box was ticked, so Save writes 1. The ticked state is stored in its canonical form,
        // not the value that was read.
        QCOMPARE(saved.show_splash, std::int16_t(0));
        QCOMPARE(saved.show_tips, std::int16_t(1));
        QCOMPARE(saved.bold_text, std::int16_t(0));
        // The tag read as "</p>" is written back in the ticked form "</P>", not in the case it was
        // read with.
        QCOMPARE(saved.paragraph_end_tag, QStringLiteral("</P>"));
        QCOMPARE(saved.add_line_breaks, std::int16_t(0));
        QCOMPARE(saved.editor_font, QStringLiteral("Courier New"));
        // The record in memory equals the one in the file, so Save applies to the running window
        // exactly what it writes.
        QCOMPARE(saved, f->window->State().options_record);
    }

    void tickedBoxesWriteTheirFlagForm_data()
    {
        QTest::addColumn<bool>("ticked");
        // clang-format off
        QTest::newRow("all ticked") << true;
        QTest::newRow("none ticked") << false;
        // clang-format on
    }
    // Ticked, five flags store 1, three store -1, and the two end tags store "</P>" and "</LI>".
    // Unticked, every flag stores 0 and both tags are empty. text_bold and tag_bold take effect in
    // the window at once.
    void tickedBoxesWriteTheirFlagForm()
    {
        QFETCH(bool, ticked);
        ShowOptions(*f, [ticked](options_dialog &d) {
            for (QCheckBox *check : AllChecks(d))
                check->setChecked(ticked);
            Save(d);
        });
        const OptionsRecord r = FileRecord();
        const std::int16_t one = ticked ? 1 : 0;
        const std::int16_t minusOne = ticked ? -1 : 0;
        for (std::int16_t value : {r.show_splash, r.show_tips, r.center_caret, r.lowercase_tags, r.add_line_breaks})
            QCOMPARE(value, one);
        for (std::int16_t value : {r.bold_text, r.bold_tags, r.center_element})
            QCOMPARE(value, minusOne);
        QCOMPARE(r.paragraph_end_tag, ticked ? QStringLiteral("</P>") : QString());
        QCOMPARE(r.list_item_end_tag, ticked ? QStringLiteral("</LI>") : QString());
        QCOMPARE(f->window->State().text_bold, ticked);
        QCOMPARE(f->window->State().tag_bold, ticked);
        // No message box was raised, so the write went through.
        QVERIFY(f->messages.boxes.isEmpty());
    }

    void minutesSwitchAutosaveButKeepTheStartupPeriod_data()
    {
        QTest::addColumn<int>("startupMinutes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        // Intervals are in milliseconds: a 5-minute start-up period is 5 × 60 × 1000 = 300000.
        QTest::addColumn<qint64>("interval"); // 0 = off
        // clang-format off
        QTest::newRow("zero switches off at once") << 5 << "0" << 0 << qint64(0);
        QTest::newRow("empty switches off") << 5 << "" << 0 << qint64(0);
        QTest::newRow("blanks switch off") << 5 << "   " << 0 << qint64(0);
        // The stored minutes change to 10, but the running timer keeps the 5-minute period it
        // started with.
        QTest::newRow("new minutes keep the old period") << 5 << " 10 " << 10 << qint64(300000);
        // With the timer off at start-up, typing 10 stores 10 and leaves the timer off.
        QTest::newRow("on after off waits for the next start") << 0 << "10" << 10 << qint64(0);
        // 2.5 rounds down to 2 here. 99999 is clamped to 32767, the largest 16-bit value.
        QTest::newRow("fraction rounds") << 5 << "2.5" << 2 << qint64(300000);
        QTest::newRow("too large is kept in 16 bits") << 5 << "99999" << 32767 << qint64(300000);
        QTest::newRow("letters read as zero") << 5 << "ten" << 0 << qint64(0);
        // -3 is stored as typed, but like 0 it switches the timer off.
        QTest::newRow("negative is off") << 5 << "-3" << -3 << qint64(0);
        // clang-format on
    }
    void minutesSwitchAutosaveButKeepTheStartupPeriod()
    {
        QFETCH(int, startupMinutes);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(qint64, interval);
        OptionsRecord r;
        r.autosave_minutes = std::int16_t(startupMinutes);
        StartWith(*f, r);
        ShowOptions(*f, [&typed](options_dialog &d) {
            d.Text1->setText(typed);
            Save(d);
        });
        QCOMPARE(FileRecord().autosave_minutes, std::int16_t(stored));
        // An interval of 0 means the autosave timer is off.
        QCOMPARE(f->window->Timer2().IntervalMs(), interval);
    }

    void switchedOffThenOnAgainRunsWithTheStartupPeriod()
    {
        OptionsRecord r;
        r.autosave_minutes = 5;
        StartWith(*f, r);
        // The first save switches the timer off. The second switches it back on, and the timer
        // resumes the 5-minute start-up period rather than the 20 minutes now stored.
        for (const char *minutes : {"0", "20"})
            ShowOptions(*f, [minutes](options_dialog &d) {
                d.Text1->setText(QString::fromLatin1(minutes));
                Save(d);
            });
        QCOMPARE(f->window->Timer2().IntervalMs(), qint64(300000));
        QCOMPARE(f->window->State().options_record.autosave_minutes, std::int16_t(20));
    }

    void saveRecoloursTheEditorAndPutsTheCaretBack()
    {
        RichTextBox &editor = f->Editor();
        // In "<B>bold</B>", positions 0 and 10 are tag characters and position 4 is the body's
        // 'o'. Together they sample both tags and the body text.
        editor.SetText(QStringLiteral("<B>bold</B>"));
        editor.SetSelStart(0);
        editor.SetSelLength(3);
        editor.SetSelColor(RGB(255, 0, 0));
        // The caret is stored in the document table, apart from the editor's selection. Save
        // restores the caret from this stored value.
        f->window->State().DocumentTable.current().doc_caret = 4;
        ShowOptions(*f, [](options_dialog &d) {
            // Picture4 is set before Command3, so the default colours replace a swatch changed in
            // the same showing.
            d.Picture4->SetColor(RGB(0, 0, 128));
            d.Command3->click(); // default colours: black on white
            Save(d);
        });
        // The red given to the first three characters is gone everywhere: Save recolours the whole
        // text.
        for (int position : {0, 4, 10})
            QCOMPARE_COLOR(editor.ColorAt(position), RGB(0, 0, 0));
        QCOMPARE_COLOR(editor.BackColor(), RGB(255, 255, 255));
        QCOMPARE(editor.SelStart(), 4);
        // The caret returns to the stored position 4 with an empty selection, not the 0-to-3
        // selection made above.
        QCOMPARE(editor.SelLength(), 0);
        OptionsRecord defaults;
        // The expected colours come from ApplyDefaultColors on a fresh record, the same defaults
        // Command3 puts in the swatches.
        ApplyDefaultColors(defaults);
        const OptionsRecord saved = FileRecord();
        QCOMPARE_COLOR(saved.tag_color, defaults.tag_color);
        QCOMPARE_COLOR(saved.comment_color, defaults.comment_color);
        QCOMPARE_COLOR(saved.media_color, defaults.media_color);
    }

    void cancelStoresNothingAndTheNextShowingStartsFromTheRecord()
    {
        // The file's bytes are captured first so the check after Cancel is byte for byte.
        const QByteArray before = ReadDataFile(DataFilePath(kOptionsFileName));
        ShowOptions(*f, [](options_dialog &d) {
            d.Command3->click();
            d.Text1->setText(QStringLiteral("10"));
            d.Check6->setChecked(true);
            // Command2 is Cancel: it unloads the dialog and discards the defaults, the 10 and the
            // tick made in this showing.
            d.Command2->click();
        });
        QVERIFY(!f->window->Windows().Loaded<options_dialog>());
        QCOMPARE(f->window->State().options_record, OptionsRecord());
        QCOMPARE(ReadDataFile(DataFilePath(kOptionsFileName)), before);
        QCOMPARE_COLOR(f->Editor().BackColor(), VbColor(0));
        // Because Cancel unloaded the dialog, the next showing fills its controls again from the
        // unchanged record.
        ShowOptions(*f, [](options_dialog &d) {
            QCOMPARE_COLOR(d.Picture3->Color(), VbColor(0));
            QCOMPARE(d.Text1->text(), QStringLiteral("0"));
            QVERIFY(!d.Check6->isChecked());
            d.close(); // the close box unloads as Cancel does
        });
        QVERIFY(!f->window->Windows().Loaded<options_dialog>());
    }

    void saveHidesSoTheNextShowingKeepsTheSavedControls()
    {
        ShowOptions(*f, [](options_dialog &d) {
            d.Text2->setText(QStringLiteral("/x/a.htm"));
            d.TabStrip1->setCurrentIndex(1);
            Save(d);
        });
        // Save only hides the dialog, so it stays loaded with its controls as they were left.
        QVERIFY(f->window->Windows().Loaded<options_dialog>());
        // A change made to the record behind the hidden dialog does not reach the controls on the
        // next showing.
        f->window->State().options_record.startup_document = QStringLiteral("changed behind the window");
        ShowOptions(*f, [](options_dialog &d) {
            QCOMPARE(d.Text2->text(), QStringLiteral("/x/a.htm"));
            QCOMPARE(d.TabStrip1->currentIndex(), 1);
            d.Command2->click();
        });
    }

    void colourAndFontDialogsKeepTheControlOnCancel()
    {
        // Each picker answers in turn: the first call returns a colour and the second returns
        // nothing, as a cancelled picker would.
        f->dialogs.colors = {QColor(10, 20, 30), std::nullopt};
        f->dialogs.fonts = {FontChoice{QStringLiteral("Liberation Mono")}, std::nullopt};
        ShowOptions(*f, [](options_dialog &d) {
            d.Picture12->click();
            QCOMPARE_COLOR(d.Picture12->Color(), RGB(10, 20, 30));
            d.Picture12->click();
            // The cancelled second pick leaves the swatch at the colour chosen first.
            QCOMPARE_COLOR(d.Picture12->Color(), RGB(10, 20, 30));
            d.Command4->click();
            QCOMPARE(d.Text3->text(), QStringLiteral("Liberation Mono"));
            d.Command4->click();
            QCOMPARE(d.Text3->text(), QStringLiteral("Liberation Mono"));
            Save(d);
        });
        // Picture12 is the swatch whose colour saves as media_color.
        QCOMPARE_COLOR(f->window->State().options_record.media_color, RGB(10, 20, 30));
        QCOMPARE(f->window->State().options_record.editor_font, QStringLiteral("Liberation Mono"));
    }

    void aShorterRecordLeavesTheOldTailInTheFile()
    {
        OptionsRecord r;
        r.editor_font = QStringLiteral("Times New Roman");
        StartWith(*f, r);
        // The file is captured after StartWith has written the record with the longer font name.
        const QByteArray before = ReadDataFile(DataFilePath(kOptionsFileName));
        ShowOptions(*f, [](options_dialog &d) {
            d.Text3->setText(QStringLiteral("MS Sans Serif"));
            Save(d);
        });
        const QByteArray after = ReadDataFile(DataFilePath(kOptionsFileName));
        QCOMPARE(after.size(), before.size());
        // "Times New Roman" has 15 bytes and "MS Sans Serif" has 13. The new record is 2 bytes
        // shorter, so the file keeps its size and its last 2 bytes are left over from the old
        // record.
        QCOMPARE(after.right(2), before.right(2));
        QCOMPARE(FileRecord().editor_font, QStringLiteral("MS Sans Serif"));
    }

    // The box says why the file could not be written; the settings stay in effect for the run.
    void aFailedWriteIsReportedWithItsReason()
    {
        QVERIFY(QFile::remove(kOptionsFileName));
        QVERIFY(QDir().mkdir(kOptionsFileName)); // a folder in the file's place cannot be written
        // This answers the single error box that the failed write raises.
        f->messages.Answer(MsgAnswer::Ok);
        ShowOptions(*f, [](options_dialog &d) {
            d.Check8->setChecked(true);
            Save(d);
            // The dialog hides even though the write failed.
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(f->messages.boxes.size(), 1);
        const RecordedBox box = f->messages.boxes.value(0);
        QCOMPARE(box.title, QStringLiteral("Error"));
        const QString start =
            QStringLiteral("The settings could not be saved to %1: ").arg(DataFilePath(kOptionsFileName));
        QVERIFY2(box.text.startsWith(start), qPrintable(box.text));
        const QString reason = box.text.mid(start.size());
        // "Unknown error" is QIODevice's default error string. Rejecting it checks that a real
        // reason from the failed open is passed into the box.
        QVERIFY2(!reason.trimmed().isEmpty() && reason != QLatin1String("Unknown error"), qPrintable(box.text));
        // tag_bold is on after Check8 was ticked, though nothing reached the file: the settings
        // still apply for the run.
        QVERIFY(f->window->State().tag_bold);
    }
};

QV_REGISTER_TEST(TstOptionsDialog)
#include "tst_options_dialog.moc"
