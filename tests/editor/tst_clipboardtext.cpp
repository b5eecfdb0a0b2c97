// Text on the clipboard: what the editor copies pastes back exactly, what other programs copy
// pastes with its line breaks as "\n".
#include "editor/clipboardtext.h"
#include "support/testregistry.h"

#include <QMimeData>
#include <QTest>
#include <memory>

class TstClipboardText : public QObject
{
    Q_OBJECT
private slots:
    void pastedText_data();
    void pastedText();
    void copiedTextPastesBackExactly_data();
    void copiedTextPastesBackExactly();
};

void TstClipboardText::pastedText_data()
{
    QTest::addColumn<QString>("editorCopy"); // the editor's own data on the clipboard; null: none
    QTest::addColumn<QString>("text");       // plain text for other programs; null: none
    QTest::addColumn<bool>("html");          // rich text beside it
    QTest::addColumn<QString>("pasted");
    // clang-format off
    QTest::newRow("another program's line feeds") << QString() << "a\nb\n" << false << "a\nb\n";
    QTest::newRow("another program's CR LF") << QString() << "a\r\nb\r\n" << false << "a\nb\n";
    QTest::newRow("another program's lone CR") << QString() << "a\rb" << false << "a\nb";
    QTest::newRow("all three mixed") << QString() << "a\r\n\rb\nc" << false << "a\n\nb\nc";
    QTest::newRow("rich text beside plain: the plain") << QString() << "a\r\nb" << true << "a\nb";
    QTest::newRow("rich text alone: nothing") << QString() << QString() << true << "";
    QTest::newRow("the editor's own: a stray CR kept") << "a\rb\r\nc" << "a\rb\r\nc" << false << "a\rb\r\nc";
    QTest::newRow("the editor's own over its plain copy") << "x\ry" << "other" << false << "x\ry";
    QTest::newRow("the editor's own, empty") << "" << "" << false << "";
    // clang-format on
}

void TstClipboardText::pastedText()
{
    QFETCH(QString, editorCopy);
    QFETCH(QString, text);
    QFETCH(bool, html);
    std::unique_ptr<QMimeData> data;
    if (!editorCopy.isNull()) {
        data.reset(EditorMimeData(editorCopy));
        data->setText(text);
    } else {
        data = std::make_unique<QMimeData>();
        if (!text.isNull())
            data->setText(text);
    }
    if (html)
        data->setHtml(QStringLiteral("<b>rich</b>"));
    QTEST(TextFromMimeData(data.get()), "pasted");
}

void TstClipboardText::copiedTextPastesBackExactly_data()
{
    QTest::addColumn<QString>("copied");
    // clang-format off
    QTest::newRow("plain") << "<p>text</p>";
    QTest::newRow("line breaks") << "a\nb\n";
    QTest::newRow("a stray CR and a CR before a line break") << "a\rb\r\nc";
    QTest::newRow("separators, a frame mark and a non-breaking space") << "a\u2028b\u2029c\uFDD0d\u00A0e";
    QTest::newRow("beyond the first plane") << "\U0001F600";
    QTest::newRow("empty") << "";
    // clang-format on
}

void TstClipboardText::copiedTextPastesBackExactly()
{
    QFETCH(QString, copied);
    const std::unique_ptr<QMimeData> data(EditorMimeData(copied));
    QCOMPARE(TextFromMimeData(data.get()), copied);
    // Other programs get it as plain text only.
    QCOMPARE(data->text(), copied);
    QVERIFY(!data->hasHtml());
    QCOMPARE(TextFromMimeData(nullptr), QString());
}

QV_REGISTER_TEST(TstClipboardText)
#include "tst_clipboardtext.moc"
