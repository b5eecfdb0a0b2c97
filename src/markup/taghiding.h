#pragma once
// Hiding and showing all tags (the command toolbar's check button 19).
//
// While tags are hidden, a read-only view laid over the editor shows a copy of the document in
// which every tag's characters are blanks; the editor underneath keeps the real text, so the
// document table, the undo stacks, autosave and every save go on reading the real text. The editor
// is locked and passes the focus on to the view, and every command that edits is disabled: the
// command toolbar's other buttons, the visible tag bar and the six top-level menus.
//
// Both hold the same positions, so the view's caret and selection are the editor's: what the user
// clicks or moves with the keys in the view is set in the editor at once, and an insertion (a tool
// window still inserts) goes where the user put the caret, or to the nearer edge of the tag the
// caret is in (insertion.h). When the editor's text or caret changes
// from elsewhere, the view is rebuilt from it with the editor's caret, once the change is done.
//
// Showing the tags keeps the editor's caret and restores the enabled state every button had
// before.
#include "editor/richtext.h"

#include <QObject>

struct AppContext;
class CommandMode;
class RichTextBox;

// The text with every tag's characters, line breaks aside, turned into blanks; runs unchanged.
RichText BlankTags(RichText text);

class TagHiding : public QObject
{
    Q_OBJECT
public:
    TagHiding(AppContext &ctx, CommandMode &mode, QObject *parent);

    void Toggle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Hide();
    void Show();
    // The view's caret and selection, set in the editor.
    void CaretFromView();
    // Marks the view for a rebuild from the editor once the present change is done.
    void ViewOutdated(bool textChanged);
    void RefreshView();

    AppContext &ctx_;
    CommandMode &mode_;
    RichTextBox &editor_;
    RichTextBox *view_ = nullptr; // "HiddenTagsView": the blanked copy, shown while tags are hidden
    bool syncing_ = false;        // one of the two is being set from the other
    bool refreshPending_ = false;
    bool textOutdated_ = false;
};
