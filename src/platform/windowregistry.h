#pragma once
// Creates windows by name on demand and shows them modally (through the modal runner) or
// modeless. Menus and toolbars name the window they open; an item whose window is not registered
// stays disabled and lights up when the window is registered.
#include "platform/formwindow.h"

#include <QAction>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>

// Runs a modal window: exec() in the program, a scripted handler in tests.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    virtual int Run(FormWindow &window) = 0;
};

class ExecModalRunner final : public ModalRunner
{
public:
    int Run(FormWindow &window) override;
};

// A window's name as the registry takes it, from the constant its class carries.
template <class W> QString WindowName()
{
    return QString::fromLatin1(W::kName);
}

class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<FormWindow *()>;

    // parent: the program's main window, which takes the keyboard when a window it does not own
    // closes (platform/formwindow.h).
    explicit WindowRegistry(ModalRunner &runner, QObject *parent = nullptr);
    ~WindowRegistry() override;

    void Register(const QString &name, Factory factory);
    bool IsRegistered(const QString &name) const { return factories_.contains(name); }

    // What finds, shows or binds a window comes twice: typed, for a caller that has the window's
    // class W (the name is W::kName and a window comes back as a W *), and by name, for a caller
    // where the name is data (a menu or toolbar table) or the class is out of reach
    // (core/windownames.h).

    // The loaded instance, or nullptr.
    FormWindow *Loaded(const QString &name) const;
    template <class W> W *Loaded() const { return qobject_cast<W *>(Loaded(WindowName<W>())); }
    // The instance, created and loaded when needed; nullptr when the name is not registered.
    FormWindow *Get(const QString &name);
    template <class W> W *Get() { return qobject_cast<W *>(Get(WindowName<W>())); }

    // Activates and runs the window modally; returns the dialog's result (0 when not registered).
    // Once it has closed, the keyboard goes back to the window that was active before, or to
    // keyboardAfter where the caller's own rule names who takes it then; to the dialog's owner
    // where that window is no longer shown.
    int ShowModal(const QString &name, QWidget *keyboardAfter = nullptr);
    template <class W> int ShowModal(QWidget *keyboardAfter = nullptr)
    {
        return ShowModal(WindowName<W>(), keyboardAfter);
    }
    // Shows the window beside the others, or brings an open one forward; either way it takes the
    // keyboard focus.
    FormWindow *ShowModeless(const QString &name);
    template <class W> W *ShowModeless() { return qobject_cast<W *>(ShowModeless(WindowName<W>())); }
    // The owner has just been shown for the first time: once it is on the screen, the windows it owns
    // that were shown before it come up again, above it and with the focus, and they take the focus
    // back when the owner first takes it. When it owns none of them, the owner itself takes the
    // keyboard: without a window manager nothing else would give it.
    void OwnerShown(QWidget &owner);

    void Unload(const QString &name);
    void UnloadAll();

    // Enables the control (an action or a widget) exactly when the window is registered, now and
    // later.
    template <class Control> void BindEnabled(Control *control, const QString &name)
    {
        Reference(name);
        control->setEnabled(IsRegistered(name));
        connect(this, &WindowRegistry::Registered, control, [control, name](const QString &registered) {
            if (registered == name)
                control->setEnabled(true);
        });
    }
    template <class W, class Control> void BindEnabled(Control *control) { BindEnabled(control, WindowName<W>()); }
    void BindAction(QAction *action, const QString &name) { BindEnabled(action, name); }

    // Notes that a menu, toolbar or window opens the named window, registered or not.
    void Reference(const QString &name) { referenced_.insert(name); }
    QStringList Referenced() const { return referenced_.values(); }
    QStringList Names() const { return factories_.keys(); }

signals:
    void Registered(const QString &name);

private:
    void Forget(FormWindow *window);
    // The loaded windows on the screen whose owner is `owner`.
    QList<FormWindow *> ShownOwnedBy(const QWidget &owner) const;

    ModalRunner &runner_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<FormWindow>> loaded_;
    QSet<QString> referenced_;
};
