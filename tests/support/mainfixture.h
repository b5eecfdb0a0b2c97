#pragma once
// A main window with scripted message boxes and modal windows, a fixed clock and fixed random
// numbers, in the test's current directory; a warning of its editor fails the test.
#include "app/Main_Window.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "support/editorwarnings.h"
#include "support/fakedialogs.h"
#include "support/scripted.h"

#include <memory>

struct MainFixture {
    EditorWarnings editorWarnings; // first, so it watches to the end
    ScriptedMessageService messages;
    ScriptedModalRunner runner;
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(9, 7))};
    FixedRandom random{{0.5}};
    FakeCommonDialogs dialogs;
    RecordingLauncher launcher;
    int ended = 0;
    bool realBrowser = false;            // a few smoke tests switch the real embedded browser on
    std::unique_ptr<Main_Window> window; // last, so it goes first

    Main_Window &Create()
    {
        window = std::make_unique<Main_Window>(PlatformServices{&messages, &runner, &clock, &random, &dialogs,
                                                                &launcher, [this] { ++ended; }, realBrowser});
        return *window;
    }
    Main_Window &Start()
    {
        Create().Load();
        return *window;
    }
    AppContext &Ctx() { return window->Context(); }
    RichTextBox &Editor() { return *window->RichTextBox1; }
};
