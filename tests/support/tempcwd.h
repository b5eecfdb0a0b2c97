#pragma once
// Runs a test function in its own temporary current directory.
#include <QDir>
#include <QTemporaryDir>

class TempCwd
{
public:
    TempCwd() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~TempCwd() { QDir::setCurrent(previous_); }
    QString Path() const { return dir_.path(); }
    QString File(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir dir_;
    QString previous_;
};
