#include "platform/formwindow.h"

#include "platform/twips.h"

#include <QCloseEvent>

FormWindow::FormWindow(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void FormWindow::SetClientTwips(int width, int height)
{
    setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

void FormWindow::CenterOnScreen()
{
    const int left = CenterLeft(PixelsToTwips(width()));
    const int top = CenterTop(PixelsToTwips(height()));
    move(TwipsToPixels(left), TwipsToPixels(top));
}

void FormWindow::Hide() { hide(); }

void FormWindow::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    hide();
    if (unloader_)
        unloader_(this);
    else
        deleteLater();
}

void FormWindow::OnEscape()
{
    OnCloseBox();
    Unload();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    if (!unloading_) {
        OnCloseBox();
        Unload();
    }
    event->accept();
}

void FormWindow::reject() { OnEscape(); }
