#pragma once
// Small drawn icons that read as their label ("H1", "TD", "B"), and themed icons that fall back
// to such a label when the desktop theme lacks them.
#include <QIcon>
#include <QString>

QIcon LabelIcon(const QString &label);
QIcon ThemedIcon(const QString &themeName, const QString &fallbackLabel);
