#pragma once
// Named commands of the main window. Menu items and toolbar buttons are bound to a command by
// name; they stay disabled until a piece of the program registers the command's handler.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;

class Commands : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    explicit Commands(QObject *parent = nullptr) : QObject(parent) {}

    void Register(const QString &name, Handler handler);
    bool IsRegistered(const QString &name) const { return handlers_.contains(name); }
    void Bind(QAction *action, const QString &name);
    // Runs the command; false when no handler is registered.
    bool Run(const QString &name);
    QList<QAction *> ActionsOf(const QString &name) const;

private:
    QHash<QString, Handler> handlers_;
    QHash<QString, QList<QPointer<QAction>>> bound_;
};
