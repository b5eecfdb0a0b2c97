#pragma once
// The preview of the two JavaScript windows: a framed embedded browser whose pages run their
// scripts, since showing what a script does is the preview's job.
class BrowserView;
class QFrame;
class QWidget;

// Puts the frame "Picture1" at its place (twips) in the window and the browser "WebBrowser1"
// filling it; the browser engine starts with the first page shown.
BrowserView *AddScriptPreview(QWidget *window, bool realBrowser, QFrame *&frame, int left, int top, int width,
                              int height);
