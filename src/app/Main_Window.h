#pragma once
// The main window: editor, menus, command toolbar, status bar and timers; owner of the shared
// state. It connects menu items and buttons to commands and otherwise delegates.
#include "app/mainmenus.h"
#include "core/appcontext.h"
#include "core/sharedstate.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class AutosaveTimer;
class Clock;
class CommonDialogs;
class Commands;
class Documents;
class EditingArea;
class EditorKeys;
class Launcher;
class MainViews;
class MessageService;
class ModalRunner;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class RandomSource;
class RichTextBox;
class WindowRegistry;

// Platform services the main window uses; those left empty get the real ones.
struct PlatformServices {
    MessageService *messages = nullptr;
    ModalRunner *modalRunner = nullptr;
    Clock *clock = nullptr;
    RandomSource *random = nullptr;
    CommonDialogs *dialogs = nullptr;
    Launcher *launcher = nullptr;
    std::function<void()> endProgram; // default: quit the application
    bool realBrowser = true;          // false: embedded browsers only record what they show
};

class Main_Window : public QMainWindow
{
    Q_OBJECT
public:
    explicit Main_Window(PlatformServices services = {});
    ~Main_Window() override;

    // The start-up steps: options, colours, autosave, splash, tips, font, custom tags, document 1,
    // browser files and the start-up document.
    void Load();

    AppContext &Context() { return *ctx_; }
    SharedState &State() { return state_; }
    Documents &Docs() { return *docs_; }
    WindowRegistry &Windows() { return *windows_; }
    Commands &Cmds() { return *commands_; }
    AutosaveTimer &Timer2() { return *autosave_; }
    MainViews &Views() { return *views_; }
    EditingArea &Area() { return *area_; }
    QMenu *Menu(const QString &name) const { return menus_.value(name); }
    QAction *MenuItem(const QString &name) const;
    QToolBar *Toolbar1() const { return toolbar1_; }
    QLabel *StatusPanel(int panel) const; // 1 to 4

    RichTextBox *RichTextBox1 = nullptr;

    // Updates the clock panels from the clock.
    void Tick();

    QMenu *createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildMenus();
    void BuildCommandToolbar();
    // An item runs its command, or opens its window when it names one.
    void BindItem(QAction *action, const QString &command, const QString &window, MenuShow show);
    void BuildStatusBar();
    void RegisterCommands();
    void LoadStartupDocument(const QString &path);
    void Shutdown();

    PlatformServices services_;
    std::unique_ptr<MessageService> ownMessages_;
    std::unique_ptr<ModalRunner> ownRunner_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::unique_ptr<CommonDialogs> ownDialogs_;
    std::unique_ptr<Launcher> ownLauncher_;

    SharedState state_;
    WindowRegistry *windows_ = nullptr;
    Documents *docs_ = nullptr;
    Commands *commands_ = nullptr;
    std::unique_ptr<AppContext> ctx_;
    EditorKeys *keys_ = nullptr;
    EditingArea *area_ = nullptr;
    MainViews *views_ = nullptr;
    AutosaveTimer *autosave_ = nullptr;
    QTimer *clockTimer_ = nullptr;
    QToolBar *toolbar1_ = nullptr;
    QHash<QString, QMenu *> menus_;
    QList<QLabel *> panels_;
};
