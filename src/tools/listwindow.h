#pragma once
// The two list tool windows ("Quick Tags", "Custom Tags") keep a one-line box above a list that
// takes the window's room. Their rules are in the window's outer size: the client area plus the
// frame the layout was designed with, so the layout is the same under every window manager.
#include <QWidget>

constexpr int kListWindowFrameWidth = 120;
constexpr int kListWindowFrameHeight = 325;
// The lowest outer height; the window is never made lower.
constexpr int kListWindowMinHeight = 1410;

struct ListWindowLayout {
    int listWidth; // also the box's width
    int listHeight;
};
// listMargin: how much lower than the window the list is. Below the lowest height the list keeps
// the height it has there.
ListWindowLayout LayoutListWindow(int outerWidth, int outerHeight, int listMargin);
// The layout for the window's present size.
ListWindowLayout LayoutListWindow(const QWidget &window, int listMargin);
// Holds the window at the lowest outer height or above.
void KeepListWindowHeight(QWidget &window);
