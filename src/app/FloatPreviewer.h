#pragma once
// The floating preview of the selected text: a borderless window with an embedded browser at its
// designed place, not owned by the main window; each use shows the new page in the same window.
// It never stays above the other windows, and a click on it, or Esc in it or in the main window,
// puts it away (hidden, so the next use shows it again).
#include "platform/formwindow.h"

struct AppContext;
class BrowserView;

class FloatPreviewer : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "FloatPreviewer";
    FloatPreviewer(AppContext &ctx, QWidget *owner);

    BrowserView *WebBrowser1 = nullptr;

protected:
    void OnEscape() override { Hide(); }
    // The browser takes the clicks and keys over its page, so they are watched for the whole
    // program while the window is shown.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *mainWindow_;
};
