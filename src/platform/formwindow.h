#pragma once
// Base of every dialog and tool window.
//
// Lifecycle: a window is created and loaded (Load) the first time it is needed; every showing runs
// Activate first. Hide keeps the instance and its fields for the next showing; Unload destroys it
// so the next showing starts fresh. The close box unloads (after OnCloseBox, where pickers record
// a cancel); Esc does what the window's Cancel does (OnEscape, by default the same as the close box).
// Qt's own window-activation event is not used: it also fires after message boxes.
#include <QDialog>
#include <functional>

// A fixed-size dialog with a caption and a close box only (no minimise, maximise or help button).
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

class FormWindow : public QDialog {
    Q_OBJECT
public:
    explicit FormWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Sets the client area in twips and keeps it fixed.
    void SetClientTwips(int width, int height);
    // Centres the window on the screen from its client size (CenterLeft, CenterTop).
    void CenterOnScreen();

    virtual void Load() {}
    virtual void Activate() {}

    void Hide();
    void Unload();

    // Called by the registry when it creates the window; Unload goes back through it.
    void SetUnloader(std::function<void(FormWindow *)> unloader) { unloader_ = std::move(unloader); }

protected:
    virtual void OnCloseBox() {}
    virtual void OnEscape();
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    std::function<void(FormWindow *)> unloader_;
    bool unloading_ = false;
};
