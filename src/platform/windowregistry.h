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

class WindowRegistry : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<FormWindow *()>;

    explicit WindowRegistry(ModalRunner &runner, QObject *parent = nullptr);
    ~WindowRegistry() override;

    void Register(const QString &name, Factory factory);
    bool IsRegistered(const QString &name) const { return factories_.contains(name); }

    // The loaded instance, or nullptr.
    FormWindow *Loaded(const QString &name) const;
    // The instance, created and loaded when needed; nullptr when the name is not registered.
    FormWindow *Get(const QString &name);
    template <class T> T *Get(const QString &name) { return qobject_cast<T *>(Get(name)); }
    template <class T> T *Loaded(const QString &name) const { return qobject_cast<T *>(Loaded(name)); }

    // Activates and runs the window modally; returns the dialog's result (0 when not registered).
    // The window that was active before gets the keyboard back afterwards, if it is still shown.
    int ShowModal(const QString &name);
    // Shows the window beside the others, or brings an open one forward; either way it takes the
    // keyboard focus.
    FormWindow *ShowModeless(const QString &name);
    // The owner has just been shown for the first time: once it is on the screen, the windows it owns
    // that were shown before it come up again, above it and with the focus, and they take the focus
    // back when the owner first takes it.
    void OwnerShown(const QWidget &owner);

    void Unload(const QString &name);
    void UnloadAll();

    ModalRunner &Runner() { return runner_; }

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
