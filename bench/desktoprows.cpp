// The rows measured on a desktop (the xcb platform under an X server with a window manager, the
// platform users run), where drawing costs what it costs a user: the caret blinking while idle,
// typed keys and PageDown as real X events from xdotool, before and after a first internal
// preview, and scrolling against a bare QPlainTextEdit. Each figure is the CPU time (user and
// system) of a fresh editor process between two readings of /proc, so the sender of the keys and
// the benchmark's own waiting are never counted.
#include "childlink.h"
#include "figures.h"

#include <QProcess>
#include <QThread>
#include <cstdio>

namespace
{

constexpr int kIdleSeconds = 10;
constexpr int kTypedKeys = 100;
// Ten keys a second, a fast typist: each key is handled and painted before the next comes.
constexpr int kTypingDelayMs = 100;
// As a held key repeats on X (25 a second).
constexpr int kPageDownDelayMs = 40;
constexpr int kPageDownBatch = 100;

struct EditorState {
    qint64 characters = -1;
    qint64 caret = -1;
    bool focused = false;
};

EditorState ParseState(const QByteArray &answer)
{
    const QList<QByteArray> parts = answer.split(' ');
    if (parts.size() != 4 || parts[0] != "STATE")
        return {};
    return {parts[1].toLongLong(), parts[2].toLongLong(), parts[3] == "1"};
}

EditorState StateOf(ChildLink &child)
{
    return ParseState(child.Ask("state"));
}

// The keys go to the window that has the keyboard, as a user's do.
bool SendKeys(const QString &key, int times, int delayMs)
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs)};
    for (int i = 0; i < times; ++i)
        arguments << key;
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Once the editor has the keyboard, the start-up's last work (window manager, first layouts) is
// left a moment to end before anything is measured.
bool Settle(ChildLink &child)
{
    const bool focused = child.AskUntil(
        "state", [](const QByteArray &a) { return ParseState(a).focused; }, 20000);
    QThread::sleep(2);
    return focused;
}

qint64 IdleTicks(ChildLink &child)
{
    const qint64 before = child.CpuTicks();
    QThread::sleep(kIdleSeconds);
    return child.CpuTicks() - before;
}

// CPU seconds for the typed keys, from the first key to the last one handled; -1 on a failure.
double TypingSeconds(ChildLink &child)
{
    const EditorState before = StateOf(child);
    const double start = child.CpuSeconds();
    if (!SendKeys(QStringLiteral("a"), kTypedKeys, kTypingDelayMs))
        return -1;
    const bool typed = child.AskUntil(
        "state", [&](const QByteArray &a) { return ParseState(a).characters == before.characters + kTypedKeys; });
    return typed ? child.CpuSeconds() - start : -1;
}

struct Scrolled {
    double seconds = -1;
    int keys = 0;
};

// PageDown from the top until the caret is at the end of the page, in batches; after each batch
// the caret is let come to rest, which tells whether the end was reached.
Scrolled ScrollToEnd(ChildLink &child)
{
    child.Ask("caret top");
    if (!Settle(child))
        return {};
    const double start = child.CpuSeconds();
    Scrolled result;
    EditorState state = StateOf(child);
    if (state.characters < 0)
        return {};
    while (state.caret != state.characters) {
        if (result.keys > 100000 || !SendKeys(QStringLiteral("Next"), kPageDownBatch, kPageDownDelayMs))
            return {};
        result.keys += kPageDownBatch;
        for (EditorState last = state;; last = state) {
            QThread::msleep(300);
            state = StateOf(child);
            if (state.characters < 0)
                return {};
            if (state.caret == last.caret)
                break;
        }
    }
    result.seconds = child.CpuSeconds() - start;
    return result;
}

QString Ticks(qint64 ticks)
{
    return QStringLiteral("%1 ticks (%2 s CPU)").arg(ticks).arg(double(ticks) / 100.0, 0, 'f', 2);
}

QString KeysFigure(double seconds)
{
    return QStringLiteral("%1 s CPU (%2 ms per key)")
        .arg(seconds, 0, 'f', 3)
        .arg(seconds * 1000.0 / kTypedKeys, 0, 'f', 2);
}

// Idle and typing in one process: after the page was opened (and, when asked, after a first
// internal preview and back to the editor).
QList<Figure> IdleAndTyping(const QString &pagePath, bool afterPreview, const Targets &targets)
{
    const QString when = afterPreview ? QStringLiteral(", after a first internal preview and back")
                                      : QStringLiteral(", page just opened");
    ChildLink child({QStringLiteral("--desktop-editor")}, pagePath);
    if (afterPreview && (child.Ask("preview").isEmpty() || child.Ask("editor").isEmpty()))
        return {Figure{QStringLiteral("internal preview"), QStringLiteral("failed"), QString(), std::nullopt}};
    child.Ask("caret middle");
    if (!Settle(child))
        return {
            Figure{QStringLiteral("editor") + when, QStringLiteral("never had the keyboard"), QString(), std::nullopt}};
    QList<Figure> figures;
    const qint64 idle = IdleTicks(child);
    figures.append(Judged(QStringLiteral("%1 s idle, caret blinking").arg(kIdleSeconds) + when, Ticks(idle),
                          double(idle), targets.idleTicks, QStringLiteral("<= %1 ticks")));
    const double typing = TypingSeconds(child);
    figures.append(Judged(QStringLiteral("%1 typed keys in the middle line").arg(kTypedKeys) + when,
                          typing < 0 ? QStringLiteral("keys lost") : KeysFigure(typing), typing < 0 ? 1e9 : typing,
                          targets.typedKeysSeconds, QStringLiteral("<= %1 s")));
    if (!afterPreview) {
        const double peak = child.MemoryMb("VmHWM");
        figures.append(Judged(QStringLiteral("peak memory before any preview"),
                              QStringLiteral("%1 MB").arg(peak, 0, 'f', 1), peak, targets.peakBeforePreviewMb,
                              QStringLiteral("<= %1 MB")));
    }
    return figures;
}

Figure Scrolling(const QString &pagePath, const Targets &targets)
{
    const QString name = QStringLiteral("PageDown to the end of the page, against a bare QPlainTextEdit");
    Scrolled editor;
    QByteArray geometry;
    {
        ChildLink child({QStringLiteral("--desktop-editor")}, pagePath);
        geometry = child.Ask("geometry");
        editor = ScrollToEnd(child);
    }
    // GEOMETRY <width> <height> <wrap mode> <font>
    const QList<QByteArray> parts = geometry.split(' ');
    if (editor.seconds < 0 || parts.size() < 5)
        return Figure{name, QStringLiteral("the editor did not reach the end"), QString(), std::nullopt};
    ChildLink bareChild({QStringLiteral("--desktop-bare"), pagePath, QString::fromUtf8(parts[1]),
                         QString::fromUtf8(parts[2]), QString::fromUtf8(parts[3]),
                         QString::fromUtf8(parts.mid(4).join(' '))});
    const Scrolled bare = ScrollToEnd(bareChild);
    if (bare.seconds <= 0)
        return Figure{name, QStringLiteral("the bare editor did not reach the end"), QString(), std::nullopt};
    const double ratio = editor.seconds / bare.seconds;
    return Judged(name,
                  QStringLiteral("%1 times (%2 s CPU, %3 keys, against %4 s, %5 keys)")
                      .arg(ratio, 0, 'f', 2)
                      .arg(editor.seconds, 0, 'f', 2)
                      .arg(editor.keys)
                      .arg(bare.seconds, 0, 'f', 2)
                      .arg(bare.keys),
                  ratio, targets.scrollRatio, QStringLiteral("<= %1 times"));
}

} // namespace

QString DesktopSummary()
{
    ChildLink child({QStringLiteral("--desktop-editor")});
    return QStringLiteral("xcb on %1 under openbox, OpenGL: %2")
        .arg(qEnvironmentVariable("DISPLAY"), QString::fromUtf8(child.Ready().mid(6)));
}

QList<Figure> MeasureDesktop(const QString &pagePath, const Targets &targets)
{
    QList<Figure> figures = IdleAndTyping(pagePath, false, targets);
    figures += IdleAndTyping(pagePath, true, targets);
    figures.append(Scrolling(pagePath, targets));
    return figures;
}
