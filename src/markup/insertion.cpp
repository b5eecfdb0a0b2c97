#include "markup/insertion.h"

#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/tagcategory.h"
#include "markup/tagscan.h"

#include <QRegularExpression>

namespace
{

// Puts text in place of the selection (or at the caret) in the given format.
void ReplaceSelection(RichTextBox &editor, const QString &text, VbColor color, bool bold)
{
    editor.SetSelColor(color);
    editor.SetSelBold(bold);
    editor.SetSelText(text);
}

// Puts the caret `count` positions back in the main editor and stores the document, as the
// release of the arrow keys would. Keys sent to the focused widget could land in a tool window.
void MoveCaretBack(AppContext &ctx, qsizetype count)
{
    if (count <= 0)
        return;
    ctx.RichTextBox1.SetSelStart(ctx.RichTextBox1.SelStart() - int(count));
    ctx.docs.SaveCurrentDocumentState();
}

// While tags are hidden every tag shows as blanks, so a click "between words" often lands inside
// one: the insertion goes to the tag's edge instead of splitting it.
void KeepHiddenTagsWhole(AppContext &ctx)
{
    if (!ctx.state.tags_hidden)
        return;
    RichTextBox &editor = ctx.RichTextBox1;
    const int start = editor.SelStart();
    const int end = start + editor.SelLength();
    const TextRange range = RangeOutsideTags(editor.Text(), start, end);
    if (range.start == start && range.end == end)
        return;
    editor.SetSelStart(int(range.start));
    editor.SetSelLength(int(range.end - range.start));
}

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Walks a request once, copying it and lower-casing only tag and attribute names. A request that
// starts in the content of a script, style or comment is kept as it is up to that element's end.
class TagNameLowercaser
{
public:
    TagNameLowercaser(const QString &text, RequestText kind, const QString &verbatim)
        : in_(text), kind_(kind), verbatim_(verbatim)
    {
        out_.reserve(text.size());
    }

    Lowercased Run()
    {
        if (!verbatim_.isEmpty())
            CopyVerbatim();
        while (i_ < in_.size()) {
            if (At(u"<!--"))
                Verbatim(kCommentContent.toString(), i_ + 4);
            else if (At(u"<!"))
                CopyThrough(u">"); // declarations keep their case
            else if (TagStartsHere())
                Tag();
            else
                out_ += in_[i_++];
        }
        return {out_, verbatim_};
    }

private:
    bool At(QStringView s) const { return QStringView(in_).mid(i_).startsWith(s); }

    // A "<" that opens a tag: one followed by a name (after the "/" of an end tag). Pasted text
    // holds tags only whole: a ">" comes before the next "<"; "if (a<Max)" is no tag.
    bool TagStartsHere() const
    {
        if (in_[i_] != u'<' || i_ + 1 == in_.size())
            return false;
        if (kind_ != RequestText::Pasted)
            return in_[i_ + 1].isLetter() || in_[i_ + 1] == u'/';
        const qsizetype name = in_[i_ + 1] == u'/' ? i_ + 2 : i_ + 1;
        if (name >= in_.size() || !in_[name].isLetter())
            return false;
        const qsizetype close = in_.indexOf(u'>', name);
        const qsizetype next = in_.indexOf(u'<', name);
        return close >= 0 && (next < 0 || close < next);
    }

    void CopyThrough(QStringView end)
    {
        const qsizetype found = in_.indexOf(end, i_ + 1);
        const qsizetype stop = found < 0 ? in_.size() : found + end.size();
        out_ += QStringView(in_).mid(i_, stop - i_);
        i_ = stop;
    }

    void CopyUpTo(qsizetype stop)
    {
        out_ += QStringView(in_).mid(i_, stop - i_);
        i_ = stop;
    }

    QString LowerRun(bool (*accept)(QChar))
    {
        const qsizetype start = i_;
        while (i_ < in_.size() && accept(in_[i_]))
            ++i_;
        const QString lowered = in_.mid(start, i_ - start).toLower();
        out_ += lowered;
        return lowered;
    }

    void QuotedOrBareValue()
    {
        if (i_ < in_.size() && IsQuote(in_[i_])) {
            const qsizetype close = in_.indexOf(in_[i_], i_ + 1);
            CopyUpTo(close < 0 ? in_.size() : close + 1);
            return;
        }
        qsizetype stop = i_;
        while (stop < in_.size() && !in_[stop].isSpace() && in_[stop] != u'>')
            ++stop;
        CopyUpTo(stop);
    }

    void Tag()
    {
        out_ += in_[i_++]; // "<"
        const bool closing = in_[i_] == u'/';
        if (closing)
            out_ += in_[i_++];
        const QString name = LowerRun(IsNameChar);
        while (i_ < in_.size()) {
            const QChar c = in_[i_];
            if (c == u'>') {
                out_ += in_[i_++];
                break;
            }
            if (c.isSpace() || c == u'/') {
                out_ += in_[i_++];
            } else if (IsQuote(c)) {
                QuotedOrBareValue();
            } else if (c == u'=') {
                out_ += in_[i_++];
                while (i_ < in_.size() && in_[i_].isSpace())
                    out_ += in_[i_++];
                QuotedOrBareValue();
            } else {
                LowerRun(
                    [](QChar ch) { return !ch.isSpace() && ch != u'=' && ch != u'>' && ch != u'/' && !IsQuote(ch); });
            }
        }
        // Script and style bodies are code, not markup.
        if (!closing && (name == u"script" || name == u"style"))
            Verbatim(name, i_);
    }

    // The content of a script, style or comment that starts at `content` (the comment's "<!--"
    // still to be copied) is copied as it is. In what the program builds only an element whole in
    // the text counts: a field that opens one leaves the tags after it as tags.
    void Verbatim(const QString &element, qsizetype content)
    {
        if (kind_ == RequestText::Markup && VerbatimEnd(in_, content, element) == in_.size()) {
            if (element == kCommentContent)
                CopyUpTo(content);
            return;
        }
        verbatim_ = element;
        CopyVerbatim();
    }

    // Copies the element's content; the element stays open when the text ends inside it.
    void CopyVerbatim()
    {
        const qsizetype from = verbatim_ == kCommentContent && At(u"<!--") ? i_ + 4 : i_;
        CopyUpTo(VerbatimEnd(in_, from, verbatim_));
        if (i_ < in_.size())
            verbatim_.clear();
    }

    const QString &in_;
    const RequestText kind_;
    QString verbatim_;
    QString out_;
    qsizetype i_ = 0;
};

} // namespace

Lowercased LowercaseTagNamesFrom(const QString &text, RequestText kind, const QString &verbatim)
{
    if (kind == RequestText::Script)
        return {text, QString()};
    if (text.contains(u'<') || !verbatim.isEmpty())
        return TagNameLowercaser(text, kind, verbatim).Run();
    return {LowercaseTagNames(text, kind), QString()};
}

QString LowercaseTagNames(const QString &text, RequestText kind)
{
    if (kind == RequestText::Script)
        return text;
    if (text.contains(u'<'))
        return TagNameLowercaser(text, kind, QString()).Run().text;
    if (kind == RequestText::Pasted)
        return text;
    // An attribute handed over on its own, for the user to place inside a tag.
    static const QRegularExpression attribute(
        QStringLiteral(R"(^([A-Za-z][A-Za-z0-9_:.-]*)(=("[^"]*"|'[^']*'|\S*))?$)"));
    const QRegularExpressionMatch m = attribute.match(text);
    if (!m.hasMatch())
        return text;
    return m.captured(1).toLower() + m.captured(2);
}

void InsertTagPair(AppContext &ctx, RequestText kind)
{
    KeepHiddenTagsWhole(ctx);
    SharedState &s = ctx.state;
    const OptionsRecord &options = s.options_record;
    RichTextBox &editor = ctx.RichTextBox1;
    if (options.lowercase_tags == 1 && kind != RequestText::Script) {
        // Pasted text that goes into a script, style or comment of the page keeps its case there;
        // the tags an insertion builds are lowered wherever they go. The closing text goes on where
        // the opening text leaves off.
        const bool pasted = kind == RequestText::Pasted;
        const Lowercased open = LowercaseTagNamesFrom(
            s.tag_open_text, kind, pasted ? VerbatimAt(editor.Text(), editor.SelStart()) : QString());
        s.tag_open_text = open.text;
        s.tag_close_text = LowercaseTagNamesFrom(s.tag_close_text, kind, open.verbatim).text;
    }
    if (options.add_line_breaks == 1) {
        s.tag_open_text += s.crlf + s.crlf;
        s.tag_close_text += s.crlf;
    }
    ctx.docs.PushUndoSnapshot(s.DocumentTable.current_doc);

    const QString kept = editor.SelText();
    // The closing text is never classified: it takes the opening text's colour.
    const VbColor tagColor = CategoryColor(TagCategory(s.tag_open_text), options);
    ReplaceSelection(editor, s.tag_open_text, tagColor, s.tag_bold);
    ReplaceSelection(editor, kept, options.text_color, s.text_bold);
    ReplaceSelection(editor, s.tag_close_text, tagColor, s.tag_bold);
    if (options.center_caret == 1)
        MoveCaretBack(ctx, s.tag_close_text.size());
}

void InsertTagText(AppContext &ctx)
{
    KeepHiddenTagsWhole(ctx);
    const SharedState &s = ctx.state;
    ctx.docs.PushUndoSnapshot(s.DocumentTable.current_doc);
    ReplaceSelection(ctx.RichTextBox1, s.tag_open_text + s.tag_close_text,
                     CategoryColor(TagCategory(s.tag_open_text), s.options_record), s.tag_bold);
    MoveCaretBack(ctx, s.tag_close_text.size());
}

void InsertRequest(AppContext &ctx, const TagRequest &request)
{
    ctx.state.tag_open_text = request.open;
    ctx.state.tag_close_text = request.close;
    if (request.insertion == Insertion::Pair)
        InsertTagPair(ctx, request.text);
    else
        InsertTagText(ctx);
}
