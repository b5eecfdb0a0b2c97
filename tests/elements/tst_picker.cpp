// The picker protocol through the URL constructor and the local-file picker, with the scripted
// modal runner: OK delivers, Cancel, Esc and the close box change nothing, the flags end at 0.
#include "core/pickers.h"
#include "elements/hyperlink_tag.h"
#include "elements/image_tag.h"
#include "elements/local_file.h"
#include "elements/url_tag.h"
#include "platform/filechooser.h"
#include "support/bytes.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{
// Leaves a picker the way a row names: its OK or Cancel button, Esc or the window's close box.
void Leave(ElementDialog &w, const QString &how)
{
    // Any text other than "OK", "Cancel" or "Esc", such as "close box", falls through to close().
    if (how == QLatin1String("OK"))
        w.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    else if (how == QLatin1String("Cancel"))
        w.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    else if (how == QLatin1String("Esc"))
        QTest::keyClick(&w, Qt::Key_Escape);
    else
        w.close();
}

// What a pick delivered, for comparisons.
QString Shown(const std::optional<QString> &url)
{
    // A missing result becomes "(nothing)", so a pick can be compared as a single string.
    return url ? *url : QStringLiteral("(nothing)");
}

// After every pick, the done and cancelled flags must be back at 0 and the picked URL empty. A
// later pick then starts from a blank result.
void ExpectFlagsClear(const PickerResult &result)
{
    QCOMPARE(result.subdialog_done, 0);
    QCOMPARE(result.subdialog_cancelled, 0);
    QVERIFY(result.picked_url.isEmpty());
}
} // namespace

// f->On queues a handler that runs on the named window when it is next shown. The runner's AllRun
// confirms every queued handler was used.
class TstPicker : public WindowTestBase
{
    Q_OBJECT

private slots:
    void pickUrl_data();
    void pickUrl();
    void pickerButtonsFillTheirFields_data();
    void pickerButtonsFillTheirFields();
    void protocols_data();
    void protocols();
    void everyShowingStartsFresh();
    void localFileGivesAFileUrl();
    void localFileCancelEmptiesTheFileName();
    void localFileKeepsItsPlaceUntilItsCloseBox();
    void localFileFilter();
};

// Only OK delivers a URL. The other three ways of leaving make PickUrl return no value.
void TstPicker::pickUrl_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("delivered");
    // clang-format off
    QTest::newRow("OK") << u"OK"_s << true;
    QTest::newRow("Cancel") << u"Cancel"_s << false;
    QTest::newRow("Esc") << u"Esc"_s << false;
    QTest::newRow("close box") << u"close box"_s << false;
    // clang-format on
}

void TstPicker::pickUrl()
{
    QFETCH(QString, leave);
    QFETCH(bool, delivered);
    f->On<url_tag>([&](url_tag &w) {
        w.Text2->setText(QStringLiteral("example.org"));
        Leave(w, leave);
    });
    const std::optional<QString> url = PickUrl(f->Ctx());
    QCOMPARE(url.has_value(), delivered);
    if (delivered)
        QCOMPARE(*url, QStringLiteral("http://example.org"));
    ExpectFlagsClear(f->window->State().picker_result);
    // The URL window is unloaded after the pick, whichever way it ended.
    QVERIFY(!f->Loaded<url_tag>());

    // Whatever ended the last use, the next one delivers its result.
    f->On<url_tag>([](url_tag &w) {
        w.Text2->setText(QStringLiteral("next.org"));
        w.Command1->click();
    });
    QCOMPARE(Shown(PickUrl(f->Ctx())), QStringLiteral("http://next.org"));
    ExpectFlagsClear(f->window->State().picker_result);
    QVERIFY(f->runner.AllRun());
}

// Each row opens a window, clicks the button that opens the URL picker, and reads the field that
// button fills. A picker left any way but OK keeps the field's "old" text.
void TstPicker::pickerButtonsFillTheirFields_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("hyperlink URL, OK") << WindowName<hyperlink_tag>() << u"Command1"_s << u"Text2"_s << u"OK"_s << u"http://new.org"_s;
    QTest::newRow("hyperlink URL, Cancel") << WindowName<hyperlink_tag>() << u"Command1"_s << u"Text2"_s << u"Cancel"_s << u"old"_s;
    QTest::newRow("hyperlink URL, close box") << WindowName<hyperlink_tag>() << u"Command1"_s << u"Text2"_s << u"close box"_s << u"old"_s;
    QTest::newRow("image source") << WindowName<image_tag>() << u"Command3"_s << u"Text1"_s << u"OK"_s << u"http://new.org"_s;
    QTest::newRow("image low source") << WindowName<image_tag>() << u"Command4"_s << u"Text2"_s << u"OK"_s << u"http://new.org"_s;
    QTest::newRow("image link target") << WindowName<image_tag>() << u"Command5"_s << u"Text9"_s << u"OK"_s << u"http://new.org"_s;
    QTest::newRow("image source, close box") << WindowName<image_tag>() << u"Command3"_s << u"Text1"_s << u"close box"_s << u"old"_s;
    // clang-format on
}

void TstPicker::pickerButtonsFillTheirFields()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, leave);
    QFETCH(QString, expected);
    QString after;
    f->runner.On(window, [&](FormWindow &shown) {
        auto &w = static_cast<ElementDialog &>(shown);
        // Check1 exists only on some windows and is checked wherever it is found, before the field
        // is used.
        if (auto *link = w.findChild<QCheckBox *>(QStringLiteral("Check1")))
            link->setChecked(true);
        auto *edit = w.findChild<QLineEdit *>(field);
        edit->setText(QStringLiteral("old"));
        // The picker's handler is queued from inside the outer handler, so it is waiting when the
        // button below opens the picker.
        f->On<url_tag>([&](url_tag &u) {
            u.Text2->setText(QStringLiteral("new.org"));
            Leave(u, leave);
        });
        w.findChild<QPushButton *>(button)->click();
        after = edit->text();
        // Cancelling the outer window lets ShowModal return, so the result can be checked
        // afterwards.
        w.Cancel();
        return 0;
    });
    f->Ctx().windows.ShowModal(window);
    QCOMPARE(after, expected);
    QVERIFY(f->runner.AllRun());
    ExpectFlagsClear(f->window->State().picker_result);
}

// Options 1 to 10 are the protocol buttons. Each pairs a caption with the prefix put before "d".
// Option 10, "None", adds no prefix.
void TstPicker::protocols_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("url");
    // clang-format off
    QTest::newRow("World Wide Web") << 1 << u"World Wide Web"_s << u"http://d"_s;
    QTest::newRow("FTP") << 2 << u"FTP Site"_s << u"ftp://d"_s;
    QTest::newRow("e-mail") << 3 << u"Send E-mail"_s << u"mailto:d"_s;
    QTest::newRow("Gopher") << 4 << u"Gopher Site"_s << u"gopher://d"_s;
    QTest::newRow("Telnet") << 5 << u"Telnet Session"_s << u"telnet://d"_s;
    QTest::newRow("Usenet") << 6 << u"Usenet Newsgroup"_s << u"news:d"_s;
    QTest::newRow("WAIS") << 7 << u"WAIS Database"_s << u"wais://d"_s;
    QTest::newRow("local host") << 8 << u"Local Host"_s << u"file://localhost/d"_s;
    QTest::newRow("file, picker cancelled") << 9 << u"File"_s << u"file:///d"_s;
    QTest::newRow("none") << 10 << u"None"_s << u"d"_s;
    // clang-format on
}

void TstPicker::protocols()
{
    QFETCH(int, option);
    QFETCH(QString, caption);
    QFETCH(QString, url);
    f->On<url_tag>([&](url_tag &w) {
        QRadioButton *button = w.OptionButton(option);
        QCOMPARE(button->text(), caption);
        if (option == 9)
            f->On<local_file>([](local_file &l) { l.Command2->click(); });
        // For option 2 the other button is 3, otherwise 2. The button clicked beforehand is
        // therefore never the one under test.
        w.OptionButton(option == 2 ? 3 : 2)->click(); // from another protocol, so that choosing it is a change
        button->click();
        w.Text2->setText(QStringLiteral("d"));
        w.Command1->click();
    });
    QCOMPARE(Shown(PickUrl(f->Ctx())), url);
    QVERIFY(f->runner.AllRun());
}

// Changes made before a Cancel must not carry over to the next showing.
void TstPicker::everyShowingStartsFresh()
{
    f->On<url_tag>([](url_tag &w) {
        w.OptionButton(2)->click();
        for (QLineEdit *field : {w.Text2, w.Text3, w.Text4, w.Text5})
            field->setText(QStringLiteral("x"));
        w.Command2->click();
    });
    // This pick was cancelled, so its result is dropped.
    PickUrl(f->Ctx());
    f->On<url_tag>([](url_tag &w) {
        QCOMPARE(w.Text1->text(), QStringLiteral("http://"));
        QVERIFY(w.OptionButton(1)->isChecked());
        for (QLineEdit *field : {w.Text2, w.Text3, w.Text4, w.Text5})
            QVERIFY(field->text().isEmpty());
        QCOMPARE(w.focusWidget(), w.Text2);
        w.Command1->click();
    });
    QCOMPARE(Shown(PickUrl(f->Ctx())), QStringLiteral("http://"));
}

void TstPicker::localFileGivesAFileUrl()
{
    // The folder name contains a space, which the file URL must carry through.
    const QString picture = QDir::current().absoluteFilePath(QStringLiteral("my pics/a.gif"));
    WriteBytes(picture, "GIF89a");
    f->On<url_tag>([&](url_tag &w) {
        f->On<local_file>([&](local_file &l) {
            QVERIFY(l.Chooser()->SetFolder(QFileInfo(picture).absolutePath()));
            QVERIFY(l.Chooser()->SelectFile(QStringLiteral("a.gif")));
            l.Command1->click();
        });
        w.OptionButton(9)->click();
        QCOMPARE(w.Text1->text(), QStringLiteral("file:///"));
        QCOMPARE(w.Text4->text(), picture.mid(1));
        QCOMPARE(w.focusWidget(), w.Text2);
        w.Command1->click();
    });
    const std::optional<QString> url = PickUrl(f->Ctx());
    QCOMPARE(Shown(url), QStringLiteral("file:///") + picture.mid(1));
    // A file URL of that very file, as a browser reads it.
    QCOMPARE(QUrl(*url).toLocalFile(), picture);
}

// A cancelled file pick empties the file name left by an earlier successful pick.
void TstPicker::localFileCancelEmptiesTheFileName()
{
    WriteBytes(QStringLiteral("a.gif"), "GIF89a");
    f->On<url_tag>([&](url_tag &w) {
        f->On<local_file>([](local_file &l) {
            QVERIFY(l.Chooser()->SelectFile(QStringLiteral("a.gif")));
            l.Command1->click();
        });
        w.OptionButton(9)->click();
        QVERIFY(w.Text4->text().endsWith(QStringLiteral("/a.gif")));
        f->On<local_file>([](local_file &l) { QTest::keyClick(&l, Qt::Key_Escape); });
        // Choosing another protocol first makes the second File click a change, so the picker
        // opens again.
        w.OptionButton(1)->click();
        w.OptionButton(9)->click();
        QCOMPARE(w.Text4->text(), QString());
        w.Command2->click();
    });
    // The URL window itself was cancelled, so nothing is delivered.
    QCOMPARE(Shown(PickUrl(f->Ctx())), QStringLiteral("(nothing)"));
    QVERIFY(f->runner.AllRun());
}

// A Cancel leaves the local-file picker loaded, keeping its folder and filter for the next
// showing. Its close box unloads it, so the next showing starts over in the current folder with
// "*.*".
void TstPicker::localFileKeepsItsPlaceUntilItsCloseBox()
{
    WriteBytes(QStringLiteral("sub/b.jpg"), "GIF89a");
    const QString start = QDir::currentPath();
    const QString sub = QDir::current().absoluteFilePath(QStringLiteral("sub"));
    // Each pass chooses File, which runs the given picker handler, and then cancels the URL
    // window.
    const auto pickThrough = [&](auto localHandler) {
        f->On<url_tag>([&](url_tag &w) {
            f->On<local_file>(localHandler);
            w.OptionButton(9)->click();
            w.Command2->click();
        });
        PickUrl(f->Ctx());
    };
    pickThrough([&](local_file &l) {
        QVERIFY(l.Chooser()->SetFolder(sub));
        // Index 1 is the JPEG filter, as the next showing's combo text confirms.
        l.Combo1->setCurrentIndex(1);
        l.Command2->click();
    });
    QVERIFY(f->Loaded<local_file>());
    pickThrough([&](local_file &l) {
        QCOMPARE(l.Chooser()->Folder(), sub);
        QCOMPARE(l.Combo1->currentText(), QStringLiteral("JPEG Files (*.jpg,*.jpeg)"));
        // Only b.jpg matches the JPEG filter in sub.
        QCOMPARE(l.Chooser()->FileCount(), 1);
        l.close();
    });
    QVERIFY(!f->Loaded<local_file>());
    pickThrough([&](local_file &l) {
        QCOMPARE(l.Chooser()->Folder(), start);
        QCOMPARE(l.Chooser()->Pattern(), QStringLiteral("*.*"));
        l.Command2->click();
    });
    QVERIFY(f->runner.AllRun());
}

// Index 0 shows all files, index 1 the JPEG files, and index 2 only a.gif here.
void TstPicker::localFileFilter()
{
    for (const char *name : {"a.gif", "b.jpg", "c.jpeg", "d.txt"})
        WriteBytes(QStringLiteral("mixed/") + QString::fromLatin1(name), "GIF89a");
    f->On<url_tag>([&](url_tag &w) {
        f->On<local_file>([](local_file &l) {
            QVERIFY(l.Chooser()->SetFolder(QStringLiteral("mixed")));
            const auto listed = [&l] {
                QStringList names;
                for (int i = 0; i < l.Chooser()->FileCount(); ++i)
                    names << l.Chooser()->FileAt(i);
                return names;
            };
            QCOMPARE(l.Combo1->currentText(), QStringLiteral("All Files (*.*)"));
            QCOMPARE(listed(), QStringList({"a.gif", "b.jpg", "c.jpeg", "d.txt"}));
            l.Combo1->setCurrentIndex(1);
            QCOMPARE(listed(), QStringList({"b.jpg", "c.jpeg"}));
            // Typing into the combo does not change the filter. The listing stays as it was under
            // the JPEG filter.
            l.Combo1->setEditText(QStringLiteral("Text Files"));
            QCOMPARE(listed(), QStringList({"b.jpg", "c.jpeg"}));
            l.Combo1->setCurrentIndex(2);
            QCOMPARE(listed(), QStringList({"a.gif"}));
            // A double click is OK.
            QListWidget *files = l.Chooser()->Files();
            const QRect item = files->visualItemRect(files->item(0));
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, item.center());
            QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, item.center());
            QVERIFY(!l.isVisible());
        });
        w.OptionButton(9)->click();
        QVERIFY(w.Text4->text().endsWith(QStringLiteral("/a.gif")));
        w.Command2->click();
    });
    PickUrl(f->Ctx());
    QVERIFY(f->runner.AllRun());
}

QV_REGISTER_TEST(TstPicker)
#include "tst_picker.moc"
