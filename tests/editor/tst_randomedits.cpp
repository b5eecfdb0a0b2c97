// The editor taken through a long random run of what users and the program do to it (typing,
// deleting, inserting, pasting, formatting, recolouring, undo and redo, hiding and showing,
// scrolling, switching documents), with its colours lagging behind in the document much of the
// time, and compared after every step with an editor freshly built from the same value and brought
// wholly up to date, through every way the editor offers to read what it holds. A warning of the
// editor fails it too: its checks found a line edited, drawn or read out of date, or Qt reported a
// change that does not fit the text.
//
// The run is fixed by its seed, printed on a failure with the steps that led there; the
// environment variables QV_RANDOM_EDITS_SEED and QV_RANDOM_EDITS_STEPS run it with another seed or
// for longer.
#include "editor/richtextbox.h"
#include "support/editorwarnings.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>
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

// Paints the editor, off the screen when it is hidden; the editor checks every line it draws.
// Lines that take their colours as they are painted may change their height, and Qt then scrolls
// and paints again: so does this.
void Paint(RichTextBox &editor)
{
    for (int i = 0; i < 3; ++i) {
        const int first = editor.verticalScrollBar()->value();
        editor.grab();
        if (editor.verticalScrollBar()->value() == first)
            break;
    }
}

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
    // One step: an operation drawn by its weight, run on both editors.
    void Step();

    // The operations, each giving its name for the failure message (none when it did nothing).
    QString Type();
    QString Insert();
    QString Format();
    QString Put();
    QString UndoOrRedo();
    QString PlainPut();
    QString HideOrShow();
    QString Scroll();
    QString Paste();
    QString InputMethod();
    QString SwitchAway();
    QString Span();
    // Half the time, a key typed after the operation, in the format it left; what it adds to the
    // operation's name.
    QString TypingOn(Qt::Key key);
    struct Operation {
        int weight; // out of the sum of the weights
        QString (RandomEdits::*run)();
    };
    static const Operation kOperations[];
    QString Compare(bool everything);
    QString CompareTypingFormats();

    quint32 seed_;
    std::mt19937 random_;
    EditorWarnings warnings_; // the editor's own checks, and a change Qt misreported
    RichTextBox subject_;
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
    // Placed anew: the caret leaves for another place first, as one put back where it was keeps
    // the typing format set there, and one placed anew takes the document's.
    auto place = [&](RichTextBox &editor) {
        if (editor.Length() > 0)
            editor.SetSelStart(anchor == 0 ? 1 : 0);
        editor.Select(anchor, position);
    };
    place(subject_);
    if (inReference)
        place(*reference_);
}

void RandomEdits::NewReference()
{
    // Built from the value alone, then brought up to date everywhere: nothing in it lags behind.
    reference_ = std::make_unique<RichTextBox>();
    reference_->resize(kEditorSize);
    reference_->SetValue(subject_.Value());
    reference_->ReadTextRTF();
    reference_->Select(subject_.SelAnchor(), subject_.SelCaret());
    if (subject_.Length() == 0) {
        // An empty text has no format of its own: it is typed into in the typing format it has.
        reference_->SetSelColor(subject_.SelColor());
        reference_->SetSelBold(subject_.SelBold());
    }
    reference_->setOverwriteMode(subject_.overwriteMode());
}

// What a step does, and how often: an operation's weight out of the sum of the weights.
// clang-format off
const RandomEdits::Operation RandomEdits::kOperations[] = {
    {30, &RandomEdits::Type},        // keys, and now and then an input method's text between them
    {12, &RandomEdits::Insert},      // SetSelText, now and then in a format of its own
    {10, &RandomEdits::Format},      // SetSelColor and SetSelBold
    {14, &RandomEdits::Put},         // a recolour, or a put that changes a few places
    {6, &RandomEdits::UndoOrRedo},   // a put of an earlier value
    {4, &RandomEdits::PlainPut},     // a put of plain text
    {4, &RandomEdits::HideOrShow},
    {6, &RandomEdits::Scroll},
    {4, &RandomEdits::Paste},
    {3, &RandomEdits::InputMethod},  // now and then just after a recolour
    {3, &RandomEdits::SwitchAway},   // another document shown and typed into meanwhile
    {4, &RandomEdits::Span},
};
// clang-format on

void RandomEdits::Step()
{
    // Each step starts from a caret or selection placed anew, so that the typing format is the
    // document's at that place in both editors.
    SelectAnywhere(false);
    NewReference();
    int total = 0;
    for (const Operation &operation : kOperations)
        total += operation.weight;
    int pick = Below(total);
    for (const Operation &operation : kOperations) {
        if (pick < operation.weight) {
            if (const QString name = (this->*operation.run)(); !name.isEmpty())
                done_ << name;
            return;
        }
        pick -= operation.weight;
    }
}

QString RandomEdits::Type()
{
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
    QString name = QStringLiteral("type");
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
    return name;
}

QString RandomEdits::TypingOn(Qt::Key key)
{
    if (!OneIn(2))
        return QString();
    Both([key](RichTextBox &editor) { QTest::keyClick(&editor, key); });
    return QStringLiteral(", typing on");
}

QString RandomEdits::Insert()
{
    const QString text = AnyText(8);
    const bool colour = OneIn(2);
    const VbColor color = AnyColor();
    const bool bold = OneIn(2);
    const QString name = QStringLiteral("insert %1 (colour %2 bold %3)").arg(Shown(text)).arg(colour).arg(bold);
    Both([&](RichTextBox &editor) {
        if (colour) {
            editor.SetSelColor(color);
            editor.SetSelBold(bold);
        }
        editor.SetSelText(text);
    });
    return name + TypingOn(Qt::Key_Z);
}

QString RandomEdits::Format()
{
    const VbColor color = AnyColor();
    const bool bold = OneIn(2);
    const int which = Below(3);
    const QString name = QStringLiteral("format %1 %2 %3").arg(which).arg(color).arg(bold);
    Both([&](RichTextBox &editor) {
        if (which != 1)
            editor.SetSelColor(color);
        if (which != 0)
            editor.SetSelBold(bold);
    });
    return name + TypingOn(Qt::Key_Y);
}

QString RandomEdits::Put()
{
    // A recolour of the same text, or a put of a page that differs in a part of its text.
    QString name;
    RichText next;
    if (OneIn(2)) {
        name = QStringLiteral("recolour");
        next = Recoloured(subject_.Text());
    } else {
        // As a conversion or a replacement does: a few places of the text change, the rest keeping
        // its formats, now and then all recoloured after; half the time just after a recolour, so
        // that the places lie in lines that have not taken their colours yet.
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
    return name;
}

QString RandomEdits::UndoOrRedo()
{
    if (history_.empty())
        return QString();
    const TextValue earlier = history_[Below(int(history_.size()))];
    Both([&](RichTextBox &editor) { editor.SetValue(earlier); });
    SelectAnywhere();
    return QStringLiteral("undo or redo");
}

QString RandomEdits::PlainPut()
{
    const QString text = AnyText(40);
    Both([&](RichTextBox &editor) { editor.SetText(text); });
    return QStringLiteral("plain put %1").arg(Shown(text));
}

QString RandomEdits::HideOrShow()
{
    const QString name = subject_.isVisible() ? QStringLiteral("hide") : QStringLiteral("show");
    subject_.setVisible(!subject_.isVisible());
    if (subject_.isVisible() && QTest::qWaitForWindowExposed(&subject_))
        subject_.repaint();
    return name;
}

QString RandomEdits::Scroll()
{
    const int to = Below(subject_.verticalScrollBar()->maximum() + 1);
    subject_.verticalScrollBar()->setValue(to);
    if (subject_.isVisible())
        subject_.repaint();
    else
        Paint(subject_); // off the screen, as a preview would
    return QStringLiteral("scroll to %1").arg(to);
}

QString RandomEdits::Paste()
{
    const QString text = AnyText(10) + (OneIn(2) ? QStringLiteral("\r\n") : QString());
    QApplication::clipboard()->setText(text);
    Both([](RichTextBox &editor) { editor.paste(); });
    return QStringLiteral("paste %1").arg(Shown(text));
}

QString RandomEdits::InputMethod()
{
    // Half the time just after a recolour, into a line that has not taken its colours yet.
    QString name = QStringLiteral("input method");
    if (OneIn(2)) {
        name = QStringLiteral("recolour, input method");
        const RichText recoloured = Recoloured(subject_.Text());
        Both([&](RichTextBox &editor) { editor.SetTextRTF(recoloured); });
        SelectAnywhere();
    }
    const QString text = OneIn(2) ? QStringLiteral("\u00E9") : AnyText(3).remove(u'\n');
    Both([&](RichTextBox &editor) { CommitInputMethod(editor, text); });
    return name + u' ' + Shown(text);
}

QString RandomEdits::SwitchAway()
{
    // Another document shown and typed into meanwhile; the first comes back with the caret at 0 and
    // the typing format of the other.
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
    return QStringLiteral("switch away and back");
}

QString RandomEdits::Span()
{
    Both([](RichTextBox &editor) { editor.Span(QStringLiteral(" >")); });
    return QStringLiteral("span");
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
        // What the screen shows: the editor compares every line it draws with its value.
        Paint(subject_);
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
            differs += QStringLiteral(" differs from a fresh editor's");
        // What its own checks found (a line edited, drawn or read out of date) and a change Qt
        // misreported, which no step here makes.
        if (const QStringList warned = warnings_.Take(); !warned.isEmpty())
            differs += (differs.isEmpty() ? QString() : QStringLiteral(", and ")) +
                       QStringLiteral("the editor warned (%1)").arg(warned.join(QStringLiteral("; ")));
        if (!differs.isEmpty())
            return QStringLiteral("seed %1, step %2: %3 after: %4")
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
