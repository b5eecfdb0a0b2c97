// The form dialogs in the running program: the INPUT and TEXTAREA fields, the FORM container and
// the SELECT list with its item editing.
#include "core/windownames.h"
#include "elements/form_dropdown_list.h"
#include "elements/form_tag.h"
#include "elements/formfielddialog.h"
#include "platform/messageservice.h"
#include "support/testregistry.h"
#include "support/windowtest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{
// Adds list entries as description/value pairs through "Add Item".
void AddItems(form_dropdown_list &d, const QList<std::pair<QString, QString>> &items)
{
    // AddItem reads whatever Text3 and Text4 hold at the moment it is called, so both fields are
    // filled before each press; a successful add clears them, as dropdownItemEditing checks.
    for (const auto &[description, value] : items) {
        d.Text3->setText(description);
        d.Text4->setText(value);
        d.AddItem();
    }
}

// Shows a field dialog modally with the handler, as its menu item would.
void ShowField(WindowFixture &f, const QString &window, const std::function<void(FormFieldDialog &)> &handler)
{
    // The handler is registered with the runner under the window name before ShowModal, so it runs
    // while the dialog is up; the cast hands it the dialog's Fields list and Check1.
    f.runner.On(window, [handler](FormWindow &w) {
        handler(*qobject_cast<FormFieldDialog *>(&w));
        return 0;
    });
    f.Ctx().windows.ShowModal(window);
}

// Chooses an entry of the list as a click does.
void ClickEntry(form_dropdown_list &d, int row)
{
    // A current-row change is what the dialog reacts to, filling Text3 and Text4 from the chosen
    // entry; the arrow-key check later in dropdownItemEditing shows the same reaction.
    d.List1->setCurrentRow(row);
}
} // namespace

class TstFormFields : public WindowTestBase
{
    Q_OBJECT
private slots:
    // Each row gives a window name, the texts for that dialog's Fields in order, the state for
    // Check1, and the exact text expected in place of the selection. Field counts differ: four for
    // single line, password and text area, three for checkbox and option, one for submit and
    // reset.
    void fieldDialogs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("single line, name and size") << QString::fromLatin1(window_name::form_single_line) << QStringList{"user", "20", "", ""} << false << uR"(<INPUT NAME="user" SIZE=20 TYPE="text">)"_s;
        // With every field empty only TYPE is written, so an empty field adds no attribute at all
        // rather than NAME="" or SIZE=.
        QTest::newRow("single line, empty") << QString::fromLatin1(window_name::form_single_line) << QStringList{"", "", "", ""} << false << uR"(<INPUT TYPE="text">)"_s;
        // SIZE and MAXLENGTH go unquoted while VALUE is quoted, so "a b" keeps its space inside
        // the quotes.
        QTest::newRow("password, all") << QString::fromLatin1(window_name::form_password) << QStringList{"pw", "8", "12", "a b"} << false << uR"(<INPUT NAME="pw" SIZE=8 MAXLENGTH=12 VALUE="a b" TYPE="password">)"_s;
        QTest::newRow("checkbox, checked") << QString::fromLatin1(window_name::form_checkbox) << QStringList{"news", "yes", "Subscribe"} << true << uR"(<INPUT NAME="news" VALUE="yes" TYPE="checkbox" CHECKED>Subscribe)"_s;
        QTest::newRow("checkbox, unchecked") << QString::fromLatin1(window_name::form_checkbox) << QStringList{"", "", "Me"} << false << uR"(<INPUT TYPE="checkbox">Me)"_s;
        QTest::newRow("option, selected") << QString::fromLatin1(window_name::form_option_button) << QStringList{"g", "1", "One"} << true << uR"(<INPUT NAME="g" VALUE="1" TYPE="radio" CHECKED>One)"_s;
        QTest::newRow("submit, empty label") << QString::fromLatin1(window_name::form_submit_button) << QStringList{""} << false << uR"(<INPUT TYPE="submit">)"_s;
        QTest::newRow("reset, label") << QString::fromLatin1(window_name::form_reset_button) << QStringList{"Clear"} << false << uR"(<INPUT VALUE="Clear" TYPE="reset">)"_s;
        // The selected "[sel]" survives inside TEXTAREA after the fourth field's text, while the
        // INPUT rows replace it; the empty third field adds nothing.
        QTest::newRow("text area wraps the selection") << QString::fromLatin1(window_name::form_text_area) << QStringList{"c", "4", "", "Hi "} << false << uR"(<TEXTAREA NAME="c" ROWS=4>Hi [sel]</TEXTAREA>)"_s;
        // clang-format on
    }
    void fieldDialogs()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(bool, checked);
        QFETCH(QString, expected);

        // "[sel]" is selected in full from 0 to 5, so the expected text shows whether the element
        // replaced or wrapped the selection.
        f->SetDocument(QStringLiteral("[sel]"), 0, 5);
        ShowField(*f, window, [&](FormFieldDialog &d) {
            // The count check comes first so the loop below never indexes past Fields when a row
            // has the wrong number of texts.
            QCOMPARE(d.Fields.size(), fields.size());
            for (qsizetype i = 0; i < fields.size(); ++i)
                d.Fields[i]->setText(fields[i]);
            // Where Check1 is null the checked column has no effect.
            if (d.Check1)
                d.Check1->setChecked(checked);
            d.Ok();
        });
        QCOMPARE(f->Editor().Text(), expected);

        // Hidden, not unloaded; the next showing starts empty all the same.
        auto *kept = qobject_cast<FormFieldDialog *>(f->window->Windows().Loaded(window));
        QVERIFY(kept);
        QVERIFY(kept->isHidden());
        ShowField(*f, window, [&](FormFieldDialog &d) {
            QCOMPARE(&d, kept);
            for (QLineEdit *field : std::as_const(d.Fields))
                QVERIFY(field->text().isEmpty());
            if (d.Check1)
                QVERIFY(!d.Check1->isChecked());
            d.Cancel();
        });
        QCOMPARE(f->Editor().Text(), expected);
    }

    // The method column is the Combo1 index to pick; -1 types a free text instead.
    void formTag_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("method"); // -1: a typed text
        QTest::addColumn<QString>("enctype");
        QTest::addColumn<QString>("open");

        // clang-format off
        QTest::newRow("no address, POST") << u""_s << 1 << u"application/x-www-form-urlencoded"_s << u"<FORM METHOD=POST ENCTYPE=\"application/x-www-form-urlencoded\">\n\n"_s;
        QTest::newRow("address, GET, multipart") << u"go.cgi"_s << 0 << u"multipart/form-data"_s << u"<FORM ACTION=\"go.cgi\" METHOD=GET ENCTYPE=\"multipart/form-data\">\n\n"_s;
        // A typed method that matches no item falls back to GET even though it mentions POST; an
        // empty ENCTYPE is still written as ENCTYPE="", while an empty address leaves out ACTION
        // altogether.
        QTest::newRow("typed method, empty enctype") << u""_s << -1 << u""_s << u"<FORM METHOD=GET ENCTYPE=\"\">\n\n"_s;
        // clang-format on
    }
    void formTag()
    {
        QFETCH(QString, action);
        QFETCH(int, method);
        QFETCH(QString, enctype);
        QFETCH(QString, open);

        f->Ctx().state.options_record.center_caret = 1;
        // The single character "x" is selected, so the FORM element wraps it and the text becomes
        // open + "x</FORM>".
        f->SetDocument(QStringLiteral("x"), 0, 1);
        f->Show<form_tag>([&](form_tag &d) {
            // The defaults are checked before any change: GET and the urlencoded type.
            QCOMPARE(d.Combo1->currentText(), QStringLiteral("Send to the URL above (GET)"));
            QCOMPARE(d.Combo2->currentText(), QStringLiteral("application/x-www-form-urlencoded"));
            d.Text1->setText(action);
            if (method >= 0)
                d.Combo1->setCurrentIndex(method);
            else
                d.Combo1->setEditText(QStringLiteral("Upload information via HTTP (POST) please"));
            d.Combo2->setEditText(enctype);
            d.Ok();
        });
        QCOMPARE(f->Editor().Text(), open + QStringLiteral("x</FORM>"));
        // The caret ends one place before the closing tag.
        QCOMPARE(f->Editor().SelStart(), int(open.size()));
        // Unlike the field dialogs above, form_tag is unloaded after OK.
        QVERIFY(!f->Loaded<form_tag>());
    }

    // defaultRow is the row current when SelectAsDefault is pressed, selectedAtOk the row current
    // at OK, and marked the OPTION expected to carry SELECTED, -1 for none.
    void dropdownDefault_data()
    {
        QTest::addColumn<int>("defaultRow"); // -2: "Select As Default" never pressed
        QTest::addColumn<int>("selectedAtOk");
        QTest::addColumn<int>("marked");

        // clang-format off
        QTest::newRow("second default, still selected") << 1 << 1 << 1;
        QTest::newRow("second default, nothing selected") << 1 << -1 << -1;
        QTest::newRow("entry clicked, no default chosen") << -2 << 2 << 0;
        QTest::newRow("default with nothing selected marks none") << -1 << 0 << -1;
        // clang-format on
    }
    void dropdownDefault()
    {
        QFETCH(int, defaultRow);
        QFETCH(int, selectedAtOk);
        QFETCH(int, marked);

        f->SetDocument(QString());
        const QStringList names{"Red", "Green", "Blue"};
        f->Show<form_dropdown_list>([&](form_dropdown_list &d) {
            d.Text1->setText(QStringLiteral("colour"));
            d.Text2->setText(QStringLiteral("2"));
            // Text1 and Text2 appear as unquoted NAME and SIZE, and the ticked Check1 adds
            // MULTIPLE to the SELECT tag.
            d.Check1->setChecked(true);
            AddItems(d, {{"Red", "r"}, {"Green", "g"}, {"Blue", "b"}});
            if (defaultRow != -2) {
                d.List1->setCurrentRow(defaultRow);
                d.SelectAsDefault();
                // SelectAsDefault copies the current entry's description into Text5, or clears it
                // when no row is current, and records that row, -1 included, as DefaultIndex.
                QCOMPARE(d.Text5->text(), defaultRow >= 0 ? names[defaultRow] : QString());
                QCOMPARE(d.DefaultIndex(), defaultRow);
            }
            d.List1->setCurrentRow(selectedAtOk);
            d.Ok();
        });
        QString expected = QStringLiteral("<SELECT NAME=colour SIZE=2 MULTIPLE>\n");
        const QStringList values{"r", "g", "b"};
        // For example, marked 1 makes the second line <OPTION SELECTED VALUE="g">Green.
        for (int i = 0; i < 3; ++i)
            expected += QStringLiteral("<OPTION %1VALUE=\"%2\">%3\n")
                            .arg(i == marked ? QStringLiteral("SELECTED ") : QString(), values[i], names[i]);
        QCOMPARE(f->Editor().Text(), expected + QStringLiteral("</SELECT>"));
    }

    void dropdownItemEditing()
    {
        f->SetDocument(QStringLiteral("[sel]"), 0, 5);
        // The answer is queued for the one box that the refused AddItem below raises, recorded and
        // checked after the dialog closes.
        f->messages.Answer(MsgAnswer::Ok);
        f->Show<form_dropdown_list>([&](form_dropdown_list &d) {
            // A description without a value is refused, and the fields stay.
            d.Text3->setText(QStringLiteral("Lonely"));
            d.AddItem();
            QCOMPARE(d.List1->count(), 0);
            QCOMPARE(d.Text3->text(), QStringLiteral("Lonely"));

            // Each accepted add clears both fields, so the empty checks that follow hold after the
            // last pair.
            AddItems(d, {{"One", "1"}, {"Two", "2"}, {"Three", "3"}});
            QVERIFY(d.Text3->text().isEmpty());
            QVERIFY(d.Text4->text().isEmpty());
            ClickEntry(d, 2);
            QCOMPARE(d.Text3->text(), QStringLiteral("Three"));
            QCOMPARE(d.Text4->text(), QStringLiteral("3"));

            // Deleting the first entry keeps the others' values with their descriptions.
            ClickEntry(d, 0);
            d.DeleteItem();
            QCOMPARE(d.List1->count(), 2);
            QVERIFY(d.Text3->text().isEmpty());
            ClickEntry(d, 1);
            QCOMPARE(d.Text4->text(), QStringLiteral("3"));
            // The arrow keys choose an entry as a click does.
            d.show();
            d.List1->setFocus();
            QTest::keyClick(d.List1, Qt::Key_Up);
            QCOMPARE(d.Text3->text(), QStringLiteral("Two"));
            QCOMPARE(d.Text4->text(), QStringLiteral("2"));
            // With nothing selected "Delete Item" does nothing.
            d.List1->setCurrentRow(-1);
            d.DeleteItem();
            QCOMPARE(d.List1->count(), 2);
            // Cancel leaves "[sel]" untouched and unloads the dialog, both checked below.
            d.Cancel();
        });
        QCOMPARE(f->messages.boxes,
                 (QList<RecordedBox>{{QStringLiteral("Please enter item name and its corresponding value"),
                                      MsgButtons::Ok, MsgIcon::None, QStringLiteral("Incomplete Entry")}}));
        QCOMPARE(f->Editor().Text(), QStringLiteral("[sel]"));
        QVERIFY(!f->Loaded<form_dropdown_list>());

        // A new showing starts with an empty list; OK inserts the element before the selection.
        f->Show<form_dropdown_list>([&](form_dropdown_list &d) {
            QCOMPARE(d.List1->count(), 0);
            QCOMPARE(d.DefaultIndex(), 0);
            d.Ok();
        });
        QCOMPARE(f->Editor().Text(), QStringLiteral("<SELECT>\n</SELECT>[sel]"));
    }

    // kMaxItems + 1 adds are attempted; only the last is refused, raising a single "List Full"
    // box, and the count stays at kMaxItems.
    void dropdownFullList()
    {
        f->messages.Answer(MsgAnswer::Ok);
        f->Show<form_dropdown_list>([&](form_dropdown_list &d) {
            for (int i = 0; i <= form_dropdown_list::kMaxItems; ++i)
                AddItems(d, {{QString::number(i), QString::number(i)}});
            QCOMPARE(d.List1->count(), form_dropdown_list::kMaxItems);
            d.Cancel();
        });
        QCOMPARE(f->messages.boxes,
                 (QList<RecordedBox>{{QStringLiteral("The list cannot hold more than 101 items"), MsgButtons::Ok,
                                      MsgIcon::Exclamation, QStringLiteral("List Full")}}));
    }
};

QV_REGISTER_TEST(TstFormFields)
#include "tst_formfields.moc"
