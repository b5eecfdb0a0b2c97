#pragma once
// The main window's views: the tag-toolbar tabs and bars, the View toggles, the HTML reference
// pane, the internal preview mode and the floating preview.
//
// The internal preview is a mode: while it is on, the preview button is the only enabled button of
// the command toolbar, the tag bar and the menu bar are disabled and the editor is hidden.
#include "core/commandmode.h"

#include <QHash>
#include <QObject>
#include <QVector>

class EditingArea;
class Main_Window;
class QAction;
class QTabBar;
class QToolBar;

class MainViews : public QObject, public CommandMode
{
    Q_OBJECT
public:
    static constexpr int kTagBarCount = 7;

    MainViews(Main_Window &window, EditingArea &area);

    // Tag bar i (1 to 7): Toolbar3 to Toolbar8, then Toolbar10.
    QToolBar *TagBar(int index) const { return tagBars_.value(index - 1); }
    QToolBar *Toolbar2() const { return toolbar2_; }
    QTabBar *TabStrip1() const { return tabStrip_; }

    // A click on tab i: its bar, and the keyboard back to the editor.
    void TabClicked(int index);
    // Tab i became the current one, by a click or by the keyboard: tag_bar_index and its bar alone
    // shown.
    void ChooseTagBar(int index);
    void ShowTagBar(bool visible);
    void EnableTagBars();
    void DisableVisibleTagBar();
    // Enables or disables the six top-level menus.
    void SetMenusEnabled(bool enabled);
    // A mode that leaves only the given command's buttons enabled (checked), with the visible tag
    // bar and the menu bar disabled; leaving it puts every enabled state back as it was.
    void EnterCommandMode(const QString &command) override;
    void LeaveCommandMode(const QString &command) override;

    void ToggleCommandToolbar();
    void ToggleHtmlToolbar();
    void ToggleReference();
    void ToggleInternalPreview();
    void FloatPreview();

private:
    void SetPreviewMode(bool on);

    Main_Window &window_;
    EditingArea &area_;
    QToolBar *toolbar2_ = nullptr;
    QTabBar *tabStrip_ = nullptr;
    QVector<QToolBar *> tagBars_;
    QHash<QAction *, bool> enabledBeforeMode_;
};
