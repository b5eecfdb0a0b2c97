#include "core/customtagfile.h"
#include "core/sharedstate.h"
#include "platform/datafiles.h"
#include "platform/filewrite.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"
#include "tools/custom_tags_add.h"
#include "tools/customised_tags.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace
{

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

QStringList ListNames(const customised_tags &w)
{
    QStringList names;
    for (int i = 0; i < w.List1->count(); ++i)
        names << w.List1->item(i)->text().trimmed();
    return names;
}

QStringList TableNames(const CustomTagTable &table)
{
    QStringList names;
    for (const CustomTagRecord &record : table.records)
        names << record.tag_name.trimmed();
    return names;
}

// A scripted showing of the tag dialog that types the given texts and presses Save Changes.
ScriptedModalRunner::Handler TypeAndSave(const Tag &tag)
{
    return [tag](FormWindow &w) {
        auto &dialog = static_cast<custom_tags_add &>(w);
        dialog.Text1->setText(tag.name);
        dialog.Text2->setPlainText(tag.start);
        dialog.Text3->setPlainText(tag.end);
        dialog.Command1->click();
        return 0;
    };
}

} // namespace

class TestCustomTagWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { cwd = std::make_unique<TempCwd>(); }
    void cleanup();

    void opensFromTheToolsMenuWithTheSavedTags();
    void clickShowsTheTrimmedTexts();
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
    void failedWriteShowsAnError();
    void tagTextsAreLimitedWhileTyping();
    void layoutFollowsTheWindowSize_data();
    void layoutFollowsTheWindowSize();

private:
    // Starts the program with the given tags saved and opens "Custom Tags".
    customised_tags &Open(const QList<Tag> &tags = {});

    std::unique_ptr<TempCwd> cwd; // each function starts without a tag file
    std::unique_ptr<MainFixture> f;
};

customised_tags &TestCustomTagWindows::Open(const QList<Tag> &tags)
{
    if (!tags.isEmpty())
        QTest::qVerify(WriteCustomTagFile(FilePath(), TableOf(tags)).ok, "write", "fixture file", __FILE__, __LINE__);
    f = std::make_unique<MainFixture>();
    f->Start();
    f->window->MenuItem(QStringLiteral("customtags"))->trigger();
    return *f->window->Windows().Loaded<customised_tags>(QString::fromLatin1(customised_tags::kName));
}

void TestCustomTagWindows::cleanup()
{
    if (f) {
        QVERIFY(f->messages.AllAnswered());
        QVERIFY(f->runner.AllRun());
    }
    f.reset();
    cwd.reset();
}

void TestCustomTagWindows::opensFromTheToolsMenuWithTheSavedTags()
{
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}, {"Big", "<BIG>", "</BIG>"}});
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Custom Tags"));
    QCOMPARE(w.parentWidget(), f->window.get());
    // The list shows the names as stored, padding included.
    QCOMPARE(w.List1->count(), 2);
    QCOMPARE(w.List1->item(0)->text(), QStringLiteral("Bold").leftJustified(50));
    QCOMPARE(ListNames(w), QStringList({"Bold", "Big"}));
    QVERIFY(w.Text1->text().isEmpty());
    QCOMPARE(w.List1->geometry(), TwipsRect(0, 360, 2175, 2595));
    QCOMPARE(w.Command2->geometry(), TwipsRect(720, 3000, 735, 375));

    // A taller, wider window gives the room to the list; the buttons stay below it.
    w.resize(w.width() + TwipsToPixels(600), w.height() + TwipsToPixels(900));
    QCOMPARE(w.List1->geometry(), TwipsRect(0, 360, 2775, 3495));
    QCOMPARE(w.Text1->width(), TwipsToPixels(2775));
    QCOMPARE(w.Command3->geometry(), TwipsRect(1500, 3900, 675, 375));

    // Reopening after the close box rebuilds the list from the table.
    w.close();
    QTRY_VERIFY(!f->window->Windows().Loaded(QString::fromLatin1(customised_tags::kName)));
    f->Ctx().state.CustomTagTable.records.removeLast();
    f->window->MenuItem(QStringLiteral("customtags"))->trigger();
    QCOMPARE(ListNames(*f->window->Windows().Loaded<customised_tags>(QString::fromLatin1(customised_tags::kName))),
             QStringList{"Bold"});
}

void TestCustomTagWindows::clickShowsTheTrimmedTexts()
{
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}, {"Div", "  <DIV>\n  ", " </DIV>"}});
    w.List1->setCurrentRow(1);
    QCOMPARE(w.Text1->text(), QStringLiteral("<DIV>\n</DIV>"));
    w.List1->setCurrentRow(0);
    QCOMPARE(w.Text1->text(), QStringLiteral("<B></B>"));
}

void TestCustomTagWindows::firstAddWritesOneRecord()
{
    customised_tags &w = Open();
    QVERIFY(QFile::exists(FilePath()));
    QCOMPARE(w.List1->count(), 0);

    f->runner.On(QString::fromLatin1(custom_tags_add::kName), [](FormWindow &dialog) {
        // Adding starts with empty boxes.
        auto &add = static_cast<custom_tags_add &>(dialog);
        if (!add.Text1->text().isEmpty() || !add.Text2->toPlainText().isEmpty())
            return 1;
        return TypeAndSave({QString(60, u'n') + "tail", "<B>", "</B>"})(dialog);
    });
    w.Command1->click();

    const ReadResult read = ReadRegularFile(FilePath(), kDataFileSizeCap);
    QVERIFY(read.ok());
    const QByteArray &bytes = read.bytes;
    QCOMPARE(bytes.size(), 1054);
    QCOMPARE(bytes.left(4), QByteArray("\x02\x00\x01\x00", 4));
    const CustomTagTable saved = ReadCustomTagFile(FilePath());
    QVERIFY(saved == f->Ctx().state.CustomTagTable);
    QCOMPARE(saved.records.at(0).tag_name, QString(50, u'n'));
    QCOMPARE(ListNames(w), QStringList{QString(50, u'n')});
    QVERIFY(!f->window->Windows().Loaded(QString::fromLatin1(custom_tags_add::kName)));
    QCOMPARE(f->Ctx().state.custom_tag_edit_index, 0);
}

void TestCustomTagWindows::editFillsTheDialogAndRewritesTheSlot()
{
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}, {"  Spaced", "<P>\nx", "</P>"}, {"Big", "<BIG>", "</BIG>"}});
    QCOMPARE(w.List1->item(1)->text().left(8), QStringLiteral("  Spaced"));
    w.List1->setCurrentRow(1);

    QString shownName, shownStart;
    int editIndex = -1;
    f->runner.On(QString::fromLatin1(custom_tags_add::kName), [&](FormWindow &dialog) {
        auto &add = static_cast<custom_tags_add &>(dialog);
        shownName = add.Text1->text();
        shownStart = add.Text2->toPlainText();
        editIndex = f->Ctx().state.custom_tag_edit_index;
        return TypeAndSave({"Para", "<P ALIGN=center>", "</P>"})(dialog);
    });
    w.Command3->click();

    QCOMPARE(editIndex, 2);
    QCOMPARE(shownName, QStringLiteral("Spaced"));
    QCOMPARE(shownStart, QStringLiteral("<P>\nx"));
    QCOMPARE(ListNames(w), QStringList({"Bold", "Para", "Big"}));
    QCOMPARE(w.SelectedRow(), -1);
    QVERIFY(w.Text1->text().isEmpty());
    QCOMPARE(f->Ctx().state.custom_tag_edit_index, 0);
    const CustomTagTable saved = ReadCustomTagFile(FilePath());
    QVERIFY(saved == f->Ctx().state.CustomTagTable);
    QCOMPARE(saved.records.at(1).start_tag.trimmed(), QStringLiteral("<P ALIGN=center>"));
}

void TestCustomTagWindows::editWithNothingSelectedAppends()
{
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}});
    bool empty = false;
    f->runner.On(QString::fromLatin1(custom_tags_add::kName), [&](FormWindow &dialog) {
        empty = static_cast<custom_tags_add &>(dialog).Text1->text().isEmpty();
        return TypeAndSave({"Em", "<EM>", "</EM>"})(dialog);
    });
    w.Command3->click();
    QVERIFY(empty);
    QCOMPARE(ListNames(w), QStringList({"Bold", "Em"}));
    QCOMPARE(TableNames(ReadCustomTagFile(FilePath())), QStringList({"Bold", "Em"}));
}

void TestCustomTagWindows::cancelAndCloseBoxStoreNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void TestCustomTagWindows::cancelAndCloseBoxStoreNothing()
{
    QFETCH(bool, closeBox);
    customised_tags &w = Open({{"Bold", "<B>", "</B>"}});
    const QByteArray before = ReadRegularFile(FilePath(), kDataFileSizeCap).bytes;
    w.List1->setCurrentRow(0);
    f->runner.On(QString::fromLatin1(custom_tags_add::kName), [closeBox](FormWindow &dialog) {
        auto &add = static_cast<custom_tags_add &>(dialog);
        add.Text1->setText(QStringLiteral("Changed"));
        if (closeBox)
            add.close();
        else
            add.Command2->click();
        return 0;
    });
    w.Command3->click();

    QCOMPARE(TableNames(f->Ctx().state.CustomTagTable), QStringList{"Bold"});
    QCOMPARE(f->Ctx().state.custom_tag_edit_index, 0);
    QCOMPARE(w.SelectedRow(), -1);
    QCOMPARE(ReadRegularFile(FilePath(), kDataFileSizeCap).bytes, before);
    QTRY_VERIFY(!f->window->Windows().Loaded(QString::fromLatin1(custom_tags_add::kName)));
}

void TestCustomTagWindows::deleteMovesLaterTagsUp_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("first") << 0 << QStringList({"B", "C"});
    QTest::newRow("middle") << 1 << QStringList({"A", "C"});
    QTest::newRow("last") << 2 << QStringList({"A", "B"});
    QTest::newRow("nothing selected") << -1 << QStringList({"A", "B", "C"});
}

void TestCustomTagWindows::deleteMovesLaterTagsUp()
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
    if (row >= 0) {
        QVERIFY(w.Text1->text().isEmpty());
        QCOMPARE(w.SelectedRow(), -1);
    }
}

void TestCustomTagWindows::doubleClickWrapsTheSelection_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pair") << "  <B>"
                          << "</B>  "
                          << "x<B>word</B>y";
    QTest::newRow("empty ending text") << "<HR>"
                                       << ""
                                       << "x<HR>wordy";
    QTest::newRow("lines inside kept") << "<UL>\n<LI>"
                                       << "\n</UL>"
                                       << "x<UL>\n<LI>word\n</UL>y";
}

void TestCustomTagWindows::doubleClickWrapsTheSelection()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, expected);
    customised_tags &w = Open({{"Other", "<I>", "</I>"}, {"Tag", start, end}});
    RichTextBox &editor = f->Editor();
    editor.SetText(QStringLiteral("xwordy"));
    editor.SetSelStart(1);
    editor.SetSelLength(4);

    const QRect rect = w.List1->visualItemRect(w.List1->item(1));
    QVERIFY(rect.isValid());
    // A real double click: press and release, then the second press arrives as the double click.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(w.List1->currentRow(), 1);
    QCOMPARE(editor.Text(), expected);
}

void TestCustomTagWindows::fullTableRefusesAnotherTag()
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
    QCOMPARE(f->messages.boxes.size(), 2);
    QVERIFY(f->messages.boxes.first().text.contains(QStringLiteral("1000")));
    QVERIFY(f->runner.shown.isEmpty());
    QVERIFY(f->Ctx().state.CustomTagTable == before);
    QCOMPARE(ReadCustomTagFile(FilePath()).records.size(), before.records.size());
    QVERIFY(ReadCustomTagFile(FilePath()) == before);

    // Editing a tag of a full table still works.
    w.RefillList();
    w.List1->setCurrentRow(999);
    f->runner.On(QString::fromLatin1(custom_tags_add::kName), TypeAndSave({"Last", "<S>", "</S>"}));
    w.Command3->click();
    QCOMPARE(f->Ctx().state.CustomTagTable.custom_tag_count(), kCustomTagCapacity);
    QCOMPARE(ReadCustomTagFile(FilePath()).records.last().tag_name.trimmed(), QStringLiteral("Last"));
}

void TestCustomTagWindows::failedWriteShowsAnError()
{
    customised_tags &w = Open();
    // A folder in the file's place cannot be written.
    QVERIFY(QFile::remove(FilePath()));
    QVERIFY(QDir().mkdir(kCustomTagFileName));

    f->runner.On(QString::fromLatin1(custom_tags_add::kName), TypeAndSave({"Bold", "<B>", "</B>"}));
    f->messages.Answer(MsgAnswer::Ok);
    w.Command1->click();
    QCOMPARE(f->messages.boxes.size(), 1);
    QCOMPARE(f->messages.boxes.first().title, QStringLiteral("Error"));
    QVERIFY(f->messages.boxes.first().text.contains(kCustomTagFileName));

    w.List1->setCurrentRow(0);
    f->messages.Answer(MsgAnswer::Ok);
    w.Command2->click();
    QCOMPARE(f->messages.boxes.size(), 2);
    QCOMPARE(f->messages.boxes.last().title, QStringLiteral("Error"));
}

void TestCustomTagWindows::tagTextsAreLimitedWhileTyping()
{
    customised_tags &w = Open();
    int startLength = 0;
    int nameLength = 0;
    f->runner.On(QString::fromLatin1(custom_tags_add::kName), [&](FormWindow &dialog) {
        auto &add = static_cast<custom_tags_add &>(dialog);
        add.Text1->setText(QString(80, u'n'));
        add.Text2->setPlainText(QString(498, u's'));
        QTest::keyClicks(add.Text2, QStringLiteral("abcd"));
        startLength = int(add.Text2->toPlainText().size());
        nameLength = int(add.Text1->text().size());
        add.Command2->click();
        return 0;
    });
    w.Command1->click();
    QCOMPARE(startLength, kCustomTagBoxMaxLength);
    QCOMPARE(nameLength, 80);
}

void TestCustomTagWindows::layoutFollowsTheWindowSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<int>("buttonTop");
    QTest::newRow("designed size") << 2325 << 3745 << 2175 << 2595 << 3000;
    QTest::newRow("taller and wider") << 4000 << 6000 << 3850 << 4850 << 5255;
    QTest::newRow("at the minimum") << 2325 << 1410 << 2175 << 260 << 665;
    QTest::newRow("below the minimum") << 2325 << 900 << 2175 << 260 << 665;
    QTest::newRow("narrower than the margin") << 100 << 3745 << 0 << 2595 << 3000;
}

void TestCustomTagWindows::layoutFollowsTheWindowSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, listWidth);
    QFETCH(int, listHeight);
    QFETCH(int, buttonTop);
    const CustomTagsLayout layout = LayoutCustomTags(width, height);
    QCOMPARE(layout.listWidth, listWidth);
    QCOMPARE(layout.listHeight, listHeight);
    QCOMPARE(layout.buttonTop, buttonTop);
}

QV_REGISTER_TEST(TestCustomTagWindows)
#include "tst_customtag_windows.moc"
