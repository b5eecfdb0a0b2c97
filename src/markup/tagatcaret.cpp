/*
 * Finds the tag around the editor's caret, splits an opening tag into its attributes by position,
 * and fills the edit-tag request from an anchor or image tag through two name-to-field tables.
 * EditTagAtCaret selects the tag, parses that slice of the text into the shared request, and only
 * then opens the matching dialog, which reads the request.
 */
#include "markup/tagatcaret.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "core/windownames.h"
#include "editor/richtextbox.h"
#include "platform/messageservice.h"
#include "platform/windowregistry.h"

#include <array>

namespace
{

struct AttributeField {
    const char16_t *name;
    QString EditTagRequest::*field;
};

using R = EditTagRequest;
// Each row maps an attribute name, matched without regard to case, to the request field its value
// goes into; attributes not listed are ignored.
constexpr auto kAnchorFields = std::to_array<AttributeField>({
    {u"href", &R::edit_tag_href},
    {u"name", &R::edit_tag_name},
    {u"title", &R::edit_tag_title},
    {u"md", &R::edit_tag_md},
    {u"target", &R::edit_tag_target},
});
constexpr auto kImageFields = std::to_array<AttributeField>({
    {u"name", &R::edit_tag_name},
    {u"src", &R::edit_tag_src},
    {u"width", &R::edit_tag_width},
    {u"height", &R::edit_tag_height},
    {u"border", &R::edit_tag_border},
    {u"hspace", &R::edit_tag_hspace},
    {u"vspace", &R::edit_tag_vspace},
    {u"align", &R::edit_tag_align},
    {u"lowsrc", &R::edit_tag_lowsrc},
    {u"alt", &R::edit_tag_alt},
});

bool IsBlank(QChar c)
{
    return c.isSpace();
}

qsizetype SkipBlanks(QStringView tag, qsizetype i)
{
    while (i < tag.size() && IsBlank(tag[i]))
        ++i;
    return i;
}

template <size_t N>
void ReadAttributes(QStringView tag, const std::array<AttributeField, N> &fields, EditTagRequest &out)
{
    const TagAttributes attributes = ReadTagAttributes(tag);
    for (const AttributeField &field : fields) {
        const TagAttribute *attribute = FindAttribute(attributes, QStringView(field.name));
        // A bare name without a value leaves the field as the fresh request has it.
        if (attribute && attribute->value)
            out.*field.field = attribute->value->toString();
    }
}

// Selects the tag at the caret of the editor, whose text is `text`.
std::optional<TagSpan> SelectTag(RichTextBox &editor, const QString &text)
{
    const std::optional<TagSpan> tag = FindTagAtCaret(text, editor.SelStart());
    if (tag) {
        editor.SetSelStart(int(tag->start));
        editor.SetSelLength(int(tag->length));
    }
    return tag;
}

} // namespace

std::optional<TagSpan> FindTagAtCaret(QStringView text, int caret)
{
    // The search starts left of the caret, clamped to the text's end; caret 0, or no less-than
    // sign before the caret, gives nothing. With "<b>x" and caret 3, it finds the less-than sign
    // at 0.
    qsizetype open = std::min<qsizetype>(caret, text.size()) - 1;
    while (open >= 0 && text[open] != u'<')
        --open;
    if (open < 0)
        return std::nullopt;
    return NextTag(text, open);
}

TagAttributes ReadTagAttributes(QStringView tag)
{
    TagAttributes out;
    // Past "<" and the element's name.
    qsizetype i = 1;
    while (i < tag.size() && !IsBlank(tag[i]) && tag[i] != u'>')
        ++i;
    out.end = std::min(i, tag.size());
    for (;;) {
        // Slashes are skipped like blanks between attributes, so the slash of a self-closing tag
        // is not read as an attribute.
        while (i < tag.size() && (IsBlank(tag[i]) || tag[i] == u'/'))
            ++i;
        if (i >= tag.size() || tag[i] == u'>')
            return out;
        TagAttribute attribute;
        attribute.start = i;
        while (i < tag.size() && !IsBlank(tag[i]) && tag[i] != u'=' && tag[i] != u'>')
            ++i;
        attribute.name = tag.sliced(attribute.start, i - attribute.start);
        attribute.end = i;
        qsizetype j = SkipBlanks(tag, i);
        if (j < tag.size() && tag[j] == u'=') {
            j = SkipBlanks(tag, j + 1);
            if (j < tag.size() && (tag[j] == u'"' || tag[j] == u'\'')) {
                const qsizetype close = tag.indexOf(tag[j], j + 1);
                if (close < 0)
                    return out; // a quote left open: nothing after it is read
                attribute.quote = tag[j];
                attribute.valueStart = j + 1;
                // For <img src="a.gif" alt=x>: src starts at 5, and its value a.gif starts at 10
                // and ends at 16, past the quote. alt starts at 17 with the unquoted value x, and
                // the list's end is 22.
                attribute.value = tag.sliced(j + 1, close - j - 1);
                i = close + 1;
            } else {
                i = j;
                while (i < tag.size() && !IsBlank(tag[i]) && tag[i] != u'>')
                    ++i;
                attribute.valueStart = j;
                attribute.value = tag.sliced(j, i - j);
            }
            attribute.end = i;
        }
        out.list.append(attribute);
        out.end = attribute.end;
    }
}

const TagAttribute *FindAttribute(const TagAttributes &attributes, QStringView name)
{
    for (const TagAttribute &attribute : attributes.list)
        if (attribute.name.compare(name, Qt::CaseInsensitive) == 0)
            return &attribute;
    return nullptr;
}

EditTagRequest ParseEditTag(QStringView tag)
{
    EditTagRequest request;
    // The blank is part of the test, so "<abbr ..." or a bare "<a>" gives kind "" and no fields.
    if (tag.startsWith(u"<a ", Qt::CaseInsensitive)) {
        request.edit_tag_kind = QStringLiteral("a");
        request.edit_tag_text = tag.toString();
        ReadAttributes(tag, kAnchorFields, request);
    } else if (tag.startsWith(u"<img ", Qt::CaseInsensitive)) {
        request.edit_tag_kind = QStringLiteral("img");
        request.edit_tag_text = tag.toString();
        ReadAttributes(tag, kImageFields, request);
    }
    return request;
}

void SelectTagAtCaret(AppContext &ctx)
{
    RichTextBox &editor = ctx.RichTextBox1;
    SelectTag(editor, editor.Text());
}

void EditTagAtCaret(AppContext &ctx)
{
    RichTextBox &editor = ctx.RichTextBox1;
    // The text is read once, so the selected span and the parsed slice come from the same text.
    const QString text = editor.Text();
    const std::optional<TagSpan> tag = SelectTag(editor, text);
    EditTagRequest &request = ctx.state.edit_tag_request;
    // Without a tag the request is reset, so a kind left over from an earlier edit cannot open a
    // dialog.
    request = tag ? ParseEditTag(QStringView(text).sliced(tag->start, tag->length)) : EditTagRequest{};
    if (request.edit_tag_kind == u"a") {
        ctx.windows.ShowModal(QString::fromLatin1(window_name::hyperlink_tag));
    } else if (request.edit_tag_kind == u"img") {
        ctx.windows.ShowModal(QString::fromLatin1(window_name::image_tag));
    } else {
        ctx.messages.Show(QStringLiteral("Sorry, only anchor and image tags may be edited in this way."),
                          MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Cannot Edit Tag"));
    }
}
