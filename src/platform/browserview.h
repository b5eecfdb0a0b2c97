#pragma once
// A place that shows a local page in the embedded browser. The browser engine is created the
// first time a page is shown, never before (it is expensive to start). With the engine disabled
// (tests) the view only records what it was asked to show.
#include <QUrl>
#include <QWidget>

class QWebEngineView;

class BrowserView : public QWidget
{
    Q_OBJECT
public:
    BrowserView(bool realEngine, QWidget *parent = nullptr);

    void ShowFile(const QString &path);
    QUrl Url() const { return url_; }
    int ShowCount() const { return shows_; }
    QWebEngineView *Engine() const { return engine_; }

signals:
    void LoadFinished(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool realEngine_;
    QWebEngineView *engine_ = nullptr;
    QUrl url_;
    int shows_ = 0;
};
