#include "platform/windowregistry.h"

#include <QAction>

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
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return window;
    }
    window->setWindowModality(Qt::NonModal);
    window->Activate();
    window->show();
    window->raise();
    return window;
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
