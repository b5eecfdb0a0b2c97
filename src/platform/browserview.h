#pragma once
// A place that shows a local page in the embedded browser. The browser engine is created the
// first time a page is shown, never before (it is expensive to start). With the engine disabled
// (tests) the view only records what it was asked to show.
//
// What a page may do depends on what it shows: a file the user only selects (a preview in a file
// window, an image or media preview, a sample) runs no script and loads nothing remote; the
// document's own preview behaves as a browser (scripts on, remote images and style sheets load);
// a script preview runs its script, since that is its job, but loads nothing remote.
#include <QUrl>
#include <QWidget>

class QWebEngineView;

enum class PageKind { SelectedFile, Document, Script };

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
    QUrl Url() const { return url_; }
    QString Notice() const { return notice_; } // "" while a page is shown
    int ShowCount() const { return shows_; }
    QWebEngineView *Engine() const { return engine_; }

signals:
    void LoadFinished(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateEngine();

    bool realEngine_;
    PageKind kind_;
    QWebEngineView *engine_ = nullptr;
    QUrl url_;
    QString notice_;
    int shows_ = 0;
};
