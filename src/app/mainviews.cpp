/*
 * Builds two toolbar rows under the main window's own toolbars. The first holds the HTML Toolbar
 * with a tab strip; the second holds seven tag bars, one visible at a time, matching the selected
 * tab. The chosen bar is kept as a 1-based number in tag_bar_index. Also registers the view
 * commands. Internal preview puts the window in a mode that disables every Toolbar1 action except
 * the command's own, the visible tag bar and the top menus. It records the earlier enabled states
 * in enabledBeforeMode_, which LeaveCommandMode restores, so each enter must be paired with a
 * leave.
 */
#include "app/mainviews.h"

#include "app/FloatPreviewer.h"
#include "app/Main_Window.h"
#include "app/artwork.h"
#include "app/editingarea.h"
#include "core/appcontext.h"
#include "core/commands.h"
#include "core/documents.h"
#include "core/previewpage.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "platform/browserview.h"
#include "platform/datafiles.h"
#include "platform/textfile.h"
#include "platform/volumecheck.h"
#include "platform/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>

namespace
{
// kTabs and kTagBarNames run in parallel: tab i belongs to the bar at the same position, so
// Miscellaneous goes with Toolbar10.
constexpr const char *kTabs[] = {"Document Structure", "Headings", "Font Styles", "Table", "Form", "List",
                                 "Miscellaneous"};
constexpr const char *kTagBarNames[] = {"Toolbar3", "Toolbar4", "Toolbar5", "Toolbar6",
                                        "Toolbar7", "Toolbar8", "Toolbar10"};
// These are the same names as the menu titles in the main menu table.
constexpr const char *kTopMenus[] = {"file", "edit", "view", "inserttags", "tools", "help4"};
} // namespace

MainViews::MainViews(Main_Window &window, EditingArea &area) : QObject(&window), window_(window), area_(area)
{
    window_.addToolBarBreak();
    toolbar2_ = window_.addToolBar(QStringLiteral("HTML Toolbar"));
    toolbar2_->setObjectName(QStringLiteral("Toolbar2"));
    toolbar2_->setMovable(false);
    tabStrip_ = new QTabBar(toolbar2_);
    tabStrip_->setObjectName(QStringLiteral("TabStrip1"));
    tabStrip_->setFont(TimesFont(11.25, true));
    tabStrip_->setDrawBase(false);
    tabStrip_->setExpanding(false);
    for (const char *tab : kTabs)
        tabStrip_->addTab(QString::fromUtf8(tab));
    toolbar2_->addWidget(tabStrip_);
    connect(tabStrip_, &QTabBar::tabBarClicked, this, [this](int i) {
        // A click outside every tab reports -1. A real tab's index is turned into the 1-based
        // number the bars use.
        if (i >= 0)
            TabClicked(i + 1);
    });
    // The arrow keys (and the wheel) change the tab without a click: the bar follows all the same.
    connect(tabStrip_, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0)
            ChooseTagBar(i + 1);
    });

    window_.addToolBarBreak();
    for (const char *name : kTagBarNames) {
        QToolBar *bar = window_.addToolBar(QString::fromUtf8(name));
        bar->setObjectName(QString::fromUtf8(name));
        bar->setMovable(false);
        bar->setIconSize(QSize(24, 24));
        // Only the first bar starts visible, because tagBars_ is still empty when it is added.
        bar->setVisible(tagBars_.isEmpty());
        tagBars_.append(bar);
    }

    Commands &c = window_.Cmds();
    c.Register(QStringLiteral("commandtoolbar"), [this] { ToggleCommandToolbar(); });
    c.Register(QStringLiteral("htmltoolbar"), [this] { ToggleHtmlToolbar(); });
    c.Register(QStringLiteral("htmlreference"), [this] { ToggleReference(); });
    c.Register(QStringLiteral("internalpreview"), [this] { ToggleInternalPreview(); });
    c.Register(QStringLiteral("floatpreviewtag"), [this] { FloatPreview(); });
}

void MainViews::TabClicked(int index)
{
    // setCurrentIndex fires currentChanged only when the tab actually changes, so the direct
    // ChooseTagBar call also covers a click on the current tab. Running it twice does no harm.
    tabStrip_->setCurrentIndex(index - 1);
    ChooseTagBar(index);
    window_.RichTextBox1->SetFocus();
}

void MainViews::ChooseTagBar(int index)
{
    window_.State().tag_bar_index = index;
    // Hides the other bars before showing the chosen one, so at most one bar in the row is left
    // visible.
    for (int i = 1; i <= kTagBarCount; ++i)
        if (i != index)
            TagBar(i)->hide();
    TagBar(index)->show();
}

void MainViews::ShowTagBar(bool visible)
{
    // Uses the stored number, so showing the HTML toolbar again brings back the bar last chosen.
    TagBar(window_.State().tag_bar_index)->setVisible(visible);
}

void MainViews::EnableTagBars()
{
    toolbar2_->setEnabled(true);
    for (QToolBar *bar : tagBars_)
        bar->setEnabled(true);
}

void MainViews::DisableVisibleTagBar()
{
    // Only the first visible tag bar is disabled, while EnableTagBars enables all of them, so bars
    // that were hidden throughout end up enabled either way.
    if (toolbar2_->isVisible())
        toolbar2_->setEnabled(false);
    for (QToolBar *bar : tagBars_) {
        if (bar->isVisible()) {
            bar->setEnabled(false);
            break;
        }
    }
}

void MainViews::SetMenusEnabled(bool enabled)
{
    for (const char *name : kTopMenus)
        window_.Menu(QString::fromUtf8(name))->menuAction()->setEnabled(enabled);
}

void MainViews::ToggleCommandToolbar()
{
    window_.Toolbar1()->setVisible(window_.MenuItem(QStringLiteral("commandtoolbar"))->isChecked());
}

void MainViews::ToggleHtmlToolbar()
{
    const bool shown = window_.MenuItem(QStringLiteral("htmltoolbar"))->isChecked();
    toolbar2_->setVisible(shown);
    ShowTagBar(shown);
}

void MainViews::ToggleReference()
{
    SharedState &state = window_.State();
    // 0 means hidden and -1 shown, and any nonzero value counts as shown, so the next toggle hides
    // the pane.
    const bool show = state.reference_pane_shown == 0;
    state.reference_pane_shown = show ? -1 : 0;
    // Every action bound to the command, in the menu or on a toolbar, takes the same checked
    // state.
    for (QAction *action : window_.Cmds().ActionsOf(QStringLiteral("htmlreference")))
        action->setChecked(show);
    area_.SetReferenceShown(show);
    if (show)
        area_.WebBrowser2->ShowFile(DataFilePath(QStringLiteral("htmlref.htm")));
}

void MainViews::ToggleInternalPreview()
{
    SharedState &state = window_.State();
    // A value of 1 means the preview is on, so this toggle leaves it.
    if (state.preview_pane_shown == 1) {
        SetPreviewMode(false);
        return;
    }
    const QString page = state.DocumentTable.current().doc_temp_path;
    // The page of a document on a drive that does not answer is not written: the box says so and
    // the editor stays.
    if (!AskFileVolume(page, window_.Context().messages)) {
        // Unchecks the command's actions so that they show the preview as off, matching the editor
        // that stays in view.
        for (QAction *action : window_.Cmds().ActionsOf(QStringLiteral("internalpreview")))
            action->setChecked(false);
        return;
    }
    // The mode and pane are switched first. processEvents lets pending events run before the
    // written page is loaded into the browser.
    SetPreviewMode(true);
    const WriteResult written = window_.Docs().WriteCurrentPreviewPage();
    QApplication::processEvents();
    ShowWrittenPage(*area_.WebBrowser1, page, written);
}

void MainViews::SetPreviewMode(bool on)
{
    const QString command = QStringLiteral("internalpreview");
    window_.State().preview_pane_shown = on ? 1 : 0;
    if (on)
        EnterCommandMode(command);
    else
        LeaveCommandMode(command);
    area_.SetPreviewShown(on);
    if (!on)
        window_.RichTextBox1->SetFocus();
}

void MainViews::EnterCommandMode(const QString &command)
{
    // The command's own actions stay enabled so the preview can be left through them.
    const QList<QAction *> kept = window_.Cmds().ActionsOf(command);
    for (QAction *action : window_.Toolbar1()->actions()) {
        if (action->isSeparator() || kept.contains(action))
            continue;
        enabledBeforeMode_.insert(action, action->isEnabled());
        action->setEnabled(false);
    }
    for (QAction *action : kept)
        action->setChecked(true);
    DisableVisibleTagBar();
    SetMenusEnabled(false);
}

void MainViews::LeaveCommandMode(const QString &command)
{
    // Restores each action to its recorded state, then clears the map so the next mode records
    // fresh states.
    for (auto it = enabledBeforeMode_.constBegin(); it != enabledBeforeMode_.constEnd(); ++it)
        it.key()->setEnabled(it.value());
    enabledBeforeMode_.clear();
    for (QAction *action : window_.Cmds().ActionsOf(command))
        action->setChecked(false);
    EnableTagBars();
    SetMenusEnabled(true);
}

void MainViews::FloatPreview()
{
    // Writes only the selected text, encoded with the default text-file format and the current
    // document's permissions, to a page among the data files. It then shows that page in the
    // modeless floating previewer's browser.
    const QString page = DataFilePath(kMediaPreviewName);
    const DocumentTable &table = window_.State().DocumentTable;
    const WriteResult written =
        WritePreviewPage(table, page, EncodeTextFile(window_.RichTextBox1->SelText(), TextFileFormat{}),
                         PermissionsOfDocument(table.doc(table.current_doc)));
    auto *previewer = window_.Windows().ShowModeless<FloatPreviewer>();
    ShowWrittenPage(*previewer->WebBrowser1, page, written);
}
