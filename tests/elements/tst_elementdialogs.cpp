// The element dialogs in the running program: insertions through the Tags menu and the real
// editor, showing, hiding and unloading, edit mode, the image preview, validation, and captions
// that fit their places.
#include "dialogfixture.h"
#include "elements/attributedialog.h"
#include "elements/hyperlink_tag.h"
#include "elements/image_tag.h"
#include "elements/local_file.h"
#include "elements/url_tag.h"
#include "platform/browserview.h"
#include "platform/filechooser.h"
#include "platform/messageservice.h"
#include "support/testregistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace
{
// A dialog that requires its one field, as the element dialogs with required values do.
class RequiredFieldDialog final : public ElementDialog
{
    Q_OBJECT
public:
    RequiredFieldDialog(AppContext &ctx, QWidget *owner)
        : ElementDialog(ctx, owner, FormShape{QStringLiteral("Required"), 3000, 1500}, Closing::Unload)
    {
        Text1 = AddField("Text1", 120, 120, 2000);
        Text2 = AddField("Text2", 120, 480, 2000);
        AddOkCancel("Command1", "Command2", 120, 960, 1200, 120);
    }
    QLineEdit *Text1;
    QLineEdit *Text2;

protected:
    std::optional<TagRequest> BuildRequest() override
    {
        if (!Require(Text1, QStringLiteral("Please enter a name.")))
            return std::nullopt;
        return TagRequest{QStringLiteral("<X NAME=") + Text1->text() + QLatin1Char('>'), QStringLiteral("</X>")};
    }
};

// The element windows, with their captions.
const QList<std::pair<QString, QString>> kWindows = {
    {"bordersize_tag", "Border Size"},
    {"cellpadding_tag", "Cell Padding"},
    {"cellspacing_tag", "Cell Spacing"},
    {"colspan_tag", "Column Span"},
    {"rowspan_tag", "Row Span"},
    {"hspace_tag", "HSPACE"},
    {"vspace_tag", "VSPACE"},
    {"tablecols_tag", "Table Columns"},
    {"tablewidth_tag", "Table Width"},
    {"url_tag", "URL Constructor"},
    {"local_file", "Local File"},
    {"hyperlink_tag", "Hyperlink"},
    {"image_tag", "Image"},
};
} // namespace

class TestElementDialogs : public QObject
{
    Q_OBJECT

private slots:
    void attributeDialogsThroughTheTagsMenu_data();
    void attributeDialogsThroughTheTagsMenu();
    void attributeDialogShowsEmptyAtItsPlace();
    void closeBoxUnloadsAndInsertsNothing_data();
    void closeBoxUnloadsAndInsertsNothing();
    void hiddenDialogKeepsItsFields();
    void unloadedDialogStartsFresh();
    void newLinkWrapsTheSelection();
    void enterOpensAFolderAndNothingElse();
    void editThisTagOnAnAnchor();
    void editModeSurvivesThePicker();
    void editThisTagOnAnImage();
    void imagePreview();
    void doubleClickedImage();
    void previewShowsThePictureInTheRealBrowser();
    void validationKeepsTheDialogOpen();
    void captionsFit();
};

void TestElementDialogs::attributeDialogsThroughTheTagsMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("hspace, no selection") << "insert_hspace"
                                          << "hspace_tag"
                                          << "3"
                                          << "<IMG HSPACE=3>";
    QTest::newRow("border size") << "insert_bordersize"
                                 << "bordersize_tag"
                                 << "3"
                                 << "<IMGBORDER=3>";
    QTest::newRow("cell padding, empty") << "insert_cellpadding"
                                         << "cellpadding_tag"
                                         << ""
                                         << "<IMGCELLPADDING=>";
    QTest::newRow("cell spacing") << "insert_cellspacing"
                                  << "cellspacing_tag"
                                  << "1"
                                  << "<IMGCELLSPACING=1>";
    QTest::newRow("column span") << "insert_colspan"
                                 << "colspan_tag"
                                 << "2"
                                 << "<IMGCOLSPAN=2>";
    QTest::newRow("row span") << "insert_rowspan"
                              << "rowspan_tag"
                              << "2"
                              << "<IMGROWSPAN=2>";
    QTest::newRow("vspace") << "insert_vspace"
                            << "vspace_tag"
                            << "4"
                            << "<IMG VSPACE=4>";
    QTest::newRow("table width") << "insert_tablewidth"
                                 << "tablewidth_tag"
                                 << "50%"
                                 << "<IMG WIDTH=50%>";
    QTest::newRow("table columns, no menu item") << ""
                                                 << "tablecols_tag"
                                                 << "3"
                                                 << "<IMG COLS=3>";
}

void TestElementDialogs::attributeDialogsThroughTheTagsMenu()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, value);
    QFETCH(QString, text);
    DialogFixture f;
    f.SetDocument(QStringLiteral("<IMG>"), 4);
    f.On<AttributeDialog>(window, [&](AttributeDialog &w) {
        w.Text1->setText(value);
        w.Command1->click();
    });
    if (item.isEmpty()) {
        f.Ctx().windows.ShowModal(window);
    } else {
        QAction *action = f.window->findChild<QAction *>(item);
        QVERIFY(action->isEnabled());
        action->trigger();
    }
    QCOMPARE(f.runner.shown, QStringList{window});
    QCOMPARE(f.Editor().Text(), text);
    QCOMPARE(f.Editor().SelStart(), 4 + text.size() - 5);
    QCOMPARE(f.UndoDepth(), 2);
    QVERIFY(f.Loaded<AttributeDialog>(window)); // hidden, not unloaded

    // With a selection, OK replaces it.
    f.SetDocument(QStringLiteral("<TD old>"), 4, 3);
    f.On<AttributeDialog>(window, [&](AttributeDialog &w) {
        w.Text1->setText(value);
        w.Command1->click();
    });
    f.Ctx().windows.ShowModal(window);
    QCOMPARE(f.Editor().Text(), QStringLiteral("<TD ") + text.mid(4));
}

void TestElementDialogs::attributeDialogShowsEmptyAtItsPlace()
{
    DialogFixture f;
    QPoint place;
    f.Show<AttributeDialog>(QStringLiteral("hspace_tag"), [&](AttributeDialog &w) {
        QCOMPARE(w.windowTitle(), QStringLiteral("HSPACE"));
        QCOMPARE(w.Label1->text(), QStringLiteral("Horizontal Spacing From Surrounding Text"));
        w.move(w.pos() + QPoint(40, 30));
        place = w.pos();
        w.Text1->setText(QStringLiteral("7"));
        QTest::keyClick(&w, Qt::Key_Escape); // Esc is Cancel: hides
    });
    QVERIFY(f.Loaded<AttributeDialog>(QStringLiteral("hspace_tag")));
    f.Show<AttributeDialog>(QStringLiteral("hspace_tag"), [&](AttributeDialog &w) {
        QCOMPARE(w.pos(), place);
        QCOMPARE(w.Text1->text(), QString());
        QCOMPARE(w.focusWidget(), w.Text1);
        w.Command2->click();
    });
    QCOMPARE(f.Editor().Text(), QString());
    QCOMPARE(f.UndoDepth(), 1);
}

void TestElementDialogs::closeBoxUnloadsAndInsertsNothing_data()
{
    QTest::addColumn<QString>("window");
    for (const auto &[name, caption] : kWindows)
        QTest::newRow(qPrintable(name)) << name;
}

void TestElementDialogs::closeBoxUnloadsAndInsertsNothing()
{
    QFETCH(QString, window);
    DialogFixture f;
    f.SetDocument(QStringLiteral("text"), 1, 2);
    f.Show<ElementDialog>(window, [](ElementDialog &w) { w.close(); });
    QVERIFY(!f.Loaded<ElementDialog>(window));
    QCOMPARE(f.Editor().Text(), QStringLiteral("text"));
    QCOMPARE(f.UndoDepth(), 1);
    QVERIFY(f.messages.boxes.isEmpty());
}

void TestElementDialogs::hiddenDialogKeepsItsFields()
{
    DialogFixture f;
    f.Show<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [](hyperlink_tag &w) {
        w.Text1->setText(QStringLiteral("Home"));
        w.Text2->setText(QStringLiteral("index.htm"));
        w.Text6->setText(QStringLiteral("main"));
        w.Command3->click();
    });
    f.Show<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [](hyperlink_tag &w) {
        QCOMPARE(w.Text1->text(), QStringLiteral("Home"));
        QCOMPARE(w.Text2->text(), QStringLiteral("index.htm"));
        QCOMPARE(w.Text6->text(), QStringLiteral("main"));
        QCOMPARE(w.focusWidget(), w.Text1);
        w.Command3->click();
    });
    f.Show<image_tag>(QStringLiteral("image_tag"), [](image_tag &w) {
        w.Text1->setText(QStringLiteral("a.gif"));
        w.Text10->setText(QStringLiteral("pic"));
        w.Combo1->setEditText(QStringLiteral("textop"));
        w.Check1->setChecked(true);
        w.Text9->setText(QStringLiteral("x.htm"));
        w.Command2->click();
    });
    f.Show<image_tag>(QStringLiteral("image_tag"), [](image_tag &w) {
        QCOMPARE(w.Text1->text(), QStringLiteral("a.gif"));
        QCOMPARE(w.Text10->text(), QStringLiteral("pic"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("textop"));
        QVERIFY(w.Check1->isChecked());
        QVERIFY(w.Text9->isEnabled());
        QCOMPARE(w.Text9->text(), QStringLiteral("x.htm"));
        QCOMPARE(w.focusWidget(), w.Text1);
        w.Command2->click();
    });
    QCOMPARE(f.Editor().Text(), QString());
}

void TestElementDialogs::unloadedDialogStartsFresh()
{
    DialogFixture f;
    f.Show<image_tag>(QStringLiteral("image_tag"), [](image_tag &w) {
        QVERIFY(!w.Check1->isChecked());
        QVERIFY(!w.Text9->isEnabled() && !w.Command5->isEnabled() && !w.findChild<QLabel *>("Label10")->isEnabled());
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("GIF (*.gif)"));
        QCOMPARE(w.Chooser()->Pattern(), QStringLiteral("*.gif"));
        w.Check1->setChecked(true);
        w.Text3->setText(QStringLiteral("100"));
        w.Combo2->setCurrentIndex(1);
        w.close();
    });
    f.Show<image_tag>(QStringLiteral("image_tag"), [](image_tag &w) {
        QVERIFY(!w.Check1->isChecked());
        QVERIFY(!w.Text9->isEnabled());
        QCOMPARE(w.Text3->text(), QString());
        QCOMPARE(w.Chooser()->Pattern(), QStringLiteral("*.gif"));
        QCOMPARE(w.Combo1->count(), 10);
        QCOMPARE(w.Combo1->itemText(6), QStringLiteral("textop"));
        w.Command2->click();
    });
}

void TestElementDialogs::newLinkWrapsTheSelection()
{
    DialogFixture f;
    f.SetDocument(QStringLiteral("see here now"), 4, 4);
    f.On<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [](hyperlink_tag &w) {
        w.Text2->setText(QStringLiteral("a.htm"));
        w.Text1->setText(QStringLiteral("Go "));
        w.Command2->click();
    });
    f.window->findChild<QAction *>(QStringLiteral("insert_hlinks"))->trigger();
    QCOMPARE(f.Editor().Text(), QStringLiteral("see <A HREF=\"a.htm\">Go here</A> now"));
}

void TestElementDialogs::enterOpensAFolderAndNothingElse()
{
    DialogFixture f;
    QDir().mkpath(QStringLiteral("pages"));
    f.Show<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [](hyperlink_tag &w) {
        QTreeWidget *folders = w.Chooser()->Folders();
        const QList<QTreeWidgetItem *> found = folders->findItems(QStringLiteral("pages"), Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        folders->setCurrentItem(found.first());
        folders->setFocus();
        QTest::keyClick(folders, Qt::Key_Return);
        QVERIFY(w.Chooser()->Folder().endsWith(QStringLiteral("/pages")));
        QTest::keyClick(w.Text2, Qt::Key_Return);
        QVERIFY(w.isVisible());
        w.Command3->click();
    });
    QCOMPARE(f.Editor().Text(), QString());
}

void TestElementDialogs::editThisTagOnAnAnchor()
{
    DialogFixture f;
    const QString old = QStringLiteral("<A HREF=\"old.htm\" NAME=\"n\">");
    f.SetDocument(old + QStringLiteral("text</A>"), 0, int(old.size()));
    EditTagRequest &request = f.window->State().edit_tag_request;
    request.edit_tag_kind = QStringLiteral("a");
    request.edit_tag_href = QStringLiteral("old.htm");
    request.edit_tag_name = QStringLiteral("n");
    request.edit_tag_title = QStringLiteral("t");
    request.edit_tag_md = QStringLiteral("m");
    f.Show<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [&](hyperlink_tag &w) {
        QVERIFY(w.EditMode());
        QCOMPARE(w.Text2->text(), QStringLiteral("old.htm"));
        QCOMPARE(w.Text3->text(), QStringLiteral("n"));
        QCOMPARE(w.Text4->text(), QStringLiteral("t"));
        QCOMPARE(w.Text5->text(), QStringLiteral("m"));
        QVERIFY(request.edit_tag_href.isEmpty() && request.edit_tag_name.isEmpty() &&
                request.edit_tag_title.isEmpty() && request.edit_tag_md.isEmpty());
        w.Text2->setText(QStringLiteral("new.htm"));
        w.Command2->click();
    });
    QCOMPARE(f.Editor().Text(), QStringLiteral("<A HREF=\"new.htm\" NAME=\"n\" TITLE=\"t\" MD=\"m\">text</A>"));
    QCOMPARE(request.edit_tag_kind, QString());

    // The next new link gets its closing tag again.
    f.SetDocument(QStringLiteral("x"), 1);
    f.Show<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [](hyperlink_tag &w) {
        QVERIFY(!w.EditMode());
        w.Text3->clear();
        w.Text4->clear();
        w.Text5->clear();
        w.Command2->click();
    });
    QCOMPARE(f.Editor().Text(), QStringLiteral("x<A HREF=\"new.htm\"></A>"));
}

void TestElementDialogs::editModeSurvivesThePicker()
{
    DialogFixture f;
    f.SetDocument(QStringLiteral("<A HREF=\"a\">"), 0, 12);
    EditTagRequest &request = f.window->State().edit_tag_request;
    request.edit_tag_kind = QStringLiteral("a");
    request.edit_tag_href = QStringLiteral("a");
    request.edit_tag_title = QStringLiteral("t");
    f.Show<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [&](hyperlink_tag &w) {
        f.On<url_tag>(QStringLiteral("url_tag"), [](url_tag &u) {
            u.Text2->setText(QStringLiteral("b.org"));
            u.Command1->click();
        });
        w.Command1->click();
        QVERIFY(w.EditMode());
        QCOMPARE(w.Text2->text(), QStringLiteral("http://b.org"));
        QCOMPARE(w.Text4->text(), QStringLiteral("t"));
        w.Command2->click();
    });
    QCOMPARE(f.Editor().Text(), QStringLiteral("<A HREF=\"http://b.org\" TITLE=\"t\">"));

    // Cancel and the close box also end edit mode.
    request.edit_tag_kind = QStringLiteral("a");
    f.Show<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [](hyperlink_tag &w) { w.Command3->click(); });
    QCOMPARE(request.edit_tag_kind, QString());
    request.edit_tag_kind = QStringLiteral("a");
    f.Show<hyperlink_tag>(QStringLiteral("hyperlink_tag"), [](hyperlink_tag &w) { w.close(); });
    QCOMPARE(request.edit_tag_kind, QString());
}

void TestElementDialogs::editThisTagOnAnImage()
{
    DialogFixture f;
    const QString old = QStringLiteral("<IMG SRC=\"a.gif\" WIDTH=1>");
    f.SetDocument(QStringLiteral("x") + old + QStringLiteral("y"), 1, int(old.size()));
    EditTagRequest &request = f.window->State().edit_tag_request;
    request = EditTagRequest{};
    request.edit_tag_kind = QStringLiteral("img");
    request.edit_tag_src = QStringLiteral("a.gif");
    request.edit_tag_lowsrc = QStringLiteral("lo.gif");
    request.edit_tag_width = QStringLiteral("1");
    request.edit_tag_height = QStringLiteral("2");
    request.edit_tag_hspace = QStringLiteral("3");
    request.edit_tag_vspace = QStringLiteral("4");
    request.edit_tag_border = QStringLiteral("5");
    request.edit_tag_align = QStringLiteral("left");
    request.edit_tag_alt = QStringLiteral("A");
    f.messages.Answer(MsgAnswer::No);
    f.Show<image_tag>(QStringLiteral("image_tag"), [&](image_tag &w) {
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("left"));
        QCOMPARE(request.edit_tag_kind, QString());
        QCOMPARE(request.edit_tag_src, QString());
        QCOMPARE(request.edit_tag_align, QString());
        w.Text3->setText(QStringLiteral("10"));
        w.Command1->click();
    });
    QCOMPARE(f.Editor().Text(),
             QStringLiteral("x<IMG SRC=\"a.gif\" LOWSRC=\"lo.gif\"  WIDTH=10 HEIGHT=2 HSPACE=3 VSPACE=4 "
                            "BORDER=5 ALT=\"A\" ALIGN=\"left\">y"));
}

void TestElementDialogs::imagePreview()
{
    DialogFixture f;
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("pics"));
    WriteFile(folder + QStringLiteral("/a\"b.gif"));
    WriteFile(QDir::current().absoluteFilePath(QStringLiteral("other/c.gif")));
    const QString page = folder + QStringLiteral("/qv_media_temp.htm");
    f.Show<image_tag>(QStringLiteral("image_tag"), [&](image_tag &w) {
        QVERIFY(w.Chooser()->SetFolder(folder));
        QVERIFY(w.Chooser()->SelectFile(QStringLiteral("a\"b.gif")));
        QCOMPARE(w.Text1->text(), QStringLiteral("a\"b.gif"));
        QCOMPARE(ReadFile(page), QByteArray("<IMG SRC=\"a%22b.gif\" WIDTH=200 HEIGHT=165>"));
        QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(page));
        QCOMPARE(f.window->State().media_preview_path, page);
        // Another folder: its own page, and the first one goes.
        QVERIFY(w.Chooser()->SetFolder(QDir::current().absoluteFilePath(QStringLiteral("other"))));
        QVERIFY(w.Chooser()->SelectFile(QStringLiteral("c.gif")));
        QVERIFY(!QFile::exists(page));
        QVERIFY(QFile::exists(w.PreviewPage()));
        w.Command2->click();
    });
    QVERIFY(!QFile::exists(QDir::current().absoluteFilePath(QStringLiteral("other/qv_media_temp.htm"))));
    QCOMPARE(f.Editor().Text(), QString());
}

void TestElementDialogs::doubleClickedImage()
{
    DialogFixture f;
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("pics"));
    WriteFile(folder + QStringLiteral("/a.gif"));
    f.messages.Answer(MsgAnswer::No);
    f.Show<image_tag>(QStringLiteral("image_tag"), [&](image_tag &w) {
        QVERIFY(w.Chooser()->SetFolder(folder));
        w.Text10->setText(QStringLiteral("pic"));
        QListWidget *files = w.Chooser()->Files();
        const QPoint item = files->visualItemRect(files->item(0)).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, item);
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, item);
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(f.Editor().Text(), QStringLiteral("<IMG SRC=\"a.gif\">"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/qv_media_temp.htm")));
    // The page goes with the dialog at the latest.
    f.window.reset();
    QVERIFY(!QFile::exists(folder + QStringLiteral("/qv_media_temp.htm")));
}

void TestElementDialogs::previewShowsThePictureInTheRealBrowser()
{
    TempCwd cwd;
    MainFixture f;
    f.realBrowser = true;
    f.Start();
    // A 1 x 1 GIF under a name that must be encoded to be found.
    static const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04,
                                         0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                         0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    const QString name = QStringLiteral("a\"<b> #1%.gif");
    QFile gif(name);
    QVERIFY(gif.open(QIODevice::WriteOnly));
    gif.write(reinterpret_cast<const char *>(kGif), sizeof kGif);
    gif.close();
    auto *w = f.window->Windows().Get<image_tag>(QStringLiteral("image_tag"));
    w->show();
    QSignalSpy loaded(w->WebBrowser1, &BrowserView::LoadFinished);
    QVERIFY(w->Chooser()->SelectFile(name));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 30000);
    QVERIFY(loaded.first().first().toBool());
    QVariant width;
    w->WebBrowser1->Engine()->page()->runJavaScript(
        QStringLiteral("document.images.length + ':' + document.images[0].naturalWidth"),
        [&width](const QVariant &result) { width = result; });
    QTRY_COMPARE_WITH_TIMEOUT(width.toString(), QStringLiteral("1:1"), 30000);
    w->Cancel();
    QVERIFY(!QFile::exists(QStringLiteral("qv_media_temp.htm")));
}

void TestElementDialogs::validationKeepsTheDialogOpen()
{
    DialogFixture f;
    f.window->Windows().Register(QStringLiteral("required_tag"),
                                 [&f] { return new RequiredFieldDialog(f.Ctx(), f.window.get()); });
    f.messages.Answer(MsgAnswer::Ok);
    f.Show<RequiredFieldDialog>(QStringLiteral("required_tag"), [&](RequiredFieldDialog &w) {
        w.Text2->setText(QStringLiteral("kept"));
        w.Ok();
        QVERIFY(w.isVisible());
        QCOMPARE(w.Text2->text(), QStringLiteral("kept"));
        QCOMPARE(w.focusWidget(), w.Text1);
        QCOMPARE(f.Editor().Text(), QString());
        w.Text1->setText(QStringLiteral("n"));
        w.Ok();
    });
    QCOMPARE(f.messages.boxes.size(), 1);
    QCOMPARE(f.messages.boxes[0].text, QStringLiteral("Please enter a name."));
    QCOMPARE(f.messages.boxes[0].title, QStringLiteral("Incomplete Entry"));
    QCOMPARE(f.messages.boxes[0].icon, MsgIcon::Exclamation);
    QCOMPARE(f.messages.boxes[0].buttons, MsgButtons::Ok);
    QCOMPARE(f.Editor().Text(), QStringLiteral("<X NAME=n></X>"));
    QVERIFY(!f.Loaded<RequiredFieldDialog>(QStringLiteral("required_tag")));
}

void TestElementDialogs::captionsFit()
{
    DialogFixture f;
    for (const auto &[name, caption] : kWindows) {
        FormWindow *w = f.window->Windows().Get(name);
        QCOMPARE(w->windowTitle(), caption);
        for (const QLabel *label : w->findChildren<QLabel *>()) {
            const QRect room = label->contentsRect();
            const QFontMetrics metrics(label->font());
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(room.width()) <= room.height(), qPrintable(name + ": help text"));
            else
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= room.width(),
                         qPrintable(name + ": " + label->text()));
        }
        for (const QAbstractButton *button : w->findChildren<QAbstractButton *>())
            QVERIFY2(button->sizeHint().width() <= button->width() || qobject_cast<const QPushButton *>(button),
                     qPrintable(name + ": " + button->text()));
        for (const QPushButton *button : w->findChildren<QPushButton *>())
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(name + ": " + button->text()));
        // Combo boxes with fixed entries show their longest entry.
        for (const QComboBox *combo : w->findChildren<QComboBox *>()) {
            if (combo->objectName() == QLatin1String("Drive1"))
                continue;
            for (int i = 0; i < combo->count(); ++i)
                QVERIFY2(QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(i)) + 24 <= combo->width(),
                         qPrintable(name + ": " + combo->itemText(i)));
        }
        // Every control lies inside the client area.
        for (const QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w->rect().contains(child->geometry()), qPrintable(name + ": " + child->objectName()));
    }
}

QV_REGISTER_TEST(TestElementDialogs)
#include "tst_elementdialogs.moc"
