#include "platform/browserview.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QResizeEvent>
#include <QWebEngineSettings>
#include <QWebEngineView>

BrowserView::BrowserView(bool realEngine, PageKind kind, QWidget *parent)
    : QWidget(parent), realEngine_(realEngine), kind_(kind)
{
    // The engine draws through OpenGL, and a window that takes it up once shown is destroyed and
    // made anew by the toolkit: a new native window that loses its place and its maximised state.
    // A never-shown OpenGL child makes the window draw that way from its creation on. Without
    // OpenGL (the offscreen platform) the engine draws in software and nothing changes.
    const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    if (realEngine_ && shared && shared->isValid())
        (new QOpenGLWidget(this))->hide();
}

void BrowserView::ShowFile(const QString &path)
{
    url_ = QUrl::fromLocalFile(path);
    notice_.clear();
    ++shows_;
    if (!realEngine_) {
        emit LoadFinished(true);
        return;
    }
    CreateEngine();
    // The same address again must show the page's new content.
    if (engine_->url() == url_)
        engine_->reload();
    else
        engine_->load(url_);
}

void BrowserView::ShowNotice(const QString &text)
{
    url_ = QUrl();
    notice_ = text;
    if (!realEngine_)
        return;
    CreateEngine();
    // Small enough for the smallest preview, and a long path wraps rather than scrolls.
    engine_->setHtml(QStringLiteral("<p style=\"font: 10pt sans-serif; overflow-wrap: anywhere\">") +
                     text.toHtmlEscaped() + QStringLiteral("</p>"));
}

void BrowserView::CreateEngine()
{
    if (engine_)
        return;
    engine_ = new QWebEngineView(this);
    engine_->setGeometry(rect());
    QWebEngineSettings *settings = engine_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, RunsScripts());
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, LoadsRemoteContent());
    connect(engine_, &QWebEngineView::loadFinished, this, &BrowserView::LoadFinished);
    engine_->show();
}

void BrowserView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (engine_)
        engine_->setGeometry(rect());
}
