/*
 * Registers the clipboard and selection commands in the main window's command table and binds F1
 * to the help topics. Text goes onto the clipboard through EditorMimeData and comes back through
 * TextFromMimeData. Pasting hands the text to InsertRequest rather than to the editor, either as a
 * pasted pair or as plain text. Each command closure keeps a reference to the window's AppContext,
 * so the window must outlive its commands.
 */
#include "app/editcommands.h"

#include "app/Main_Window.h"
#include "app/install.h"
#include "core/commands.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/clipboardtext.h"
#include "editor/richtextbox.h"
#include "markup/insertion.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>

namespace
{

QClipboard &Clipboard()
{
    return *QGuiApplication::clipboard();
}

QString ClipboardText()
{
    return TextFromMimeData(Clipboard().mimeData());
}

void SetClipboardText(const QString &text)
{
    Clipboard().setMimeData(EditorMimeData(text));
}

// The help topics are the bundled HTML reference: the help key opens its pane unless it is shown.
void ShowHelpTopics(Main_Window &window)
{
    // htmlreference runs only while reference_pane_shown is zero; when the pane is already shown,
    // help does nothing.
    if (window.State().reference_pane_shown == 0)
        window.Cmds().Run(QStringLiteral("htmlreference"));
}

} // namespace

void CutSelection(AppContext &ctx)
{
    RichTextBox &editor = ctx.RichTextBox1;
    const QString selected = editor.SelText();
    // The clipboard is set before the empty check, so cutting with nothing selected still puts
    // empty text on it.
    SetClipboardText(selected);
    if (selected.isEmpty())
        return;
    // Removing text without an undo level would let Undo skip back past the cut.
    ctx.docs.PushUndoSnapshot(ctx.state.DocumentTable.current_doc);
    editor.SetSelText(QString());
}

void CopySelection(AppContext &ctx)
{
    SetClipboardText(ctx.RichTextBox1.SelText());
}

void AppendSelectionToClipboard(AppContext &ctx)
{
    // The selection is added after whatever text the clipboard already holds.
    SetClipboardText(ClipboardText() + ctx.RichTextBox1.SelText());
}

void PasteFromClipboard(AppContext &ctx)
{
    // Pair with RequestText::Pasted sends the clipboard text through the tag-insertion path,
    // whereas pastetext inserts it as plain text.
    InsertRequest(ctx, TagRequest{ClipboardText(), QString(), Insertion::Pair, RequestText::Pasted});
}

void PasteClipboardText(AppContext &ctx)
{
    InsertRequest(ctx, TagRequest{ClipboardText(), QString(), Insertion::Text});
}

void SelectAllText(AppContext &ctx)
{
    RichTextBox &editor = ctx.RichTextBox1;
    editor.SetSelStart(0);
    editor.SetSelLength(editor.Length());
}

void InstallEditCommands(Main_Window &window)
{
    AppContext &ctx = window.Context();
    Commands &commands = window.Cmds();
    const struct {
        const char *name;
        void (*run)(AppContext &);
    } kCommands[] = {
        {"cut", CutSelection},         {"copy", CopySelection},           {"append", AppendSelectionToClipboard},
        {"paste", PasteFromClipboard}, {"pastetext", PasteClipboardText}, {"selectall", SelectAllText},
    };
    for (const auto &command : kCommands)
        commands.Register(QString::fromUtf8(command.name), [&ctx, run = command.run] { run(ctx); });
    commands.Register(QStringLiteral("helptopics"), [&window] { ShowHelpTopics(window); });

    // Parented to the window, so the shortcut is deleted along with it.
    auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    helpKey->setObjectName(QStringLiteral("helpkey"));
    QObject::connect(helpKey, &QShortcut::activated, &window, [&window] {
        // The key follows the Help menu, which the internal preview and tag hiding disable.
        if (window.Menu(QStringLiteral("help4"))->menuAction()->isEnabled())
            ShowHelpTopics(window);
    });
}
