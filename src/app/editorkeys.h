#pragma once
// The editor's key handlers: an undo snapshot before every typed character and every Delete, the
// overwrite indicator, the text colour after a tag, and storing the document at each key release.
#include <QObject>

struct AppContext;
class QLabel;

class EditorKeys : public QObject {
    Q_OBJECT
public:
    EditorKeys(AppContext &ctx, QLabel &overwritePanel, QObject *parent = nullptr);

    void OnKeyDown(int keyCode, int shift);
    void OnKeyPress(int charCode);
    void OnKeyUp(int keyCode, int shift);

private:
    AppContext &ctx_;
    QLabel &overwritePanel_;
};
