#include "app/FloatPreviewer.h"

#include "platform/browserview.h"
#include "platform/twips.h"

FloatPreviewer::FloatPreviewer(bool realBrowser)
    : FormWindow(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    SetClientTwips(3975, 3435);
    move(TwipsToPixels(3135), TwipsToPixels(1920));
    setStyleSheet(QStringLiteral("FloatPreviewer { border: 1px solid black; }"));
    WebBrowser1 = new BrowserView(realBrowser, PageKind::Document, this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(TwipsRect(60, 60, 3855, 3315));
}
