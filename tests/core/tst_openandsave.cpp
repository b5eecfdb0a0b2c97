// Any file opened through the program's open path and saved unchanged comes back byte for byte:
// random bytes, every line-break style, stray carriage returns, separators and the characters the
// editor shows through a stand-in. Files of CR LF or CR lines that mix in other breaks are the one
// exception: they are saved in their majority style.
#include "app/documentio.h"
#include "core/documents.h"
#include "editor/richtextbox.h"
#include "platform/textfile.h"
#include "support/bytes.h"
#include "support/mainfixture.h"
#include "support/tempcwd.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>
#include <random>

namespace
{

// What saving gives: the same bytes, or for mixed line breaks in the CR LF or CR style that style
// throughout. Lone CRs count as line breaks of their own style; in the others they stay as they are,
// and in the LF style every CR does.
QByteArray Saved(const QByteArray &bytes)
{
    qsizetype crlf = 0;
    qsizetype lf = 0;
    qsizetype cr = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lf;
        } else if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++crlf;
            ++i;
        } else if (bytes[i] == '\r') {
            ++cr;
        }
    }
    QByteArray saved = bytes;
    if (cr > crlf && cr > lf)
        saved.replace("\r\n", "\n").replace('\n', '\r');
    else if (crlf > lf)
        saved.replace("\r\n", "\n").replace("\n", "\r\n");
    return saved;
}

QByteArray RandomBytes(std::mt19937 &random, int maxLength)
{
    QByteArray bytes(int(random() % unsigned(maxLength + 1)), Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random() % 256);
    return bytes;
}

// Valid UTF-8 text of characters that are hard for an editor, with lines ending in `lineBreak`.
QByteArray RandomText(std::mt19937 &random, int maxLength, const QByteArray &lineBreak)
{
    static const QString kChars = QStringLiteral("ab <>&\t\u00A0\u00E9\u20AC\u0081\u2028\u2029\uFDD0\uFDD1\uFFFC"
                                                 "\uFEFF\U0001F600") +
                                  QChar(0) + QChar(u'\r');
    QString text;
    const int length = int(random() % unsigned(maxLength + 1));
    while (text.size() < length) {
        if (random() % 12 == 0) {
            text += QString::fromLatin1(lineBreak);
            continue;
        }
        const qsizetype i = qsizetype(random() % unsigned(kChars.size()));
        // A surrogate pair goes in whole.
        text += kChars[i].isHighSurrogate() || kChars[i].isLowSurrogate()
                    ? QStringView(kChars).sliced(kChars[i].isHighSurrogate() ? i : i - 1, 2).toString()
                    : QString(kChars[i]);
    }
    return text.toUtf8();
}

} // namespace

class TstOpenAndSave : public QObject
{
    Q_OBJECT

    // Opens each file as a new document and saves it unchanged; returns the saved bytes.
    static QList<QByteArray> OpenAndSave(const QList<QByteArray> &files)
    {
        TempCwd cwd;
        QList<QByteArray> saved;
        std::unique_ptr<MainFixture> f;
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (i % 40 == 0) { // within the table's 50 documents
                f = std::make_unique<MainFixture>();
                f->Start();
            }
            const QString path = cwd.File(QStringLiteral("page%1.htm").arg(i));
            WriteBytes(path, files[i]);
            if (OpenFileAsNewDocument(f->Ctx(), path, QStringLiteral("page.htm")) != OpenResult::Opened) {
                saved.append("(not opened)");
                continue;
            }
            RichTextBox &editor = f->Editor();
            if (editor.ReadTextRTF() != editor.TextRTF())
                saved.append("(editor and its value differ)");
            else if (!WriteCurrentDocument(f->Ctx(), path + QStringLiteral(".saved")))
                saved.append("(not saved)");
            else
                saved.append(ReadBytes(path + QStringLiteral(".saved")));
        }
        return saved;
    }

private slots:
    void lineBreaksAndCharactersSurvive_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::newRow("CR line breaks") << QByteArray("<p>\ra\r\rb\r");
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb\r\n");
        QTest::newRow("CR before CR LF in LF lines") << QByteArray("a\r\r\nb\nc\n");
        QTest::newRow("mostly LF with a CR LF line") << QByteArray("a\nb\nc\r\nd");
        QTest::newRow("stray CR in LF lines") << QByteArray("a\rb\n\rc\n");
        QTest::newRow("CR at the very end") << QByteArray("a\nb\r");
        QTest::newRow("line and paragraph separators") << QByteArray("a\xE2\x80\xA8"
                                                                     "b\xE2\x80\xA9"
                                                                     "c\r\n");
        QTest::newRow("frame marks and object character") << QByteArray("\xEF\xB7\x90x\xEF\xB7\x91\xEF\xBF\xBC");
        QTest::newRow("mark, NUL and C1 control") << QByteArray("\xEF\xBB\xBF"
                                                                "a\0b\xC2\x81",
                                                                8);
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        QTest::newRow("every byte value, single-byte text") << all;
        QTest::newRow("mixed breaks: the majority style") << QByteArray("a\r\nb\r\nc\nd");
        QTest::newRow("CR lines with a stray LF: CR lines") << QByteArray("a\rb\rc\nd\r");
        // clang-format on
    }
    void lineBreaksAndCharactersSurvive()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(OpenAndSave({bytes}).value(0), Saved(bytes));
    }

    void randomFilesSurvive_data()
    {
        QTest::addColumn<QString>("kind");
        // clang-format off
        QTest::newRow("random bytes") << "bytes";
        QTest::newRow("UTF-8 text, LF lines") << "\n";
        QTest::newRow("UTF-8 text, CR LF lines") << "\r\n";
        QTest::newRow("UTF-8 text, CR lines") << "\r";
        // clang-format on
    }
    void randomFilesSurvive()
    {
        QFETCH(QString, kind);
        std::mt19937 random(2026);
        QList<QByteArray> files;
        for (int i = 0; i < 80; ++i)
            files.append(kind == u"bytes" ? RandomBytes(random, 3000) : RandomText(random, 800, kind.toLatin1()));
        const QList<QByteArray> saved = OpenAndSave(files);
        for (qsizetype i = 0; i < files.size(); ++i)
            QVERIFY2(
                saved[i] == Saved(files[i]),
                qPrintable(
                    QStringLiteral("file %1: %2 bytes, saved %3").arg(i).arg(files[i].size()).arg(saved[i].size())));
    }
};

QV_REGISTER_TEST(TstOpenAndSave)
#include "tst_openandsave.moc"
