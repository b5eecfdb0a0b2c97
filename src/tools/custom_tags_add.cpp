/*
 * Edits one custom tag: the record at the 1-based custom_tag_edit_index, or a new one when that
 * index is 0 or out of range. Each box is held to a width limit; a textChanged handler checks the
 * text with FitsCustomTagField and removes whatever overflows near the caret. Saving replaces or
 * appends the record, writes the tags through SaveCustomTags and has the list window, if it is
 * loaded, show the change. Cancel and the close box reset the index and clear the list's
 * selection.
 */
#include "tools/custom_tags_add.h"

#include "core/appcontext.h"
#include "core/customtagfile.h"
#include "core/sharedstate.h"
#include "platform/windowregistry.h"
#include "tools/customised_tags.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

// The characters to take out of a box's text so that its field holds it whole.
struct Excess {
    // A count of 0 means the text fits and nothing is removed.
    qsizetype from = 0;
    qsizetype count = 0;
};

// What a keystroke or a paste has just put in front of the caret, as far as it goes beyond the
// field; when that is not enough (a text put in whole), the end of the text.
Excess ExcessOf(const QString &text, qsizetype caret, int width)
{
    if (FitsCustomTagField(text, width))
        return {};
    const auto fitsWithout = [&](qsizetype count) {
        return FitsCustomTagField(text.left(caret - count) + text.mid(caret), width);
    };
    // If removing everything before the caret is enough, the overflow came from the latest input
    // and is cut just before the caret. With the caret at 0 this test checks the whole text, which
    // fails, so the other branch runs.
    if (fitsWithout(caret)) {
        qsizetype low = 1, high = caret; // the fewest characters before the caret that must go
        // Invariant: removing high characters fits and removing low − 1 does not. Example: caret
        // 10 with 3 characters too many: middle 5 fits, so high is 5; middle 3 fits, so high is 3;
        // middle 2 fails, so low is 3; characters 7 to 9 go.
        while (low < high) {
            const qsizetype middle = (low + high) / 2;
            if (fitsWithout(middle))
                high = middle;
            else
                low = middle + 1;
        }
        // If the first removed character is the second half of a surrogate pair, its first half
        // goes too, so no half character stays behind.
        if (text.at(caret - high).isLowSurrogate())
            ++high;
        return {caret - high, high};
    }
    // Otherwise the text is cut at its end. high starts one character short of the whole text,
    // which is known not to fit.
    qsizetype low = 0, high = text.size() - 1; // the longest beginning that fits
    while (low < high) {
        // Rounding the middle up keeps the loop moving when low and high are one apart.
        const qsizetype middle = (low + high + 1) / 2;
        if (FitsCustomTagField(text.left(middle), width))
            low = middle;
        else
            high = middle - 1;
    }
    // Steps back when the cut would leave the first half of a surrogate pair behind.
    if (low > 0 && text.at(low).isLowSurrogate())
        --low;
    return {low, text.size() - low};
}

void StopAtField(QLineEdit *box, int width)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box, width] {
        const Excess excess = ExcessOf(box->text(), box->cursorPosition(), width);
        if (excess.count == 0)
            return;
        // setText emits textChanged again; the shortened text then fits, so that second run
        // returns at once.
        box->setText(box->text().remove(excess.from, excess.count));
        // The caret goes to the cut point, just after the kept text.
        box->setCursorPosition(int(excess.from));
    });
}

void StopAtField(QPlainTextEdit *box, int width)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, width] {
        const Excess excess = ExcessOf(FormWindow::BoxText(box), box->textCursor().position(), width);
        if (excess.count == 0)
            return;
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(int(excess.from));
        cursor.setPosition(int(excess.from + excess.count), QTextCursor::KeepAnchor);
        // Removing the text emits textChanged again, and that run finds the text fitting.
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
    });
}

} // namespace

custom_tags_add::custom_tags_add(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("Custom Tag"), 6105, 5025}, owner), ctx_(ctx)
{
    Label1 = AddLabel("Label1", QStringLiteral("Name"), 120, 150, 435, 255);
    Text1 = AddField("Text1", 600, 120, 5415, 315);
    Label2 = AddLabel("Label2", QStringLiteral("Starting Tag"), 120, 570, 2895, 255);
    Text2 = AddTextBox("Text2", 120, 840, 5895, 1335);
    Label3 = AddLabel("Label3", QStringLiteral("Ending Tag"), 120, 2370, 2895, 255);
    Text3 = AddTextBox("Text3", 120, 2640, 5895, 1335);
    Command1 = AddButton("Command1", QStringLiteral("Save Changes"), 1440, 4320, 1455);
    Command2 = AddButton("Command2", QStringLiteral("Cancel"), 3120, 4320, 1455);
    SetDefaultButton(Command1);
    SetCancelButton(Command2);

    // The name box and the two tag boxes each have their own width limit.
    StopAtField(Text1, kCustomTagNameWidth);
    for (QPlainTextEdit *box : {Text2, Text3}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        StopAtField(box, kCustomTagTextWidth);
    }

    connect(Command1, &QPushButton::clicked, this, &custom_tags_add::SaveChanges);
    connect(Command2, &QPushButton::clicked, this, &custom_tags_add::Cancel);
}

void custom_tags_add::Load()
{
    CenterOnScreen();
    const int index = ctx_.state.custom_tag_edit_index;
    const auto &records = ctx_.state.CustomTagTable.records;
    // An index of 0 or past the table means a new tag, and the boxes keep what they hold.
    if (index > 0 && index <= records.size()) {
        const CustomTagRecord &record = records.at(index - 1);
        // Blanks at both ends are removed before the text is shown.
        Text1->setText(TrimBlanks(record.tag_name));
        Text2->setPlainText(TrimBlanks(record.start_tag));
        Text3->setPlainText(TrimBlanks(record.end_tag));
    }
}

void custom_tags_add::SaveChanges()
{
    auto &records = ctx_.state.CustomTagTable.records;
    const int index = ctx_.state.custom_tag_edit_index;
    const CustomTagRecord record = MakeCustomTagRecord(Text1->text(), BoxText(Text2), BoxText(Text3));
    // Null when the list window is not loaded; then no list is updated.
    auto *list = ctx_.windows.Loaded<customised_tags>();
    // An edit replaces the record in place and saves it before the window closes and the list
    // refills.
    if (index > 0 && index <= records.size()) {
        records[index - 1] = record;
        SaveCustomTags(ctx_);
        Cancel();
        if (list)
            list->RefillList();
        return;
    }
    // When this refuses, the window stays open with its text and nothing is appended.
    if (RefuseWhenCustomTagsFull(ctx_))
        return;
    records.append(record);
    // Cancel resets custom_tag_edit_index, which has already been read into index above.
    Cancel();
    if (list)
        list->AppendLastTag();
    SaveCustomTags(ctx_);
}

void custom_tags_add::Cancel()
{
    EndEditing();
    Unload();
}

void custom_tags_add::OnCloseBox()
{
    // The close box only clears the edit state; Unload is not called here.
    EndEditing();
}

void custom_tags_add::EndEditing()
{
    // 0 makes the next opening start a new tag.
    ctx_.state.custom_tag_edit_index = 0;
    if (auto *list = ctx_.windows.Loaded<customised_tags>())
        list->ClearSelection();
}
