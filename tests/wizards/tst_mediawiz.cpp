// The multimedia wizard: its preview pages (what they hold and where they lie), Insert with the
// copy offer, and the tab applied again on every showing.
#include "core/appcontext.h"
#include "platform/browserview.h"
#include "platform/filechooser.h"
#include "support/bytes.h"
#include "support/keyboard.h"
#include "support/testregistry.h"
#include "support/windowtest.h"
#include "wizards/frmMediaWiz.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace
{

// The preview page's file name. The tests check that it is deleted wherever it was written.
const QString kPage = QStringLiteral("qv_media_temp.htm");
// A name with a quote, angle brackets, a space, '#', '%' and '&', each of which would break an
// HTML attribute or a URL if written raw.
const QString kOddName = QStringLiteral("a\"<b> #1%&.gif");
// The percent-encoded form of kOddName that the tests expect in SRC: %22 for the quote, %3C and
// %3E for the brackets, %20, %23, %25 and %26.
const QString kOddEncoded = QStringLiteral("a%22%3Cb%3E%20%231%25%26.gif");
// The content of every media file written here. insert compares against it to tell a copy from the
// "OLD" file.
const QByteArray kMedia = "MEDIA";

// The tests write and look for files relative to the current working directory.
QString Cwd()
{
    return QDir::currentPath();
}

QString MediaFolder()
{
    return Cwd() + QStringLiteral("/media");
}

} // namespace

class TstMediaWizard : public WindowTestBase
{
    Q_OBJECT

private slots:
    void filePreview_data();
    void filePreview();
    void sizePreview_data();
    void sizePreview();
    void insert_data();
    void insert();
    void tabIsAppliedOnEveryShowing();
    void tabKeyFollowsTheLayout();
};

// Has no WindowTestBase. It starts its own MainFixture with the real browser turned on.
class TstMediaPreviewBrowser : public QObject
{
    Q_OBJECT

private slots:
    void previewsInTheRealBrowser();
};

void TstMediaWizard::filePreview_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected"); // the page, with %1 for the media folder's URL
    // clang-format off
    QTest::newRow("Graphics: IMG") << 0 << "pic.gif" << "<IMG SRC=\"%1/pic.gif\">";
    QTest::newRow("Animation: EMBED") << 1 << "clip.avi" << "<EMBED SRC=\"%1/clip.avi\">";
    QTest::newRow("Sound: EMBED") << 2 << "ping.wav" << "<EMBED SRC=\"%1/ping.wav\">";
    QTest::newRow("a name that would break the page is encoded")
        << 0 << kOddName << "<IMG SRC=\"%1/" + kOddEncoded + "\">";
    // clang-format on
}

void TstMediaWizard::filePreview()
{
    QFETCH(int, tab);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    WriteBytes(MediaFolder() + u'/' + file, kMedia);
    const QString page = Cwd() + u'/' + kPage;
    // The lambda runs while the window is shown through the fixture.
    f->Show<frmMediaWiz>([&](frmMediaWiz &w) {
        w.TabStrip1->setCurrentIndex(tab);
        QVERIFY(w.Chooser()->SetFolder(MediaFolder()));
        QVERIFY(w.Chooser()->SelectFile(file));
        // Selecting a file writes the preview page into the working folder and points the browser
        // at it.
        QCOMPARE(ReadBytes(page), expected.arg(QStringLiteral("file://") + MediaFolder()).toUtf8());
        QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(page));
        // The page's path is kept in the window state.
        QCOMPARE(f->window->State().media_preview_path, page);
        // Command2 is Done. The window is hidden rather than unloaded, its page is deleted, and no
        // box or text appears.
        w.Command2->click();
    });
    QVERIFY(!f->Loaded<frmMediaWiz>()->isVisible());
    QVERIFY(!QFile::exists(page));
    QVERIFY(f->messages.boxes.isEmpty());
    QCOMPARE(f->Editor().Text(), QString());
}

void TstMediaWizard::sizePreview_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("writable");    // whether the page can be written beside the file
    QTest::addColumn<QString>("expected"); // the page, with {media} for the media folder
    // clang-format off
    QTest::newRow("beside the file, by its name") << "pic.gif" << true << "<IMG SRC=\"pic.gif\" WIDTH=100 HEIGHT=5%>";
    QTest::newRow("an odd name encoded") << kOddName << true << "<IMG SRC=\"" + kOddEncoded + "\" WIDTH=100 HEIGHT=5%>";
    QTest::newRow("no page beside the file: in the working folder, by URL")
        << "pic.gif" << false << "<IMG SRC=\"file://{media}/pic.gif\" WIDTH=100 HEIGHT=5%>";
    // clang-format on
}

void TstMediaWizard::sizePreview()
{
    QFETCH(QString, file);
    QFETCH(bool, writable);
    QFETCH(QString, expected);
    WriteBytes(MediaFolder() + u'/' + file, kMedia);
    const QString besideFile = MediaFolder() + u'/' + kPage;
    const QString inCwd = Cwd() + u'/' + kPage;
    // A folder of the page's name refuses the write for every user, root too.
    if (!writable)
        QVERIFY(QDir().mkpath(besideFile));
    auto &w = f->Get<frmMediaWiz>();
    w.show();
    QVERIFY(w.Chooser()->SetFolder(MediaFolder()));
    QVERIFY(w.Chooser()->SelectFile(file));
    // The baseline for counting browser showings as the size boxes change.
    const int shown = w.WebBrowser1->ShowCount();
    // One box filled: no new preview, and the page of the click stays.
    w.Text1->setText(QStringLiteral("100"));
    QCOMPARE(w.WebBrowser1->ShowCount(), shown);
    // The page written for the click is still in the working folder after one size box is filled.
    QVERIFY(QFile::exists(inCwd));
    QCOMPARE(QFileInfo(besideFile).isDir(), !writable);

    // With both sizes filled, the sized preview is written: beside the file if the folder allows
    // it, otherwise in the working folder with a file URL.
    w.Text2->setText(QStringLiteral("5%"));
    const QString page = writable ? besideFile : inCwd;
    QCOMPARE(ReadBytes(page), expected.replace(QLatin1String("{media}"), MediaFolder()).toUtf8());
    QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(page));
    QCOMPARE(f->window->State().media_preview_path, page);
    // The page the click wrote is scratch and goes when the preview moves.
    if (writable)
        QVERIFY(!QFile::exists(inCwd));
    // Closing deletes the page that is current.
    w.close();
    QVERIFY(!QFile::exists(page));
}

void TstMediaWizard::insert_data()
{
    QTest::addColumn<QString>("document");  // "untitled", "saved" (in "site") or "lost" (its folder is gone)
    QTest::addColumn<QString>("existing");  // in the document's folder: none, same, different
    QTest::addColumn<bool>("copy");         // the answer to the copy offer
    QTest::addColumn<int>("overwrite");     // -1: not asked, 0: No, 1: Yes
    QTest::addColumn<QByteArray>("result"); // the document folder's clip.wav
    // clang-format off
    QTest::newRow("No: the tag without a copy") << "saved" << "none" << false << -1 << QByteArray("(missing)");
    QTest::newRow("Yes: into the document's folder") << "saved" << "none" << true << -1 << kMedia;
    QTest::newRow("Yes, untitled: into the working folder") << "untitled" << "none" << true << -1 << kMedia;
    QTest::newRow("Yes, the same file: left untouched") << "saved" << "same" << true << -1 << kMedia;
    QTest::newRow("Yes, a different file, Overwrite Yes") << "saved" << "different" << true << 1 << kMedia;
    QTest::newRow("Yes, a different file, Overwrite No") << "saved" << "different" << true << 0 << QByteArray("OLD");
    // The document's folder is never made, so the copy fails. An Error box is shown and the tag is
    // inserted anyway.
    QTest::newRow("Yes, the copy fails: reported, tag inserted") << "lost"
                                                                 << "none" << true << -1 << QByteArray("(missing)");
    // clang-format on
}

void TstMediaWizard::insert()
{
    QFETCH(QString, document);
    QFETCH(QString, existing);
    QFETCH(bool, copy);
    QFETCH(int, overwrite);
    QFETCH(QByteArray, result);
    const QString site = Cwd() + QStringLiteral("/site");
    // An untitled document uses the working folder as its folder.
    const QString docFolder = document == u"untitled" ? Cwd() : site;
    if (document != u"untitled") {
        Document &doc = f->window->State().DocumentTable.current();
        doc.doc_title = QStringLiteral("index.htm");
        doc.doc_path = docFolder + QStringLiteral("/index.htm");
        if (document == u"saved")
            QDir().mkpath(docFolder);
    }
    // For "same", the source file sits in the document's folder, so source and target are one
    // file.
    const QString mediaFolder = existing == u"same" ? docFolder : MediaFolder();
    WriteBytes(mediaFolder + QStringLiteral("/clip.wav"), kMedia);
    const QString target = docFolder + QStringLiteral("/clip.wav");
    if (existing == u"different")
        WriteBytes(target, "OLD");
    f->SetDocument(QStringLiteral("ab"), 1);

    // Answers are queued in the order the boxes appear: the copy offer, then Overwrite if asked,
    // then the error's OK.
    f->messages.Answer(copy ? MsgAnswer::Yes : MsgAnswer::No);
    if (overwrite >= 0)
        f->messages.Answer(overwrite == 1 ? MsgAnswer::Yes : MsgAnswer::No);
    if (document == u"lost")
        f->messages.Answer(MsgAnswer::Ok);
    f->Show<frmMediaWiz>([&](frmMediaWiz &w) {
        // Tab 2 is Sound, which inserts an EMBED tag.
        w.TabStrip1->setCurrentIndex(2);
        QVERIFY(w.Chooser()->SetFolder(mediaFolder));
        QVERIFY(w.Chooser()->SelectFile(QStringLiteral("clip.wav")));
        w.Command1->click();
        QVERIFY(!w.isVisible());
    });

    // The 1 given to SetDocument is where the tag lands, between "a" and "b". The tag names the
    // file without a folder.
    QCOMPARE(f->Editor().Text(), QStringLiteral("a<EMBED SRC=\"clip.wav\">b"));
    QCOMPARE(ReadBytes(target), result);
    QCOMPARE(f->messages.boxes.value(0),
             (RecordedBox{QStringLiteral("Do you want to copy the multimedia file to the "
                                         "current document directory?"),
                          MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Copy Multimedia File")}));
    QStringList titles;
    // The boxes after the copy offer, which is always the first.
    for (const RecordedBox &box : std::as_const(f->messages.boxes).sliced(1))
        titles << box.title;
    QCOMPARE(titles, overwrite >= 0        ? QStringList{QStringLiteral("Overwrite")}
                     : document == u"lost" ? QStringList{QStringLiteral("Error")}
                                           : QStringList());
    if (document == u"lost")
        QVERIFY(f->messages.boxes.last().text.contains(docFolder));
    // No temporary file and no preview page stays behind.
    const QStringList left = QDir(docFolder).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(!left.contains(kPage));
    // At most one entry containing "clip.wav" is in the document's folder after the insert.
    QVERIFY(left.filter(QStringLiteral("clip.wav")).size() <= 1);
}

void TstMediaWizard::tabIsAppliedOnEveryShowing()
{
    WriteBytes(MediaFolder() + QStringLiteral("/ping.wav"), kMedia);
    // Two JPEG names with different extensions, both matched by the second graphics filter.
    WriteBytes(MediaFolder() + QStringLiteral("/a.jpg"), kMedia);
    WriteBytes(MediaFolder() + QStringLiteral("/b.jpeg"), kMedia);
    WriteBytes(MediaFolder() + QStringLiteral("/c.gif"), kMedia);
    f->Show<frmMediaWiz>([&](frmMediaWiz &w) {
        QCOMPARE(w.Command1->text(), QStringLiteral("Insert Image File In Editor"));
        QVERIFY(w.Chooser()->SetFolder(MediaFolder()));
        // Filter 1 is the JPEG pattern, which lists both JPEG files and not the GIF.
        w.Combo1->setCurrentIndex(1);
        QCOMPARE(w.Chooser()->Pattern(), QStringLiteral("*.jpg;*.jpeg"));
        QCOMPARE(w.Chooser()->FileCount(), 2);
        w.Text1->setText(QStringLiteral("100"));
        w.Command2->click();
    });
    // The second showing resets the filter to GIF but keeps the folder and the size text.
    f->Show<frmMediaWiz>([&](frmMediaWiz &w) {
        // Back to GIF files, in the same folder, the size text kept.
        QCOMPARE(w.Chooser()->Folder(), MediaFolder());
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("GIF Files (*.gif)"));
        QCOMPARE(w.Chooser()->Pattern(), QStringLiteral("*.gif"));
        QCOMPARE(w.Text1->text(), QStringLiteral("100"));
        QVERIFY(w.Chooser()->SelectFile(QStringLiteral("c.gif")));
        QVERIFY(!w.WebBrowser1->isHidden());
        // Switching to Sound hides the browser preview.
        w.TabStrip1->setCurrentIndex(2);
        QVERIFY(w.WebBrowser1->isHidden());
        w.Command2->click();
    });
    // The No answer is for the copy offer that the third showing's Insert raises.
    f->messages.Answer(MsgAnswer::No);
    f->Show<frmMediaWiz>([&](frmMediaWiz &w) {
        // What the window shows is what it inserts: sound, a WAV list, no size.
        QCOMPARE(w.TabStrip1->currentIndex(), 2);
        // media_kind 3 is what the Sound tab inserts.
        QCOMPARE(w.media_kind(), 3);
        QCOMPARE(w.Command1->text(), QStringLiteral("Insert Sound File In Editor"));
        QVERIFY(!w.Combo3->isHidden());
        QVERIFY(w.Combo1->isHidden() && w.Combo2->isHidden());
        QCOMPARE(w.Combo3->currentText(), QStringLiteral("Wave Files (*.wav)"));
        QCOMPARE(w.Chooser()->Pattern(), QStringLiteral("*.wav"));
        QVERIFY(!w.Text1->isEnabled() && !w.Text2->isEnabled());
        QVERIFY(w.Chooser()->SelectFile(QStringLiteral("ping.wav")));
        w.Command1->click();
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<EMBED SRC=\"ping.wav\">"));
}

void TstMediaPreviewBrowser::previewsInTheRealBrowser()
{
    // A temporary working folder for this test, since it starts its own fixture.
    TempCwd cwd;
    MainFixture main;
    main.realBrowser = true;
    main.Start();
    // The program's logo, under a name that must be encoded to be found.
    const QByteArray gif = ReadBytes(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/anivex.gif"));
    QVERIFY(gif.startsWith("GIF"));
    // A GIF's width is stored little-endian in header bytes 6 and 7.
    const int logoWidth = uchar(gif[6]) | uchar(gif[7]) << 8;
    WriteBytes(MediaFolder() + u'/' + kOddName, gif);
    auto *w = main.window->Windows().Get<frmMediaWiz>();
    w->show();
    // Runs the script in the page and waits up to 30 seconds for "count:width" of its images.
    const auto imageSize = [w] {
        QString size;
        w->WebBrowser1->Engine()->page()->runJavaScript(
            QStringLiteral("document.images.length + ':' + document.images[0].width"),
            // The page runs no script of its own; the test's runs in a world apart.
            QWebEngineScript::ApplicationWorld, [&size](const QVariant &result) { size = result.toString(); });
        if (!QTest::qWaitFor([&size] { return !size.isEmpty(); }, 30000))
            return QStringLiteral("(no answer)");
        return size;
    };
    // Counts finished loads, so each new preview can be waited for.
    QSignalSpy loaded(w->WebBrowser1, &BrowserView::LoadFinished);
    QVERIFY(w->Chooser()->SetFolder(MediaFolder()));
    QVERIFY(w->Chooser()->SelectFile(kOddName));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() == 1, 30000);
    QVERIFY(loaded.last().first().toBool());
    // One image at the logo's own width shows that the encoded name was found and decoded.
    QCOMPARE(imageSize(), QStringLiteral("1:%1").arg(logoWidth));

    w->Text1->setText(QStringLiteral("40"));
    w->Text2->setText(QStringLiteral("30"));
    // Only the second size box triggers a new load.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() == 2, 30000);
    QCOMPARE(imageSize(), QStringLiteral("1:40"));
    w->close();
    QVERIFY(!QFile::exists(MediaFolder() + u'/' + kPage));
}

void TstMediaWizard::tabKeyFollowsTheLayout()
{
    f->Show<frmMediaWiz>([&](frmMediaWiz &w) {
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The walk starts from the file list.
        w.Chooser()->Files()->setFocus();
        // Down the left column, the sizes, Insert before Done, then round by the tabs.
        QCOMPARE(TabWalk(9), (QStringList{"Combo1", "Dir1", "Drive1", "Text1", "Text2", "Command1", "Command2",
                                          "TabStrip1", "File1"}));
        w.TabStrip1->setCurrentIndex(2);
        w.Chooser()->Files()->setFocus();
        // On the Sound tab Combo3 takes Combo1's place in the order.
        QCOMPARE(TabWalk(2), (QStringList{"Combo3", "Dir1"}));
        w.Command2->click();
    });
}

QV_REGISTER_TEST(TstMediaWizard)
QV_REGISTER_TEST(TstMediaPreviewBrowser)
#include "tst_mediawiz.moc"
