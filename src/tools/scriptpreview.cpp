/*
 * Builds the JavaScript preview: a sunken frame placed in the window, handed back through the
 * reference, with a script-page browser inside it.
 */
#include "tools/scriptpreview.h"

#include "platform/browserview.h"
#include "platform/twips.h"

#include <QFrame>

BrowserView *AddScriptPreview(QWidget *window, bool realBrowser, QFrame *&frame, int left, int top, int width,
                              int height)
{
    frame = Place(new QFrame(window), "Picture1", left, top, width, height);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto *browser = new BrowserView(realBrowser, PageKind::Script, frame);
    browser->setObjectName(QStringLiteral("WebBrowser1"));
    // contentsRect leaves out the frame's border, so the browser sits inside it.
    browser->setGeometry(frame->contentsRect());
    return browser;
}
