#include "platform/localpages.h"

#include "platform/datafiles.h"
#include "platform/filestream.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace
{
constexpr char kScheme[] = "qvpage";

// A host of its own for every path; the letter in front keeps a host of digits from reading as
// an IP address.
QString HostOf(const QString &path)
{
    return QLatin1Char('p') +
           QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

class LocalPageHandler final : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QUrl url = job->requestUrl();
        const QString path = url.path(QUrl::FullyDecoded);
        if (!path.startsWith(QLatin1Char('/'))) {
            job->fail(QWebEngineUrlRequestJob::UrlInvalid);
            return;
        }
        // A name relative to another file's page comes with that page's host.
        const QString host = HostOf(path);
        if (url.host() != host) {
            QUrl own = url;
            own.setHost(host);
            job->redirect(own);
            return;
        }
        FileStream::Open(path, [job = QPointer(job), name = QFileInfo(path).fileName()](
                                   std::unique_ptr<FileStream> stream, const QByteArray &head) {
            if (!job)
                return;
            if (!stream) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            const QByteArray type = QMimeDatabase().mimeTypeForFileNameAndData(name, head).name().toUtf8();
            FileStream *device = stream.release();
            device->setParent(job);
            job->reply(type, device);
        });
    }
};

// Every file address a page names becomes that file's own local page.
class FileAddressesToLocalPages final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (url.scheme() != QLatin1String("file"))
            return;
        if (!url.isLocalFile() || url.toLocalFile().startsWith(QLatin1String("//"))) {
            info.block(true); // a file on another machine
            return;
        }
        QUrl page = LocalPageUrl(url.toLocalFile());
        page.setQuery(url.query(QUrl::FullyEncoded));
        info.redirect(page);
    }
};
} // namespace

void RegisterLocalPageScheme()
{
    if (QWebEngineUrlScheme::schemeByName(kScheme).name() == kScheme)
        return;
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // A page may name local files by file addresses; those requests come back as local pages.
    scheme.setFlags(QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl LocalPageUrl(const QString &path)
{
    const QString absolute = FullPath(path);
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setHost(HostOf(absolute));
    url.setPath(absolute, QUrl::DecodedMode);
    return url;
}

bool IsLocalPageUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String(kScheme);
}

void UseLocalPages(QWebEngineProfile &profile)
{
    if (profile.urlSchemeHandler(kScheme))
        return;
    profile.installUrlSchemeHandler(kScheme, new LocalPageHandler(&profile));
    profile.setUrlRequestInterceptor(new FileAddressesToLocalPages(&profile));
}
