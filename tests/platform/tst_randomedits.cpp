// The editor taken through a long random run of what users and the program do to it (typing,
// deleting, inserting, pasting, formatting, recolouring, undo and redo, hiding and showing,
// scrolling, switching documents), with its colours lagging behind in the document much of the
// time, and compared after every step with an editor freshly built from the same value and brought
// wholly up to date, through every way the editor offers to read what it holds.
//
// The run is fixed by its seed, printed on a failure with the steps that led there; the
// environment variables QV_RANDOM_EDITS_SEED and QV_RANDOM_EDITS_STEPS run it with another seed or
// for longer.
#include "platform/richtextbox.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <deque>
#include <functional>
#include <memory>
#include <random>

namespace
{

constexpr quint32 kSeed = 29;
// Enough to meet every path many times over on stale lines, within a few seconds.
constexpr int kSteps = 4000;
constexpr VbColor kColors[] = {RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 0, 0), RGB(0, 0, 255), RGB(0, 128, 0)};
const QSize kEditorSize(260, 140);

int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The editor under test, which also tells which lines Qt paints.
class ScreenEditor : public RichTextBox
{
public:
    // Paints the editor, off the screen when it is hidden. Lines that take their colours as they
    // are painted may change their height, and Qt then scrolls and paints again: so does this.
    void Paint()
    {
        for (int i = 0; i < 3; ++i) {
            const QTextBlock first = firstVisibleBlock();
            grab();
            if (firstVisibleBlock() == first)
                break;
        }
    }

    // Colour and bold of every character as the document holds them in the lines Qt paints: from
    // its first visible block down to the bottom of the view (none at all while its scroll position
    // lies past the text, as it may in an editor never shown since the text shrank). `from` is
    // where they begin, `lines` how many there are.
    QVector<TextRun> PaintedRuns(int &from, int &lines) const
    {
        from = firstVisibleBlock().position();
        lines = 0;
        QVector<TextRun> runs;
        auto append = [&](int length, const QTextCharFormat &format) {
            AppendRun(runs, runs.isEmpty() ? 0 : runs.last().start + runs.last().length, length,
                      FromQColor(format.foreground().color()), format.fontWeight() > QFont::Normal);
        };
        QPointF offset = contentOffset();
        for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= viewport()->height();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                append(it.fragment().length(), it.fragment().charFormat());
            if (block.next().isValid())
                append(1, block.next().charFormat()); // the line break
            offset.ry() += blockBoundingRect(block).height();
            ++lines;
        }
        return runs;
    }
};

// A text in a failure message, its line breaks and separators visible.
QString Shown(QString text)
{
    return text.replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(QChar::LineSeparator, QStringLiteral("\\u2028"))
        .replace(QChar::ParagraphSeparator, QStringLiteral("\\u2029"));
}

// Where two values first differ in text, colour or bold, for a failure message.
QString FirstDifference(const RichText &a, const RichText &b)
{
    for (int i = 0; i < std::max(a.text.size(), b.text.size()); ++i) {
        const auto runA = RunAt(a.runs, i);
        const auto runB = RunAt(b.runs, i);
        if (a.text.mid(i, 1) != b.text.mid(i, 1) || runA >= a.runs.size() || runB >= b.runs.size() ||
            !SameFormat(a.runs[runA], b.runs[runB].color, b.runs[runB].bold))
            return QStringLiteral(" at %1 of \"%2\"").arg(i).arg(Shown(a.text));
    }
    return QString();
}

QVector<TextRun> RunsOf(const RichText &value, int from, int to)
{
    QVector<TextRun> runs;
    AppendRuns(runs, 0, value.runs, from, to);
    return runs;
}

void Select(RichTextBox &editor, int anchor, int position)
{
    QTextCursor c(editor.document());
    c.setPosition(std::clamp(anchor, 0, editor.Length()));
    c.setPosition(std::clamp(position, 0, editor.Length()), QTextCursor::KeepAnchor);
    editor.setTextCursor(c);
}

void CommitInputMethod(RichTextBox &editor, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&editor, &event);
}

class RandomEdits
{
public:
    explicit RandomEdits(quint32 seed) : seed_(seed), random_(seed) {}

    // Runs the steps; an empty text when every read agreed, else what differed.
    QString Run(int steps);

private:
    int Below(int n) { return n <= 0 ? 0 : int(random_() % unsigned(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    VbColor AnyColor() { return kColors[Below(int(std::size(kColors)))]; }
    QString AnyText(int maxLength);
    RichText Recoloured(const QString &text);
    RichText AnyPage();

    // Runs an action on the subject and then on the reference, which is then brought wholly up to
    // date again, so that nothing lags behind in it when the next action comes.
    void Both(const std::function<void(RichTextBox &)> &action);
    void SelectAnywhere(bool inReference = true);
    void NewReference();
    void Step();
    QString Compare(bool everything);
    QString CompareTypingFormats();

    quint32 seed_;
    std::mt19937 random_;
    ScreenEditor subject_;
    std::unique_ptr<RichTextBox> reference_;
    std::deque<TextValue> history_; // the values undo and redo go back to
    QStringList done_;              // the steps so far, for the failure message
};

QString RandomEdits::AnyText(int maxLength)
{
    // Mostly markup and line breaks, now and then a character the document shows as a stand-in.
    static const QString kCommon = QStringLiteral("ab <>/p\n");
    static const QString kRare = QStringLiteral("\r\u2028\u2029\uFDD0\u00A0\u00E9");
    QString text;
    const int length = Below(maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += OneIn(12) ? kRare[Below(int(kRare.size()))] : kCommon[Below(int(kCommon.size()))];
    return text;
}

RichText RandomEdits::Recoloured(const QString &text)
{
    RichText value;
    value.plain = false;
    value.fontName = subject_.SelFontName();
    value.text = text;
    if (OneIn(2)) {
        // As the recolouring does: text in one format, every tag in another.
        const VbColor textColor = AnyColor();
        const VbColor tagColor = AnyColor();
        const bool textBold = OneIn(3);
        const bool tagBold = OneIn(2);
        int done = 0;
        for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', done)) {
            const qsizetype close = text.indexOf(u'>', open);
            if (close < 0)
                break;
            AppendRun(value.runs, done, int(open) - done, textColor, textBold);
            AppendRun(value.runs, int(open), int(close - open + 1), tagColor, tagBold);
            done = int(close + 1);
        }
        AppendRun(value.runs, done, int(text.size()) - done, textColor, textBold);
        return value;
    }
    for (int i = 0; i < text.size();) {
        const int length = std::min(1 + Below(12), int(text.size()) - i);
        AppendRun(value.runs, i, length, AnyColor(), OneIn(3));
        i += length;
    }
    return value;
}

RichText RandomEdits::AnyPage()
{
    QString text;
    const int lines = 4 + Below(20);
    for (int i = 0; i < lines; ++i)
        text += AnyText(24) + u'\n';
    return Recoloured(text);
}

void RandomEdits::Both(const std::function<void(RichTextBox &)> &action)
{
    action(subject_);
    action(*reference_);
    reference_->ReadTextRTF();
}

void RandomEdits::SelectAnywhere(bool inReference)
{
    const int anchor = Below(subject_.Length() + 1);
    // A caret, a short selection, or now and then one over several lines.
    const int position = OneIn(2) ? anchor : OneIn(4) ? anchor + Below(81) - 40 : anchor + Below(13) - 6;
    Select(subject_, anchor, position);
    if (inReference)
        Select(*reference_, anchor, position);
}

void RandomEdits::NewReference()
{
    // Built from the value alone, then brought up to date everywhere: nothing in it lags behind.
    reference_ = std::make_unique<RichTextBox>();
    reference_->resize(kEditorSize);
    reference_->SetValue(subject_.Value());
    reference_->ReadTextRTF();
    Select(*reference_, subject_.textCursor().anchor(), subject_.textCursor().position());
    reference_->setOverwriteMode(subject_.overwriteMode());
}

void RandomEdits::Step()
{
    // Each step starts from a caret or selection placed anew, so that the typing format is the
    // document's at that place in both editors.
    SelectAnywhere(false);
    NewReference();
    QString name;
    const int kind = Below(100);
    if (kind < 30) {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> kKeys[] = {
            {Qt::Key_A, {}},
            {Qt::Key_B, Qt::ShiftModifier},
            {Qt::Key_Less, {}},
            {Qt::Key_Greater, {}},
            {Qt::Key_Space, {}},
            {Qt::Key_Return, {}},
            {Qt::Key_Return, Qt::ShiftModifier},
            {Qt::Key_Tab, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_Insert, {}},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},
        };
        // Keys, and now and then what an input method types in between.
        name = QStringLiteral("type");
        const int keys = 1 + Below(5);
        for (int i = 0; i < keys; ++i) {
            const int which = Below(int(std::size(kKeys)) + 1);
            if (which == int(std::size(kKeys))) {
                const QString text = AnyText(2).remove(u'\n');
                name += QStringLiteral(" input method %1").arg(Shown(text));
                Both([&](RichTextBox &editor) { CommitInputMethod(editor, text); });
                continue;
            }
            const auto &[key, modifiers] = kKeys[which];
            name += QStringLiteral(" %1/%2").arg(int(key), 0, 16).arg(int(modifiers), 0, 16);
            Both([&](RichTextBox &editor) { QTest::keyClick(&editor, key, modifiers); });
        }
    } else if (kind < 42) {
        const QString text = AnyText(8);
        const bool colour = OneIn(2);
        const VbColor color = AnyColor();
        const bool bold = OneIn(2);
        name = QStringLiteral("insert %1 (colour %2 bold %3)").arg(Shown(text)).arg(colour).arg(bold);
        Both([&](RichTextBox &editor) {
            if (colour) {
                editor.SetSelColor(color);
                editor.SetSelBold(bold);
            }
            editor.SetSelText(text);
        });
        if (OneIn(2)) {
            name += QStringLiteral(", typing on");
            Both([](RichTextBox &editor) { QTest::keyClick(&editor, Qt::Key_Z); });
        }
    } else if (kind < 52) {
        const VbColor color = AnyColor();
        const bool bold = OneIn(2);
        const int which = Below(3);
        name = QStringLiteral("format %1 %2 %3").arg(which).arg(color).arg(bold);
        Both([&](RichTextBox &editor) {
            if (which != 1)
                editor.SetSelColor(color);
            if (which != 0)
                editor.SetSelBold(bold);
        });
        if (OneIn(2)) {
            name += QStringLiteral(", typing on");
            Both([](RichTextBox &editor) { QTest::keyClick(&editor, Qt::Key_Y); });
        }
    } else if (kind < 66) {
        // A recolour of the same text, or a put of a page that differs in a part of its text.
        RichText next;
        if (OneIn(2)) {
            name = QStringLiteral("recolour");
            next = Recoloured(subject_.Text());
        } else {
            // As a conversion or a replacement does: a few places of the text change, the rest
            // keeping its formats, now and then all recoloured after; half the time just after a
            // recolour, so that the places lie in lines that have not taken their colours yet.
            name = QStringLiteral("put");
            if (OneIn(2)) {
                name = QStringLiteral("recolour, put");
                const RichText recoloured = Recoloured(subject_.Text());
                Both([&](RichTextBox &editor) { editor.SetTextRTF(recoloured); });
            }
            next = subject_.TextRTF();
            for (int places = 1 + Below(3); places > 0; --places) {
                const int from = Below(int(next.text.size()) + 1);
                const int to = std::min(from + Below(30), int(next.text.size()));
                SpliceRichText(next, from, to, Recoloured(AnyText(30)));
            }
            if (next.text.size() > 700 || next.text.isEmpty())
                next = AnyPage();
            else if (OneIn(3))
                next = Recoloured(next.text);
        }
        Both([&](RichTextBox &editor) { editor.SetTextRTF(next); });
        SelectAnywhere();
    } else if (kind < 72) {
        if (history_.empty())
            return;
        const TextValue earlier = history_[Below(int(history_.size()))];
        name = QStringLiteral("undo or redo");
        Both([&](RichTextBox &editor) { editor.SetValue(earlier); });
        SelectAnywhere();
    } else if (kind < 76) {
        const QString text = AnyText(40);
        name = QStringLiteral("plain put %1").arg(Shown(text));
        Both([&](RichTextBox &editor) { editor.SetText(text); });
    } else if (kind < 80) {
        name = subject_.isVisible() ? QStringLiteral("hide") : QStringLiteral("show");
        subject_.setVisible(!subject_.isVisible());
        if (subject_.isVisible() && QTest::qWaitForWindowExposed(&subject_))
            subject_.repaint();
    } else if (kind < 86) {
        const int to = Below(subject_.verticalScrollBar()->maximum() + 1);
        name = QStringLiteral("scroll to %1").arg(to);
        subject_.verticalScrollBar()->setValue(to);
        if (subject_.isVisible())
            subject_.repaint();
        else
            subject_.Paint(); // off the screen, as a preview would
    } else if (kind < 90) {
        const QString text = AnyText(10) + (OneIn(2) ? QStringLiteral("\r\n") : QString());
        name = QStringLiteral("paste %1").arg(Shown(text));
        QApplication::clipboard()->setText(text);
        Both([](RichTextBox &editor) { editor.paste(); });
    } else if (kind < 93) {
        // Half the time just after a recolour, into a line that has not taken its colours yet.
        name = QStringLiteral("input method");
        if (OneIn(2)) {
            name = QStringLiteral("recolour, input method");
            const RichText recoloured = Recoloured(subject_.Text());
            Both([&](RichTextBox &editor) { editor.SetTextRTF(recoloured); });
            SelectAnywhere();
        }
        const QString text = OneIn(2) ? QStringLiteral("\u00E9") : AnyText(3).remove(u'\n');
        name += u' ' + Shown(text);
        Both([&](RichTextBox &editor) { CommitInputMethod(editor, text); });
    } else if (kind < 96) {
        // Another document shown and typed into meanwhile; the first comes back with the caret at
        // 0 and the typing format of the other.
        name = QStringLiteral("switch away and back");
        auto parked = subject_.SwapDocument(nullptr);
        subject_.SetTextRTF(AnyPage());
        subject_.SetSelStart(Below(subject_.Length() + 1));
        QTest::keyClick(&subject_, Qt::Key_Q);
        const VbColor color = subject_.SelColor();
        const bool bold = subject_.SelBold();
        subject_.SwapDocument(parked);
        reference_->SetSelStart(0);
        reference_->SetSelColor(color);
        reference_->SetSelBold(bold);
    } else {
        name = QStringLiteral("span");
        Both([](RichTextBox &editor) { editor.Span(QStringLiteral(" >")); });
    }
    done_ << name;
}

QString RandomEdits::CompareTypingFormats()
{
    if (subject_.SelColor() != reference_->SelColor())
        return QStringLiteral("SelColor %1, not %2").arg(subject_.SelColor()).arg(reference_->SelColor());
    if (subject_.SelBold() != reference_->SelBold())
        return QStringLiteral("SelBold %1, not %2").arg(subject_.SelBold()).arg(reference_->SelBold());
    return QString();
}

QString RandomEdits::Compare(bool everything)
{
    RichTextBox &a = subject_;
    RichTextBox &b = *reference_;
    // What the editor reads from its value first, as they change nothing in the document; then one
    // read that brings a part of the document up to date, so most of it lags behind for the next
    // step; now and then everything.
    if (a.Text() != b.Text())
        return QStringLiteral("Text (\"%1\", not \"%2\")").arg(Shown(a.Text()), Shown(b.Text()));
    if (a.TextRTF() != b.TextRTF())
        return QStringLiteral("TextRTF") + FirstDifference(a.TextRTF(), b.TextRTF());
    if (!(a.Value() == b.Value()))
        return QStringLiteral("Value");
    if (a.Length() != b.Length() || a.SelStart() != b.SelStart() || a.SelLength() != b.SelLength())
        return QStringLiteral("Length or selection");
    if (a.SelText() != b.SelText())
        return QStringLiteral("SelText");
    if (a.SelFontName() != b.SelFontName())
        return QStringLiteral("SelFontName");
    const int at = Below(a.Length() + 1);
    if (a.CharAt(at) != b.CharAt(at))
        return QStringLiteral("CharAt(%1)").arg(at);
    const QString needle = a.Text().mid(Below(a.Length()), 1 + Below(3));
    const int start = Below(a.Length() + 1);
    if (a.Find(needle, start) != b.Find(needle, start))
        return QStringLiteral("Find(%1, %2)").arg(Shown(needle)).arg(start);
    a.copy();
    const QString copied = QApplication::clipboard()->text();
    b.copy();
    if (copied != QApplication::clipboard()->text())
        return QStringLiteral("copied text");

    switch (everything ? -1 : Below(4)) {
    case 0:
        return CompareTypingFormats();
    case 1:
    case 2:
        if (a.ColorAt(at) != b.ColorAt(at) || a.BoldAt(at) != b.BoldAt(at))
            return QStringLiteral("ColorAt or BoldAt(%1)").arg(at);
        return QString();
    case 3:
        // What the screen shows.
        subject_.Paint();
        {
            int from = 0;
            int lines = 0;
            const QVector<TextRun> painted = subject_.PaintedRuns(from, lines);
            const int to = from + (painted.isEmpty() ? 0 : painted.last().start + painted.last().length);
            if (painted != RunsOf(a.TextRTF(), from, to))
                return QStringLiteral("the painted lines from %1 to %2").arg(from).arg(to);
            // Only the lines painted and the caret's keep their glyphs, whatever came before.
            const int first = a.document()->findBlock(from).blockNumber();
            const QTextBlock caretLine = a.textCursor().block();
            for (QTextBlock block = a.document()->firstBlock(); block.isValid(); block = block.next()) {
                const bool painted = block.blockNumber() >= first && block.blockNumber() < first + lines;
                if (block.layout()->cacheEnabled() && !painted && block != caretLine)
                    return QStringLiteral("the glyphs kept by line %1 outside the view").arg(block.blockNumber());
            }
        }
        return QString();
    default:
        break;
    }
    if (a.ReadTextRTF() != b.TextRTF())
        return QStringLiteral("ReadTextRTF") + FirstDifference(a.ReadTextRTF(), b.TextRTF());
    for (int i = 0; i < a.Length(); ++i)
        if (a.ColorAt(i) != b.ColorAt(i) || a.BoldAt(i) != b.BoldAt(i))
            return QStringLiteral("ColorAt or BoldAt(%1)").arg(i);
    for (int i = 0; i <= a.Length(); ++i) {
        a.SetSelStart(i);
        b.SetSelStart(i);
        if (const QString differs = CompareTypingFormats(); !differs.isEmpty())
            return differs + QStringLiteral(" at %1").arg(i);
    }
    return QString();
}

QString RandomEdits::Run(int steps)
{
    subject_.resize(kEditorSize);
    subject_.SetTextRTF(AnyPage());
    for (int step = 0; step < steps; ++step) {
        const quint64 revision = subject_.Revision();
        const TextValue before = subject_.Value();
        Step();
        QString differs = subject_.Revision() == revision && !(subject_.Value() == before)
                              ? QStringLiteral("the revision, unchanged with the value changed,")
                              : Compare(OneIn(12));
        if (!differs.isEmpty())
            return QStringLiteral("seed %1, step %2: %3 differs from a fresh editor's after: %4")
                .arg(seed_)
                .arg(step)
                .arg(differs, done_.mid(std::max<qsizetype>(0, done_.size() - 6)).join(QStringLiteral("; ")));
        history_.push_back(subject_.Value());
        if (history_.size() > 20)
            history_.pop_front();
    }
    return QString();
}

} // namespace

class TstRandomEdits : public QObject
{
    Q_OBJECT
private slots:
    void everyReadAgreesWithAFreshEditor();
};

void TstRandomEdits::everyReadAgreesWithAFreshEditor()
{
    const auto seed = quint32(EnvironmentNumber("QV_RANDOM_EDITS_SEED", int(kSeed)));
    const int steps = EnvironmentNumber("QV_RANDOM_EDITS_STEPS", kSteps);
    RandomEdits run(seed);
    const QString differs = run.Run(steps);
    if (!differs.isEmpty())
        QFAIL(qPrintable(differs));
}

QV_REGISTER_TEST(TstRandomEdits)
#include "tst_randomedits.moc"
