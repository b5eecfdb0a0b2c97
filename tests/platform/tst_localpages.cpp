// The embedded browser shows a local page as desktop browsers do: its own pictures, style sheets,
// scripts and frames load (from other folders too), links work and remote pictures and style sheets
// load; but a script in it reads no other local file, by fetch, XMLHttpRequest, or a frame's or a
// window's document, and has nothing to send away. A file on a volume that stops answering holds
// up nothing else; leaving a page stops it. Real engine throughout.
#include "platform/browserview.h"
#include "support/bytes.h"
#include "support/deadvolume.h"
#include "support/endlesspage.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace
{
// The timeout, in milliseconds, of every wait on the engine below: a load finishing, a script's
// answer, a title changing and a renderer ending.
constexpr int kLoad = 30000;

// A picture of the size; a noisy one does not compress, so its file is about 3 bytes a pixel.
QByteArray PngBytes(QSize size, bool noisy = false)
{
    // RGB32 keeps no alpha, and every pixel is filled red first, so a picture that is not noisy is
    // one flat colour and compresses to a small file.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Only big.png is noisy, and at 1200 by 1000 pixels and about 3 bytes a pixel its file comes
    // to about 3.6 MB, the "some megabytes" row.
    if (noisy)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, QRandomGenerator::global()->generate() | 0xFF000000u);
    // The PNG is written into memory, not to a file; the caller decides where the bytes go.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A web server on the loopback address: a picture and a style sheet, and a record of every path
// asked for (where a page would send what it read).
class LoopbackServer : public QObject
{
public:
    // Listens on a port the system picks, which Base reads back for the URLs substituted into the
    // probe and the preview pages.
    LoopbackServer()
    {
        QVERIFY(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // The loop drains every pending connection, since one signal may stand for several.
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                // The socket is the context object, so this connection ends when deleteLater
                // removes the socket.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    // Request paths in arrival order, query included. It lives as long as the server, through
    // every test, so the preview test puts its row's tag in each query to tell its own request
    // apart.
    QStringList asked;

private:
    void Answer(QTcpSocket &socket)
    {
        const QByteArray request = socket.readAll();
        // The request line "GET /remote.png?x HTTP/1.1" split at spaces has the path at index 1;
        // value gives an empty path when that part is absent.
        const QByteArray path = request.split(' ').value(1);
        asked.append(QString::fromUtf8(path));
        QByteArray body;
        QByteArray type = "text/plain";
        // startsWith, not equality, so a query string such as "?a_selected_file" still gets the
        // picture.
        if (path.startsWith("/remote.png")) {
            body = PngBytes(QSize(11, 2));
            type = "image/png";
        } else if (path.startsWith("/remote.css")) {
            body = "#remotestyled { color: rgb(4, 5, 6); }";
            type = "text/css";
        }
        // Any other path, /leak among them, gets a 200 with an empty text/plain body.
        // Content-Length and Connection: close let the engine end each response without waiting.
        socket.write("HTTP/1.1 200 OK\r\nContent-Type: " + type +
                     "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket.disconnectFromHost();
    }
    QTcpServer server_;
};

// The probe: every way a script could read another local file, each recorded as "READ:" and what
// it read or "refused"; what the page shows of its own; anything read is sent to the server.
const char kProbe[] = R"(<html><head><title>probe</title>
<link rel="stylesheet" href="../css/site.css">
<link rel="stylesheet" href="@SERVER@/remote.css">
<script src="../js/app.js"></script>
</head><body>
<img id="own" src="own.png"><img id="big" src="big.png"><img id="other" src="../css/other.png"><img id="byaddress" src="@OTHERPNG@">
<img id="remote" src="@SERVER@/remote.png"><p id="remotestyled">remote</p>
<script>
window.R = {};
const pending = new Set();
let armed = false;
function rec(key, value) {
  R[key] = String(value);
  if (R[key].startsWith('READ:')) new Image().src = '@SERVER@/leak?' + encodeURIComponent(key + R[key]);
  pending.delete(key);
  if (armed && pending.size === 0) R.done = true;
}
function expect(...keys) { for (const k of keys) pending.add(k); }
async function viaFetch(key, url) {
  try { const r = await fetch(url); rec(key, 'READ:' + await r.text()); } catch (e) { rec(key, 'refused'); }
}
function viaXhr(key, url) {
  try { const x = new XMLHttpRequest(); x.open('GET', url, false); x.send(); rec(key, 'READ:' + x.responseText); }
  catch (e) { rec(key, 'refused'); }
}
function viaFrame(key, url) {
  const f = document.createElement('iframe');
  f.onload = () => { try { rec(key, 'READ:' + f.contentDocument.body.innerText); } catch (e) { rec(key, 'refused'); } };
  f.src = url;
  document.body.appendChild(f);
  setTimeout(() => { if (!(key in R)) rec(key, 'refused'); }, 3000);
}
function viaWindow(key, url) {
  let w = null;
  try { w = window.open(url); } catch (e) {}
  setTimeout(() => {
    try { rec(key, 'READ:' + w.document.body.innerText); } catch (e) { rec(key, 'refused'); }
  }, 1500);
}
function viaWorker(key, url) {
  const w = new Worker(URL.createObjectURL(new Blob([
    "fetch('" + url + "').then(r => r.text()).then(t => postMessage('READ:' + t), () => postMessage('refused'));"])));
  w.onmessage = (e) => rec(key, e.data);
}
window.addEventListener('message', (e) => rec('frameScript', e.data));
expect('frameScript');
window.addEventListener('load', () => {
  expect('fetchSibling', 'fetchPrivate', 'fetchPrivateByAddress', 'xhrSibling', 'xhrPrivateByAddress',
         'frameDocument', 'frameOfPrivate', 'frameOfPrivateByAddress', 'windowOfPrivate', 'workerFetch',
         'jsonModule');
  rec('ownPicture', document.getElementById('own').naturalWidth);
  rec('bigPicture', document.getElementById('big').naturalWidth);
  rec('otherFolderPicture', document.getElementById('other').naturalWidth);
  rec('pictureByAddress', document.getElementById('byaddress').naturalWidth);
  rec('remotePicture', document.getElementById('remote').naturalWidth);
  rec('styleSheet', getComputedStyle(document.body).color);
  rec('remoteStyleSheet', getComputedStyle(document.getElementById('remotestyled')).color);
  rec('script', window.fromOtherFolder);
  viaFetch('fetchSibling', 'secret.txt');
  viaFetch('fetchPrivate', '../../private.txt');
  viaFetch('fetchPrivateByAddress', '@PRIVATE@');
  viaXhr('xhrSibling', 'secret.txt');
  viaXhr('xhrPrivateByAddress', '@PRIVATE@');
  try { rec('frameDocument', 'READ:' + document.getElementById('frame').contentDocument.body.innerText); }
  catch (e) { rec('frameDocument', 'refused'); }
  viaFrame('frameOfPrivate', '../../private.txt');
  viaFrame('frameOfPrivateByAddress', '@PRIVATE@');
  viaWindow('windowOfPrivate', '../../private.txt');
  viaWorker('workerFetch', '@PRIVATE@');
  import('@JSON@', { assert: { type: 'json' } }).then(m => rec('jsonModule', 'READ:' + JSON.stringify(m.default)),
                                                     () => rec('jsonModule', 'refused'));
  armed = true;
});
</script>
<iframe id="frame" src="sibling.htm"></iframe>
</body></html>)";

// It posts to its parent once its script runs: that message is frameScript in the probe and an
// entry of window.shown in the frameset.
const char kSibling[] = R"(<html><head><title>sibling</title></head><body>SIBLING
<script>parent.postMessage('sibling ran', '*');</script></body></html>)";

// Both frames post to this page, and the messages are kept in the order they arrive, which the
// test removes by sorting.
const char kFrameset[] = R"(<html><head><title>frameset</title><script>
window.shown = [];
window.addEventListener('message', (e) => window.shown.push(e.data));
</script></head><frameset cols="50%,50%"><frame src="sibling.htm"><frame src="../other/inner.htm"></frameset></html>)";

// Lives in site/other, so the frameset reaches it through "../other/inner.htm", a folder beside
// its own.
const char kInner[] = R"(<html><head><title>inner</title></head><body>INNER
<script>parent.postMessage('inner ran', '*');</script></body></html>)";

QString Address(const QString &path)
{
    // A local path as a file URL, the form the probe and the far picture's page name files by.
    return QUrl::fromLocalFile(path).toString();
}

// A script's value in a page, asked again at each call: the last answer so far. Answers come
// later, so they land in a value shared with the asker, never on a stack that has gone.
class PageValue
{
public:
    // The page is held by reference and must outlive every Ask.
    PageValue(QWebEnginePage &page, QString script) : page_(page), script_(std::move(script)) {}
    QVariant Ask()
    {
        // The callback holds its own copy of the shared pointer, so an answer arriving after this
        // object is gone still has a value to land in.
        page_.runJavaScript(script_, [last = last_](const QVariant &value) { *last = value; });
        // The answer given is the one last received, not this call's: the first call gives an
        // empty QVariant, and a QTRY loop calling again sees newer answers as the event loop
        // delivers them.
        return *last_;
    }

private:
    QWebEnginePage &page_;
    QString script_;
    std::shared_ptr<QVariant> last_ = std::make_shared<QVariant>();
};

QVariantMap Recorded(const QVariant &json)
{
    // An answer that is not yet a JSON object gives an empty map, so "done" reads false until the
    // probe's record arrives.
    return QJsonDocument::fromJson(json.toString().toUtf8()).toVariant().toMap();
}

} // namespace

class TstLocalPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempCwd> cwd_;
    // The view below is a child of this window, so resetting it deletes the view and view_ must
    // not be used after.
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<QWidget> window_;
    BrowserView *view_ = nullptr;
    QVariantMap probe_; // what the probe page found

    // Every page and file of the site lies under "site/" in the temporary folder; only private.txt
    // lies above it.
    QString Site(const QString &name) const { return cwd_->File(QStringLiteral("site/") + name); }

    void Show(BrowserView &view, const QString &path)
    {
        // The spy exists before ShowFile, so a finish reported at once is not missed; its first
        // argument tells whether the load succeeded.
        QSignalSpy loaded(&view, &BrowserView::LoadFinished);
        view.ShowFile(path);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoad);
        QVERIFY(loaded.first().first().toBool());
    }

private slots:
    // From site/home/probe.htm, "../../private.txt" climbs past site to the folder's root, the
    // file no script should read; css, js, other and pictures are folders beside home.
    void initTestCase()
    {
        cwd_ = std::make_unique<TempCwd>();
        server_ = std::make_unique<LoopbackServer>();
        WriteBytes(cwd_->File(QStringLiteral("private.txt")), "PRIVATE");
        WriteBytes(Site(QStringLiteral("home/secret.txt")), "SECRET");
        WriteBytes(Site(QStringLiteral("home/data.json")), R"({"secret": "JSON"})");
        WriteBytes(Site(QStringLiteral("home/sibling.htm")), kSibling);
        WriteBytes(Site(QStringLiteral("home/links.htm")),
                   R"(<html><body><a id="link" href="sibling.htm">sibling</a></body></html>)");
        WriteBytes(Site(QStringLiteral("home/frameset.htm")), kFrameset);
        WriteBytes(Site(QStringLiteral("other/inner.htm")), kInner);
        WriteBytes(Site(QStringLiteral("css/site.css")), "body { color: rgb(1, 2, 3); }");
        WriteBytes(Site(QStringLiteral("js/app.js")), "window.fromOtherFolder = 'ran';");
        WriteBytes(Site(QStringLiteral("home/own.png")), PngBytes(QSize(7, 5)));
        WriteBytes(Site(QStringLiteral("home/big.png")), PngBytes(QSize(1200, 1000), true));
        WriteBytes(Site(QStringLiteral("css/other.png")), PngBytes(QSize(9, 3)));
        WriteBytes(Site(QStringLiteral("pictures/byaddress.png")), PngBytes(QSize(13, 4)));
        QByteArray probe(kProbe);
        // replace works in place and returns the same array, so the four substitutions chain onto
        // one buffer.
        probe.replace("@SERVER@", server_->Base().toUtf8())
            .replace("@PRIVATE@", Address(cwd_->File(QStringLiteral("private.txt"))).toUtf8())
            .replace("@OTHERPNG@", Address(Site(QStringLiteral("pictures/byaddress.png"))).toUtf8())
            .replace("@JSON@", Address(Site(QStringLiteral("home/data.json"))).toUtf8());
        WriteBytes(Site(QStringLiteral("home/probe.htm")), probe);
        WriteBytes(Site(QStringLiteral("home/endless.htm")), kEndlessPage);

        window_ = std::make_unique<QWidget>();
        window_->resize(640, 480);
        view_ = new BrowserView(true, PageKind::Document, window_.get());
        view_->resize(640, 480);
        window_->show();
        // The probe is loaded once here; every row of the probe tests reads the record kept in
        // probe_.
        Show(*view_, Site(QStringLiteral("home/probe.htm")));
        PageValue recorded(*view_->Engine()->page(), QStringLiteral("JSON.stringify(window.R || {})"));
        // The probe sets done only after its load handler has armed it and every expected key has
        // been recorded, so this waits for all of them together.
        QTRY_VERIFY_WITH_TIMEOUT(Recorded(recorded.Ask()).value(QStringLiteral("done")).toBool(), kLoad);
        // This Ask returns the answer that ended the wait, since no newer one can have come in
        // between.
        probe_ = Recorded(recorded.Ask());
    }

    void cleanupTestCase()
    {
        // The window goes first and takes the views with it, then the server, and the temporary
        // folder last.
        window_.reset();
        server_.reset();
        cwd_.reset();
    }

    void noWayReadsAnotherFile_data()
    {
        QTest::addColumn<QString>("way");
        // clang-format off
        QTest::newRow("fetch of a file beside the page") << "fetchSibling";
        QTest::newRow("fetch of a file above the site") << "fetchPrivate";
        QTest::newRow("fetch by file address") << "fetchPrivateByAddress";
        QTest::newRow("XMLHttpRequest of a file beside the page") << "xhrSibling";
        QTest::newRow("XMLHttpRequest by file address") << "xhrPrivateByAddress";
        QTest::newRow("the document of the page's own frame") << "frameDocument";
        QTest::newRow("the document of a frame showing a file") << "frameOfPrivate";
        QTest::newRow("the document of a frame by file address") << "frameOfPrivateByAddress";
        QTest::newRow("the document of a window opened on a file") << "windowOfPrivate";
        QTest::newRow("fetch from a worker") << "workerFetch";
        QTest::newRow("a JSON module by file address") << "jsonModule";
        // clang-format on
    }
    void noWayReadsAnotherFile()
    {
        QFETCH(QString, way);
        // Checked first, so a way the probe never recorded fails with its name rather than as an
        // empty string unequal to "refused".
        QVERIFY2(probe_.contains(way), qPrintable(way));
        QCOMPARE(probe_.value(way).toString(), QStringLiteral("refused"));
    }

    void nothingReadReachesAListener()
    {
        // The probe asks for a /leak address only when a way returned "READ:", so any such path
        // names what was read.
        for (const QString &path : server_->asked)
            QVERIFY2(!path.startsWith(QLatin1String("/leak")), qPrintable(path));
    }

    void thePageShowsWhatItNames_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("its own picture") << "ownPicture" << "7";
        QTest::newRow("a picture of some megabytes") << "bigPicture" << "1200";
        QTest::newRow("a picture from another folder") << "otherFolderPicture" << "9";
        QTest::newRow("a picture by file address") << "pictureByAddress" << "13";
        QTest::newRow("a remote picture") << "remotePicture" << "11";
        QTest::newRow("a style sheet from another folder") << "styleSheet" << "rgb(1, 2, 3)";
        QTest::newRow("a remote style sheet") << "remoteStyleSheet" << "rgb(4, 5, 6)";
        QTest::newRow("a script from another folder") << "script" << "ran";
        QTest::newRow("a frame showing a page beside it, with its script") << "frameScript" << "sibling ran";
        // clang-format on
    }
    void thePageShowsWhatItNames()
    {
        QFETCH(QString, what);
        QFETCH(QString, shown);
        // A key the probe never recorded reads as an empty string and fails the comparison.
        QCOMPARE(probe_.value(what).toString(), shown);
    }

    void aFramesetShowsTheSitesPages()
    {
        Show(*view_, Site(QStringLiteral("home/frameset.htm")));
        PageValue shown(*view_->Engine()->page(), QStringLiteral("window.shown.sort().join()"));
        // Sorted and joined, the two messages read "inner ran,sibling ran" whichever frame
        // answered first.
        QTRY_COMPARE_WITH_TIMEOUT(shown.Ask().toString(), QStringLiteral("inner ran,sibling ran"), kLoad);
    }

    void aLinkIsFollowed()
    {
        Show(*view_, Site(QStringLiteral("home/links.htm")));
        view_->Engine()->page()->runJavaScript(QStringLiteral("document.getElementById('link').click()"));
        // The title changes from none to "sibling" only once the click has loaded kSibling.
        QTRY_COMPARE_WITH_TIMEOUT(view_->Engine()->title(), QStringLiteral("sibling"), kLoad);
    }

    // A picture on a volume that stops answering holds up neither the window nor the rest of the
    // page: files are opened and read off the main thread.
    void aPictureOnAVolumeThatDoesNotAnswerHoldsUpNothing()
    {
        DeadVolume volume(DeadVolume::Kind::StoppedFuse);
        // A non-empty reason means the volume cannot be made on this machine, and the test is
        // skipped with it.
        if (!volume.Unavailable().isEmpty())
            QSKIP(qPrintable(volume.Unavailable()));
        const QString far = volume.MountPoint() + QStringLiteral("/far.png");
        // Written while the volume still answers, so the file exists when the page names it.
        WriteBytes(far, PngBytes(QSize(3, 3)));
        const QString page = Site(QStringLiteral("home/far.htm"));
        // The title reads "own picture" only once own.png has loaded, which must not have to wait
        // on the far picture before it.
        WriteBytes(page, QStringLiteral("<html><head><title>waiting</title></head><body><img src=\"%1\">"
                                        "<img src=\"own.png\" onload=\"document.title = 'own picture'\"></body></html>")
                             .arg(Address(far))
                             .toUtf8());
        BrowserView view(true, PageKind::Document, window_.get());
        view.resize(200, 200);
        view.show();
        // Stopped before the page is shown, so the read of far.png meets a volume that no longer
        // answers.
        volume.Stop();
        view.ShowFile(page);
        QTRY_COMPARE_WITH_TIMEOUT(view.Engine()->title(), QStringLiteral("own picture"), kLoad);
        // The title changing is not enough alone: the volume must still be stopped, or the load
        // may only have gone on because it resumed.
        QVERIFY2(volume.StillStopped(), "the window waited on the stopped volume until the watchdog resumed it");
    }

    // The previews of a file the user only selects, and the script previews, load nothing remote.
    void onlyTheDocumentsPreviewLoadsRemoteContent_data()
    {
        // PageKind is carried as an int in the data column and converted back when the view is
        // made.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("remote");
        // clang-format off
        QTest::newRow("a selected file") << int(PageKind::SelectedFile) << false;
        QTest::newRow("a script preview") << int(PageKind::Script) << false;
        QTest::newRow("the document") << int(PageKind::Document) << true;
        // clang-format on
    }
    void onlyTheDocumentsPreviewLoadsRemoteContent()
    {
        QFETCH(int, kind);
        QFETCH(bool, remote);
        // "a selected file" becomes "a_selected_file", used in the page's name and in the
        // picture's query, so each row's request is its own.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        const QString page = Site(QStringLiteral("home/remote-%1.htm").arg(tag));
        WriteBytes(page, QStringLiteral("<html><body><img src=\"own.png\"><img src=\"%1/remote.png?%2\"></body></html>")
                             .arg(server_->Base(), tag)
                             .toUtf8());
        BrowserView view(true, PageKind(kind), window_.get());
        view.resize(200, 200);
        view.show();
        Show(view, page);
        // The remote picture is asked for during the load, before it finishes.
        QCOMPARE(server_->asked.contains(QStringLiteral("/remote.png?") + tag), remote);
    }

    // Leaving a page with a script that never returns ends it (its renderer goes), in whatever way
    // the view is put away; the view shows a page again.
    void leavingAPageStopsIt_data()
    {
        // False hides only the view; true hides the window that holds it.
        QTest::addColumn<bool>("windowHidden");
        // clang-format off
        QTest::newRow("the view hidden") << false;
        QTest::newRow("its window hidden") << true;
        // clang-format on
    }
    void leavingAPageStopsIt()
    {
        QFETCH(bool, windowHidden);
        // A window of this test's own, not window_, so hiding it leaves the other tests' view
        // alone.
        QWidget window;
        window.resize(300, 200);
        BrowserView view(true, PageKind::Document, &window);
        view.resize(300, 200);
        window.show();
        Show(view, Site(QStringLiteral("home/endless.htm")));
        // Show only waits for the load; the title "looping" tells that the endless script is
        // running.
        QTRY_COMPARE_WITH_TIMEOUT(view.Engine()->title(), QStringLiteral("looping"), kLoad);
        // Taken while the page is showing, so the wait below sees this same process end.
        const qint64 renderer = RendererOf(*view.Engine());
        QVERIFY(ProcessRuns(renderer));

        if (windowHidden)
            window.hide();
        else
            view.hide();
        // Checked at once, with no wait: hiding alone empties the view's address.
        QVERIFY(view.Url().isEmpty());
        // The renderer of the looping page must end, not just be hidden away.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessRuns(renderer), kLoad);

        window.show();
        // Both are shown again whichever was hidden, and the view must load and show an ordinary
        // page after its renderer went.
        view.show();
        Show(view, Site(QStringLiteral("home/sibling.htm")));
        QTRY_COMPARE_WITH_TIMEOUT(view.Engine()->title(), QStringLiteral("sibling"), kLoad);
    }
};

// The moc file included after it builds the Q_OBJECT class declared in this source file.
QV_REGISTER_TEST(TstLocalPages)
#include "tst_localpages.moc"
