// The program's own preview pages never land on the user's files: through every window that
// writes one, a page is never written onto an open document's file, never through a symbolic link
// (the page takes the link's place), and where it cannot be written the preview says so instead of
// showing an older page; removing the pages (a dialog's end, exit) never removes an open document.
#include "app/FloatPreviewer.h"
#include "app/documentio.h"
#include "app/editingarea.h"
#include "app/open_dialog.h"
#include "core/commands.h"
#include "platform/browserview.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace
{
const QByteArray kUsersBytes = "<P>The user's own page, kept whole.</P>";
const QByteArray kPreviewed = "<B>previewed</B>";
} // namespace

class TstScratchPages : public WindowTest
{
    Q_OBJECT
private slots:
    void pagesNeverLandOnUsersFiles_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("place");
        for (const char *writer : {"dialog preview", "Preview Selected Tag(s)", "internal preview"})
            for (const char *place : {"open document", "link to a file", "link to nothing", "unwritable place"})
                QTest::addRow("%s: %s", writer, place) << writer << place;
    }
    void pagesNeverLandOnUsersFiles()
    {
        QFETCH(QString, writer);
        QFETCH(QString, place);
        const QString page = f->File(writer == u"internal preview" ? QStringLiteral("qv~htmtemp.htm")
                                                                   : QStringLiteral("qv_media_temp.htm"));
        // The user's file that the page must leave as it is (a link's target; "(missing)" for a
        // link to nothing, whose target must not be created).
        QString users = page;
        QByteArray usersBytes = kUsersBytes;
        if (place == u"open document") {
            WriteBytes(page, kUsersBytes);
            QCOMPARE(OpenFileAsNewDocument(f->Ctx(), page, QFileInfo(page).fileName()), OpenResult::Opened);
            QVERIFY(f->window->Docs().AppendNewDocument(true)); // its preview page is in this folder
        } else if (place == u"unwritable place") {
            users = page + QStringLiteral("/inside.htm"); // a folder where the page should go
            WriteBytes(users, kUsersBytes);
        } else {
            users = f->File(QStringLiteral("outside/page.htm"));
            QDir().mkpath(f->File(QStringLiteral("outside")));
            if (place == u"link to a file")
                WriteBytes(users, kUsersBytes);
            else
                usersBytes = "(missing)";
            QVERIFY(QFile::link(users, page));
        }
        WriteBytes(f->File(QStringLiteral("sample.htm")), kPreviewed);
        f->SetDocument(QString::fromUtf8(kPreviewed), 0, kPreviewed.size());

        const bool written = place.startsWith(u"link");
        const auto check = [&](const BrowserView &browser) {
            QCOMPARE(ReadBytes(users), usersBytes);
            if (written) {
                QVERIFY(!QFileInfo(page).isSymLink());
                QCOMPARE(ReadBytes(page), kPreviewed);
                QCOMPARE(browser.Url(), QUrl::fromLocalFile(page));
            } else {
                QVERIFY(browser.Url().isEmpty());
                QVERIFY2(
                    browser.Notice().startsWith(QStringLiteral("The preview page %1 could not be written: ").arg(page)),
                    qPrintable(browser.Notice()));
            }
        };
        if (writer == u"dialog preview") {
            f->Show<open_dialog>([&](open_dialog &d) {
                d.Check1->setChecked(false);
                QVERIFY(d.Chooser().SelectFile(QStringLiteral("sample.htm")));
                check(*d.WebBrowser1);
                d.Command2->click();
            });
        } else if (writer == u"Preview Selected Tag(s)") {
            f->window->Cmds().Run(QStringLiteral("floatpreviewtag"));
            check(*f->Loaded<FloatPreviewer>()->WebBrowser1);
        } else {
            QAction *preview = f->window->findChild<QAction *>(QStringLiteral("Toolbar1_21"));
            preview->trigger();
            check(*f->window->Area().WebBrowser1);
            preview->trigger();
        }

        f->messages.Answer(MsgAnswer::Yes);
        f->window->close();
        QCOMPARE(f->ended, 1);
        QCOMPARE(ReadBytes(users), usersBytes);
    }
};

QV_REGISTER_TEST(TstScratchPages)
#include "tst_scratchpages.moc"
