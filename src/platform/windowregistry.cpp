#include "platform/windowregistry.h"

#include "platform/keyboardwindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <functional>
#include <utility>

int ExecModalRunner::Run(FormWindow &window)
{
    return window.exec();
}

WindowRegistry::WindowRegistry(ModalRunner &runner, QObject *parent) : QObject(parent), runner_(runner) {}

WindowRegistry::~WindowRegistry()
{
    UnloadAll();
}

void WindowRegistry::Register(const QString &name, Factory factory)
{
    factories_.insert(name, std::move(factory));
    emit Registered(name);
}

FormWindow *WindowRegistry::Loaded(const QString &name) const
{
    const auto it = loaded_.constFind(name);
    return it == loaded_.constEnd() ? nullptr : it->data();
}

FormWindow *WindowRegistry::Get(const QString &name)
{
    if (FormWindow *w = Loaded(name))
        return w;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd())
        return nullptr;
    FormWindow *window = (*factory)();
    window->setObjectName(name);
    window->SetUnloader([this](FormWindow *w) { Forget(w); });
    if (!window->parentWidget())
        window->SetKeyboardHome(qobject_cast<QWidget *>(parent()));
    loaded_.insert(name, window);
    window->Load();
    return window;
}

int WindowRegistry::ShowModal(const QString &name, QWidget *keyboardAfter)
{
    FormWindow *window = Get(name);
    if (!window)
        return 0;
    // The window that has the keyboard now gets it back when this one closes: a window manager
    // would hand it to the owner, the main window, also when a tool window opened the dialog. Where
    // that window has gone meanwhile (it closed to open this one), the dialog's owner gets it:
    // without a window manager nothing else would. Only one window is asked for the keyboard: of
    // two requests, the one made first may well be the one that lands last.
    const QPointer<QWidget> opener = keyboardAfter ? keyboardAfter : QApplication::activeWindow();
    const QPointer<QWidget> owner = window->parentWidget();
    window->setWindowModality(Qt::ApplicationModal);
    window->Activate();
    QPointer<FormWindow> guard(window);
    const int result = runner_.Run(*window);
    // A window that is still shown after its modal run (a scripted run, or a close that only
    // hid it) is hidden here so that the caller continues as after a real modal close.
    if (guard && guard->isVisible())
        guard->hide();
    QWidget *next = opener && opener->isVisible() ? opener.data() : owner.data();
    if (next && next != guard.data() && next->isVisible())
        GiveKeyboardTo(*next);
    return result;
}

FormWindow *WindowRegistry::ShowModeless(const QString &name)
{
    FormWindow *window = Get(name);
    if (!window)
        return nullptr;
    if (!window->isVisible()) {
        window->setWindowModality(Qt::NonModal);
        window->Activate();
        window->show();
    }
    // The window is asked for the keyboard at every showing: a window manager may otherwise leave
    // it with the main window, and what the user types next lands in the page.
    window->raise();
    window->activateWindow();
    return window;
}

namespace
{
// Watches an owner's native window from its first showing: calls `mapped` once when the window is
// first on the screen and `activated` once when it first takes the focus, in whichever order the
// window manager brings the two.
class FirstShowing : public QObject
{
public:
    FirstShowing(QWindow *window, std::function<void()> mapped, std::function<void()> activated)
        : QObject(window), window_(window), mapped_(std::move(mapped)), activated_(std::move(activated))
    {
        window->installEventFilter(this);
        connect(window, &QWindow::activeChanged, this, [this] {
            if (!window_->isActive() || !activated_)
                return;
            Mapped();
            std::exchange(activated_, nullptr)();
            deleteLater();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed())
            Mapped();
        return false;
    }

private:
    void Mapped()
    {
        if (mapped_)
            std::exchange(mapped_, nullptr)();
    }

    QWindow *window_;
    std::function<void()> mapped_;
    std::function<void()> activated_;
};
} // namespace

QList<FormWindow *> WindowRegistry::ShownOwnedBy(const QWidget &owner) const
{
    QList<FormWindow *> owned;
    for (const QPointer<FormWindow> &window : loaded_)
        if (window && window->isVisible() && window->parentWidget() == &owner)
            owned << window;
    return owned;
}

void WindowRegistry::OwnerShown(QWidget &owner)
{
    // A window manager ties a window to its owner only when the owner is on the screen as the
    // window comes up. The windows shown before their owner come up again as soon as the owner is
    // on the screen, so that they stay above it; and when the owner takes the focus (a window
    // manager gives it to the newest window), they take it back. Without a window manager nobody
    // gives the owner the keyboard: until it is asked for, typed letters reach the window under
    // the pointer, but its shortcuts and menu keys do nothing.
    QWindow *handle = owner.windowHandle();
    if (!handle)
        return;
    new FirstShowing(
        handle,
        [this, &owner] {
            const QList<FormWindow *> owned = ShownOwnedBy(owner);
            if (owned.isEmpty())
                GiveKeyboardTo(owner);
            for (FormWindow *window : owned) {
                window->hide();
                window->show();
                window->raise();
                window->activateWindow();
            }
        },
        [this, &owner] {
            for (FormWindow *window : ShownOwnedBy(owner)) {
                window->raise();
                window->activateWindow();
            }
        });
}

void WindowRegistry::Unload(const QString &name)
{
    if (FormWindow *w = Loaded(name))
        w->Unload();
}

void WindowRegistry::UnloadAll()
{
    const auto names = loaded_.keys();
    for (const QString &name : names)
        Unload(name);
}

void WindowRegistry::Forget(FormWindow *window)
{
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        if (it->data() == window || it->isNull())
            it = loaded_.erase(it);
        else
            ++it;
    }
    window->deleteLater();
}
