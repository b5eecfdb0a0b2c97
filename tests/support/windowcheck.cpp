#include "support/windowcheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>
#include <cmath>

namespace
{
QString Name(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a label is painted on: the nearest widget that fills its own background.
QColor BackgroundOf(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->testAttribute(Qt::WA_StyledBackground) || p->isWindow())
            return p->palette().color(p->backgroundRole());
    }
    return w->palette().color(QPalette::Window);
}

// Shown with its window: no control on the way up is hidden, pages of a stack (tabs, wizard pages)
// counting as shown, so every page is checked.
bool Shown(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w; p && p != window; p = p->parentWidget()) {
        if (p->isHidden() && !qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
    }
    return true;
}

// The room a control has in the widget that holds it. A page of a stack (a tab's page) takes the
// stack's size when it is shown; until then its own size means nothing.
QRect RoomIn(const QWidget *parent)
{
    if (const auto *stack = qobject_cast<const QStackedWidget *>(parent->parentWidget()))
        return QRect(QPoint(0, 0), stack->size());
    return parent->rect();
}

// The width of the widest line of a caption.
int TextWidth(const QWidget *w, const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString &line : plain.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(w->font()).horizontalAdvance(line));
    return widest;
}
} // namespace

QStringList WindowFaults(QWidget &window)
{
    QStringList faults;
    const QString where = Name(&window) + QLatin1String(": ");
    window.ensurePolished();

    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !Shown(label, &window))
            continue;
        if (label->textFormat() != Qt::PlainText && !label->property("formatted").toBool())
            faults << where + Name(label) + QLatin1String(" is not set as plain text");
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(room.width()) > room.height())
                faults << where + Name(label) + QLatin1String(" text does not fit: ") + label->text().left(40);
        } else if (label->textFormat() == Qt::PlainText) {
            if (TextWidth(label, label->text()) > room.width())
                faults << where + Name(label) + QLatin1String(" caption clipped: ") + label->text();
        }
        label->ensurePolished();
        const QColor text = label->palette().color(QPalette::Active, label->foregroundRole());
        if (label->isEnabled() && Contrast(text, BackgroundOf(label)) < 3.0)
            faults << where + Name(label) + QLatin1String(" is hard to read: ") + label->text();
    }
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || !Shown(button, &window))
            continue;
        const bool push = qobject_cast<QPushButton *>(button) != nullptr;
        const int need = push ? TextWidth(button, button->text()) + 8 : button->sizeHint().width();
        if (need > button->width())
            faults << where + Name(button) + QLatin1String(" caption clipped: ") + button->text();
    }
    for (QGroupBox *frame : window.findChildren<QGroupBox *>()) {
        if (frame->title().isEmpty() || !Shown(frame, &window))
            continue;
        if (TextWidth(frame, frame->title()) + 16 > frame->width())
            faults << where + Name(frame) + QLatin1String(" caption clipped: ") + frame->title();
    }
    // A control beside a frame lies inside the frame's inner area or clear of the frame: across its
    // edge it covers the frame's line or caption.
    for (QGroupBox *frame : window.findChildren<QGroupBox *>()) {
        if (!Shown(frame, &window))
            continue;
        const QRect inner = frame->contentsRect().translated(frame->pos());
        for (QWidget *sibling : frame->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (sibling == frame || sibling->isWindow() || !Shown(sibling, &window))
                continue;
            if (sibling->geometry().intersects(frame->geometry()) && !inner.contains(sibling->geometry()))
                faults << where + Name(sibling) + QLatin1String(" lies across the edge of ") + Name(frame);
        }
    }
    for (QComboBox *combo : window.findChildren<QComboBox *>()) {
        if (combo->isEditable() || !Shown(combo, &window) || combo->property("dynamicEntries").toBool())
            continue;
        for (int i = 0; i < combo->count(); ++i)
            if (TextWidth(combo, combo->itemText(i)) + 24 > combo->width())
                faults << where + Name(combo) + QLatin1String(" entry clipped: ") + combo->itemText(i);
    }
    for (QTabBar *bar : window.findChildren<QTabBar *>()) {
        if (!Shown(bar, &window))
            continue;
        for (int i = 0; i < bar->count(); ++i)
            if (TextWidth(bar, bar->tabText(i)) + 8 > bar->tabRect(i).width() || !bar->rect().contains(bar->tabRect(i)))
                faults << where + Name(bar) + QLatin1String(" tab clipped: ") + bar->tabText(i);
    }
    // Every visible control lies inside the widget that holds it.
    for (QWidget *child : window.findChildren<QWidget *>()) {
        QWidget *parent = child->parentWidget();
        if (!parent || child->isWindow() || !Shown(child, &window) || child->objectName().isEmpty() ||
            child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!RoomIn(parent).contains(child->geometry()))
            faults << where + Name(child) + QLatin1String(" lies outside ") + Name(parent);
    }
    return faults;
}
