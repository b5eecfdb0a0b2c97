#pragma once
// A main window's pieces without the main window: shared state, the real editor, the document
// table with one document, scripted messages and modal windows, a registry, a fixed clock; a
// warning of the editor fails the test.
#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "support/editorwarnings.h"
#include "support/fakedialogs.h"
#include "support/scripted.h"

#include <QString>

class MarkupFixture
{
public:
    MarkupFixture();

    // Distinct colours for every category, the text colour and the bold states.
    static constexpr VbColor kText = RGB(1, 2, 3);
    static constexpr VbColor kOld = RGB(50, 60, 70); // the document's text before an insertion, bold
    static constexpr VbColor kTag = RGB(128, 128, 128);
    static constexpr VbColor kLink = RGB(0, 0, 255);
    static constexpr VbColor kTable = RGB(192, 0, 0);
    static constexpr VbColor kList = RGB(128, 255, 128);
    static constexpr VbColor kFontStyle = RGB(255, 128, 0);
    static constexpr VbColor kStructure = RGB(0, 128, 0);
    static constexpr VbColor kMedia = RGB(192, 0, 192);
    static constexpr VbColor kComment = RGB(255, 0, 0);

    // Puts text in the editor in kOld and bold, and selects [start, start + length).
    void SetDocument(const QString &text, int start, int length = 0);
    int UndoDepth() { return state.DocumentTable.current().undo.Depth(); }

    // The first position in [from, to) whose colour or bold differs from the expected, or -1.
    int FirstMismatch(int from, int to, VbColor color, bool bold) const;

    EditorWarnings editorWarnings; // first, so it watches to the end
    SharedState state;
    RichTextBox editor;
    ScriptedMessageService messages;
    ScriptedModalRunner runner;
    WindowRegistry windows{runner};
    Documents docs{state, editor, messages};
    FixedClock clock;
    FixedRandom random{{0.0}};
    FakeCommonDialogs dialogs;
    RecordingLauncher launcher;
    AppContext ctx{
        state, editor, docs, messages, windows, clock, random, dialogs, launcher, nullptr, [](const QString &) {},
        false};
};
