#include "markup/tagatcaret.h"

#include "core/appcontext.h"
#include "core/sharedstate.h"
#include "platform/messageservice.h"
#include "platform/richtextbox.h"
#include "platform/windowregistry.h"

#include <array>

namespace
{

struct AttributeField {
    const char16_t *name;
    QString EditTagRequest::*field;
};

using R = EditTagRequest;
constexpr auto kAnchorFields = std::to_array<AttributeField>({
    {u"href", &R::edit_tag_href},
    {u"name", &R::edit_tag_name},
    {u"title", &R::edit_tag_title},
    {u"md", &R::edit_tag_md},
    {u"target", &R::edit_tag_target},
});
constexpr auto kImageFields = std::to_array<AttributeField>({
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

// Walks the attributes of a tag: name, then optionally "=" and a value.
class AttributeReader
{
public:
    explicit AttributeReader(QStringView tag) : tag_(tag)
    {
        // Past "<" and the element's name.
        i_ = 1;
        while (i_ < tag_.size() && !IsBlank(tag_[i_]) && tag_[i_] != u'>')
            ++i_;
    }

    // The next attribute; false at the end of the tag or at a quote left open.
    bool Next(QStringView &name, std::optional<QStringView> &value)
    {
        while (i_ < tag_.size() && (IsBlank(tag_[i_]) || tag_[i_] == u'/'))
            ++i_;
        if (i_ >= tag_.size() || tag_[i_] == u'>')
            return false;
        const qsizetype nameStart = i_;
        while (i_ < tag_.size() && !IsBlank(tag_[i_]) && tag_[i_] != u'=' && tag_[i_] != u'>')
            ++i_;
        name = tag_.sliced(nameStart, i_ - nameStart);
        value.reset();
        qsizetype j = SkipBlanks(i_);
        if (j >= tag_.size() || tag_[j] != u'=')
            return true; // an attribute without a value
        j = SkipBlanks(j + 1);
        if (j < tag_.size() && (tag_[j] == u'"' || tag_[j] == u'\'')) {
            const qsizetype close = tag_.indexOf(tag_[j], j + 1);
            if (close < 0)
                return false;
            value = tag_.sliced(j + 1, close - j - 1);
            i_ = close + 1;
            return true;
        }
        i_ = j;
        while (i_ < tag_.size() && !IsBlank(tag_[i_]) && tag_[i_] != u'>')
            ++i_;
        value = tag_.sliced(j, i_ - j);
        return true;
    }

private:
    qsizetype SkipBlanks(qsizetype j) const
    {
        while (j < tag_.size() && IsBlank(tag_[j]))
            ++j;
        return j;
    }

    QStringView tag_;
    qsizetype i_ = 0;
};

template <size_t N>
void ReadAttributes(QStringView tag, const std::array<AttributeField, N> &fields, EditTagRequest &out)
{
    std::array<bool, N> read{};
    AttributeReader reader(tag);
    QStringView name;
    std::optional<QStringView> value;
    while (reader.Next(name, value)) {
        for (size_t k = 0; k < N; ++k) {
            // The first occurrence of a name counts.
            if (!read[k] && value && name.compare(QStringView(fields[k].name), Qt::CaseInsensitive) == 0) {
                out.*fields[k].field = value->toString();
                read[k] = true;
            }
        }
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
    qsizetype open = std::min<qsizetype>(caret, text.size()) - 1;
    while (open >= 0 && text[open] != u'<')
        --open;
    if (open < 0)
        return std::nullopt;
    return NextTag(text, open);
}

EditTagRequest ParseEditTag(QStringView tag)
{
    EditTagRequest request;
    if (tag.startsWith(u"<a ", Qt::CaseInsensitive)) {
        request.edit_tag_kind = QStringLiteral("a");
        ReadAttributes(tag, kAnchorFields, request);
    } else if (tag.startsWith(u"<img ", Qt::CaseInsensitive)) {
        request.edit_tag_kind = QStringLiteral("img");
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
    const QString text = editor.Text();
    const std::optional<TagSpan> tag = SelectTag(editor, text);
    EditTagRequest &request = ctx.state.edit_tag_request;
    request = tag ? ParseEditTag(QStringView(text).sliced(tag->start, tag->length)) : EditTagRequest{};
    if (request.edit_tag_kind == u"a") {
        ctx.windows.ShowModal(QStringLiteral("hyperlink_tag"));
    } else if (request.edit_tag_kind == u"img") {
        ctx.windows.ShowModal(QStringLiteral("image_tag"));
    } else {
        ctx.messages.Show(QStringLiteral("Sorry, only anchor and image tags may be edited in this way."),
                          MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Cannot Edit Tag"));
    }
}
