#pragma once
// Local pages in the embedded browser, each file an origin of its own, as desktop browsers show a
// local page: its own pictures, style sheets, scripts and frames load, links work, and a script
// reads the content of no other local file (by fetch, XMLHttpRequest, or a frame's or window's
// document).
//
// The engine's own file pages cannot give that: with local files allowed to reach each other,
// every local file is one origin and a script reads any of them; with it off (Qt 6.4), a page
// cannot even load its own pictures. So a file is shown at an address of the program's scheme
// whose host is drawn from the file's path (LocalPageUrl): a page and the files it names are then
// different origins, and the engine refuses a script's read of another file as a cross-origin
// read. The scheme's handler serves a request whose host is not that of its path by sending it
// on to the file's own address (a picture loads, a fetch across origins is refused), and every
// file address a page names (file:///...) is sent to the scheme first, so no file page is ever
// shown. Files are read off the main thread (FileStream).
#include <QString>
#include <QUrl>

class QWebEngineProfile;

// Called before the application object is made.
void RegisterLocalPageScheme();

// The address at which the local file path (absolute or relative to the current directory) is
// shown.
QUrl LocalPageUrl(const QString &path);
bool IsLocalPageUrl(const QUrl &url);

// Lets the profile's pages show local pages; once is enough, again does nothing.
void UseLocalPages(QWebEngineProfile &profile);
