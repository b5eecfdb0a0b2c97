/*
 * Builds dialogs and tool windows from a FormShape, places their controls, and sends every way of
 * closing through one path. The constructor turns the shape into window flags, a font and a client
 * size. Enter is split between keyPressEvent and the item-view filter that showEvent installs.
 * Esc, reject and the close box all reach OnEscape or OnCloseBox followed by Unload, and the
 * unloading_ flag keeps that sequence from running twice. setVisible passes the keyboard on when a
 * non-modal window that holds it is hidden.
 */
#include "platform/formwindow.h"

#include "platform/dialogfont.h"
#include "platform/documenttext.h"
#include "platform/keyboardwindow.h"
#include "platform/listactions.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>

// CustomizeWindowHint shows only the hints listed with it, so captioned kinds get a title and
// close box, and only Sizable adds the minimise and maximise buttons.
Qt::WindowFlags WindowFlagsOf(BorderKind border)
{
    const Qt::WindowFlags captioned = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case BorderKind::FixedDialog:
        return Qt::Dialog | captioned | Qt::MSWindowsFixedSizeDialogHint;
    case BorderKind::FixedToolWindow:
        return Qt::Tool | captioned | Qt::MSWindowsFixedSizeDialogHint;
    case BorderKind::SizableToolWindow:
        return Qt::Tool | captioned;
    case BorderKind::Sizable:
        return Qt::Window | captioned | Qt::WindowMinMaxButtonsHint;
    case BorderKind::None:
        return Qt::Dialog | Qt::FramelessWindowHint;
    }
    // Reached only by a value outside the named kinds, since each named kind returns inside the
    // switch.
    return Qt::Dialog;
}

// The flags must be known before QDialog is built, so they are computed in the base-class
// initializer.
FormWindow::FormWindow(const FormShape &shape, QWidget *owner) : QDialog(owner, WindowFlagsOf(shape.border))
{
    setWindowTitle(shape.caption);
    setFont(DialogFont(shape.fontPoints));
    // Fixed kinds get setFixedSize so the user cannot resize them; sizable kinds get the same size
    // only as their starting size.
    const QSize client(TwipsToPixels(shape.width), TwipsToPixels(shape.height));
    if (shape.border == BorderKind::Sizable || shape.border == BorderKind::SizableToolWindow)
        resize(client);
    else
        setFixedSize(client);
}

void FormWindow::CenterOnScreen()
{
    // The pixel size is turned back into twips because CenterLeft and CenterTop work in twips; the
    // result is converted to pixels again for move.
    const int left = CenterLeft(PixelsToTwips(width()));
    const int top = CenterTop(PixelsToTwips(height()));
    move(TwipsToPixels(left), TwipsToPixels(top));
}

void FormWindow::Hide()
{
    hide();
}

void FormWindow::Unload()
{
    // Unload runs once per instance: the hide below can trigger closeEvent, which checks the same
    // flag, so OnCloseBox is not called again.
    if (unloading_)
        return;
    unloading_ = true;
    hide();
    // With a registry unloader, that unloader decides what happens to the window; without one,
    // deleteLater lets the caller of Unload finish before the object is destroyed.
    if (unloader_)
        unloader_(this);
    else
        deleteLater();
}

void FormWindow::setVisible(bool visible)
{
    // This must be read before the base call, because once the window is hidden neither isVisible
    // nor activeWindow still says it held the keyboard.
    const bool closing = !visible && isVisible() && !isModal() && QApplication::activeWindow() == this;
    QDialog::setVisible(visible);
    if (!closing)
        return;
    // A window with an owner hands the keyboard to the owner's top-level window; otherwise it goes
    // to the keyboard home, which the QPointer makes null if that widget has been destroyed.
    QWidget *next = parentWidget() ? parentWidget()->window() : keyboardHome_.data();
    if (next && next->isVisible())
        GiveKeyboardTo(*next);
}

void FormWindow::OnEscape()
{
    // A disabled cancel button is skipped, and Esc then acts like the close box.
    if (cancelButton_ && cancelButton_->isEnabled()) {
        cancelButton_->click();
        return;
    }
    OnCloseBox();
    Unload();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    if (!unloading_) {
        OnCloseBox();
        Unload();
    }
    // Accepted in both cases: when Unload already started the close, the event adds nothing.
    event->accept();
}

namespace
{
// Controls that use Enter themselves: lists and trees open or choose their entry, multi-line boxes
// start a new line.
bool OwnsEnter(const QWidget *widget)
{
    // Walks up from the focused widget to its window, so an inner child such as a viewport counts
    // as the list or box it belongs to. A null focus returns false.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
        // A read-only text box gives Enter back, so the default button still fires from it.
        if (const auto *box = qobject_cast<const QPlainTextEdit *>(w))
            return !box->isReadOnly();
        if (const auto *box = qobject_cast<const QTextEdit *>(w))
            return !box->isReadOnly();
        if (w->isWindow())
            break;
    }
    return false;
}

} // namespace

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (IsPlainEnter(event)) {
        QWidget *focus = focusWidget();
        // A focused button is clicked even when it is not the default; a focused but disabled
        // button gets nothing.
        if (auto *button = qobject_cast<QPushButton *>(focus)) {
            if (button->isEnabled())
                button->click();
        } else if (!OwnsEnter(focus) && defaultButton_ && defaultButton_->isEnabled() && defaultButton_->isVisible()) {
            defaultButton_->click();
        }
        // Enter is always accepted here, so QDialog's own default-button handling never sees it.
        event->accept();
        return;
    }
    // Only a bare Esc is handled here; Esc with modifiers goes on to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        OnEscape();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
    // Every list and tree of the window, wherever it was made (file choosers make their own).
    for (QAbstractItemView *view : findChildren<QAbstractItemView *>()) {
        // Views that belong to another window nested below this one are skipped, so each window
        // filters only its own lists.
        if (view->window() == this)
            view->installEventFilter(this);
    }
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Before the view itself sees Enter: the framed entry is chosen, also in a list that opens
    // nothing on Enter; one that does opens it (OnEntryOpened). The window presses no button for it.
    if (event->type() == QEvent::KeyPress && IsPlainEnter(static_cast<QKeyEvent *>(event))) {
        // The event is not consumed here: after the entry is chosen, Enter still reaches the view.
        if (auto *view = qobject_cast<QAbstractItemView *>(watched))
            ChooseFramedEntry(view);
    }
    return QDialog::eventFilter(watched, event);
}

void FormWindow::reject()
{
    // QDialog calls reject for its own cancel paths, so routing it here gives them the same
    // handling as Esc.
    OnEscape();
}

void FormWindow::SetTabChain(const QList<QWidget *> &controls)
{
    // Links each control to the next. For [a, b, c] this sets a→b and b→c; a list with fewer than
    // two controls changes nothing.
    for (qsizetype i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
}

QLabel *FormWindow::AddLabel(const char *name, const QString &text, int left, int top, int width, int height,
                             QWidget *parent)
{
    auto *label = Place(new QLabel(text, parent ? parent : this), name, left, top, width, height);
    // Plain text keeps a caption that looks like markup from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit *FormWindow::AddField(const char *name, int left, int top, int width, int height, QWidget *parent)
{
    return Place(new QLineEdit(parent ? parent : this), name, left, top, width, height);
}

QComboBox *FormWindow::AddCombo(const char *name, const QStringList &items, int left, int top, int width, int height,
                                QWidget *parent)
{
    auto *combo = Place(new QComboBox(parent ? parent : this), name, left, top, width, height);
    combo->setEditable(true);
    // NoInsert keeps typed text in the edit line instead of adding it to the list when Enter is
    // pressed.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    return combo;
}

QPushButton *FormWindow::AddButton(const char *name, const QString &text, int left, int top, int width, int height,
                                   QWidget *parent)
{
    auto *button = Place(new QPushButton(text, parent ? parent : this), name, left, top, width, height);
    // Enter is handled by the window's one rule, never by Qt's auto-default buttons.
    button->setAutoDefault(false);
    return button;
}

QCheckBox *FormWindow::AddCheck(const char *name, const QString &text, int left, int top, int width, int height,
                                QWidget *parent)
{
    return Place(new QCheckBox(text, parent ? parent : this), name, left, top, width, height);
}

QRadioButton *FormWindow::AddOption(const char *name, const QString &text, int left, int top, int width, int height,
                                    QWidget *parent)
{
    return Place(new QRadioButton(text, parent ? parent : this), name, left, top, width, height);
}

QGroupBox *FormWindow::AddFrame(const char *name, const QString &caption, int left, int top, int width, int height,
                                QWidget *parent)
{
    return Place(new QGroupBox(caption, parent ? parent : this), name, left, top, width, height);
}

QListWidget *FormWindow::AddList(const char *name, int left, int top, int width, int height, QWidget *parent)
{
    return Place(new QListWidget(parent ? parent : this), name, left, top, width, height);
}

QPlainTextEdit *FormWindow::AddTextBox(const char *name, int left, int top, int width, int height, QWidget *parent)
{
    auto *box = Place(new QPlainTextEdit(parent ? parent : this), name, left, top, width, height);
    // Without this, Tab would insert a tab character and the user could not tab out of the box.
    box->setTabChangesFocus(true);
    return box;
}

QString FormWindow::BoxText(const QPlainTextEdit *box)
{
    return WithNewlines(box->document()->toRawText());
}

void ColorLabel(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    // Only the Active and Inactive groups are set, so the Disabled group keeps the style's grey.
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    label->setPalette(palette);
}

void PaintBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without auto-fill, a child widget does not paint its Window role, and the colour would not
    // show.
    widget->setAutoFillBackground(true);
}
