// Project files: their bytes and the widths of their fields, Save Project As through the Save As
// window and the project window, the project name box that keeps its ".qvj", and reopening a
// project in place of the open documents.
#include "app/project_namebox.h"
#include "app/project_open_dialog.h"
#include "app/project_saveas_dialog.h"
#include "app/saveas_dialog.h"
#include "core/projectfile.h"
#include "platform/datafiles.h"
#include "platform/messageservice.h"
#include "shellsteps.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace
{
QByteArray Padded(const QByteArray &text, int width)
{
    // Right-pads with spaces to the field width; callers pass text no longer than the width. For
    // example, "index.htm" has 9 bytes, so a 150-byte field gets 141 spaces.
    return text + QByteArray(width - text.size(), ' ');
}

QByteArray Record(const QByteArray &title, const QByteArray &path)
{
    return Padded(title, kProjectTitleWidth) + Padded(path, kProjectPathWidth);
}

// Shows the box as the program does and tells whether all of its text can be seen: the box lies on
// the screen and no run of its text is wider than the place the box gives it.
bool RealBoxShowsAllOf(const RecordedBox &recorded)
{
    bool whole = false;
    // The check is queued before Show, so it runs from the event loop while the box is up. If no
    // visible box is found by then, whole stays false and the check fails.
    QTimer::singleShot(0, [&whole] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            // QMessageBox puts its text in the label named qt_msgbox_label. A minimum width
            // greater than the label's actual width means some run of text is cut off.
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            whole = label && label->minimumSizeHint().width() <= label->width() &&
                    box->screen()->availableGeometry().contains(box->frameGeometry());
            // Accepting the box closes it, which lets Show return.
            box->accept();
        }
    });
    // This shows the recorded box through the real QtMessageService, not the fixture's recorder,
    // so its real layout on the screen can be measured.
    QtMessageService().Show(recorded.text, recorded.buttons, recorded.icon, recorded.title);
    return whole;
}

void OpenProject(WindowFixture &f, const QString &folder, const QString &name)
{
    // The step picks the file in the open dialog and presses Command1. It is queued before the
    // menu command brings the dialog up.
    f.On<project_open_dialog>([folder, name](project_open_dialog &d) {
        QVERIFY(d.Chooser().SetFolder(folder));
        QVERIFY2(d.Chooser().SelectFile(name), qPrintable(name));
        d.Command1->click();
    });
    Menu(f, "openproject");
}

// Documents 1 to n with the texts "<p>1</p>", ... ; the last one is current.
void OpenDocuments(WindowFixture &f, int n)
{
    // The first document is the one already open. Each appended document becomes current, so
    // document n ends up current.
    f.Editor().SetText(QStringLiteral("<p>1</p>"));
    for (int i = 2; i <= n; ++i) {
        f.window->Docs().AppendNewDocument(true);
        f.Editor().SetText(QStringLiteral("<p>%1</p>").arg(i));
    }
}

// The two texts are matched character for character against the boxes the program raises.
const QString kLoadError =
    QStringLiteral("There was an error loading the file. The file may not be an Quorvane project "
                   "file, it may have been corrupted,  or directory names may have changed.");
const QString kSaveFirst =
    QStringLiteral("You will have to save the individual web pages before saving the project file.");
} // namespace

// These tests exercise encoding and decoding alone, with no main window, so the class derives from
// QObject.
class TstProjectFile : public QObject
{
    Q_OBJECT
private slots:
    void projectBytes()
    {
        const QList<ProjectRecord> records = {{QStringLiteral("index.htm"), QStringLiteral("/site/index.htm")},
                                              {QStringLiteral("about.htm"), QStringLiteral("/site/about.htm")}};
        const QByteArray expected = Record("index.htm", "/site/index.htm") + Record("about.htm", "/site/about.htm");
        QCOMPARE(EncodeProject(records), std::optional<QByteArray>(expected));
        // Two records of 700 bytes each give 1400 bytes.
        QCOMPARE(expected.size(), 1400);
        // The title "index.htm" takes 9 bytes, and the rest of its 150-byte field is 141 spaces.
        QCOMPARE(expected.mid(9, 141), QByteArray(141, ' '));

        // Decoding trims leading blanks as well as the padding: "  a.htm" reads as "a.htm" and "
        // /b/a.htm" reads as "/b/a.htm".
        const QList<ProjectRecord> read = DecodeProject(Record("  a.htm", " /b/a.htm"));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].title, QStringLiteral("a.htm"));
        QCOMPARE(read[0].save_path, QStringLiteral("/b/a.htm"));
    }

    // A value fills its field at most; one byte more and nothing is written, never a cut value.
    // Widths count the stored bytes: UTF-8, or Windows-1252 where only that fits (as older files
    // were written), so an accented letter takes one byte where two would not fit.
    void fieldWidths_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("overflow"); // -1 fits, 0 the title, 1 the path
        // 146 't' plus ".htm" gives exactly 150 characters, the title width. The path is '/' plus
        // 549 'p', exactly the path width of 550.
        const QString name150 = QString(146, QLatin1Char('t')) + QStringLiteral(".htm");
        const QString path550 = QLatin1Char('/') + QString(549, QLatin1Char('p'));
        // clang-format off
        QTest::newRow("title of 150 bytes fits") << name150 << "/a" << -1;
        QTest::newRow("title of 151 bytes") << QLatin1Char('x') + name150 << "/a" << 0;
        // U+00E9 takes 2 bytes in UTF-8, so 75 of them give 150 bytes, which fits.
        QTest::newRow("title of 75 two-byte characters fits") << QString(75, QChar(0xE9)) << "/a" << -1;
        // 150 of them would need 300 bytes in UTF-8, but each takes 1 byte in Windows-1252, which
        // gives 150 bytes.
        QTest::newRow("title of 150 accented letters fits in Windows-1252") << QString(150, QChar(0xE9)) << "/a" << -1;
        QTest::newRow("title of 151 accented letters") << QString(151, QChar(0xE9)) << "/a" << 0;
        // U+0151 has no Windows-1252 byte, so UTF-8 is used: 76 × 2 = 152 bytes, over the limit of
        // 150.
        QTest::newRow("title of 76 letters Windows-1252 lacks") << QString(76, QChar(0x151)) << "/a" << 0;
        QTest::newRow("path of 550 bytes fits") << "a" << path550 << -1;
        QTest::newRow("path of 551 bytes") << "a" << path550 + QLatin1Char('p') << 1;
        // clang-format on
    }
    void fieldWidths()
    {
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(int, overflow);
        // The first record always fits, so an overflow found must be reported on record index 1,
        // the second one.
        const QList<ProjectRecord> records = {{QStringLiteral("first.htm"), QStringLiteral("/first.htm")},
                                              {title, path}};
        const std::optional<ProjectOverflow> found = FindProjectOverflow(records);
        const std::optional<QByteArray> bytes = EncodeProject(records);
        QCOMPARE(found.has_value(), overflow >= 0);
        // FindProjectOverflow and EncodeProject must agree: bytes come back exactly when no field
        // overflows.
        QCOMPARE(bytes.has_value(), overflow < 0);
        if (found) {
            QCOMPARE(found->record, 1);
            // The title flag separates a title overflow (row value 0) from a path overflow (row
            // value 1).
            QCOMPARE(found->title, overflow == 0);
        } else {
            QCOMPARE(bytes->size(), 2 * kProjectRecordSize);
            // Round-tripping the full-width title and path shows that neither was cut.
            QCOMPARE(DecodeProject(*bytes).value(1).title, title);
            QCOMPARE(DecodeProject(*bytes).value(1).save_path, path);
        }
    }

    void wholeRecordsOnly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        // clang-format off
        QTest::newRow("empty") << QByteArray() << 0;
        // 699 bytes is one short of a record, so nothing is read.
        QTest::newRow("part of one record") << QByteArray(699, 'x') << 0;
        // 700 + 300 = 1000 bytes give one whole record. The trailing 300 'z' bytes do not make a
        // second.
        QTest::newRow("1000 bytes: the trailing 300 are ignored") << Record("a", "/a") + QByteArray(300, 'z') << 1;
        QTest::newRow("three records") << Record("a", "/a") + Record("b", "/b") + Record("c", "/c") << 3;
        // clang-format on
    }
    void wholeRecordsOnly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QCOMPARE(DecodeProject(bytes).size(), count);
    }

    // Keys: "<" Backspace, "#" Delete, "^" Ctrl+A, "~" Ctrl+V (the clipboard holds "birds"), other
    // characters typed.
    void nameBoxKeepsItsSuffix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");    // -1: the box takes the keyboard by Tab
        QTest::addColumn<int>("selected"); // characters selected from the caret on
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("typing in front of the suffix") << ".qvj" << 0 << 0 << "site" << "site.qvj";
        // With the caret at 4, just before ".qvj", two Backspaces remove "t" and "e" and leave the
        // suffix whole.
        QTest::newRow("backspace in front of the suffix") << "site.qvj" << 4 << 0 << "<<" << "si.qvj";
        // Delete at position 4 would remove the suffix's dot, so it does nothing. At position 3 it
        // removes the "e".
        QTest::newRow("Delete in front of the suffix") << "site.qvj" << 4 << 0 << "#" << "site.qvj";
        QTest::newRow("Delete before the suffix") << "site.qvj" << 3 << 0 << "#" << "sit.qvj";
        QTest::newRow("typing inside the suffix") << "site.qvj" << 6 << 0 << "x" << "site.qvj";
        QTest::newRow("backspace inside the suffix") << "site.qvj" << 6 << 0 << "<" << "site.qvj";
        // At the end, the typed 'x' is refused, and the Backspace that would eat the "j" is
        // refused too.
        QTest::newRow("typing at the end") << "site.qvj" << 8 << 0 << "x<" << "site.qvj";
        QTest::newRow("select all, then a name") << ".qvj" << 0 << 0 << "^birds" << "birds.qvj";
        // Typing a whole name after Ctrl+A merges with the kept suffix instead of doubling it into
        // "birds.qvj.qvj".
        QTest::newRow("select all, then a name and its suffix") << ".qvj" << 0 << 0 << "^birds.qvj" << "birds.qvj";
        QTest::newRow("select all of a name, then another") << "site.qvj" << 0 << 0 << "^birds.qvj" << "birds.qvj";
        QTest::newRow("a name with a dot") << ".qvj" << 0 << 0 << "my.site" << "my.site.qvj";
        QTest::newRow("a name with a dot and its suffix") << "site.qvj" << 0 << 0 << "^my.site.qvj" << "my.site.qvj";
        // Typed in front of the suffix, "birds.q" gives "birds.q.qvj". Two Backspaces remove "q"
        // and ".", and 'x' then lands before ".qvj".
        QTest::newRow("backspace over the suffix typed, then more") << ".qvj" << 0 << 0 << "birds.q<<x" << "birdsx.qvj";
        // The selection "te.q" reaches into the suffix, so only "te" is replaced. The result is
        // "si" + "x" + ".qvj".
        QTest::newRow("typing over a selection into the suffix") << "site.qvj" << 2 << 4 << "x" << "six.qvj";
        QTest::newRow("Delete over a selection into the suffix") << "site.qvj" << 2 << 4 << "#" << "si.qvj";
        QTest::newRow("select all, then backspace") << "site.qvj" << 0 << 0 << "^<" << ".qvj";
        QTest::newRow("select all, then paste") << "site.qvj" << 0 << 0 << "^~" << "birds.qvj";
        QTest::newRow("typing over a selection inside the suffix") << "site.qvj" << 5 << 2 << "x" << "site.qvj";
        QTest::newRow("backspace over the suffix selected") << "site.qvj" << 4 << 4 << "<" << "site.qvj";
        // "a.b" is shorter than the 4-character suffix, so the box does not guard it: "a" is left,
        // then "xy" is added.
        QTest::newRow("a text shorter than the suffix is edited freely") << "a.b" << 3 << 0 << "<<xy" << "axy";
        // Taking the keyboard by Tab puts the caret before the suffix with nothing selected. The
        // typed 'x' therefore goes in front of ".qvj".
        QTest::newRow("taking the keyboard by Tab selects nothing") << "site.qvj" << -1 << 0 << "x" << "sitex.qvj";
        // clang-format on
    }
    void nameBoxKeepsItsSuffix()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        // The clipboard holds "birds" for the Ctrl+V row.
        QGuiApplication::clipboard()->setText(QStringLiteral("birds"));
        ProjectNameBox box;
        box.SetName(text);
        if (caret >= 0) {
            box.setSelection(caret, selected);
        } else {
            // A FocusIn event with the Tab reason is sent straight to the box, so no real focus
            // change is needed.
            QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(&box, &tab);
        }
        for (const QChar key : keys) {
            if (key == u'<')
                QTest::keyClick(&box, Qt::Key_Backspace);
            else if (key == u'#')
                QTest::keyClick(&box, Qt::Key_Delete);
            else if (key == u'^')
                QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            else if (key == u'~')
                QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(&box, key.toLatin1());
            // Refused keys must only be ignored; the box must never fall back to read-only.
            QVERIFY(!box.isReadOnly());
        }
        QCOMPARE(box.text(), result);
    }
};

class TstProjects : public WindowTestBase
{
    Q_OBJECT
private slots:
    // Ctrl+A then a whole name in the project's name box, as a user names a file anywhere else.
    void selectAllThenTypingNamesTheProject()
    {
        const QString site = Folder(QStringLiteral("site"));
        // Ok answers the box asking for the web pages to be saved first. That box comes before the
        // pages' Save As windows.
        f->messages.Answer(MsgAnswer::Ok);
        // One queued Save As step saves the single untitled document into site before the project
        // window appears.
        OnSaveAs(*f, site);
        f->On<project_saveas_dialog>([&site](project_saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(site));
            QTest::keyClick(d.Text1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d.Text1, QStringLiteral("birds.qvj"));
            QCOMPARE(d.Text1->text(), QStringLiteral("birds.qvj"));
            d.Command1->click();
        });
        Menu(*f, "saveprojectas");
        // One document gives a project of exactly one record.
        QCOMPARE(DecodeProject(ReadBytes(site + QStringLiteral("/birds.qvj"))).size(), 1);
    }

    void saveProjectAsSavesEveryDocumentThenTheProject()
    {
        OpenDocuments(*f, 2);
        const QString site = Folder(QStringLiteral("site"));
        f->messages.Answer(MsgAnswer::Ok);
        OnSaveAs(*f, site);
        // There is one Save As step for each of the two untitled documents, taken in document
        // order.
        OnSaveAs(*f, site);
        f->On<project_saveas_dialog>([&site](project_saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(site));
            // The box already holds ".qvj" with the caret in front of it, so typing "site" gives
            // "site.qvj".
            QTest::keyClicks(d.Text1, QStringLiteral("site"));
            d.Command1->click();
        });
        Menu(*f, "saveprojectas");

        QCOMPARE(f->messages.boxes.size(), 1);
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{kSaveFirst, MsgButtons::Ok, MsgIcon::Information, QString()}));
        QCOMPARE(ReadBytes(site + QStringLiteral("/Untitled1.htm")), QByteArray("<p>1</p>"));
        QCOMPARE(ReadBytes(site + QStringLiteral("/Untitled2.htm")), QByteArray("<p>2</p>"));
        const QByteArray site8 = site.toUtf8();
        QCOMPARE(ReadBytes(site + QStringLiteral("/site.qvj")),
                 Record("Untitled1.htm", site8 + "/Untitled1.htm") + Record("Untitled2.htm", site8 + "/Untitled2.htm"));
        // After saving every page, the document that was current before, the second, is current
        // again.
        QCOMPARE(f->window->Docs().Table().current_doc, 2);
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Finished saving project file"));
        // After a successful save the project window is hidden, not unloaded.
        QVERIFY(!f->Loaded<project_saveas_dialog>()->isVisible());
    }

    void cancelledSaveAsWritesNoProject()
    {
        OpenDocuments(*f, 3);
        const QString site = Folder(QStringLiteral("site"));
        f->messages.Answer(MsgAnswer::Ok);
        OnSaveAs(*f, site);
        f->On<saveas_dialog>([](saveas_dialog &d) { d.Command2->click(); });
        Menu(*f, "saveprojectas");

        // The second Save As was cancelled, so no project window was ever shown.
        QCOMPARE(f->runner.shown, QStringList({WindowName<saveas_dialog>(), WindowName<saveas_dialog>()}));
        // The document whose Save As was cancelled, the second, stays current, and its text is in
        // the editor. The third document was never reached.
        QCOMPARE(f->window->Docs().Table().current_doc, 2);
        QCOMPARE(f->Editor().Text(), QStringLiteral("<p>2</p>"));
        QCOMPARE(f->window->Docs().Table().doc(1).doc_save_path, site + QStringLiteral("/Untitled1.htm"));
        // The cancelled flag is reset once Save Project As gives up, so it does not carry over
        // into a later save.
        QCOMPARE(f->window->State().saveas_cancelled, 0);
        QCOMPARE(QDir(site).entryList({QStringLiteral("*.qvj")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A page whose name or path is too long for the project file is reported before the project's
    // name is asked for, and nothing is written: a cut path would reopen as another, empty file.
    void aPageTooLongForItsFieldWritesNoProject_data()
    {
        QTest::addColumn<QString>("letter"); // the page's file name is made of
        QTest::addColumn<int>("nameLength"); // of the page's file name, ".htm" included
        // With 3 levels of 200-character folders the path passes 550 bytes before the site folder
        // and the page name are even counted.
        QTest::addColumn<int>("depth");      // folders of 200 characters below the site
        QTest::addColumn<QString>("field");  // "" fits, else the field named in the message
        // clang-format off
        QTest::newRow("a name of 150 bytes fits") << "n" << 150 << 0 << "";
        QTest::newRow("a name of 151 bytes") << "n" << 151 << 0 << "name";
        // 96 × U+00E9 plus ".htm" is 196 bytes in UTF-8 but only 100 in Windows-1252, so the name
        // fits.
        QTest::newRow("an accented name too long in UTF-8 fits in Windows-1252") << "\u00e9" << 100 << 0 << "";
        QTest::newRow("a path over 550 bytes") << "n" << 20 << 3 << "path";
        // clang-format on
    }
    void aPageTooLongForItsFieldWritesNoProject()
    {
        QFETCH(QString, letter);
        QFETCH(int, nameLength);
        QFETCH(int, depth);
        QFETCH(QString, field);
        QString folder = Folder(QStringLiteral("site"));
        for (int i = 0; i < depth; ++i)
            folder = Folder(QDir(QStringLiteral(".")).relativeFilePath(folder) + QLatin1Char('/') +
                            QString(200, QLatin1Char('d')));
        // nameLength counts the ".htm", so the name is made of nameLength - 4 letters followed by
        // ".htm".
        const QString name = letter.repeated(nameLength - 4) + QStringLiteral(".htm");
        f->Editor().SetText(QStringLiteral("page"));
        f->messages.Answer(MsgAnswer::Ok);
        f->On<saveas_dialog>([&](saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(folder));
            d.Text1->setText(name);
            d.Command1->click();
        });
        if (field.isEmpty()) {
            f->On<project_saveas_dialog>([](project_saveas_dialog &d) {
                QVERIFY(d.Chooser().SetFolder(QDir::currentPath()));
                d.Text1->SetName(QStringLiteral("p.qvj"));
                d.Command1->click();
            });
        } else {
            // A second Ok answers the error box that reports the overflowing field.
            f->messages.Answer(MsgAnswer::Ok);
        }
        Menu(*f, "saveprojectas");

        const QString path = folder + QLatin1Char('/') + name;
        // The page itself is always saved. Only the project file is held back when a field
        // overflows.
        QCOMPARE(ReadBytes(path), QByteArray("page"));
        if (field.isEmpty()) {
            QCOMPARE(DecodeProject(ReadBytes(QStringLiteral("p.qvj"))).value(0).save_path, path);
            return;
        }
        // Box 0 asks for the pages to be saved first, so the error is box 1.
        const RecordedBox box = f->messages.boxes.value(1);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY2(box.text.contains(QStringLiteral("its %1 is longer than").arg(field)), qPrintable(box.text));
        // The long path wraps inside the box instead of running off its right edge.
        QVERIFY(RealBoxShowsAllOf(box));
        QVERIFY(QDir().entryList({QStringLiteral("*.qvj")}, QDir::Files).isEmpty());
        QVERIFY(!f->Loaded<project_saveas_dialog>());
        // The status still shows the last page save, because the project step never ran.
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Finished saving current document"));
    }

    void projectWindowChecksTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("answer"); // to the overwrite question; -1 none asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("written");
        // %1 is filled with the text as it was typed.
        const QString notAName = QStringLiteral("\"%1\" is not a file name. Please type the name alone, without \"/\", "
                                                "and choose its folder in the Directory list.");
        // clang-format off
        QTest::newRow("the suffix alone") << ".qvj" << false << -1 << "Please enter a filename for your project." << false;
        QTest::newRow("nothing") << "" << false << -1 << "Please select a project file to save in or enter a new filename." << false;
        QTest::newRow("a name leading out of the folder") << "../up.qvj" << false << -1 << notAName.arg("../up.qvj") << false;
        QTest::newRow("the parent folder") << ".." << false << -1 << notAName.arg("..") << false;
        QTest::newRow("an existing project, No") << "old.qvj" << true << int(MsgAnswer::No) << "" << false;
        QTest::newRow("an existing project, Yes") << "old.qvj" << true << int(MsgAnswer::Yes) << "" << true;
        // An existing file named "notes" has no ".qvj", yet the overwrite question is asked as
        // well.
        QTest::newRow("an existing file the list does not show is asked about too") << "notes" << true << int(MsgAnswer::No) << "" << false;
        QTest::newRow("a name without the suffix is written as typed") << "site" << false << -1 << "" << true;
        // clang-format on
    }
    void projectWindowChecksTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, written);
        const QString site = Folder(QStringLiteral("site"));
        const QString path = site + QLatin1Char('/') + name;
        if (existing)
            WriteBytes(path, "old");
        const QStringList before = FilesBelow(f->Path());
        // Answers are queued in the order the boxes appear: the overwrite question first, then the
        // error's Ok.
        if (answer >= 0)
            f->messages.Answer(MsgAnswer(answer));
        if (!message.isEmpty())
            f->messages.Answer(MsgAnswer::Ok);
        bool stayedOpen = false;
        // The project window is shown directly rather than through the menu, so no page is saved
        // first. The one document stays "Untitled1" with no path.
        f->Show<project_saveas_dialog>([&](project_saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(site));
            d.Text1->SetName(name);
            d.Command1->click();
            stayedOpen = d.isVisible();
        });

        if (!message.isEmpty())
            QCOMPARE(f->messages.boxes.last().text, message);
        if (answer >= 0)
            QCOMPARE(f->messages.boxes.value(0).text, QStringLiteral("This file already exists. Overwrite?"));
        QCOMPARE(stayedOpen, !written); // the window stays open unless the project was written
        if (written)
            QCOMPARE(ReadBytes(path), Record("Untitled1", ""));
        else
            QCOMPARE(FilesBelow(f->Path()), before);
    }

    void failedProjectWriteIsReported()
    {
        const QString site = Folder(QStringLiteral("site"));
        // A folder named like the project file cannot be replaced by it. Yes to overwrite then
        // leads to the write error.
        Folder(QStringLiteral("site/taken.qvj")); // a folder cannot be replaced by the project file
        f->messages.Answer(MsgAnswer::Yes);
        f->messages.Answer(MsgAnswer::Ok);
        bool stayedOpen = false;
        f->Show<project_saveas_dialog>([&](project_saveas_dialog &d) {
            QVERIFY(d.Chooser().SetFolder(site));
            d.Text1->SetName(QStringLiteral("taken.qvj"));
            d.Command1->click();
            stayedOpen = d.isVisible();
        });
        QCOMPARE(f->messages.boxes.size(), 2);
        QCOMPARE(f->messages.boxes.value(1).title, QStringLiteral("Error"));
        // After a failed write, the project window stays open for another choice.
        QVERIFY(stayedOpen);
        QVERIFY(f->window->StatusPanel(1)->text() != QStringLiteral("Finished saving project file"));
    }

    void openProjectReplacesTheOpenDocuments()
    {
        OpenDocuments(*f, 3);
        WriteBytes(DataFilePath(QStringLiteral("qv~htmtemp.htm")), "old preview");
        const QString site = Folder(QStringLiteral("site"));
        WriteBytes(site + QStringLiteral("/index.htm"), "<p>index</p>\r\n");
        const QByteArray site8 = site.toUtf8();
        // about.htm is gone from a folder that is still there: it comes back empty, and is not made.
        WriteBytes(site + QStringLiteral("/site.qvj"), Record("index.htm", site8 + "/index.htm") +
                                                           Record("about.htm", site8 + "/about.htm") +
                                                           QByteArray(300, 'z'));
        OpenProject(*f, site, QStringLiteral("site.qvj"));

        const DocumentTable &table = f->window->Docs().Table();
        QCOMPARE(table.doc_count(), 2);
        // The first listed page becomes current.
        QCOMPARE(table.current_doc, 1);
        const char *titles[] = {"index.htm", "about.htm"};
        for (int i = 1; i <= 2; ++i) {
            const Document &doc = table.doc(i);
            QCOMPARE(doc.doc_title, QString::fromLatin1(titles[i - 1]));
            QCOMPARE(doc.doc_path, site + QLatin1Char('/') + doc.doc_title);
            // A reopened page's preview page lives in the page's own folder.
            QCOMPARE(doc.doc_temp_path, site + QStringLiteral("/qv~htmtemp.htm"));
            QCOMPARE(doc.doc_save_path, QString());
            // Each reopened document starts with one undo step and an empty redo stack.
            QCOMPARE(doc.undo.Depth(), 1);
            QCOMPARE(doc.redo.Depth(), 0);
        }
        QCOMPARE(table.doc(1).doc_text.Text(), QStringLiteral("<p>index</p>\n"));
        QCOMPARE(table.doc(2).doc_text.Text(), QString());
        QVERIFY(!QFileInfo::exists(site + QStringLiteral("/about.htm")));
        QCOMPARE(f->Editor().Text(), QStringLiteral("<p>index</p>\n"));
        QCOMPARE(f->window->windowTitle(), QStringLiteral("Quorvane Pro - (%1/index.htm)").arg(site));
        QCOMPARE(f->window->StatusPanel(1)->text(), QStringLiteral("Finished opening project file"));
        QVERIFY(!QFileInfo::exists(DataFilePath(QStringLiteral("qv~htmtemp.htm")))); // the dropped documents' page

        // A reopened document has no save path: Save asks for a name.
        f->On<saveas_dialog>([](saveas_dialog &d) { d.Command2->click(); });
        // With no save path, Save brings up the Save As window. The window is cancelled here.
        Menu(*f, "save");
    }

    // A project that cannot be opened whole changes nothing: the open documents stay, and no file
    // is made for any entry, the ones before the failing entry included.
    void unreadableProjectChangesNothing_data()
    {
        QTest::addColumn<QStringList>("entries"); // "title|path", %1 standing for the project's folder
        QTest::addColumn<int>("trailing");        // bytes of a record cut short after them
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("shorter than one record") << QStringList() << 600 << kLoadError;
        // a.htm exists and m.htm does not, but the failure comes from b.htm's missing folder.
        // m.htm must not be created on the way there.
        QTest::newRow("missing pages before a page whose folder is gone") << QStringList{"a.htm|%1/a.htm", "m.htm|%1/m.htm", "b.htm|%1/gone/b.htm"} << 0 << kLoadError;
        QTest::newRow("a page without a path") << QStringList{"a.htm|"} << 0 << kLoadError;
        QTest::newRow("a page that is a folder") << QStringList{"a.htm|%1"} << 0 << kLoadError;
        // 51 records are one more than the 50 the document table holds. This is refused with its
        // own message, not the load error.
        QTest::newRow("more pages than the table holds") << QStringList(51, "m.htm|%1/m.htm") << 0 << "This project lists 51 pages. You cannot open more than 50 pages at once.";
        // clang-format on
    }
    void unreadableProjectChangesNothing()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, trailing);
        QFETCH(QString, message);
        OpenDocuments(*f, 2);
        const QString site = Folder(QStringLiteral("site"));
        WriteBytes(site + QStringLiteral("/a.htm"), "<p>a</p>");
        QByteArray project;
        for (const QString &entry : entries)
            project += Record(entry.section(QLatin1Char('|'), 0, 0).toUtf8(),
                              entry.section(QLatin1Char('|'), 1).replace(QStringLiteral("%1"), site).toUtf8());
        WriteBytes(site + QStringLiteral("/p.qvj"), project + QByteArray(trailing, ' '));
        const QStringList before = FilesBelow(f->Path());
        f->messages.Answer(MsgAnswer::Ok);
        OpenProject(*f, site, QStringLiteral("p.qvj"));

        QCOMPARE(f->messages.boxes.size(), 1);
        QCOMPARE(f->messages.boxes.value(0).text, message);
        const DocumentTable &table = f->window->Docs().Table();
        QCOMPARE(table.doc_count(), 2);
        // The table is untouched: still two documents, with the second one current.
        QCOMPARE(table.current_doc, 2);
        QCOMPARE(table.doc(1).doc_title, QStringLiteral("Untitled1"));
        QCOMPARE(f->Editor().Text(), QStringLiteral("<p>2</p>"));
        QCOMPARE(FilesBelow(f->Path()), before);
        // A failed load unloads the window; a refused one leaves it open for another choice.
        QCOMPARE(f->Loaded<project_open_dialog>() == nullptr, message == kLoadError);
    }

    void openWithoutChoiceAsksForAFile()
    {
        f->messages.Answer(MsgAnswer::Ok);
        bool stayedOpen = false;
        f->Show<project_open_dialog>([&stayedOpen](project_open_dialog &d) {
            d.Command1->click();
            stayedOpen = d.isVisible();
        });
        QCOMPARE(f->messages.boxes.value(0),
                 (RecordedBox{QStringLiteral("Please select a project file to open."), MsgButtons::Ok,
                              MsgIcon::Exclamation, QStringLiteral("Select File")}));
        QVERIFY(stayedOpen);
    }
};

QV_REGISTER_TEST(TstProjectFile)
QV_REGISTER_TEST(TstProjects)
#include "tst_projects.moc"
