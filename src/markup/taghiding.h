#pragma once
// Hiding and showing all tags (the command toolbar's check button 19).
//
// While tags are hidden, a read-only view laid over the editor shows a copy of the document in
// which every tag's characters are blanks; the editor underneath keeps the real text, so the
// document table, the undo stacks, autosave and every save go on reading the real text. The editor
// is locked and passes the focus on to the view, and every command that edits is disabled: the
// command toolbar's other buttons, the visible tag bar and the six top-level menus. Should the real
// text change all the same (a tool window inserting), the view is rebuilt from it.
//
// Showing the tags puts the view's caret back into the editor and restores the enabled state every
// button had before.
#include "platform/richtext.h"

#include <QHash>
#include <QObject>

struct AppContext;
class CommandMode;
class QAction;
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
    void RefreshView();

    AppContext &ctx_;
    CommandMode &mode_;
    RichTextBox &editor_;
    RichTextBox *view_ = nullptr; // "HiddenTagsView": the blanked copy, shown while tags are hidden
};
