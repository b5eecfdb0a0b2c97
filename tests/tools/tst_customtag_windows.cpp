/*
 * Exercises the Custom Tags window and its add and edit dialog against the saved tag file. Each
 * test writes or removes the file, starts the program again and opens the window from its menu
 * item, so the table in memory starts from what the file holds. A dialog handler is registered
 * with On before the button that opens the dialog is clicked, and runs while the dialog is shown.
 * The checks then compare the list, the table in memory and the file read back. The file is a
 * 4-byte header followed by 1050 bytes per record, each text padded with blanks to a fixed field.
 */
#include "core/customtagfile.h"
#include "platform/datafiles.h"
#include "platform/filewrite.h"
#include "platform/recordcodec.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "tools/custom_tags_add.h"
#include "tools/customised_tags.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// The texts of one tag as typed; MakeCustomTagRecord builds the stored record from them.
struct Tag {
    QString name, start, end;
};

CustomTagTable TableOf(const QList<Tag> &tags)
{
    CustomTagTable table;
    for (const Tag &tag : tags)
        table.records.append(MakeCustomTagRecord(tag.name, tag.start, tag.end));
    return table;
}

QString FilePath()
{
    return DataFilePath(kCustomTagFileName);
}

// List item texts carry the name's padding, so they are trimmed before comparing.
QStringList ListNames(const customised_tags &w)
{
    QStringList names;
    for (int i = 0; i < w.List1->count(); ++i)
        names << w.List1->item(i)->text().trimmed();
    return names;
}

// Names of the table's records, trimmed of the padding of their stored field.
QStringList TableNames(const CustomTagTable &table)
{
    QStringList names;
    for (const CustomTagRecord &record : table.records)
        names << record.tag_name.trimmed();
    return names;
}

// Types the given texts into the tag dialog and presses Save Changes.
void TypeAndSave(custom_tags_add &dialog, const Tag &tag)
{
    dialog.Text1->setText(tag.name);
    dialog.Text2->setPlainText(tag.start);
    dialog.Text3->setPlainText(tag.end);
    dialog.Command1->click();
}

QString Repeated(const char *text, int times)
{
    return QString::fromUtf8(text).repeated(times);
}

// Adds a row to boxesStopAtWhatTheFileHolds_data: box picks the field, before is its first text,
// and added is typed or pasted after it.
void FieldRow(const char *name, int box, const QString &before, const QString &added, bool typed,
              const QString &expected)
{
    // clang-format off
    QTest::newRow(name) << box << before << added << typed << expected;
    // clang-format on
}

} // namespace

class TstCustomTagWindows : public WindowTestBase
{
    Q_OBJECT

private slots:
    void opensFromTheToolsMenuWithTheSavedTags();
    void selectionShowsTheTrimmedTexts_data();
    void selectionShowsTheTrimmedTexts();
    void firstAddWritesOneRecord();
    void editFillsTheDialogAndRewritesTheSlot();
    void editWithNothingSelectedAppends();
    void cancelAndCloseBoxStoreNothing_data();
    void cancelAndCloseBoxStoreNothing();
    void deleteMovesLaterTagsUp_data();
    void deleteMovesLaterTagsUp();
    void doubleClickWrapsTheSelection_data();
    void doubleClickWrapsTheSelection();
    void fullTableRefusesAnotherTag();
    void failedWriteShowsTheReason();
    void boxesStopAtWhatTheFileHolds_data();
    void boxesStopAtWhatTheFileHolds();
    void oldFileKeepsEveryCharacterWhenRewritten();
    void tabLeavesTheTagBoxes();

private:
    // Starts the program again with the given tags saved, and opens "Custom Tags".
    customised_tags &Open(const QList<Tag> &tags = {});
    // Writes the given bytes as the file, or removes the file when they are empty, before starting
    // again.
    customised_tags &OpenWithFile(const QByteArray &file);
};

customised_tags &TstCustomTagWindows::Open(const QList<Tag> &tags)
{
    // An empty tag list means no file at all, not a file of zero records.
    return OpenWithFile(tags.isEmpty() ? QByteArray() : EncodeCustomTags(TableOf(tags)));
}

customised_tags &TstCustomTagWindows::OpenWithFile(const QByteArray &file)
{
    if (file.isEmpty())
        QFile::remove(FilePath());
    else
        WriteBytes(FilePath(), file);
    f->Start();
    f->window->MenuItem(QStringLiteral("customtags"))->trigger();
    return *f->Loaded<customised_tags>();
}

// The window opens as a child of the main window, shows each stored name padded to 50, and starts
// with an empty preview box.
void TstCustomTagWindows::opensFromTheToolsMenuWithTheSavedTags()
{
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}, {"Big", "<BIG>", "</BIG>"}});
    QVERIFY(w.isVisible());
    QCOMPARE(w.parentWidget(), f->window.get());
    // The list shows the names as stored, padding included.
    QCOMPARE(w.List1->count(), 2);
    QCOMPARE(w.List1->item(0)->text(), QStringLiteral("Bold").leftJustified(50));
    QCOMPARE(ListNames(w), QStringList({"Bold", "Big"}));
    QVERIFY(w.Text1->text().isEmpty());

    // A taller window gives the room to the list; the buttons stay below it, inside the window.
    const int listHeight = w.List1->height();
    // All 60 extra pixels of height go to the list, while the preview box keeps the list's width
    // and the buttons stay below it.
    w.resize(w.width() + 40, w.height() + 60);
    QCOMPARE(w.List1->height(), listHeight + 60);
    QCOMPARE(w.Text1->width(), w.List1->width());
    QVERIFY(w.Command3->y() > w.List1->geometry().bottom());
    QVERIFY(w.rect().contains(w.Command3->geometry()));

    // Reopening after the close box rebuilds the list from the table.
    w.close();
    // QTRY waits for the unload, since it may only come after events are processed.
    QTRY_VERIFY(!f->Loaded<customised_tags>());
    // The last record is dropped in memory only; the reopened list shows Bold alone, so it is
    // built from the table, not from the file.
    f->Ctx().state.CustomTagTable.records.removeLast();
    f->window->MenuItem(QStringLiteral("customtags"))->trigger();
    QCOMPARE(ListNames(*f->Loaded<customised_tags>()), QStringList{"Bold"});
}

void TstCustomTagWindows::selectionShowsTheTrimmedTexts_data()
{
    QTest::addColumn<bool>("keyboard");
    // clang-format off
    QTest::newRow("clicked") << false;
    QTest::newRow("moved to with the keys") << true;
    // clang-format on
}

// Selecting a row shows the start and end texts joined, with blanks trimmed but line breaks kept.
// So "  <DIV>", a line break and two blanks, followed by " </DIV>", give <DIV>, a line break,
// </DIV>. With two tags, Home reaches row 0 and End row 1.
void TstCustomTagWindows::selectionShowsTheTrimmedTexts()
{
    QFETCH(bool, keyboard);
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}, {"Div", "  <DIV>\n  ", " </DIV>"}});
    const auto select = [&](int row) {
        if (keyboard) {
            QTest::keyClick(w.List1, row == 0 ? Qt::Key_Home : Qt::Key_End);
        } else {
            const QRect rect = w.List1->visualItemRect(w.List1->item(row));
            QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, rect.center());
        }
    };
    select(0);
    QCOMPARE(w.Text1->text(), QStringLiteral("<B></B>"));
    select(1);
    QCOMPARE(w.Text1->text(), QStringLiteral("<DIV>\n</DIV>"));
    select(0);
    QCOMPARE(w.Text1->text(), QStringLiteral("<B></B>"));
}

// Opening with no file creates it. Saving one tag gives 1054 bytes: the 4 header bytes and one
// 1050-byte record. The file read back equals the table in memory, the dialog is unloaded and
// custom_tag_edit_index is back at 0.
void TstCustomTagWindows::firstAddWritesOneRecord()
{
    customised_tags &w = Open();
    QVERIFY(QFile::exists(FilePath()));
    QCOMPARE(w.List1->count(), 0);

    f->On<custom_tags_add>([](custom_tags_add &add) {
        // Adding starts with empty boxes.
        QVERIFY(add.Text1->text().isEmpty());
        QVERIFY(add.Text2->toPlainText().isEmpty());
        TypeAndSave(add, {"Bold", "<B>", "</B>"});
    });
    w.Command1->click();

    const QByteArray bytes = ReadBytes(FilePath());
    QCOMPARE(bytes.size(), 1054);
    QCOMPARE(bytes.left(4), Bytes({2, 0, 1, 0}));
    const CustomTagTable saved = ReadCustomTagFile(FilePath());
    QVERIFY(saved == f->Ctx().state.CustomTagTable);
    QCOMPARE(ListNames(w), QStringList{"Bold"});
    QVERIFY(!f->Loaded<custom_tags_add>());
    QCOMPARE(f->Ctx().state.custom_tag_edit_index, 0);
}

// custom_tag_edit_index counts from 1: row 1 gives 2 while the dialog is open, and 0 after saving.
// The dialog shows the name trimmed and the start text with its line break. Saving rewrites that
// slot in place, so Para stays between Bold and Big, and the selection and preview are cleared.
void TstCustomTagWindows::editFillsTheDialogAndRewritesTheSlot()
{
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}, {"  Spaced", "<P>\nx", "</P>"}, {"Big", "<BIG>", "</BIG>"}});
    QCOMPARE(w.List1->item(1)->text().left(8), QStringLiteral("  Spaced"));
    w.List1->setCurrentRow(1);

    f->On<custom_tags_add>([&](custom_tags_add &add) {
        QCOMPARE(f->Ctx().state.custom_tag_edit_index, 2);
        QCOMPARE(add.Text1->text(), QStringLiteral("Spaced"));
        QCOMPARE(add.Text2->toPlainText(), QStringLiteral("<P>\nx"));
        TypeAndSave(add, {"Para", "<P ALIGN=center>", "</P>"});
    });
    w.Command3->click();

    QCOMPARE(ListNames(w), QStringList({"Bold", "Para", "Big"}));
    QCOMPARE(w.SelectedRow(), -1);
    QVERIFY(w.Text1->text().isEmpty());
    QCOMPARE(f->Ctx().state.custom_tag_edit_index, 0);
    const CustomTagTable saved = ReadCustomTagFile(FilePath());
    QVERIFY(saved == f->Ctx().state.CustomTagTable);
    QCOMPARE(saved.records.at(1).start_tag.trimmed(), QStringLiteral("<P ALIGN=center>"));
}

// Edit with no row selected opens an empty dialog and appends, as Add does.
void TstCustomTagWindows::editWithNothingSelectedAppends()
{
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}});
    f->On<custom_tags_add>([](custom_tags_add &add) {
        QVERIFY(add.Text1->text().isEmpty());
        TypeAndSave(add, {"Em", "<EM>", "</EM>"});
    });
    w.Command3->click();
    QCOMPARE(ListNames(w), QStringList({"Bold", "Em"}));
    QCOMPARE(TableNames(ReadCustomTagFile(FilePath())), QStringList({"Bold", "Em"}));
}

void TstCustomTagWindows::cancelAndCloseBoxStoreNothing_data()
{
    QTest::addColumn<int>("how");
    // clang-format off
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
    // clang-format on
}

// Whether the dialog is left by Cancel, Esc or the close box, the table and the file bytes stay as
// before. The edit index returns to 0 and the selection is cleared.
void TstCustomTagWindows::cancelAndCloseBoxStoreNothing()
{
    QFETCH(int, how);
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}});
    const QByteArray before = ReadBytes(FilePath());
    w.List1->setCurrentRow(0);
    f->On<custom_tags_add>([how](custom_tags_add &add) {
        add.Text1->setText(QStringLiteral("Changed"));
        if (how == 0)
            add.Command2->click();
        else if (how == 1)
            QTest::keyClick(&add, Qt::Key_Escape);
        else
            add.close();
    });
    w.Command3->click();

    QCOMPARE(TableNames(f->Ctx().state.CustomTagTable), QStringList{"Bold"});
    QCOMPARE(f->Ctx().state.custom_tag_edit_index, 0);
    QCOMPARE(w.SelectedRow(), -1);
    QCOMPARE(ReadBytes(FilePath()), before);
    QTRY_VERIFY(!f->Loaded<custom_tags_add>());
}

void TstCustomTagWindows::deleteMovesLaterTagsUp_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    // clang-format off
    QTest::newRow("first") << 0 << QStringList({"B", "C"});
    QTest::newRow("middle") << 1 << QStringList({"A", "C"});
    QTest::newRow("last") << 2 << QStringList({"A", "B"});
    QTest::newRow("nothing selected") << -1 << QStringList({"A", "B", "C"});
    // clang-format on
}

// Deleting removes the selected slot and moves later tags up; a row of -1 deletes nothing.
void TstCustomTagWindows::deleteMovesLaterTagsUp()
{
    QFETCH(int, row);
    QFETCH(QStringList, left);
    customised_tags &w = Open({{"A", "<a1>", "</a1>"}, {"B", "<b1>", "</b1>"}, {"C", "<c1>", "</c1>"}});
    w.List1->setCurrentRow(row);
    w.Command2->click();

    QCOMPARE(ListNames(w), left);
    QCOMPARE(TableNames(f->Ctx().state.CustomTagTable), left);
    QCOMPARE(TableNames(ReadCustomTagFile(FilePath())), left);
    // The remaining slots keep their own texts.
    for (const CustomTagRecord &record : f->Ctx().state.CustomTagTable.records)
        QCOMPARE(record.start_tag.trimmed(), "<" + record.tag_name.trimmed().toLower() + "1>");
    // The preview and selection are only checked as cleared when a row was deleted.
    if (row >= 0) {
        QVERIFY(w.Text1->text().isEmpty());
        QCOMPARE(w.SelectedRow(), -1);
    }
}

void TstCustomTagWindows::doubleClickWrapsTheSelection_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("pair") << "  <B>" << QStringLiteral("</B>  ") << "x<B>word</B>y";
    QTest::newRow("empty ending text") << "<HR>" << QString() << "x<HR>wordy";
    QTest::newRow("lines inside kept") << "<UL>\n<LI>" << QStringLiteral("\n</UL>") << "x<UL>\n<LI>word\n</UL>y";
    // clang-format on
}

// Double-clicking row 1 puts its start and end texts, trimmed of blanks, around "word", the text
// at start 1 and length 4 of xwordy. An empty end text inserts only the start, and line breaks
// inside the texts stay.
void TstCustomTagWindows::doubleClickWrapsTheSelection()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, expected);
    customised_tags &w = Open({{"Other", "<I>", "</I>"}, {"Tag", start, end}});
    f->SetDocument(QStringLiteral("xwordy"), 1, 4);

    const QRect rect = w.List1->visualItemRect(w.List1->item(1));
    QVERIFY(rect.isValid());
    // A real double click: press and release, then the second press arrives as the double click.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(w.List1->currentRow(), 1);
    QCOMPARE(f->Editor().Text(), expected);
}

// The table is filled to kCustomTagCapacity with copies of the first tag and saved; the message
// gives that capacity as 1000. Add, and Edit with nothing selected, each show the full box once,
// open no dialog and leave the table and the file unchanged.
void TstCustomTagWindows::fullTableRefusesAnotherTag()
{
    customised_tags &w = Open({{"First", "<B>", "</B>"}});
    auto &records = f->Ctx().state.CustomTagTable.records;
    while (records.size() < kCustomTagCapacity)
        records.append(records.first());
    QVERIFY(SaveCustomTags(f->Ctx()));
    const CustomTagTable before = f->Ctx().state.CustomTagTable;

    // Add, and Edit with nothing selected, are refused before the dialog opens.
    f->messages.Answer(MsgAnswer::Ok);
    w.Command1->click();
    f->messages.Answer(MsgAnswer::Ok);
    w.Command3->click();
    const RecordedBox full{
        QStringLiteral("The custom tag list is full: it holds 1000 tags. Delete a tag before adding another."),
        MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Custom Tags")};
    QCOMPARE(f->messages.boxes, (QList<RecordedBox>{full, full}));
    QVERIFY(f->runner.shown.isEmpty());
    QVERIFY(f->Ctx().state.CustomTagTable == before);
    QVERIFY(ReadCustomTagFile(FilePath()) == before);

    // Editing a tag of a full table still works.
    w.RefillList();
    w.List1->setCurrentRow(999);
    f->On<custom_tags_add>([](custom_tags_add &add) { TypeAndSave(add, {"Last", "<S>", "</S>"}); });
    w.Command3->click();
    QCOMPARE(f->Ctx().state.CustomTagTable.custom_tag_count(), kCustomTagCapacity);
    QCOMPARE(ReadCustomTagFile(FilePath()).records.last().tag_name.trimmed(), QStringLiteral("Last"));
}

// A folder under the file's name makes saving fail. The expected message takes its reason from
// WriteFromStart on the same path, so it matches whatever the platform reports. Delete's save then
// fails the same way and shows the box again.
void TstCustomTagWindows::failedWriteShowsTheReason()
{
    customised_tags &w = Open();
    // A folder in the file's place cannot be written.
    QVERIFY(QFile::remove(FilePath()));
    QVERIFY(QDir().mkdir(kCustomTagFileName));
    const WriteResult refused = WriteFromStart(FilePath(), QByteArrayLiteral("x"));
    QVERIFY(!refused.ok);
    QVERIFY(!refused.error.isEmpty());
    const RecordedBox failed{QStringLiteral("The custom tags could not be saved to custom.qv: ") + refused.error,
                             MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Error")};

    f->On<custom_tags_add>([](custom_tags_add &add) { TypeAndSave(add, {"Bold", "<B>", "</B>"}); });
    f->messages.Answer(MsgAnswer::Ok);
    w.Command1->click();
    QCOMPARE(f->messages.boxes, QList<RecordedBox>{failed});
    // The tag is kept for the run even though its file could not take it.
    QCOMPARE(ListNames(w), QStringList{"Bold"});

    w.List1->setCurrentRow(0);
    f->messages.Answer(MsgAnswer::Ok);
    w.Command2->click();
    QCOMPARE(f->messages.boxes, (QList<RecordedBox>{failed, failed}));
}

// The name field holds 50 bytes and each tag field 500. An é takes one byte and an ő two, so 30 ő
// stop at 25 and 300 stop at 250. A line break takes two bytes, so an x and a break take 3: 166 of
// them and one x make 166 × 3 + 1 = 499, and another break would need 501. In the paste row, 490
// e's and </X> use 494 bytes, leaving 6 for the q's.
void TstCustomTagWindows::boxesStopAtWhatTheFileHolds_data()
{
    QTest::addColumn<int>("box"); // 1 name, 2 starting tag, 3 ending tag
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("typed"); // typed key by key, else pasted at the caret
    QTest::addColumn<QString>("expected");

    const QString lines = Repeated("x\n", 166) + u'x'; // 333 characters, 499 bytes
    FieldRow("name: 50 letters fit", 1, "", Repeated("n", 50), false, Repeated("n", 50));
    FieldRow("name: 60 letters stop at 50", 1, "", Repeated("n", 60), false, Repeated("n", 50));
    FieldRow("name: typing stops at 50", 1, Repeated("n", 48), "abcd", true, Repeated("n", 48) + "ab");
    FieldRow("name: 50 accented letters fit", 1, "", Repeated("é", 50), false, Repeated("é", 50));
    FieldRow("name: letters of two bytes stop at 25", 1, "", Repeated("ő", 30), false, Repeated("ő", 25));
    FieldRow("start: 500 letters fit", 2, "", Repeated("s", 500), false, Repeated("s", 500));
    FieldRow("start: typing stops at 500", 2, Repeated("s", 498), "abcd", true, Repeated("s", 498) + "ab");
    FieldRow("start: line breaks take two bytes", 2, "", Repeated("x\n", 250), false, lines);
    // At 499 bytes not even one line break fits, so both Enters are dropped.
    FieldRow("start: Enter stops at the field", 2, lines, "\n\n", true, lines);
    FieldRow("start: 300 accented letters fit", 2, "", Repeated("é", 300), false, Repeated("é", 300));
    FieldRow("start: 600 accented letters stop at 500", 2, "", Repeated("é", 600), false, Repeated("é", 500));
    FieldRow("end: paste in the middle keeps the end", 3, Repeated("e", 490) + "</X>", Repeated("q", 20), false,
             Repeated("e", 490) + Repeated("q", 6) + "</X>");
    FieldRow("end: letters of two bytes stop at 250", 3, "", Repeated("ő", 300), false, Repeated("ő", 250));
}

// What a box holds is what the file keeps: the box stops where the stored field ends (line
// breaks and letters of several bytes counted as stored), and Save Changes cuts nothing.
void TstCustomTagWindows::boxesStopAtWhatTheFileHolds()
{
    QFETCH(int, box);
    QFETCH(QString, before);
    QFETCH(QString, added);
    QFETCH(bool, typed);
    QFETCH(QString, expected);
    customised_tags &w = Open();
    QString shown;
    f->On<custom_tags_add>([&](custom_tags_add &add) {
        // Every record gets the name Name unless box 1 replaces it.
        add.Text1->setText(QStringLiteral("Name"));
        if (box == 1) {
            add.Text1->setText(before);
            if (typed)
                QTest::keyClicks(add.Text1, added);
            else
                add.Text1->insert(added);
            shown = add.Text1->text();
        } else {
            QPlainTextEdit *edit = box == 2 ? add.Text2 : add.Text3;
            edit->setPlainText(before);
            QTextCursor caret = edit->textCursor();
            // The paste row puts the caret at 490, before </X>; every other row adds at the end of
            // the text.
            caret.setPosition(added.startsWith(u'q') ? 490 : int(before.size()));
            edit->setTextCursor(caret);
            if (typed) {
                // A line break is sent as the Return key, so it meets the box's limit as a typed
                // Enter does.
                for (QChar c : added) {
                    if (c == u'\n')
                        QTest::keyClick(edit, Qt::Key_Return);
                    else
                        QTest::keyClicks(edit, QString(c));
                }
            } else {
                edit->insertPlainText(added);
            }
            shown = edit->toPlainText();
        }
        add.Command1->click();
    });
    w.Command1->click();

    QCOMPARE(shown, expected);
    const CustomTagRecord saved = ReadCustomTagFile(FilePath()).records.value(0);
    const QString fields[] = {saved.tag_name, saved.start_tag, saved.end_tag};
    // Stored fields are padded, so the saved text is compared after TrimBlanks.
    QCOMPARE(TrimBlanks(fields[box - 1]), expected);
}

// A file of an earlier version, its texts in Windows-1252: adding a tag rewrites it, and the old
// tag keeps every character of its 50-character name.
void TstCustomTagWindows::oldFileKeepsEveryCharacterWhenRewritten()
{
    const QString oldName = QString::fromUtf8("Balise spéciale à éditer: très utile, déjà validée");
    // One old record: the 50-character name takes 50 bytes in Windows-1252, the start field is 500
    // blanks, and the end field is </P> padded with 496 blanks to 500.
    const QByteArray record = EncodeWindows1252(oldName) + QByteArray(500, ' ') + "</P>" + QByteArray(496, ' ');
    customised_tags &w = OpenWithFile(Bytes({2, 0, 1, 0}) + record);
    QCOMPARE(ListNames(w), QStringList{oldName});

    f->On<custom_tags_add>([](custom_tags_add &add) { TypeAndSave(add, {"Bold", "<B>", "</B>"}); });
    w.Command1->click();

    const QByteArray bytes = ReadBytes(FilePath());
    // After Add rewrites the file, the old record's 1050 bytes after the header are unchanged,
    // accents included.
    QCOMPARE(bytes.mid(4, 1050), record);
    QCOMPARE(TableNames(ReadCustomTagFile(FilePath())), QStringList({oldName, "Bold"}));
}

// Tab in the start and end boxes moves the focus on to the next widget instead of entering a tab,
// so both boxes stay empty.
void TstCustomTagWindows::tabLeavesTheTagBoxes()
{
    customised_tags &w = Open();
    f->On<custom_tags_add>([](custom_tags_add &add) {
        add.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&add));
        add.Text2->setFocus();
        QTest::keyClick(add.Text2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), add.Text3);
        QTest::keyClick(add.Text3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), add.Command1);
        QVERIFY(add.Text2->toPlainText().isEmpty());
        QVERIFY(add.Text3->toPlainText().isEmpty());
        add.Command2->click();
    });
    w.Command1->click();
}

QV_REGISTER_TEST(TstCustomTagWindows)
#include "tst_customtag_windows.moc"
