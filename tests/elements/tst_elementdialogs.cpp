// The element dialogs in the running program: insertions through the Tags menu and the real
// editor, showing, hiding and unloading, "Edit This Tag" on anchors and images, the image preview
// and validation.
#include "core/windownames.h"
#include "elements/attributedialog.h"
#include "elements/bordersize_tag.h"
#include "elements/cellpadding_tag.h"
#include "elements/cellspacing_tag.h"
#include "elements/colspan_tag.h"
#include "elements/formfielddialog.h"
#include "elements/hspace_tag.h"
#include "elements/hyperlink_tag.h"
#include "elements/image_tag.h"
#include "elements/local_file.h"
#include "elements/rowspan_tag.h"
#include "elements/scrolling_text.h"
#include "elements/table_tag.h"
#include "elements/tablecols_tag.h"
#include "elements/tablewidth_tag.h"
#include "elements/url_tag.h"
#include "elements/vspace_tag.h"
#include "markup/tagatcaret.h"
#include "platform/browserview.h"
#include "platform/filechooser.h"
#include "platform/messageservice.h"
#include "support/bytes.h"
#include "support/listentries.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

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
#include <QWebEngineScript>
#include <QWebEngineView>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{
// A dialog that requires its one field, as the element dialogs with required values do.
class RequiredFieldDialog final : public ElementDialog
{
    Q_OBJECT
public:
    // This is the name the dialog is registered and shown under in validationKeepsTheDialogOpen.
    static constexpr char kName[] = "required_tag";
    // With Closing::Unload the dialog is unloaded after an accepted OK, which the test checks
    // through Loaded.
    RequiredFieldDialog(AppContext &ctx, QWidget *owner)
        : ElementDialog(ctx, owner, FormShape{QStringLiteral("Required"), 3000, 1500}, Closing::Unload)
    {
        Text1 = AddField("Text1", 120, 120, 2000);
        // Text2 is optional; it exists to show that a refused OK keeps the other fields as they
        // were.
        Text2 = AddField("Text2", 120, 480, 2000);
        AddOkCancel("Command1", "Command2", 120, 960, 1200, 120);
    }
    QLineEdit *Text1;
    QLineEdit *Text2;

protected:
    // Returning nullopt refuses the OK. Require has already shown its message, and the dialog
    // stays open with focus in Text1. With Text1 set to "n", the result is the pair "<X NAME=n>"
    // and "</X>", which is inserted as "<X NAME=n></X>" when there is no selection.
    std::optional<TagRequest> BuildRequest() override
    {
        if (!Require(Text1, QStringLiteral("Please enter a name.")))
            return std::nullopt;
        return TagRequest{QStringLiteral("<X NAME=") + Text1->text() + QLatin1Char('>'), QStringLiteral("</X>")};
    }
};

// Queues a handler for the next showing of a window by its name, for classes that serve several
// windows.
template <class W, class Handler> void OnWindow(WindowFixture &f, const QString &name, Handler handler)
{
    // Unlike f.On, the window name is passed explicitly, because a single class such as
    // AttributeDialog or ElementDialog serves many names.
    f.runner.On(name, [handler](FormWindow &window) {
        W *typed = qobject_cast<W *>(&window);
        // When the class does not match, the test is failed and the handler is skipped; both paths
        // still return 0 to the runner.
        if (!typed)
            QTest::qFail("the window is not of the expected class", __FILE__, __LINE__);
        else
            handler(*typed);
        return 0;
    });
}

// Queues OK in the dialog that "Edit This Tag" opens on the tag; the image dialog's copy offer is
// answered No.
void OkOnEdit(WindowFixture &f, bool image)
{
    // The copy offer comes up while the dialog is shown, so its No is queued before the dialog
    // opens.
    if (image) {
        f.messages.Answer(MsgAnswer::No);
        // In the image dialog Command1 is OK; in the hyperlink dialog Command2 is OK and Command3
        // is Cancel.
        f.On<image_tag>([](image_tag &w) { w.Command1->click(); });
    } else {
        f.On<hyperlink_tag>([](hyperlink_tag &w) { w.Command2->click(); });
    }
}

// "Edit This Tag" with the caret inside the tag that starts at `at`.
void EditTagAt(WindowFixture &f, qsizetype at)
{
    // The offset of 2 puts the caret inside the tag, past "<a" or "<I". For example, a tag at 0
    // puts the caret at 2.
    f.Editor().SetSelStart(int(at) + 2);
    f.Editor().SetSelLength(0);
    // This opens the dialog for the kind of tag at the caret, and the handler queued beforehand
    // answers it.
    EditTagAtCaret(f.Ctx());
}

// This is a tag of the same kind with every field set, placed before the sample. An earlier edit
// of it fills the dialog with values that must not leak into the sample's tag. The trailing blank
// keeps the two tags apart.
const QString kOtherAnchor = u"<a href=\"other.htm\" name=\"o\" target=\"t2\" title=\"T\" md=\"M\">o</a> "_s;
const QString kOtherImage =
    u"<img name=\"o\" src=\"o.gif\" lowsrc=\"l.gif\" width=1 height=2 hspace=3 vspace=4 border=5 align=\"top\" alt=\"O\"> "_s;
// A dialog that takes free text, filled with a field that holds a start tag the text never ends,
// and OK pressed.
struct FreeTextDialog {
    // The row name.
    const char *name;
    // The registered window name passed to ShowModal.
    const char *window;
    std::function<void(FormWindow &)> fill; // lower-case values only
};
// Each row's fill puts a tag into a field whose text is never closed, and none of them presses OK:
// the test calls Ok itself.
const FreeTextDialog kFreeTextDialogs[] = {
    {"Scrolling Text: the text", scrolling_text::kName,
     [](FormWindow &w) { w.findChild<QLineEdit *>(u"Text1"_s)->setText(u"<script>"_s); }},
    {"Text Area: the text it starts with", window_name::form_text_area,
     [](FormWindow &w) {
         // The text area dialog is reached through FormFieldDialog::Fields rather than through
         // named children; only entries 0 and 3 are filled.
         const QList<QLineEdit *> &fields = static_cast<FormFieldDialog &>(w).Fields;
         fields[0]->setText(u"c"_s);
         fields[3]->setText(u"<style>"_s);
     }},
    {"Java Applet: a width that ends the tag", window_name::applet_tag,
     [](FormWindow &w) {
         w.findChild<QLineEdit *>(u"Text1"_s)->setText(u"game.class"_s);
         // The "1>" closes the applet tag early, so that "<script>" stands after it in the page.
         w.findChild<QLineEdit *>(u"Text2"_s)->setText(u"1><script>"_s);
     }},
    {"Hypertext Link: the description", hyperlink_tag::kName,
     [](FormWindow &w) {
         w.findChild<QLineEdit *>(u"Text1"_s)->setText(u"<script>"_s);
         w.findChild<QLineEdit *>(u"Text2"_s)->setText(u"a.htm"_s);
     }},
    {"List: an item before the next", window_name::list_tag,
     [](FormWindow &w) {
         w.findChild<QPushButton *>(u"Command6"_s)->click(); // "Clear List": the dialog keeps its items
         // Each of "<script>" and "<!--" is added before another item, so it never ends the list.
         for (const QString &item : {u"<script>"_s, u"<!--"_s, u"b"_s}) {
             w.findChild<QLineEdit *>(u"Text1"_s)->setText(item);
             w.findChild<QPushButton *>(u"Command1"_s)->click();
         }
     }},
    {"Drop-down List: an entry before the next", window_name::form_dropdown_list,
     [](FormWindow &w) {
         w.findChild<QLineEdit *>(u"Text1"_s)->setText(u"s"_s);
         // Each entry gets the value "v" and is added with Command1; "<script>" is followed by
         // "b".
         for (const QString &entry : {u"<script>"_s, u"b"_s}) {
             w.findChild<QLineEdit *>(u"Text3"_s)->setText(entry);
             w.findChild<QLineEdit *>(u"Text4"_s)->setText(u"v"_s);
             w.findChild<QPushButton *>(u"Command1"_s)->click();
         }
     }},
};
} // namespace

class TstElementDialogs : public WindowTestBase
{
    Q_OBJECT

private slots:
    void attributeDialogsThroughTheTagsMenu_data();
    void attributeDialogsThroughTheTagsMenu();
    void attributeDialogShowsEmptyAtItsPlace();
    void closeBoxUnloadsAndInsertsNothing_data();
    void closeBoxUnloadsAndInsertsNothing();
    void hiddenDialogKeepsItsFields();
    void hyperlinkFileListIsReadAtEveryShowing();
    void unloadedDialogStartsFresh();
    void newLinkWrapsTheSelection();
    void enterOpensAFolderAndNothingElse();
    void editThenOkLeavesTheTextAsItWas_data();
    void editThenOkLeavesTheTextAsItWas();
    void editThisTagOnAnAnchor();
    void editModeSurvivesThePicker();
    void editThisTagOnAnImage();
    void imagePreview();
    void doubleClickedImage();
    void previewsOfSelectedFilesRunNoScript_data();
    void previewsOfSelectedFilesRunNoScript();
    void validationKeepsTheDialogOpen();
    void lowerCaseLowersEveryTagBuilt_data();
    void lowerCaseLowersEveryTagBuilt();
};

// The columns are the menu action's object name (empty when there is no menu item), the window
// name, the value typed into Text1, and the text expected after OK when it is inserted into
// "<IMG>" with the caret at 4.
void TstElementDialogs::attributeDialogsThroughTheTagsMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("hspace, no selection")
        << u"insert_hspace"_s << WindowName<hspace_tag>() << u"3"_s << u"<IMG HSPACE=3>"_s;
    QTest::newRow("border size") << u"insert_bordersize"_s << WindowName<bordersize_tag>() << u"3"_s
                                 << u"<IMGBORDER=3>"_s;
    // An empty value still inserts the attribute name and its equals sign.
    QTest::newRow("cell padding, empty") << u"insert_cellpadding"_s << WindowName<cellpadding_tag>() << u""_s
                                         << u"<IMGCELLPADDING=>"_s;
    QTest::newRow("cell spacing") << u"insert_cellspacing"_s << WindowName<cellspacing_tag>() << u"1"_s
                                  << u"<IMGCELLSPACING=1>"_s;
    QTest::newRow("column span") << u"insert_colspan"_s << WindowName<colspan_tag>() << u"2"_s << u"<IMGCOLSPAN=2>"_s;
    QTest::newRow("row span") << u"insert_rowspan"_s << WindowName<rowspan_tag>() << u"2"_s << u"<IMGROWSPAN=2>"_s;
    QTest::newRow("vspace") << u"insert_vspace"_s << WindowName<vspace_tag>() << u"4"_s << u"<IMG VSPACE=4>"_s;
    QTest::newRow("table width") << u"insert_tablewidth"_s << WindowName<tablewidth_tag>() << u"50%"_s
                                 << u"<IMG WIDTH=50%>"_s;
    // This dialog has no menu action, so it is shown directly by its name.
    QTest::newRow("table columns, no menu item") << u""_s << WindowName<tablecols_tag>() << u"3"_s << u"<IMG COLS=3>"_s;
    // clang-format on
}

void TstElementDialogs::attributeDialogsThroughTheTagsMenu()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, value);
    QFETCH(QString, text);
    // The caret at 4 stands between "<IMG" and ">", so the attribute goes in just before the
    // closing bracket.
    f->SetDocument(QStringLiteral("<IMG>"), 4);
    const auto type = [&](AttributeDialog &w) {
        w.Text1->setText(value);
        w.Command1->click();
    };
    // The handler is queued before the trigger, because the showing is modal and runs the handler
    // within it.
    OnWindow<AttributeDialog>(*f, window, type);
    if (item.isEmpty()) {
        f->Ctx().windows.ShowModal(window);
    } else {
        QAction *action = f->window->findChild<QAction *>(item);
        QVERIFY(action->isEnabled());
        action->trigger();
    }
    // runner.shown records every window shown, so this proves that the action opened exactly this
    // window and nothing else.
    QCOMPARE(f->runner.shown, QStringList{window});
    QCOMPARE(f->Editor().Text(), text);
    // The caret ends after the inserted text. 5 is the length of "<IMG>", so for "<IMG HSPACE=3>"
    // (14 characters) the caret lands at 13, just before ">".
    QCOMPARE(f->Editor().SelStart(), 4 + text.size() - 5);
    // A depth of 1 is what a document shows with nothing inserted (see
    // attributeDialogShowsEmptyAtItsPlace), so 2 means exactly one undoable insertion.
    QCOMPARE(f->UndoDepth(), 2);
    QVERIFY(qobject_cast<AttributeDialog *>(f->window->Windows().Loaded(window))); // hidden, not unloaded

    // With a selection, OK replaces it.
    f->SetDocument(QStringLiteral("<TD old>"), 4, 3);
    // A queued handler serves only one showing, so it is queued again for the second one.
    OnWindow<AttributeDialog>(*f, window, type);
    f->Ctx().windows.ShowModal(window);
    // text.mid(4) drops "<IMG", leaving the inserted part, which replaces the selected "old". For
    // hspace this gives "<TD " + " HSPACE=3>", that is "<TD  HSPACE=3>".
    QCOMPARE(f->Editor().Text(), QStringLiteral("<TD ") + text.mid(4));
}

void TstElementDialogs::attributeDialogShowsEmptyAtItsPlace()
{
    QPoint place;
    f->Show<hspace_tag>([&](hspace_tag &w) {
        // The dialog is moved away from where it first appeared, so that the next showing proves
        // the place is kept rather than chosen afresh.
        w.move(w.pos() + QPoint(40, 30));
        place = w.pos();
        w.Text1->setText(QStringLiteral("7"));
        QTest::keyClick(&w, Qt::Key_Escape); // Esc is Cancel: hides
    });
    // Esc hides the dialog but leaves it loaded.
    QVERIFY(f->Loaded<hspace_tag>());
    f->Show<hspace_tag>([&](hspace_tag &w) {
        QCOMPARE(w.pos(), place);
        // The place is kept, but the typed value is not: the field is empty at the next showing,
        // and focus is back in it.
        QCOMPARE(w.Text1->text(), QString());
        QCOMPARE(w.focusWidget(), w.Text1);
        w.Command2->click();
    });
    QCOMPARE(f->Editor().Text(), QString());
    // Neither showing inserted anything, so the undo depth stays at its base of 1.
    QCOMPARE(f->UndoDepth(), 1);
}

void TstElementDialogs::closeBoxUnloadsAndInsertsNothing_data()
{
    QTest::addColumn<QString>("window");
    // These are the element dialogs whose close box is checked; _data makes one row for each,
    // named after the window.
    const QStringList windows = {
        WindowName<bordersize_tag>(), WindowName<cellpadding_tag>(), WindowName<cellspacing_tag>(),
        WindowName<colspan_tag>(),    WindowName<rowspan_tag>(),     WindowName<hspace_tag>(),
        WindowName<vspace_tag>(),     WindowName<tablecols_tag>(),   WindowName<tablewidth_tag>(),
        WindowName<url_tag>(),        WindowName<local_file>(),      WindowName<hyperlink_tag>(),
        WindowName<image_tag>()};
    for (const QString &name : windows)
        QTest::newRow(qPrintable(name)) << name;
}

void TstElementDialogs::closeBoxUnloadsAndInsertsNothing()
{
    QFETCH(QString, window);
    // "ex" is selected, which an insertion would replace, so any change to the text would show.
    f->SetDocument(QStringLiteral("text"), 1, 2);
    // close() stands for the close box, as distinct from the Cancel button, which only hides.
    OnWindow<ElementDialog>(*f, window, [](ElementDialog &w) { w.close(); });
    f->Ctx().windows.ShowModal(window);
    // The dialog is unloaded, not hidden; the undo depth of 1 and the absence of message boxes
    // show that nothing was inserted or checked.
    QVERIFY(!f->window->Windows().Loaded(window));
    QCOMPARE(f->Editor().Text(), QStringLiteral("text"));
    QCOMPARE(f->UndoDepth(), 1);
    QVERIFY(f->messages.boxes.isEmpty());
}

void TstElementDialogs::hyperlinkFileListIsReadAtEveryShowing()
{
    // The page is written into the temporary current directory, which the chooser lists.
    WriteBytes(QStringLiteral("first.htm"), "1");
    f->Show<hyperlink_tag>([](hyperlink_tag &w) {
        QCOMPARE(Entries(*w.Chooser()->Files()), QStringList{QStringLiteral("first.htm")});
        // Command3 hides the dialog, so the second showing reuses the same loaded dialog.
        w.Command3->click();
    });
    // A page saved while the dialog was hidden is listed at the next showing.
    WriteBytes(QStringLiteral("saved.html"), "2");
    f->Show<hyperlink_tag>([](hyperlink_tag &w) {
        // The second file appears, so the list is read again rather than kept from the first
        // showing.
        QCOMPARE(Entries(*w.Chooser()->Files()),
                 (QStringList{QStringLiteral("first.htm"), QStringLiteral("saved.html")}));
        w.Command3->click();
    });
}

void TstElementDialogs::hiddenDialogKeepsItsFields()
{
    // The fields are filled and then cancelled; the hidden dialog must show them again at the next
    // showing.
    f->Show<hyperlink_tag>([](hyperlink_tag &w) {
        w.Text1->setText(QStringLiteral("Home"));
        w.Text2->setText(QStringLiteral("index.htm"));
        w.Text6->setText(QStringLiteral("main"));
        w.Command3->click();
    });
    f->Show<hyperlink_tag>([](hyperlink_tag &w) {
        QCOMPARE(w.Text1->text(), QStringLiteral("Home"));
        QCOMPARE(w.Text2->text(), QStringLiteral("index.htm"));
        QCOMPARE(w.Text6->text(), QStringLiteral("main"));
        // At every showing, focus goes back to Text1.
        QCOMPARE(w.focusWidget(), w.Text1);
        w.Command3->click();
    });
    f->Show<image_tag>([](image_tag &w) {
        w.Text1->setText(QStringLiteral("a.gif"));
        w.Text10->setText(QStringLiteral("pic"));
        // This sets an editable text and relies on no index of the combo.
        w.Combo1->setEditText(QStringLiteral("textop"));
        w.Check1->setChecked(true);
        w.Text9->setText(QStringLiteral("x.htm"));
        w.Command2->click();
    });
    f->Show<image_tag>([](image_tag &w) {
        QCOMPARE(w.Text1->text(), QStringLiteral("a.gif"));
        QCOMPARE(w.Text10->text(), QStringLiteral("pic"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("textop"));
        QVERIFY(w.Check1->isChecked());
        // Text9 follows Check1, so it comes back enabled along with the kept check.
        QVERIFY(w.Text9->isEnabled());
        QCOMPARE(w.Text9->text(), QStringLiteral("x.htm"));
        QCOMPARE(w.focusWidget(), w.Text1);
        w.Command2->click();
    });
    // Every showing ended with Cancel, so nothing was inserted.
    QCOMPARE(f->Editor().Text(), QString());
}

void TstElementDialogs::unloadedDialogStartsFresh()
{
    f->Show<image_tag>([](image_tag &w) {
        QVERIFY(!w.Check1->isChecked());
        // Text9, Command5 and Label10 follow Check1, and all three start disabled.
        QVERIFY(!w.Text9->isEnabled() && !w.Command5->isEnabled() && !w.findChild<QLabel *>("Label10")->isEnabled());
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("GIF (*.gif)"));
        // The first file type sets the chooser's pattern.
        QCOMPARE(w.Chooser()->Pattern(), QStringLiteral("*.gif"));
        w.Check1->setChecked(true);
        w.Text3->setText(QStringLiteral("100"));
        // A different file type is chosen before the close box unloads the dialog; the next
        // showing must be back at "*.gif".
        w.Combo2->setCurrentIndex(1);
        w.close();
    });
    f->Show<image_tag>([](image_tag &w) {
        QVERIFY(!w.Check1->isChecked());
        QVERIFY(!w.Text9->isEnabled());
        QCOMPARE(w.Text3->text(), QString());
        QCOMPARE(w.Chooser()->Pattern(), QStringLiteral("*.gif"));
        // This checks the combo's fixed list; the value typed earlier in
        // hiddenDialogKeepsItsFields is one of its entries.
        QCOMPARE(w.Combo1->count(), 10);
        QCOMPARE(w.Combo1->itemText(6), QStringLiteral("textop"));
        w.Command2->click();
    });
}

void TstElementDialogs::newLinkWrapsTheSelection()
{
    // "here" (positions 4 to 8) is selected.
    f->SetDocument(QStringLiteral("see here now"), 4, 4);
    f->On<hyperlink_tag>([](hyperlink_tag &w) {
        w.Text2->setText(QStringLiteral("a.htm"));
        // The description goes before the selected text inside the anchor: "see " + "<A
        // HREF=\"a.htm\">" + "Go " + "here" + "</A>" + " now".
        w.Text1->setText(QStringLiteral("Go "));
        w.Command2->click();
    });
    // The dialog is opened through the Tags menu action, as a user would open it, and not through
    // ShowModal.
    f->window->findChild<QAction *>(QStringLiteral("insert_hlinks"))->trigger();
    QCOMPARE(f->Editor().Text(), QStringLiteral("see <A HREF=\"a.htm\">Go here</A> now"));
}

void TstElementDialogs::enterOpensAFolderAndNothingElse()
{
    QDir().mkpath(QStringLiteral("pages"));
    f->Show<hyperlink_tag>([](hyperlink_tag &w) {
        QTreeWidget *folders = w.Chooser()->Folders();
        const QList<QTreeWidgetItem *> found = folders->findItems(QStringLiteral("pages"), Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        folders->setCurrentItem(found.first());
        folders->setFocus();
        // Return in the folder tree opens the chosen folder.
        QTest::keyClick(folders, Qt::Key_Return);
        QVERIFY(w.Chooser()->Folder().endsWith(QStringLiteral("/pages")));
        // Return in a text field presses no default button: the dialog stays visible and nothing
        // is inserted.
        QTest::keyClick(w.Text2, Qt::Key_Return);
        QVERIFY(w.isVisible());
        w.Command3->click();
    });
    QCOMPARE(f->Editor().Text(), QString());
}

void TstElementDialogs::editThenOkLeavesTheTextAsItWas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("earlier"); // the dialog's use before the edit: none, new or edit
    // These tags hold attributes that have no field in the dialog (class, id, onclick, data-x,
    // usemap), in several quoting styles and with blanks around the signs.
    const QList<std::pair<const char *, QString>> samples = {
        {"anchor with class, id, target and onclick",
         u"<p><a href=\"Doc.html\" class=\"nav\" id=\"top\" target=\"_blank\" onclick=\"go()\">Home</a></p>"_s},
        {"anchor in single quotes", u"<a href='x.htm' name='n' title='t'>x</a>"_s},
        {"anchor without quotes", u"<A HREF=x.htm TARGET=main MD=abc>x</A>"_s},
        {"anchor with blanks around the signs", u"<a  href = \"x\" >x</a>"_s},
        {"image with extra attributes",
         u"<img src=\"a.gif\" class=\"logo\" width=10 data-x='1' alt=\"A\" usemap=\"#m\">"_s},
        {"image in single quotes and without quotes", u"<IMG SRC='a.gif' NAME=pic ALIGN=left HEIGHT='20'>"_s},
    };
    // Each sample is crossed with the three earlier uses, which gives 18 rows.
    for (const auto &[name, text] : samples) {
        for (const char *earlier : {"none", "new", "edit"})
            QTest::addRow("%s, earlier use: %s", name, earlier) << text << QString::fromLatin1(earlier);
    }
}

void TstElementDialogs::editThenOkLeavesTheTextAsItWas()
{
    QFETCH(QString, text);
    QFETCH(QString, earlier);
    // The tag is taken as an image when it contains "<img" in any case; otherwise it is taken as
    // an anchor.
    const bool image = text.contains(u"<img"_s, Qt::CaseInsensitive);
    // Only the "edit" rows put the other tag first; for the others, `other` is empty, so
    // `document` is just the sample.
    const QString other = earlier == u"edit" ? (image ? kOtherImage : kOtherAnchor) : QString();
    const QString document = other + text;
    f->SetDocument(document);

    if (earlier == u"new") {
        // Every field filled, then Cancel: the hidden dialog keeps them.
        if (image) {
            f->Show<image_tag>([](image_tag &w) {
                for (QLineEdit *field :
                     {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text10})
                    field->setText(QStringLiteral("9"));
                w.Combo1->setEditText(QStringLiteral("top"));
                w.Check1->setChecked(true);
                w.Text9->setText(QStringLiteral("stale.htm"));
                w.Command2->click();
            });
        } else {
            f->Show<hyperlink_tag>([](hyperlink_tag &w) {
                for (QLineEdit *field : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6})
                    field->setText(QStringLiteral("stale"));
                w.Command3->click();
            });
        }
    } else if (earlier == u"edit") {
        // The earlier edit is OK on the other tag at 0, and it too must leave the document
        // unchanged.
        OkOnEdit(*f, image);
        EditTagAt(*f, 0);
        QCOMPARE(f->Editor().Text(), document);
    }

    OkOnEdit(*f, image);
    // The search starts after the prepended tag, so the caret goes into the sample's tag. "<a "
    // with its blank matches the anchor's start, even inside "<p><a ...".
    EditTagAt(*f, document.indexOf(image ? u"<img"_s : u"<a "_s, other.size(), Qt::CaseInsensitive));
    // OK on unchanged fields must give back the text exactly, keeping the attributes the dialog
    // has no field for and their original quoting.
    QCOMPARE(f->Editor().Text(), document);
    // An empty kind after OK means edit mode has ended.
    QCOMPARE(f->Ctx().state.edit_tag_request.edit_tag_kind, QString());
}

void TstElementDialogs::editThisTagOnAnAnchor()
{
    // Stale values are left in the hidden dialog; editing an existing tag must not show them.
    f->Show<hyperlink_tag>([](hyperlink_tag &w) {
        w.Text1->setText(QStringLiteral("stale text"));
        w.Text4->setText(QStringLiteral("stale title"));
        w.Text6->setText(QStringLiteral("stale frame"));
        w.Command3->click();
    });
    // class=c has no field in the dialog, and it must survive the edit in place.
    const QString old = QStringLiteral("<A HREF=\"old.htm\" NAME=\"n\" class=c>");
    f->SetDocument(old + QStringLiteral("text</A>"));
    f->On<hyperlink_tag>([&](hyperlink_tag &w) {
        QVERIFY(w.EditMode());
        QCOMPARE(w.Text2->text(), QStringLiteral("old.htm"));
        QCOMPARE(w.Text3->text(), QStringLiteral("n"));
        // What the tag lacks is empty; the anchor's text is not the dialog's to change.
        QCOMPARE(w.Text4->text(), QString());
        QCOMPARE(w.Text6->text(), QString());
        QCOMPARE(w.Text1->text(), QString());
        QVERIFY(!w.Text1->isEnabled());
        // Text1 is disabled, so focus starts in the address field.
        QCOMPARE(w.focusWidget(), w.Text2);
        const EditTagRequest &request = f->Ctx().state.edit_tag_request;
        // While the dialog is shown, the request's href, name and text are already empty.
        QVERIFY(request.edit_tag_href.isEmpty() && request.edit_tag_name.isEmpty() && request.edit_tag_text.isEmpty());
        w.Text2->setText(QStringLiteral("new.htm"));
        // This new title holds double quotes, which decides how it is quoted in the edited tag.
        w.Text4->setText(QStringLiteral("A \"quoted\" title"));
        w.Command2->click();
    });
    EditTagAt(*f, 0);
    // A new value holding a double quote stands in single quotes, as a changed one would.
    QCOMPARE(f->Editor().Text(),
             QStringLiteral("<A HREF=\"new.htm\" NAME=\"n\" class=c TITLE='A \"quoted\" title'>text</A>"));
    // After OK, the kind is empty again.
    QCOMPARE(f->Ctx().state.edit_tag_request.edit_tag_kind, QString());

    // The next new link gets its closing tag and its description again.
    f->SetDocument(QStringLiteral("x"), 1);
    // A new link after an edit is out of edit mode, with its description field enabled again.
    f->Show<hyperlink_tag>([](hyperlink_tag &w) {
        QVERIFY(!w.EditMode());
        QVERIFY(w.Text1->isEnabled());
        w.Text1->setText(QStringLiteral("d"));
        // Text3 and Text4 still hold "n" and the quoted title from the edit, so they are cleared;
        // Text2's "new.htm" is kept and used.
        w.Text3->clear();
        w.Text4->clear();
        w.Command2->click();
    });
    // The caret was at 1, so the link goes in after the "x", built from the kept address and the
    // new description.
    QCOMPARE(f->Editor().Text(), QStringLiteral("x<A HREF=\"new.htm\">d</A>"));
}

void TstElementDialogs::editModeSurvivesThePicker()
{
    f->SetDocument(QStringLiteral("<A HREF=\"a\" TITLE=\"t\">"));
    f->On<hyperlink_tag>([&](hyperlink_tag &w) {
        // The picker's handler is queued inside the hyperlink handler and before Command1, because
        // Command1 shows the picker modally from within this dialog.
        f->On<url_tag>([](url_tag &u) {
            u.Text2->setText(QStringLiteral("b.org"));
            u.Command1->click();
        });
        w.Command1->click();
        QVERIFY(w.EditMode());
        QCOMPARE(w.Text2->text(), QStringLiteral("http://b.org"));
        QCOMPARE(w.Text4->text(), QStringLiteral("t"));
        w.Command2->click();
    });
    EditTagAt(*f, 0);
    // Only HREF changed; TITLE is kept with its quotes.
    QCOMPARE(f->Editor().Text(), QStringLiteral("<A HREF=\"http://b.org\" TITLE=\"t\">"));

    // Cancel and the close box also end edit mode, and change nothing.
    f->On<hyperlink_tag>([](hyperlink_tag &w) { w.Command3->click(); });
    // Cancel on an edit clears the kind as well.
    EditTagAt(*f, 0);
    QCOMPARE(f->Ctx().state.edit_tag_request.edit_tag_kind, QString());
    f->On<hyperlink_tag>([](hyperlink_tag &w) { w.close(); });
    // The close box on an edit clears the kind too, and the text is left as the earlier OK made
    // it.
    EditTagAt(*f, 0);
    QCOMPARE(f->Ctx().state.edit_tag_request.edit_tag_kind, QString());
    QCOMPARE(f->Editor().Text(), QStringLiteral("<A HREF=\"http://b.org\" TITLE=\"t\">"));
}

void TstElementDialogs::editThisTagOnAnImage()
{
    // Stale values are left in a new image: a description, a low source, and a checked link with
    // its page.
    f->Show<image_tag>([](image_tag &w) {
        w.Text10->setText(QStringLiteral("stale"));
        w.Text2->setText(QStringLiteral("lo.gif"));
        w.Check1->setChecked(true);
        w.Text9->setText(QStringLiteral("x.htm"));
        w.Command2->click();
    });
    f->SetDocument(QStringLiteral("x<IMG SRC=\"a.gif\" WIDTH=1 usemap=\"#m\" ALIGN=\"left\">y"));
    // No is queued for the copy offer that comes up while the dialog is shown.
    f->messages.Answer(MsgAnswer::No);
    f->On<image_tag>([&](image_tag &w) {
        QCOMPARE(w.Text1->text(), QStringLiteral("a.gif"));
        QCOMPARE(w.Text3->text(), QStringLiteral("1"));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("left"));
        // Fields the tag lacks show empty, and Check1 is unchecked, whatever the hidden dialog
        // held.
        QCOMPARE(w.Text10->text(), QString());
        QCOMPARE(w.Text2->text(), QString());
        QVERIFY(!w.Check1->isChecked());
        // For an image, the request's kind is already empty while the dialog is shown.
        QCOMPARE(f->Ctx().state.edit_tag_request.edit_tag_kind, QString());
        w.Text3->setText(QStringLiteral("10"));
        w.Text4->setText(QStringLiteral("2"));
        // Clearing the alignment removes ALIGN from the tag.
        w.Combo1->setEditText(QString());
        w.Command1->click();
    });
    EditTagAt(*f, 1);
    // WIDTH takes its new value in place, HEIGHT is added at the end, ALIGN is gone, and usemap
    // stays where it was.
    QCOMPARE(f->Editor().Text(), QStringLiteral("x<IMG SRC=\"a.gif\" WIDTH=10 usemap=\"#m\" HEIGHT=2>y"));

    // The next new image is built afresh from the fields.
    f->SetDocument(QString());
    f->messages.Answer(MsgAnswer::No);
    f->Show<image_tag>([](image_tag &w) {
        w.Text1->setText(QStringLiteral("b.gif"));
        w.Command1->click();
    });
    // The new image reuses WIDTH 10 and HEIGHT 2 from the fields the edit left behind; only the
    // source is typed.
    QCOMPARE(f->Editor().Text(), QStringLiteral("<IMG SRC=\"b.gif\"  WIDTH=10 HEIGHT=2>"));
}

void TstElementDialogs::imagePreview()
{
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("pics"));
    // The double quote in the file name has to be encoded in the preview page.
    WriteBytes(folder + QStringLiteral("/a\"b.gif"), "GIF89a");
    WriteBytes(QDir::current().absoluteFilePath(QStringLiteral("other/c.gif")), "GIF89a");
    // The preview page is written into the folder of the selected file.
    const QString page = folder + QStringLiteral("/qv_media_temp.htm");
    f->Show<image_tag>([&](image_tag &w) {
        QVERIFY(w.Chooser()->SetFolder(folder));
        // Selecting a file both fills Text1 and writes the preview page.
        QVERIFY(w.Chooser()->SelectFile(QStringLiteral("a\"b.gif")));
        QCOMPARE(w.Text1->text(), QStringLiteral("a\"b.gif"));
        // The quote appears as %22 in SRC.
        QCOMPARE(ReadBytes(page), QByteArray("<IMG SRC=\"a%22b.gif\" WIDTH=200 HEIGHT=165>"));
        QCOMPARE(w.WebBrowser1->Url(), QUrl::fromLocalFile(page));
        // The page's path is kept in the shared state, which is what lets it be removed later.
        QCOMPARE(f->Ctx().state.media_preview_path, page);
        // Another folder: its own page, and the first one goes.
        QVERIFY(w.Chooser()->SetFolder(QDir::current().absoluteFilePath(QStringLiteral("other"))));
        QVERIFY(w.Chooser()->SelectFile(QStringLiteral("c.gif")));
        // Selecting a file in another folder writes a page there and deletes the first one.
        QVERIFY(!QFile::exists(page));
        QVERIFY(QFile::exists(w.PreviewPage()));
        w.Command2->click();
    });
    // Cancel deletes the remaining page as well.
    QVERIFY(!QFile::exists(QDir::current().absoluteFilePath(QStringLiteral("other/qv_media_temp.htm"))));
    QCOMPARE(f->Editor().Text(), QString());
}

void TstElementDialogs::doubleClickedImage()
{
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("pics"));
    WriteBytes(folder + QStringLiteral("/a.gif"), "GIF89a");
    f->messages.Answer(MsgAnswer::No);
    f->Show<image_tag>([&](image_tag &w) {
        QVERIFY(w.Chooser()->SetFolder(folder));
        w.Text10->setText(QStringLiteral("pic"));
        QListWidget *files = w.Chooser()->Files();
        // The point is the center of the first file in the list, the only one in the folder.
        const QPoint item = files->visualItemRect(files->item(0)).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, item);
        // The double click inserts the image and hides the dialog without OK being pressed.
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, item);
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(f->Editor().Text(), QStringLiteral("<IMG SRC=\"a.gif\">"));
    // The preview page is still there after the insertion.
    QVERIFY(QFile::exists(folder + QStringLiteral("/qv_media_temp.htm")));
    // The page goes with the dialog at the latest.
    f->window.reset();
    QVERIFY(!QFile::exists(folder + QStringLiteral("/qv_media_temp.htm")));
}

void TstElementDialogs::previewsOfSelectedFilesRunNoScript_data()
{
    QTest::addColumn<QString>("window");
    // clang-format off
    QTest::newRow("image") << WindowName<image_tag>();
    QTest::newRow("scrolling text") << WindowName<scrolling_text>();
    QTest::newRow("table") << WindowName<table_tag>();
    // clang-format on
}

void TstElementDialogs::previewsOfSelectedFilesRunNoScript()
{
    QFETCH(QString, window);
    // Get returns the dialog without showing it, which is enough to inspect its browser pane.
    auto *browser = f->window->Windows().Get(window)->findChild<BrowserView *>(QStringLiteral("WebBrowser1"));
    QVERIFY(browser);
    QCOMPARE(browser->Kind(), PageKind::SelectedFile);
    QVERIFY(!browser->RunsScripts());
    QVERIFY(!browser->LoadsRemoteContent());
}

void TstElementDialogs::validationKeepsTheDialogOpen()
{
    // The factory makes the test dialog with the main window as its owner; it is registered before
    // it is shown.
    f->window->Windows().Register(WindowName<RequiredFieldDialog>(),
                                  [this] { return new RequiredFieldDialog(f->Ctx(), f->window.get()); });
    f->messages.Answer(MsgAnswer::Ok);
    f->Show<RequiredFieldDialog>([&](RequiredFieldDialog &w) {
        w.Text2->setText(QStringLiteral("kept"));
        // Ok is called directly, as the OK button would call it; with Text1 empty it is refused.
        w.Ok();
        QVERIFY(w.isVisible());
        QCOMPARE(w.Text2->text(), QStringLiteral("kept"));
        // After the refusal, focus goes to the empty required field, and nothing has been
        // inserted.
        QCOMPARE(w.focusWidget(), w.Text1);
        QCOMPARE(f->Editor().Text(), QString());
        w.Text1->setText(QStringLiteral("n"));
        w.Ok();
    });
    // Only the first, refused OK produced a message box.
    QCOMPARE(f->messages.boxes, (QList<RecordedBox>{{QStringLiteral("Please enter a name."), MsgButtons::Ok,
                                                     MsgIcon::Exclamation, QStringLiteral("Incomplete Entry")}}));
    QCOMPARE(f->Editor().Text(), QStringLiteral("<X NAME=n></X>"));
    // Closing::Unload unloads the dialog once OK succeeds.
    QVERIFY(!f->Loaded<RequiredFieldDialog>());
}

// The image preview in the real embedded browser.
class TstImagePreviewInTheBrowser : public QObject
{
    Q_OBJECT

private slots:
    void showsTheWholePicture();
};

void TstImagePreviewInTheBrowser::showsTheWholePicture()
{
    // This test builds its own fixture, because realBrowser has to be set before Start, and
    // DialogFixture starts in its constructor.
    TempCwd cwd;
    MainFixture f;
    f.realBrowser = true;
    f.Start();
    // A 1 x 1 GIF under a name that must be encoded to be found.
    const QByteArray gif =
        Bytes({0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
               0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
               0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b});
    const QString name = QStringLiteral("a\"<b> #1%.gif");
    WriteBytes(name, gif);
    // The dialog is shown without a modal loop, so the test can wait for the browser here.
    auto *w = f.window->Windows().Get<image_tag>();
    w->show();
    // The spy is attached before the file is selected, so the LoadFinished that selection causes
    // is not missed.
    QSignalSpy loaded(w->WebBrowser1, &BrowserView::LoadFinished);
    QVERIFY(w->Chooser()->SelectFile(name));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 30000);
    // The signal's first argument reports whether the load succeeded.
    QVERIFY(loaded.first().first().toBool());
    // The page runs no script of its own; the check runs apart from it. The picture is found, and
    // the pane shows the whole page without scrolling.
    QVariant seen;
    // ApplicationWorld keeps the check's script apart from the page's own.
    w->WebBrowser1->Engine()->page()->runJavaScript(
        QStringLiteral("[document.images.length, document.images[0].naturalWidth,"
                       " document.documentElement.scrollWidth <= window.innerWidth,"
                       " document.documentElement.scrollHeight <= window.innerHeight].join(':')"),
        QWebEngineScript::ApplicationWorld, [&seen](const QVariant &result) { seen = result; });
    // "1:1:true:true" means one image, a natural width of 1, and no horizontal or vertical
    // overflow.
    QTRY_COMPARE_WITH_TIMEOUT(seen.toString(), QStringLiteral("1:1:true:true"), 30000);
    w->Cancel();
    // Cancel removes the preview page from the current directory, where the file was selected.
    QVERIFY(!QFile::exists(QStringLiteral("qv_media_temp.htm")));
}

void TstElementDialogs::lowerCaseLowersEveryTagBuilt_data()
{
    QTest::addColumn<int>("row");
    // Each row is an index into kFreeTextDialogs, named by that entry.
    for (int i = 0; i < int(std::size(kFreeTextDialogs)); ++i)
        QTest::newRow(kFreeTextDialogs[i].name) << i;
}

// With the lower-case option every tag the dialog builds is lowered, the closing tag and the tags
// after the field too: with lower-case values, the page holds what it holds without the option,
// lowered whole.
void TstElementDialogs::lowerCaseLowersEveryTagBuilt()
{
    QFETCH(int, row);
    const FreeTextDialog &dialog = kFreeTextDialogs[row];
    // inserted[0] holds the text built without the option, and inserted[1] the text built with it.
    QString inserted[2];
    for (const int lowercase : {0, 1}) {
        f->window->State().options_record.lowercase_tags = std::int16_t(lowercase);
        f->SetDocument(QString());
        // The handler fills the fields and calls Ok itself, since the table's fill functions press
        // no OK.
        f->runner.On(QString::fromLatin1(dialog.window), [&dialog](FormWindow &w) {
            dialog.fill(w);
            static_cast<ElementDialog &>(w).Ok();
            return 0;
        });
        f->Ctx().windows.ShowModal(QString::fromLatin1(dialog.window));
        inserted[lowercase] = f->Editor().Text();
    }
    // The text built without the option must hold some upper case; otherwise the comparison below
    // would pass without lowering anything.
    QVERIFY(inserted[0] != inserted[0].toLower());
    // Because the fill values are all lower case, any difference from the lowered whole would come
    // from a tag left unlowered.
    QCOMPARE(inserted[1], inserted[0].toLower());
}

QV_REGISTER_TEST(TstElementDialogs)
QV_REGISTER_TEST(TstImagePreviewInTheBrowser)
#include "tst_elementdialogs.moc"
