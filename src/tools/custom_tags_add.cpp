#include "tools/custom_tags_add.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/dialogfont.h"
#include "platform/twips.h"
#include "platform/windowregistry.h"
#include "tools/customised_tags.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

// The box's text with its paragraph breaks as line breaks and non-breaking spaces kept.
QString BoxText(const QPlainTextEdit *box)
{
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// Holds a multi-line box to at most maxLength characters, as typing and pasting would be stopped.
void LimitLength(QPlainTextEdit *box, int maxLength)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const int excess = box->document()->characterCount() - 1 - maxLength;
        if (excess <= 0)
            return;
        QTextCursor cursor = box->textCursor();
        const int end = cursor.position();
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
    });
}

QPlainTextEdit *TagBox(QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    LimitLength(box, kCustomTagBoxMaxLength);
    return box;
}

} // namespace

custom_tags_add::custom_tags_add(AppContext &ctx, QWidget *parent)
    : FormWindow(parent, WindowFlagsOf(BorderKind::FixedDialog)), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Custom Tag"));
    setFont(DialogFont());
    SetClientTwips(6105, 5025);

    Label1 = Place(new QLabel(QStringLiteral("Name"), this), "Label1", 120, 150, 435, 255);
    Text1 = Place(new QLineEdit(this), "Text1", 600, 120, 5415, 315);
    Label2 = Place(new QLabel(QStringLiteral("Starting Tag"), this), "Label2", 120, 570, 2895, 255);
    Text2 = Place(TagBox(this), "Text2", 120, 840, 5895, 1335);
    Label3 = Place(new QLabel(QStringLiteral("Ending Tag"), this), "Label3", 120, 2370, 2895, 255);
    Text3 = Place(TagBox(this), "Text3", 120, 2640, 5895, 1335);
    Command1 = Place(new QPushButton(QStringLiteral("Save Changes"), this), "Command1", 1440, 4320, 1455, 375);
    Command2 = Place(new QPushButton(QStringLiteral("Cancel"), this), "Command2", 3120, 4320, 1455, 375);
    for (QPushButton *button : {Command1, Command2})
        button->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &custom_tags_add::SaveChanges);
    connect(Command2, &QPushButton::clicked, this, &custom_tags_add::Cancel);
}

void custom_tags_add::Load()
{
    CenterOnScreen();
    const int index = ctx_.state.custom_tag_edit_index;
    const auto &records = ctx_.state.CustomTagTable.records;
    if (index > 0 && index <= records.size()) {
        const CustomTagRecord &record = records.at(index - 1);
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
    auto *list = ctx_.windows.Loaded<customised_tags>(QString::fromLatin1(customised_tags::kName));
    if (index > 0 && index <= records.size()) {
        records[index - 1] = record;
        SaveCustomTags(ctx_);
        Cancel();
        if (list)
            list->RefillList();
        return;
    }
    if (RefuseWhenCustomTagsFull(ctx_))
        return;
    records.append(record);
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
    EndEditing();
}

void custom_tags_add::EndEditing()
{
    ctx_.state.custom_tag_edit_index = 0;
    if (auto *list = ctx_.windows.Loaded<customised_tags>(QString::fromLatin1(customised_tags::kName)))
        list->ClearSelection();
}
