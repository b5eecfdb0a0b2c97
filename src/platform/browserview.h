#pragma once
// A place that shows a local page in the embedded browser. The browser engine is created the
// first time a page is shown, never before (it is expensive to start). With the engine disabled
// (tests) the view only records what it was asked to show.
//
// What a page may do depends on what it shows: a file the user only selects (a preview in a file
// window, an image or media preview, a sample) runs no script and loads nothing remote; the
// document's own preview behaves as a browser (scripts on, remote images and style sheets load);
// a script preview runs its script, since that is its job, but loads nothing remote. Every page is
// shown as a local page (platform/localpages.h): a script in it reads no other local file.
//
// Leaving a preview drops its page: when the view is hidden (its window or pane put away), the page
// is replaced by an empty one, which stops its scripts (an endless one too) and frees its renderer;
// the next ShowFile shows a page again. A hide by the window system (a minimised window) keeps it.
//
// The engine draws in software. Drawn through OpenGL (the engine's default), it makes the toolkit
// compose its whole window through OpenGL, at every caret blink, key and scroll, from the moment
// the engine is in the window: costly where OpenGL itself runs in software (a virtual machine, a
// remote desktop), and impossible where there is no OpenGL. In software, every window keeps the
// native window it was created with, so a first preview never re-creates the main window.
#include <QUrl>
#include <QWidget>

class QWebEnginePage;
class QWebEngineUrlRequestInterceptor;
class QWebEngineView;

enum class PageKind { SelectedFile, Document, Script };

// Called before the application object is made: the engine draws in software, and on X11 no
// OpenGL driver is loaded into the process (the context the engine makes at start-up would cost
// some 50 MB for nothing), unless the user's environment names an OpenGL integration.
void PrepareSoftwareDrawing();
// Called once the application object is made: the programs the editor starts get the
// environment the user gave it.
void SoftwareDrawingReady();

class BrowserView : public QWidget
{
    Q_OBJECT
public:
    BrowserView(bool realEngine, PageKind kind, QWidget *parent = nullptr);

    PageKind Kind() const { return kind_; }
    bool RunsScripts() const { return kind_ != PageKind::SelectedFile; }
    bool LoadsRemoteContent() const { return kind_ == PageKind::Document; }

    void ShowFile(const QString &path);
    // Shows a short text in place of a page (a page that could not be written); Url() is then empty.
    void ShowNotice(const QString &text);
    // Drops the page shown, if any; Url() and Notice() are then empty.
    void Leave();
    QUrl Url() const { return url_; }          // the file shown (a file address), empty when none
    QString Notice() const { return notice_; } // "" while a page is shown
    int ShowCount() const { return shows_; }
    QWebEngineView *Engine() const { return engine_; }

signals:
    void LoadFinished(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreateEngine();
    // Puts a new, empty page in the engine, set for this view's kind, and deletes the one before.
    void NewPage();

    bool realEngine_;
    PageKind kind_;
    QWebEngineView *engine_ = nullptr;
    QWebEnginePage *page_ = nullptr;
    QWebEngineUrlRequestInterceptor *localOnly_ = nullptr; // for the kinds that load nothing remote
    bool pageInUse_ = false;                               // something was shown since the last NewPage
    QUrl url_;
    QString notice_;
    int shows_ = 0;
};
