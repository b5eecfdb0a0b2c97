#pragma once
// Where the keyboard is, by the control's name, and where the Tab key takes it.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The control that has the keyboard, named as the window names it (a combo box for its edit line,
// a tab strip for its tabs); "" when no control has it.
inline QString FocusControl()
{
    for (QWidget *w = QApplication::focusWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return name;
    }
    return QString();
}

// The controls that so many presses of Tab reach, one after the other, from the focused control.
inline QStringList TabWalk(int presses)
{
    QStringList reached;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << FocusControl();
    }
    return reached;
}
