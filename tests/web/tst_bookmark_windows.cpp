// Importing links: the import window, the file chooser, the bookmark list and "bookmark.qv".
#include "support/bytes.h"
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "web/bookmark_dialog.h"
#include "web/bookmark_predialog.h"
#include "web/bookmarkfixture.h"
#include "web/bookmarkscan.h"
#include "web/open_bookmark.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace
{
// A favourite in the Internet-shortcut layout with CRLF line ends, where a BASEURL key in
// [DEFAULT] comes before the URL key in [InternetShortcut]. The favourite test expects only the
// URL line's address in the inserted link.
const QByteArray kFavorite = "[DEFAULT]\r\nBASEURL=http://base.example/\r\n[InternetShortcut]\r\n"
                             "URL=http://www.example.com/\r\nIconIndex=0\r\n";
// The status text an import leaves once reading ends. The double-click test expects it not to
// appear at all.
const QString kFinished = QStringLiteral("Finished opening Bookmark/Favorites file");
// What the list shows for kExportedBookmarks, in file order. Each title is kept as written, markup
// and entities included. Folder headings, the DD note, ADDRESS and AREA give no entries.
const QStringList kExportedTitles = {QStringLiteral("Example Domain"), QStringLiteral("Straße und Weg"),
                                     QStringLiteral("Today's <b>news</b>"), QStringLiteral("日本語のページ"),
                                     QStringLiteral("Last &amp; least")};
} // namespace

// Handlers for the chooser are queued with f->On before Import triggers the menu, because the
// chooser and the list appear while the trigger runs. A handler queued after the trigger would
// never see its window.
class TstBookmarkWindows : public WindowTestBase
{
    Q_OBJECT

private slots:
    void firstImportChoosesFileAndListsLinks();
    void rememberedFileIsReadAgain_data();
    void rememberedFileIsReadAgain();
    void favoriteInsertsItsLink_data();
    void favoriteInsertsItsLink();
    void fileOverCapacitySaysSo();
    void chooserAsksForFileAndCancelKeepsPath();
    void doubleClickOpensWithoutStatusMessages();
    void pasteInsertsChosenLink();
    void listResizesInWidthOnly();
    void aLinkInTheFilesPlaceIsReplaced_data();
    void aLinkInTheFilesPlaceIsReplaced();

private:
    // Files the user keeps in "saved" below the test's directory.
    QString Saved(const QString &name) const { return f->File(QStringLiteral("saved/") + name); }
    void WriteSavedFiles();
    // The import window from the Tools menu, with the kind chosen, and its OK pressed.
    void Import(bool favorites = false);
    // Queues the chooser: goes to "saved", selects the file and presses OK.
    void ChooseSaved(const QString &name);
    QLabel &Status() { return *f->window->StatusPanel(1); }
};

// notes.txt holds a well-formed link but is listed under neither filter. This shows the chooser
// filters by extension, not by content.
void TstBookmarkWindows::WriteSavedFiles()
{
    WriteBytes(Saved(QStringLiteral("bookmarks.html")), kExportedBookmarks);
    WriteBytes(Saved(QStringLiteral("old.htm")), "<A HREF=\"old.htm\">Old</A>");
    WriteBytes(Saved(QStringLiteral("Home Page.url")), kFavorite);
    WriteBytes(Saved(QStringLiteral("notes.txt")), "<A HREF=\"n\">N</A>");
}

void TstBookmarkWindows::Import(bool favorites)
{
    f->window->MenuItem(QStringLiteral("bookmark"))->trigger();
    bookmark_predialog *pre = f->Loaded<bookmark_predialog>();
    QVERIFY(pre && pre->isVisible());
    // The bookmark kind is already checked when the window opens, so Import() with favorites false
    // only clicks the option that is already on.
    QVERIFY(pre->Option1->isChecked());
    (favorites ? pre->Option2 : pre->Option1)->click();
    pre->Command1->click();
    // OK closes the first window, so Loaded no longer finds it once the click returns.
    QVERIFY(!f->Loaded<bookmark_predialog>());
}

void TstBookmarkWindows::ChooseSaved(const QString &name)
{
    f->On<open_bookmark>([this, name](open_bookmark &w) {
        // An empty name makes Saved return the saved folder itself.
        QVERIFY(w.Chooser().SetFolder(Saved(QString())));
        QVERIFY(w.Chooser().SelectFile(name));
        w.Command1->click();
        // OK with a file chosen hides the chooser rather than leaving it open.
        QVERIFY(!w.isVisible());
    });
}

void TstBookmarkWindows::firstImportChoosesFileAndListsLinks()
{
    WriteSavedFiles();
    f->On<open_bookmark>([this](open_bookmark &w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("Open Bookmark/Favorites File"));
        // The chooser opens on the bookmark filter when the kind chosen was bookmarks.
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Netscape Bookmarks (*.htm)"));
        QVERIFY(w.Chooser().SetFolder(Saved(QString())));
        // The *.htm pattern also lists bookmarks.html, while the .url and .txt files stay out.
        QCOMPARE(Entries(*w.File1), QStringList({"bookmarks.html", "old.htm"}));
        // The type list changes the files listed, not the kind read.
        w.Combo1->setCurrentText(QStringLiteral("MSIE Favorites (*.url)"));
        QCOMPARE(Entries(*w.File1), QStringList({"Home Page.url"}));
        w.Combo1->setCurrentText(QStringLiteral("Netscape Bookmarks (*.htm)"));
        QVERIFY(w.Chooser().SelectFile(QStringLiteral("bookmarks.html")));
        w.Command1->click();
        // The status text is already set inside the chooser's OK click, before the list window is
        // checked.
        QCOMPARE(Status().text(), kFinished);
    });
    Import();

    // bookmark.qv then holds the chosen file's full path as UTF-8, with no line break after it.
    QCOMPARE(ReadBytes(f->File(QStringLiteral("bookmark.qv"))), Saved(QStringLiteral("bookmarks.html")).toUtf8());
    bookmark_dialog *list = f->Loaded<bookmark_dialog>();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->windowTitle(), QStringLiteral("Netscape Bookmarks"));
    // The list window is parented to the main window.
    QCOMPARE(list->parentWidget(), f->window.get());
    QCOMPARE(Entries(*list->List1), kExportedTitles);
    // No message box appeared anywhere in the import.
    QVERIFY(f->messages.boxes.isEmpty());
}

void TstBookmarkWindows::rememberedFileIsReadAgain_data()
{
    QTest::addColumn<bool>("favorites");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("titles");
    // clang-format off
    QTest::newRow("bookmarks") << false << "bookmarks.html" << kExportedTitles;
    // Once a file is remembered, the kind chosen in the first window no longer matters: the file
    // is read as bookmarks.
    QTest::newRow("favorites chosen, read as bookmarks") << true << "bookmarks.html" << kExportedTitles;
    // A remembered .url holds no <A tags, so the list is empty and no error box is raised.
    QTest::newRow("remembered favourite lists nothing") << false << "Home Page.url" << QStringList();
    // A remembered path to a missing file also lists nothing and raises no box.
    QTest::newRow("remembered file gone lists nothing") << false << "gone.htm" << QStringList();
    // clang-format on
}

void TstBookmarkWindows::rememberedFileIsReadAgain()
{
    QFETCH(bool, favorites);
    QFETCH(QString, remembered);
    QFETCH(QStringList, titles);
    WriteSavedFiles();
    // path is kept in UTF-8, the form in which bookmark.qv stores it.
    const QByteArray path = Saved(remembered).toUtf8();
    // Blanks around the path and a line break after it, as a text editor leaves them.
    WriteBytes(f->File(QStringLiteral("bookmark.qv")), "  " + path + " \n");

    Import(favorites);

    // No chooser handler is queued, so a remembered file must be read without the chooser
    // appearing.
    QCOMPARE(Status().text(), kFinished);
    QCOMPARE(Entries(*f->Loaded<bookmark_dialog>()->List1), titles);
    QVERIFY(f->messages.boxes.isEmpty());
    // Reading a missing remembered file does not create it.
    QCOMPARE(QFile::exists(Saved(QStringLiteral("gone.htm"))), false);
    // bookmark.qv is unchanged byte for byte, blanks and line break included. The path is trimmed
    // only in memory when read.
    QCOMPARE(ReadBytes(f->File(QStringLiteral("bookmark.qv"))), "  " + path + " \n");
}

void TstBookmarkWindows::favoriteInsertsItsLink_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boxes");
    // clang-format off
    QTest::newRow("address of the URL line only")
        << kFavorite << "<A HREF=\"http://www.example.com/\">Home Page</A>ab" << 0;
    // Without a URL key the editor keeps its text, and one error box names the file.
    QTest::newRow("no URL key inserts nothing and says so")
        << QByteArray("[InternetShortcut]\r\nIconIndex=0\r\n") << "ab" << 1;
    // clang-format on
}

void TstBookmarkWindows::favoriteInsertsItsLink()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, boxes);
    WriteBytes(Saved(QStringLiteral("Home Page.url")), bytes);
    // The link is expected in front of ab, so the insertion point is at the start of the document.
    f->SetDocument(QStringLiteral("ab"));
    // The error box is answered in advance only in the row that expects one.
    if (boxes)
        f->messages.Answer(MsgAnswer::Ok);
    f->On<open_bookmark>([this](open_bookmark &w) {
        // With Favorites chosen in the first window, the chooser opens on the *.url filter.
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("MSIE Favorites (*.url)"));
        QVERIFY(w.Chooser().SetFolder(Saved(QString())));
        QCOMPARE(Entries(*w.File1), QStringList({"Home Page.url"}));
        QVERIFY(w.Chooser().SelectFile(QStringLiteral("Home Page.url")));
        w.Command1->click();
        QVERIFY(!w.isVisible());
    });
    Import(true);

    QCOMPARE(f->Editor().Text(), text);
    QCOMPARE(f->messages.boxes.size(), boxes);
    if (boxes) {
        QCOMPARE(f->messages.boxes.value(0).title, QStringLiteral("Error"));
        QVERIFY(f->messages.boxes.value(0).text.contains(QLatin1String("Home Page.url")));
    }
    QCOMPARE(Status().text(), kFinished);
    // A favourite goes straight into the editor, so no bookmark list is opened.
    QVERIFY(!f->Loaded<bookmark_dialog>());
    // The favourite's path is remembered in bookmark.qv just as a bookmark file's is.
    QCOMPARE(ReadBytes(f->File(QStringLiteral("bookmark.qv"))), Saved(QStringLiteral("Home Page.url")).toUtf8());
}

void TstBookmarkWindows::fileOverCapacitySaysSo()
{
    // The file holds one link past kBookmarkCapacity. The box text says 500, so the test passes
    // only while kBookmarkCapacity is 500.
    WriteBytes(Saved(QStringLiteral("many.htm")), GeneratedLinks(kBookmarkCapacity + 1).toUtf8());
    // Writing bookmark.qv in advance makes the import read this file without the chooser, so no
    // handler is queued.
    WriteBytes(f->File(QStringLiteral("bookmark.qv")), Saved(QStringLiteral("many.htm")).toUtf8());
    // The information box is answered before the import raises it.
    f->messages.Answer(MsgAnswer::Ok);
    Import();
    QCOMPARE(f->messages.boxes.value(0),
             (RecordedBox{QStringLiteral("This file holds more than 500 links, the most the list can hold. Only the "
                                         "first 500 are listed."),
                          MsgButtons::Ok, MsgIcon::Information, QString()}));
    // Exactly kBookmarkCapacity entries are listed and the rest are dropped.
    QCOMPARE(f->Loaded<bookmark_dialog>()->List1->count(), kBookmarkCapacity);
}

void TstBookmarkWindows::chooserAsksForFileAndCancelKeepsPath()
{
    WriteSavedFiles();
    f->messages.Answer(MsgAnswer::Ok);
    f->On<open_bookmark>([this](open_bookmark &w) {
        // OK with no file chosen raises the exclamation box and leaves the chooser open.
        w.Command1->click();
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("Please select a file to open."), MsgButtons::Ok, MsgIcon::Exclamation,
                              QStringLiteral("Select File")}));
        QVERIFY(w.isVisible());
        // Command2 cancels and hides the chooser.
        w.Command2->click();
        QVERIFY(!w.isVisible());
    });
    Import();
    // After Cancel, bookmark.qv is still empty and no list was opened.
    QCOMPARE(ReadBytes(f->File(QStringLiteral("bookmark.qv"))), QByteArray());
    QVERIFY(!f->Loaded<bookmark_dialog>());
    // The chooser hid: it keeps its folder for the next showing.
    QCOMPARE(f->Loaded<open_bookmark>()->Chooser().Folder(), QDir::currentPath());
}

void TstBookmarkWindows::doubleClickOpensWithoutStatusMessages()
{
    WriteSavedFiles();
    // A marker text, so the test can see that the status panel is left alone.
    Status().setText(QStringLiteral("before"));
    f->On<open_bookmark>([this](open_bookmark &w) {
        QVERIFY(w.Chooser().SetFolder(Saved(QString())));
        QVERIFY(w.Chooser().SelectFile(QStringLiteral("old.htm")));
        // Double-clicking the selected file opens it as OK does, but the status text is not
        // written.
        DoubleClickEntry(w.File1, w.File1->currentItem());
        QVERIFY(!w.isVisible());
    });
    Import();
    QCOMPARE(Status().text(), QStringLiteral("before"));
    // old.htm's only link is listed by its title.
    QCOMPARE(Entries(*f->Loaded<bookmark_dialog>()->List1), QStringList({"Old"}));
}

void TstBookmarkWindows::pasteInsertsChosenLink()
{
    WriteSavedFiles();
    ChooseSaved(QStringLiteral("bookmarks.html"));
    Import();
    bookmark_dialog &list = *f->Loaded<bookmark_dialog>();
    // The selection starts right after a. The link is expected at that start, with the selected
    // text kept after it.
    f->SetDocument(QStringLiteral("a[b]c"), 1, 3);
    // The undo depth is recorded so the empty paste can be shown to add no undo step.
    const int depth = f->UndoDepth();

    // Nothing chosen: nothing happens.
    list.Command2->click();
    QCOMPARE(f->Editor().Text(), QStringLiteral("a[b]c"));
    QCOMPARE(f->UndoDepth(), depth);

    // The link goes before the selection, its address with its quotes as the file wrote it.
    list.List1->setCurrentRow(1);
    list.Command2->click();
    QCOMPARE(f->Editor().Text(), QStringLiteral("a<A HREF=\"https://de.example.org/\">Straße und Weg</A>[b]c"));
    // Pasting leaves the list open for more pastes.
    QVERIFY(list.isVisible());

    // Enter in the list pastes as a double click does.
    f->SetDocument(QString());
    // Row 4 is the last link. Its title keeps &amp; as the file wrote it.
    list.List1->setCurrentRow(4);
    list.List1->setFocus();
    QTest::keyClick(list.List1, Qt::Key_Return);
    QCOMPARE(f->Editor().Text(), QStringLiteral("<A HREF=\"https://last.example.org/\">Last &amp; least</A>"));

    // "Open New Bookmark File" reads another file into the same list.
    ChooseSaved(QStringLiteral("old.htm"));
    list.Command1->click();
    // The same list window is reused instead of a new one being loaded.
    QCOMPARE(f->Loaded<bookmark_dialog>(), &list);
    QCOMPARE(Entries(*list.List1), QStringList({"Old"}));
}

void TstBookmarkWindows::listResizesInWidthOnly()
{
    bookmark_dialog &list = f->Get<bookmark_dialog>();
    list.show();
    const int height = list.height();
    // The height stays fixed when a larger size is asked for, while the list widget follows the
    // window's width.
    list.resize(list.width() * 2, height * 2);
    QCOMPARE(list.height(), height);
    QCOMPARE(list.List1->width(), list.width());
    // Shrinking to 1 by 1 stops at the minimum width, and the height is still fixed.
    list.resize(1, 1);
    QCOMPARE(list.height(), height);
    QCOMPARE(list.width(), list.minimumWidth());
    QCOMPARE(list.List1->width(), list.width());
}

void TstBookmarkWindows::aLinkInTheFilesPlaceIsReplaced_data()
{
    QTest::addColumn<bool>("dangling");
    // clang-format off
    QTest::newRow("a link to nothing") << true;
    QTest::newRow("a link to an empty file") << false;
    // clang-format on
}

// The path of the file opened goes into a file in the link's place; nothing is written where the
// link points.
void TstBookmarkWindows::aLinkInTheFilesPlaceIsReplaced()
{
    QFETCH(bool, dangling);
    WriteSavedFiles();
    // target lies in a separate folder, outside the place where bookmark.qv lives.
    const QString target = f->File(QStringLiteral("elsewhere/bookmark.qv"));
    QDir().mkpath(f->File(QStringLiteral("elsewhere")));
    if (!dangling)
        WriteBytes(target, "");
    // bookmark.qv becomes a symbolic link to target, which either does not exist or is an empty
    // file.
    QVERIFY(QFile::link(target, f->File(QStringLiteral("bookmark.qv"))));
    ChooseSaved(QStringLiteral("bookmarks.html"));
    Import();
    // After the import, bookmark.qv is a plain file again.
    QVERIFY(!QFileInfo(f->File(QStringLiteral("bookmark.qv"))).isSymLink());
    QCOMPARE(ReadBytes(f->File(QStringLiteral("bookmark.qv"))), Saved(QStringLiteral("bookmarks.html")).toUtf8());
    // Nothing reached the target: a dangling target stays missing, and an empty one stays empty.
    QCOMPARE(ReadBytes(target), dangling ? QByteArray("(missing)") : QByteArray());
}

QV_REGISTER_TEST(TstBookmarkWindows)
#include "tst_bookmark_windows.moc"
