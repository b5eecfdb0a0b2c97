#pragma once
// A mode of the main window in which only one command's buttons stay enabled (checked), with the
// visible tag bar and the menu bar disabled; leaving it puts every enabled state back as it was.
// The internal preview and tag hiding use it.
#include <QString>

class CommandMode
{
public:
    virtual void EnterCommandMode(const QString &command) = 0;
    virtual void LeaveCommandMode(const QString &command) = 0;

protected:
    ~CommandMode() = default;
};
