#pragma once
// The floating preview of the selected text: a borderless window with an embedded browser, shown
// beside the editor; each use shows the new page in the same window.
#include "platform/formwindow.h"

class BrowserView;

class FloatPreviewer : public FormWindow
{
    Q_OBJECT
public:
    explicit FloatPreviewer(bool realBrowser);
    BrowserView *WebBrowser1 = nullptr;
};
