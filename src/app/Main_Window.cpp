/*
 * Assembles the main window. It fills the services not injected, then creates the editor, window
 * registry, documents, command table and the AppContext they share. After that it builds the
 * status bar, menus, Tags menu, command toolbar and views, and the installers register their
 * commands. The constructor's order matters: items are bound to commands and windows that must
 * already exist, and EditorKeys needs panel 4. Load reads the options and the start-up document
 * and starts the clock; closeEvent asks first, then Shutdown deletes preview pages, saves the
 * browser list and unloads windows.
 */
#include "app/Main_Window.h"

#include "app/autosavetimer.h"
#include "app/clocktext.h"
#include "app/commandtoolbar.h"
#include "app/documentio.h"
#include "app/editingarea.h"
#include "app/editorkeys.h"
#include "app/frmTipWizard.h"
#include "app/install.h"
#include "app/mainmenus.h"
#include "app/mainviews.h"
#include "app/start_up.h"
#include "app/view_pages_window.h"
#include "core/commands.h"
#include "core/documents.h"
#include "core/installer.h"
#include "core/previewpage.h"
#include "editor/richtextbox.h"
#include "elements/install.h"
#include "markup/install.h"
#include "markup/tagbars.h"
#include "markup/taghiding.h"
#include "markup/tagsmenu.h"
#include "platform/clock.h"
#include "platform/commondialogs.h"
#include "platform/datafiles.h"
#include "platform/fileread.h"
#include "platform/labelicon.h"
#include "platform/launcher.h"
#include "platform/messageservice.h"
#include "platform/newfile.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "platform/volumecheck.h"
#include "platform/windowregistry.h"
#include "tools/install.h"
#include "web/install.h"
#include "wizards/install.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace
{
// Uses the injected service, or makes the real one and keeps it.
template <class Service, class Owned, class Make>
void FillDefault(Service *&service, std::unique_ptr<Owned> &owned, Make make)
{
    // Only an empty pointer is filled; an injected service is never replaced, and owned keeps the
    // made one alive as long as the window.
    if (!service) {
        owned = make();
        service = owned.get();
    }
}
} // namespace

Main_Window::Main_Window(PlatformServices services) : services_(std::move(services))
{
    setObjectName(QStringLiteral("Main_Window"));
    setWindowTitle(QStringLiteral("Quorvane Pro"));
    // The message service and modal runner are filled before the common dialogs, which are made
    // from them.
    FillDefault(services_.messages, ownMessages_, [this] { return std::make_unique<QtMessageService>(this); });
    FillDefault(services_.modalRunner, ownRunner_, [] { return std::make_unique<ExecModalRunner>(); });
    FillDefault(services_.clock, ownClock_, [] { return std::make_unique<SystemClock>(); });
    FillDefault(services_.random, ownRandom_, [] { return std::make_unique<SystemRandom>(); });
    FillDefault(services_.dialogs, ownDialogs_,
                [this] { return std::make_unique<QtCommonDialogs>(*services_.messages, *services_.modalRunner); });
    FillDefault(services_.launcher, ownLauncher_, [] { return std::make_unique<ProcessLauncher>(); });
    // By default, ending the program quits the application's event loop.
    if (!services_.endProgram)
        services_.endProgram = [] { QCoreApplication::quit(); };

    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    area_ = new EditingArea(*RichTextBox1, services_.realBrowser, this);
    setCentralWidget(area_);

    windows_ = new WindowRegistry(*services_.modalRunner, this);
    docs_ = new Documents(state_, *RichTextBox1, *services_.messages, this);
    commands_ = new Commands(this);
    // The context refers to the state, editor, documents, services and windows, so each of them
    // must outlive it. Its status callback looks up panel 1 on each call, so it needs the panels
    // BuildStatusBar makes.
    ctx_ = std::make_unique<AppContext>(
        AppContext{state_, *RichTextBox1, *docs_, *services_.messages, *windows_, *services_.clock, *services_.random,
                   *services_.dialogs, *services_.launcher, this,
                   [this](const QString &text) { StatusPanel(1)->setText(text); }, services_.realBrowser});
    connect(docs_, &Documents::CaptionChanged, this, &QWidget::setWindowTitle);

    autosave_ = new AutosaveTimer(this);
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("Timer1"));
    connect(clockTimer_, &QTimer::timeout, this, &Main_Window::Tick);

    BuildStatusBar();
    // Takes panel 4, so it comes after BuildStatusBar.
    keys_ = new EditorKeys(*ctx_, *StatusPanel(4), this);
    BuildMenus();
    // Fills the inserttags menu that BuildMenus created.
    BuildTagsMenu(menus_.value(QStringLiteral("inserttags")), *ctx_);
    BuildCommandToolbar();
    views_ = new MainViews(*this, *area_);
    RegisterCommands();

    const Installer in{*ctx_, *windows_, *commands_, this};
    InstallShellWindows(in, *autosave_);
    InstallFileCommands(in, *autosave_);
    InstallProjectCommands(in);
    InstallEditCommands(*this);
    InstallMarkup(in);
    auto *hiding = new TagHiding(*ctx_, *views_, this);
    commands_->Register(QStringLiteral("hidetags"), [hiding] { hiding->Toggle(); });
    int bar = 0;
    // Tag bars are numbered from 1 in the order of TagBarTables.
    for (const TagBarTable &table : TagBarTables())
        BuildTagBar(*views_->TagBar(++bar), table, *ctx_);
    InstallElements(in);
    InstallTools(in);
    InstallWizards(in);
    InstallWeb(in);
}

Main_Window::~Main_Window()
{
    // Windows refer to the context; they go before it does.
    windows_->UnloadAll();
    // Deleted here because Qt's deletion of children runs only after the members, ctx_ among them,
    // are destroyed.
    delete windows_;
    windows_ = nullptr;
}

QAction *Main_Window::MenuItem(const QString &name) const
{
    // Finds the action by object name anywhere under the menu bar, or returns null when none
    // matches.
    return menuBar()->findChild<QAction *>(name);
}

QLabel *Main_Window::StatusPanel(int panel) const
{
    // Panels are numbered 1 to 4, and any other number, e.g. 0 or 5, gives null.
    return panels_.value(panel - 1);
}

void Main_Window::BuildMenus()
{
    // Every menu exists before any row looks it up by name. Each menu's own action is named with
    // _menu appended, so MenuItem's lookups meet only the items.
    for (const MainMenuTitle &title : MainMenuTitles()) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(title.caption));
        menu->setObjectName(QString::fromUtf8(title.name));
        menu->menuAction()->setObjectName(QString::fromUtf8(title.name) + QStringLiteral("_menu"));
        menus_.insert(menu->objectName(), menu);
    }
    for (const MainMenuRow &row : MainMenuRows()) {
        QMenu *menu = menus_.value(QString::fromUtf8(row.menu));
        if (row.kind == MenuRowKind::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(row.caption));
        action->setObjectName(QString::fromUtf8(row.name));
        // An empty shortcut string sets no shortcut.
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        if (row.kind == MenuRowKind::Check)
            action->setCheckable(true);
        // A row's name is also its command name.
        BindItem(action, action->objectName(), QString::fromUtf8(row.window), row.show);
    }
    MenuItem(QStringLiteral("commandtoolbar"))->setChecked(true);
    MenuItem(QStringLiteral("htmltoolbar"))->setChecked(true);
}

void Main_Window::BindItem(QAction *action, const QString &command, const QString &window, MenuShow show)
{
    // With no window named, the action runs the command of that name. Otherwise the registry binds
    // the action to the window, and each trigger shows it modal or modeless as the row says.
    if (window.isEmpty()) {
        commands_->Bind(action, command);
        return;
    }
    windows_->BindAction(action, window);
    connect(action, &QAction::triggered, this, [this, window, show] {
        if (show == MenuShow::Modal)
            windows_->ShowModal(window);
        else
            windows_->ShowModeless(window);
    });
}

void Main_Window::BuildCommandToolbar()
{
    toolbar1_ = addToolBar(QStringLiteral("Command Toolbar"));
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setIconSize(QSize(24, 24));
    // position counts every row, separators and gaps too, so a button is named after its row: a
    // button after one separator is Toolbar1_2.
    int position = 0;
    for (const CommandToolbarRow &row : CommandToolbarRows()) {
        ++position;
        if (row.kind == ToolbarRowKind::Separator) {
            toolbar1_->addSeparator();
            continue;
        }
        if (row.kind == ToolbarRowKind::Placeholder) {
            auto *gap = new QWidget(toolbar1_);
            // A placeholder row leaves an empty gap of its width in twips.
            gap->setFixedWidth(TwipsToPixels(row.width));
            toolbar1_->addWidget(gap);
            continue;
        }
        QAction *action = toolbar1_->addAction(ThemedIcon(QString::fromUtf8(row.icon), QString::fromUtf8(row.label)),
                                               QString::fromUtf8(row.tooltip));
        action->setObjectName(QStringLiteral("Toolbar1_%1").arg(position));
        action->setToolTip(QString::fromUtf8(row.tooltip));
        action->setCheckable(row.kind == ToolbarRowKind::Check);
        BindItem(action, QString::fromUtf8(row.command), QString::fromUtf8(row.window), row.show);
    }
}

void Main_Window::BuildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    struct Panel {
        int widthTwips;
        const char *tooltip;
    };
    // The first width is unused: panel 1 stretches with a minimum of 2000 twips, and the others
    // keep fixed widths at the right.
    static constexpr Panel kPanels[] = {{11466, ""},
                                        {2293, "Today's date"},
                                        {1587, "Current time"},
                                        {882, "Overwrites text instead of inserting them"}};
    int number = 0;
    for (const Panel &panel : kPanels) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(++number));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setToolTip(QString::fromUtf8(panel.tooltip));
        if (number == 1) {
            label->setMinimumWidth(TwipsToPixels(2000));
            bar->addWidget(label, 1);
        } else {
            label->setFixedWidth(TwipsToPixels(panel.widthTwips));
            label->setAlignment(Qt::AlignCenter);
            bar->addPermanentWidget(label);
        }
        panels_.append(label);
    }
    // Panel 4 shows OVR, disabled at start.
    panels_[3]->setText(QStringLiteral("OVR"));
    panels_[3]->setEnabled(false);
}

void Main_Window::RegisterCommands()
{
    Commands &c = *commands_;
    c.Register(QStringLiteral("exit"), [this] { close(); });
    c.Register(QStringLiteral("deletepage"), [this] { docs_->CloseCurrentDocument(); });
    c.Register(QStringLiteral("undo"), [this] { docs_->UndoFromMenu(); });
    c.Register(QStringLiteral("toolbarundo"), [this] { docs_->UndoFromToolbar(); });
    c.Register(QStringLiteral("redo"), [this] { docs_->Redo(); });
    c.Register(QStringLiteral("previouspage"), [this] { docs_->Previous(); });
    c.Register(QStringLiteral("nextpage"), [this] { docs_->Next(); });
    c.Register(QStringLiteral("viewpages"), [this] {
        FormWindow *list = windows_->Get<view_pages_window>();
        // Beside the main window: 5230 twips from its left, 1010 from its top.
        list->move(geometry().topLeft() + QPoint(TwipsToPixels(5230), TwipsToPixels(1010)));
        windows_->ShowModal<view_pages_window>();
    });
    QAction *undo = MenuItem(QStringLiteral("undo"));
    // The Undo item starts disabled, then follows UndoEnabledChanged.
    undo->setEnabled(false);
    connect(docs_, &Documents::UndoEnabledChanged, undo, &QAction::setEnabled);
}

void Main_Window::Load()
{
    // Options are read into the shared state first, since the steps below use them.
    OptionsRecord &options = state_.options_record;
    options = ReadOptionsFile(DataFilePath(kOptionsFileName));
    RichTextBox1->SetSelColor(options.text_color);
    RichTextBox1->SetBackColor(options.background_color);
    autosave_->SetMinutes(options.autosave_minutes);
    // The splash is shown modal only when show_splash is 1, and the tips modeless only when
    // show_tips is 1; the bold flags are true only for -1.
    if (options.show_splash == 1)
        windows_->ShowModal<start_up>();
    if (options.show_tips == 1)
        windows_->ShowModeless<frmTipWizard>();
    state_.text_bold = options.bold_text == -1;
    state_.tag_bold = options.bold_tags == -1;
    const QString font = options.editor_font.trimmed();
    // A non-blank font is applied to the whole text by selecting all of it first.
    if (!font.isEmpty()) {
        RichTextBox1->SetSelStart(0);
        RichTextBox1->SetSelLength(RichTextBox1->Length());
        RichTextBox1->SetSelFontName(font);
    }
    state_.CustomTagTable = ReadCustomTagFile(DataFilePath(kCustomTagFileName));
    // Document 1 must exist before the start-up document is loaded into it.
    docs_->CreateFirstDocument();
    state_.tag_bar_index = 1;
    state_.crlf = QStringLiteral("\n");
    LoadBrowserTable(state_.BrowserTable);
    if (!options.startup_document.isEmpty())
        LoadStartupDocument(options.startup_document);
    // The clock panels are filled at once, then every second.
    Tick();
    clockTimer_->start(1000);
}

void Main_Window::LoadStartupDocument(const QString &path)
{
    // A start-up document on a drive that does not answer is said, and document 1 stays untitled.
    const std::optional<NameIdentity> file = AskFileVolume(path, *services_.messages);
    if (!file)
        return;
    const ReadResult read = ReadRegularFile(path, kDocumentSizeCap);
    if (read.status == ReadStatus::Missing) {
        // Created empty, and document 1 takes its name. A folder that does not exist takes no file.
        QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly);
    } else if (!read.ok()) {
        // A file that is there but cannot be read (too large, a folder, a pipe, a device, no
        // permission) must not name document 1: a later Save would replace it with empty text.
        services_.messages->Error(
            QStringLiteral("The start-up document %1 could not be opened: %2").arg(path, read.error));
        return;
    }
    // Reached for a readable file and for a missing one just created.
    RemoveLeftoversBeside(path);
    Document &doc = state_.DocumentTable.doc(1);
    const QString text = DecodeTextFile(read.bytes, &doc.format);
    RichTextBox1->SetText(text);
    doc.doc_text = RichText::FromPlain(text);
    doc.doc_title = FileTitleOf(path);
    doc.doc_path = path;
    // Created just now when it was missing.
    doc.file = read.ok() ? *file : AskFileVolume(path).value_or(NameIdentity{});
    // The caption is taken from the documents after the title and path are set.
    setWindowTitle(docs_->Caption());
}

void Main_Window::Tick()
{
    const QDateTime now = services_.clock->Now();
    StatusPanel(3)->setText(ClockTimeText(now.time()));
    StatusPanel(2)->setText(ClockDateText(now.date()));
}

QMenu *Main_Window::createPopupMenu()
{
    // The toolbar rows are shown and hidden from the View menu only, which keeps their check marks.
    return nullptr;
}

void Main_Window::closeEvent(QCloseEvent *event)
{
    // A No answer keeps the window open, and nothing is saved or unloaded.
    if (!services_.messages->AskYesNo(QStringLiteral("Are you sure you want to exit Quorvane?"),
                                      QStringLiteral("Exit Quorvane"))) {
        event->ignore();
        return;
    }
    event->accept();
    Shutdown();
}

void Main_Window::Shutdown()
{
    // Every step is best effort: nothing here may keep the program from ending.
    const DocumentTable &table = state_.DocumentTable;
    // Documents are numbered 1 to doc_count, and each one's preview page is deleted.
    for (int i = 1; i <= table.doc_count(); ++i)
        DeletePreviewPage(&table, table.doc(i).doc_temp_path);
    // Browsers added during the run would be lost without a word.
    const WriteResult saved = SaveBrowserList(state_.BrowserTable);
    if (!saved.ok)
        services_.messages->Error(QStringLiteral("The list of web browsers could not be saved to %1: %2")
                                      .arg(state_.BrowserTable.browser_list_file, saved.error));
    // The windows are unloaded and the clock stopped before endProgram runs.
    windows_->UnloadAll();
    clockTimer_->stop();
    services_.endProgram();
}
