#include "platform/windowregistry.h"

#include <QAction>
#include <QWindow>
#include <memory>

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
    loaded_.insert(name, window);
    window->Load();
    return window;
}

int WindowRegistry::ShowModal(const QString &name)
{
    FormWindow *window = Get(name);
    if (!window)
        return 0;
    window->setWindowModality(Qt::ApplicationModal);
    window->Activate();
    QPointer<FormWindow> guard(window);
    const int result = runner_.Run(*window);
    // A window that is still shown after its modal run (a scripted run, or a close that only
    // hid it) is hidden here so that the caller continues as after a real modal close.
    if (guard && guard->isVisible())
        guard->hide();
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

void WindowRegistry::OwnerShown(const QWidget &owner)
{
    // A window manager ties a window to its owner only when the owner is on the screen as the
    // window comes up. The windows shown before their owner come up again once the owner has
    // taken the focus, so that they stay above it and take the focus back.
    QWindow *handle = owner.windowHandle();
    if (!handle)
        return;
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(handle, &QWindow::activeChanged, this, [this, &owner, handle, once] {
        if (!handle->isActive())
            return;
        disconnect(*once);
        for (const QPointer<FormWindow> &window : std::as_const(loaded_)) {
            if (!window || !window->isVisible() || window->parentWidget() != &owner)
                continue;
            window->hide();
            window->show();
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
