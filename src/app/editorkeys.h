#pragma once
// The editor's key handlers: Ctrl+Z runs the program's Undo (as the toolbar's, which keeps a redo
// level) and Ctrl+Y or Ctrl+Shift+Z its Redo; every other key that changes the text (a typed
// character, Delete, a paste) takes one undo level from before it, and a key that leaves the text
// unchanged takes none; the overwrite indicator; the text colour after a tag; and storing the
// document at each key release.
//
// Text typed right after a ">" (or at the very start) takes the text colour and bold state rather
// than the tag's. With a selection only text that replaces it takes them: a key that merely moves,
// selects, copies or cuts leaves the selected text's colours alone.
#include <QObject>

struct AppContext;
class QLabel;

class EditorKeys : public QObject
{
    Q_OBJECT
public:
    EditorKeys(AppContext &ctx, QLabel &overwritePanel, QObject *parent = nullptr);

    void OnKeyDown(int keyCode, int shift);
    void OnKeyPress(int charCode);
    void OnKeyUp(int keyCode, int shift);

private:
    bool AfterTag() const;
    void UseTextFormat();
    void PrepareSnapshot();

    AppContext &ctx_;
    QLabel &overwritePanel_;
    // Set by a key down over a selection that starts after a tag; the key press that follows
    // decides whether the key types over it.
    bool textFormatOnType_ = false;
    int shift_ = 0;
};
