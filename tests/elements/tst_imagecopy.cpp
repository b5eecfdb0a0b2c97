// Copying the chosen picture into the current document's folder from the image dialog's OK, and
// the copy helper's own cases, in the test's temporary folder.
#include "elements/image_tag.h"
#include "platform/filechooser.h"
#include "platform/filecopy.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{
// The two contents differ, so the target's bytes tell whether it was overwritten.
const QByteArray kPicture = "NEW PICTURE";
const QByteArray kOld = "OLD";

// Hidden files are listed too, sorted by name, so any temporary file or dot-file left behind shows
// up in the final comparison.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

class TstImageCopy : public WindowTestBase
{
    Q_OBJECT

private slots:
    void copyOffer_data();
    void copyOffer();
    void helperRefusesWhatItCannotCopy();
    void helperSeesThroughLinks();
    void documentFolder_data();
    void documentFolder();
};

void TstImageCopy::copyOffer_data()
{
    QTest::addColumn<bool>("saved");       // the document has a file in "site", else it is untitled
    QTest::addColumn<QString>("existing"); // what lies in the document's folder: none, same, different
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("overwrite"); // -1: not asked, 0: No, 1: Yes
    QTest::addColumn<QByteArray>("result");
    // clang-format off
    QTest::newRow("No: nothing copied") << true << u"none"_s << false << -1 << QByteArray("(missing)");
    QTest::newRow("Yes: into the document's folder") << true << u"none"_s << true << -1 << kPicture;
    QTest::newRow("untitled: into the current directory") << false << u"none"_s << true << -1 << kPicture;
    QTest::newRow("the same file is left untouched") << true << u"same"_s << true << -1 << kPicture;
    // Untitled with "same" puts the picture in the current directory, which is also the document
    // folder, so source and target are one file.
    QTest::newRow("untitled, picture in the current directory") << false << u"same"_s << true << -1 << kPicture;
    QTest::newRow("different file, Overwrite Yes") << true << u"different"_s << true << 1 << kPicture;
    QTest::newRow("different file, Overwrite No") << true << u"different"_s << true << 0 << kOld;
    // clang-format on
}

void TstImageCopy::copyOffer()
{
    QFETCH(bool, saved);
    QFETCH(QString, existing);
    QFETCH(bool, copy);
    QFETCH(int, overwrite);
    QFETCH(QByteArray, result);
    const QString cwd = QDir::currentPath();
    // A saved document's folder is "site" under the current directory; an untitled one uses the
    // current directory itself, as DocumentFolder does.
    const QString docFolder = saved ? cwd + QStringLiteral("/site") : cwd;
    QDir().mkpath(docFolder);
    // Only a saved document gets a title and a path, which point the copy at "site".
    if (saved) {
        Document &doc = f->window->State().DocumentTable.current();
        doc.doc_title = QStringLiteral("index.htm");
        doc.doc_path = docFolder + QStringLiteral("/index.htm");
    }
    // "same" puts the picture where the copy would go; every other case takes it from "pics", a
    // different folder.
    const QString pictureFolder = existing == QLatin1String("same") ? docFolder : cwd + QStringLiteral("/pics");
    WriteBytes(pictureFolder + QStringLiteral("/logo.gif"), kPicture);
    const QString target = docFolder + QStringLiteral("/logo.gif");
    if (existing == QLatin1String("different"))
        WriteBytes(target, kOld);
    const QDateTime before = QFileInfo(target).lastModified();
    const QStringList othersBefore = FilesIn(docFolder);

    // Answers are used in order: the copy offer first, then, only in the rows that expect it, the
    // overwrite question. AllAnswered later checks that none was left unused.
    f->messages.Answer(copy ? MsgAnswer::Yes : MsgAnswer::No);
    if (overwrite >= 0)
        f->messages.Answer(overwrite == 1 ? MsgAnswer::Yes : MsgAnswer::No);
    f->Show<image_tag>([&](image_tag &w) {
        QVERIFY(w.Chooser()->SetFolder(pictureFolder));
        QVERIFY(w.Chooser()->SelectFile(QStringLiteral("logo.gif")));
        w.Command1->click();
    });

    QCOMPARE(ReadBytes(target), result);
    // In every row the IMG tag carries only the file name, whether or not the file was copied.
    QCOMPARE(f->Editor().Text(), QStringLiteral("<IMG SRC=\"logo.gif\">"));
    QVERIFY(f->messages.AllAnswered());
    // Only an existing different file brings the second, overwrite box; the same file is left
    // untouched without one.
    QCOMPARE(f->messages.boxes.size(), overwrite >= 0 ? 2 : 1);
    const RecordedBox &offer = f->messages.boxes.first();
    QCOMPARE(offer.text, QStringLiteral("Do you want to copy the image file to the current document directory?"));
    QCOMPARE(offer.title, QStringLiteral("Copy Image File"));
    QCOMPARE(offer.buttons, MsgButtons::YesNo);
    QCOMPARE(offer.icon, MsgIcon::None);
    if (overwrite >= 0) {
        const RecordedBox &ask = f->messages.boxes.last();
        QCOMPARE(ask.title, QStringLiteral("Overwrite"));
        QCOMPARE(ask.buttons, MsgButtons::YesNo);
        QCOMPARE(ask.icon, MsgIcon::Exclamation);
    }
    // An unchanged modification time shows the file was not rewritten.
    if (existing == QLatin1String("same") || overwrite == 0)
        QCOMPARE(QFileInfo(target).lastModified(), before);
    // No temporary file and no preview page stays behind.
    QStringList expected = othersBefore;
    // The folder must hold what it held before, plus logo.gif only where a copy was expected and
    // the file was not already there.
    if (result != "(missing)" && !expected.contains(QStringLiteral("logo.gif")))
        expected << QStringLiteral("logo.gif");
    expected.sort();
    QCOMPARE(FilesIn(docFolder), expected);
}

// Empty, missing and unreadable inputs each give Failed without raising a box; only the last call,
// into a folder that exists, copies the bytes.
void TstImageCopy::helperRefusesWhatItCannotCopy()
{
    ScriptedMessageService messages;
    WriteBytes(QStringLiteral("a.gif"), kPicture);
    QCOMPARE(CopyIntoFolder(QString(), QStringLiteral("."), messages), CopyOutcome::Failed);
    QCOMPARE(CopyIntoFolder(QStringLiteral("missing.gif"), QStringLiteral("."), messages), CopyOutcome::Failed);
    QCOMPARE(CopyIntoFolder(QStringLiteral("a.gif"), QStringLiteral("no such folder"), messages), CopyOutcome::Failed);
    QDir().mkpath(QStringLiteral("out"));
    QCOMPARE(CopyIntoFolder(QStringLiteral("a.gif"), QStringLiteral("out"), messages), CopyOutcome::Copied);
    QCOMPARE(ReadBytes(QStringLiteral("out/a.gif")), kPicture);
    QVERIFY(messages.boxes.isEmpty());
}

void TstImageCopy::helperSeesThroughLinks()
{
    ScriptedMessageService messages;
    WriteBytes(QStringLiteral("real/a.gif"), kPicture);
    // "alias" links to the absolute path of "real", so both names reach one folder.
    QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("real")), QStringLiteral("alias")));
    // Both a linked folder and a path through ".." resolve to the file itself, so the result is
    // SameFile and the bytes stay as written.
    QCOMPARE(CopyIntoFolder(QStringLiteral("real/a.gif"), QStringLiteral("alias"), messages), CopyOutcome::SameFile);
    QCOMPARE(CopyIntoFolder(QStringLiteral("real/../real/a.gif"), QStringLiteral("real"), messages),
             CopyOutcome::SameFile);
    QCOMPARE(ReadBytes(QStringLiteral("real/a.gif")), kPicture);
    QVERIFY(messages.boxes.isEmpty());
}

void TstImageCopy::documentFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder"); // "." for the current directory
    // clang-format off
    QTest::newRow("saved document") << u"/srv/site/index.htm"_s << u"index.htm"_s << u"/srv/site/"_s;
    QTest::newRow("untitled document: the current directory") << u"Untitled3"_s << u"Untitled3"_s << u"."_s;
    // clang-format on
}

void TstImageCopy::documentFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, folder);
    // "." is swapped for the current path only here, since the test runs in a temporary folder
    // known only at run time.
    QCOMPARE(DocumentFolder(path, title), folder == u"." ? QDir::currentPath() : folder);
}

QV_REGISTER_TEST(TstImageCopy)
#include "tst_imagecopy.moc"
