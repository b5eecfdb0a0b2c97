#include "platform/browserview.h"

#include "platform/localpages.h"

#include <QHideEvent>
#include <QQuickWindow>
#include <QResizeEvent>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace
{
constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";
// Set while the OpenGL integration is switched off here rather than by the user.
QtMessageHandler previousHandler = nullptr;

// The context the engine makes at start-up fails without an OpenGL integration, as meant: its
// warning would only puzzle a user who starts the editor from a terminal.
void DropNoOpenGlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("neither GLX nor EGL are enabled")))
        return;
    previousHandler(type, context, message);
}

// For a page that loads nothing remote: only local pages and what a page holds itself.
class LocalOnly final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        static const QStringList kLocal = {QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob"),
                                           QStringLiteral("about")};
        if (!IsLocalPageUrl(url) && !kLocal.contains(url.scheme()))
            info.block(true);
    }
};
} // namespace

void PrepareSoftwareDrawing()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (qEnvironmentVariableIsSet(kGlIntegration))
        return;
    qputenv(kGlIntegration, "none");
    previousHandler = qInstallMessageHandler(DropNoOpenGlWarning);
}

void SoftwareDrawingReady()
{
    if (!previousHandler)
        return;
    // The engine asked for its OpenGL context while the application object was made, which
    // settled the platform's OpenGL integration.
    qunsetenv(kGlIntegration);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

BrowserView::BrowserView(bool realEngine, PageKind kind, QWidget *parent)
    : QWidget(parent), realEngine_(realEngine), kind_(kind)
{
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
    pageInUse_ = true;
    // The same address again must show the page's new content.
    const QUrl page = LocalPageUrl(path);
    if (engine_->url() == page)
        engine_->reload();
    else
        engine_->load(page);
}

void BrowserView::ShowNotice(const QString &text)
{
    url_ = QUrl();
    notice_ = text;
    if (!realEngine_)
        return;
    CreateEngine();
    pageInUse_ = true;
    // Small enough for the smallest preview, and a long path wraps rather than scrolls.
    engine_->setHtml(QStringLiteral("<p style=\"font: 10pt sans-serif; overflow-wrap: anywhere\">") +
                     text.toHtmlEscaped() + QStringLiteral("</p>"));
}

void BrowserView::Leave()
{
    url_.clear();
    notice_.clear();
    if (engine_ && pageInUse_)
        NewPage();
}

void BrowserView::CreateEngine()
{
    if (engine_)
        return;
    UseLocalPages(*QWebEngineProfile::defaultProfile());
    if (!LoadsRemoteContent())
        localOnly_ = new LocalOnly(this);
    engine_ = new QWebEngineView(this);
    engine_->setGeometry(rect());
    NewPage();
    connect(engine_, &QWebEngineView::loadFinished, this, &BrowserView::LoadFinished);
    engine_->show();
}

void BrowserView::NewPage()
{
    auto *page = new QWebEnginePage(QWebEngineProfile::defaultProfile(), engine_);
    QWebEngineSettings *settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, RunsScripts());
    // Pages are local pages, never file pages; were one shown, it would reach no other file.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    if (localOnly_)
        page->setUrlRequestInterceptor(localOnly_);
    engine_->setPage(page);
    // Deleting the page ends its scripts and lets its renderer go, even one that never returns.
    delete page_;
    page_ = page;
    pageInUse_ = false;
}

void BrowserView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (engine_)
        engine_->setGeometry(rect());
}

void BrowserView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        Leave();
}
