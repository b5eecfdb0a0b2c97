#include "editor/editordocument.h"

#include "editor/editorchecks.h"
#include "editor/standins.h"
#include "platform/documenttext.h"

#include <QHash>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QWidget>
#include <algorithm>

namespace
{

// A run in the format that the most runs have (the first of them, on a tie).
TextRun MostCommonFormat(const QVector<TextRun> &runs)
{
    QVector<std::pair<TextRun, int>> counts; // a page has few formats
    for (const TextRun &run : runs) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto &count) { return SameFormat(count.first, run.color, run.bold); });
        if (it == counts.end())
            counts.append({run, 1});
        else
            ++it->second;
    }
    auto most = std::max_element(counts.cbegin(), counts.cend(),
                                 [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.cend() ? TextRun{} : most->first;
}

} // namespace

EditorDocument::EditorDocument(std::unique_ptr<QTextDocument> document, TextValue value, const QWidget *view)
    : document_(std::move(document)), value_(std::move(value)), view_(view)
{
}

RichText EditorDocument::Read(int from, int to)
{
    Freshen(from, to);
    CheckUpToDate(from, to, "read");
    return ReadAsIs(from, to);
}

QTextCharFormat EditorDocument::FormatAt(int position)
{
    if (position < 0 || position >= Length())
        return {};
    Freshen(position, position + 1);
    CheckUpToDate(position, position + 1, "read");
    const QTextBlock block = document_->findBlock(position);
    if (position == block.position() + block.length() - 1)
        return block.next().charFormat(); // the block's line break
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position < fragment.position() + fragment.length())
            return fragment.charFormat();
    }
    return {};
}

QTextCharFormat EditorDocument::CharFormatAt(const QTextCursor &cursor)
{
    Freshen(cursor.position() - 1, cursor.position() + 1);
    CheckUpToDate(cursor.position() - 1, cursor.position() + 1, "read");
    return cursor.charFormat();
}

QTextCursor EditorDocument::Editing(const QTextCursor &cursor)
{
    // Whole lines: Qt reports what an input method types as a change of its whole line, and the
    // value takes back from the document all that Qt reports changed.
    const QTextBlock first = document_->findBlock(std::max(cursor.selectionStart() - 1, 0));
    const QTextBlock last = document_->findBlock(std::min(cursor.selectionEnd() + 1, Length()));
    Freshen(first.position(), last.position() + last.length());
    return cursor;
}

void EditorDocument::Painting(const QTextBlock &block)
{
    // Inside a put the document is ahead of the value and of the stale spans: a line laid out then
    // is brought up to date when it is painted after.
    if (putting_)
        return;
    Freshen(block.position(), block.position() + block.length());
}

void EditorDocument::CheckDrawn(const QTextBlock &block) const
{
    CheckUpToDate(block.position(), block.position() + block.length(), "drawn");
}

DecodedFormat EditorDocument::Decode(const QTextCharFormat &format) const
{
    const QColor color = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                          : view_->palette().color(QPalette::Text);
    return {FromQColor(color), format.fontWeight() > QFont::Normal, StandsFor(format)};
}

bool EditorDocument::Put(TextValue target)
{
    const CommonEnds same = CompareTextValues(value_, target);
    if (same.prefix == value_.Length() && same.prefix == target.Length()) {
        value_ = std::move(target); // the same content: share the value's storage from now on
        return false;
    }
    // Only the span between the common beginning and end of the texts is replaced; around it the
    // characters stay, and those whose colour or bold changes are marked.
    const CommonEnds text = CompareTexts(value_, target);
    const int oldEnd = value_.Length() - text.suffix;
    const int newEnd = target.Length() - text.suffix;
    const int tailEnd = target.Length() - std::min(same.suffix, text.suffix);
    const QVector<TextRun> oldPrefix = value_.Runs(same.prefix, text.prefix);
    const QVector<TextRun> oldTail = value_.Runs(oldEnd, value_.Length() - (target.Length() - tailEnd));
    // The span goes in at once in the format most of its runs have, the others taking theirs when
    // they are reached.
    const QVector<TextRun> newRuns = target.Runs(text.prefix, newEnd);
    const TextRun most = MostCommonFormat(newRuns);
    if (text.prefix < oldEnd || text.prefix < newEnd) {
        putting_ = true;
        QTextCursor c(document_.get());
        c.beginEditBlock();
        c.setPosition(text.prefix);
        c.setPosition(oldEnd, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        InsertLiteral(c, target.Slice(text.prefix, newEnd).text, FormatOf(most.color, most.bold));
        c.endEditBlock();
        putting_ = false;
        stale_.Replaced(text.prefix, oldEnd - text.prefix, newEnd - text.prefix);
    }
    value_ = std::move(target);
    MarkChanged(same.prefix, oldPrefix, value_.Runs(same.prefix, text.prefix));
    MarkChanged(text.prefix, {TextRun{0, newEnd - text.prefix, most.color, most.bold}}, newRuns);
    MarkChanged(newEnd, oldTail, value_.Runs(newEnd, tailEnd));
    return true;
}

bool EditorDocument::Changed(int position, int removed, int added)
{
    if (putting_)
        return false;
    const int reported[] = {position, removed, added};
    const int oldLength = value_.Length();
    const int length = Length();
    // Qt may count the document's last paragraph separator, which the text does not hold.
    removed = std::min(removed, oldLength - position);
    added = length - oldLength + removed;
    if (position < 0 || removed < 0 || added < 0 || position + added > length) {
        // An account of the change that does not fit the text: the change is where the texts part,
        // and only what lies there is taken from the document.
        const CommonEnds same = CompareTexts(value_, TextValue(ReadAsIs(0, length)));
        position = same.prefix;
        removed = oldLength - same.suffix - position;
        added = length - same.suffix - position;
        qCWarning(lcEditor).nospace() << "Qt reported a change at " << reported[0] << " (" << reported[1]
                                      << " removed, " << reported[2] << " added) that does not fit the text; "
                                      << "taken at " << position << " (" << removed << " removed, " << added
                                      << " added), where the texts part";
    }
    if (removed == 0 && added == 0)
        return false;
    if (EditorChecksOn()) {
        // Every edit brings the lines it changes up to date first (RichTextBox::Edit), so what it
        // reads there, and keeps, is the value's.
        const QTextBlock last = document_->findBlock(position + std::max(added - 1, 0));
        const int lineStart = document_->findBlock(position).position();
        const int lineEnd = last.position() + last.length() - added + removed; // before the change
        if (stale_.Overlaps(lineStart, lineEnd))
            qCWarning(lcEditor).nospace() << "an edit at " << position << " (" << removed << " removed, " << added
                                          << " added) changed lines not brought up to date first";
    }
    // What the change put there is the document's own: the edit brought its place up to date first.
    stale_.Replaced(position, removed, added);
    value_.Replace(position, position + removed, ReadAsIs(position, position + added));
    return true;
}

RichText EditorDocument::ReadAsIs(int from, int to) const
{
    RichText value;
    value.fontName = value_.FontName();
    value.plain = false;
    if (to <= from)
        return value;
    // A long span takes the text in one piece; a short one fragment by fragment.
    const bool longSpan = to - from > Length() / 2;
    if (longSpan) {
        value.text = WithNewlines(document_->toRawText());
        if (from > 0 || to < value.text.size())
            value.text = value.text.sliced(from, to - from);
    } else {
        value.text.reserve(to - from);
    }
    // Decoding is cached per format index; runs are merged on the decoded colour and bold only.
    QHash<int, DecodedFormat> decoded;
    auto decode = [&](int formatIndex, auto formatOf) -> const DecodedFormat & {
        auto found = decoded.constFind(formatIndex);
        if (found == decoded.constEnd())
            found = decoded.insert(formatIndex, Decode(formatOf()));
        return *found;
    };
    int length = 0;
    for (QTextBlock block = document_->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            const DecodedFormat &d = decode(fragment.charFormatIndex(), [&] { return fragment.charFormat(); });
            if (d.literal != 0 && longSpan)
                std::fill_n(value.text.data() + length, end - start, QChar(d.literal));
            else if (d.literal != 0)
                value.text += QString(end - start, QChar(d.literal));
            else if (!longSpan)
                value.text += WithNewlines(fragment.text().sliced(start - fragment.position(), end - start));
            AppendRun(value.runs, length, end - start, d.color, d.bold);
            length += end - start;
        }
        // A block's line break carries the char format that Qt reports as the next block's.
        const QTextBlock next = block.next();
        const int lineBreak = block.position() + block.length() - 1;
        if (next.isValid() && lineBreak >= from && lineBreak < to) {
            if (!longSpan)
                value.text += u'\n';
            const DecodedFormat &d = decode(next.charFormatIndex(), [&] { return next.charFormat(); });
            AppendRun(value.runs, length, 1, d.color, d.bold);
            ++length;
        }
    }
    return value;
}

void EditorDocument::CheckUpToDate(int from, int to, const char *done) const
{
    if (!EditorChecksOn())
        return;
    from = std::max(from, 0);
    to = std::min(to, Length());
    if (stale_.Overlaps(from, to)) {
        qCWarning(lcEditor).nospace() << "a line " << done << " at " << from << "-" << to
                                      << " was not brought up to date first";
        return;
    }
    const RichText shown = ReadAsIs(from, to);
    const RichText value = value_.Slice(from, to);
    if (shown == value)
        return;
    auto sameAt = [&](int at) {
        const qsizetype a = RunAt(shown.runs, at);
        const qsizetype b = RunAt(value.runs, at);
        return shown.text[at] == value.text[at] && a < shown.runs.size() && b < value.runs.size() &&
               SameFormat(shown.runs[a], value.runs[b].color, value.runs[b].bold);
    };
    int at = 0;
    while (at < std::min(shown.text.size(), value.text.size()) && sameAt(at))
        ++at;
    qCWarning(lcEditor).nospace() << "a line " << done << " at " << from << "-" << to
                                  << " differs from the editor's value at " << from + at;
}

void EditorDocument::Freshen(int from, int to)
{
    if (stale_.IsEmpty())
        return;
    const QVector<TextSpan> spans = stale_.Take(std::max(from, 0), std::min(to, Length()));
    if (spans.isEmpty())
        return;
    // Not a change of the text or of the value: nobody listening to the document hears of it (the
    // layout still lays the lines out again).
    const QSignalBlocker quiet(document_.get());
    QTextCursor c(document_.get());
    c.beginEditBlock();
    for (const TextSpan &span : spans) {
        const QVector<TextRun> changed =
            ChangedRuns(ReadAsIs(span.from, span.to).runs, value_.Runs(span.from, span.to));
        if (!changed.isEmpty())
            ApplyFormats(c, span.from, changed);
    }
    c.endEditBlock();
}

void EditorDocument::ApplyFormats(QTextCursor &cursor, int at, const QVector<TextRun> &changed)
{
    // A stand-in keeps the character it stands for and its shading: it takes its own format.
    const QVector<int> standIns =
        StandInPositions(value_, at + changed.first().start, at + changed.last().start + changed.last().length);
    auto standIn = standIns.cbegin();
    auto apply = [&](int from, int to, const QTextCharFormat &format) {
        if (from >= to)
            return;
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    };
    for (const TextRun &run : changed) {
        const QTextCharFormat format = FormatOf(run.color, run.bold);
        int from = at + run.start;
        const int end = from + run.length;
        while (standIn != standIns.cend() && *standIn < from)
            ++standIn;
        for (; standIn != standIns.cend() && *standIn < end; ++standIn) {
            apply(from, *standIn, format);
            apply(*standIn, *standIn + 1, StandInFormat(format, value_.At(*standIn)));
            from = *standIn + 1;
        }
        apply(from, end, format);
    }
}

void EditorDocument::MarkChanged(int at, const QVector<TextRun> &before, const QVector<TextRun> &after)
{
    for (const TextRun &run : ChangedRuns(before, after))
        stale_.Mark(at + run.start, at + run.start + run.length);
}

QTextCharFormat EditorDocument::FormatOf(VbColor color, bool bold)
{
    // A page has few formats and many runs: each format is made once.
    const quint64 key = quint64(color) << 1 | (bold ? 1 : 0);
    for (const auto &[made, format] : formats_)
        if (made == key)
            return format;
    QTextCharFormat format;
    format.setForeground(ToQColor(color));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    if (formats_.size() >= kMadeFormats)
        formats_.removeFirst();
    formats_.append({key, format});
    return format;
}
