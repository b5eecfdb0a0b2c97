// The editor's layout against Qt's own: a line a keystroke changes, and the lines of a break or a
// join, which the editor's layout lays out itself.
#include "editor/editorlayout.h"
#include "support/testregistry.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

class TstEditorLayout : public QObject
{
    Q_OBJECT
private slots:
    void typedLineWrapsAsQtWrapsIt();
};

void TstEditorLayout::typedLineWrapsAsQtWrapsIt()
{
    // Qt's editor of the same size, font and text lays the lines out the same, line by line.
    const QString page =
        QStringLiteral("a short line\n") + QStringLiteral("word ").repeated(12) + QStringLiteral("\nlast line\n");
    QPlainTextEdit mine;
    auto *document = new QTextDocument(&mine);
    auto *layout = new EditorLayout(document);
    document->setDocumentLayout(layout);
    document->setPlainText(page);
    mine.setDocument(document);
    QPlainTextEdit qt;
    QFont font = QApplication::font();
    font.setPointSizeF(9.75);
    for (QPlainTextEdit *view : {&mine, &qt}) {
        view->setFont(font);
        view->resize(240, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    // As the editor does whenever its viewport's width changes.
    layout->SetViewWidth(mine.viewport()->width());
    auto sameAsQt = [&](int blockNumber) {
        qt.setPlainText(mine.toPlainText());
        QApplication::processEvents();
        const QTextBlock mineBlock = document->findBlockByNumber(blockNumber);
        const QTextBlock reference = qt.document()->findBlockByNumber(blockNumber);
        QCOMPARE(mineBlock.text(), reference.text());
        QVERIFY(mineBlock.layout()->lineCount() > 0); // laid out already
        qt.document()->documentLayout()->blockBoundingRect(reference);
        QCOMPARE(mineBlock.layout()->lineCount(), reference.layout()->lineCount());
        for (int i = 0; i < mineBlock.layout()->lineCount(); ++i) {
            const QTextLine a = mineBlock.layout()->lineAt(i);
            const QTextLine b = reference.layout()->lineAt(i);
            QCOMPARE(a.textStart(), b.textStart());
            QCOMPARE(a.textLength(), b.textLength());
            QCOMPARE(a.position(), b.position());
            QCOMPARE(a.width(), b.width());
        }
        QCOMPARE(document->lineCount(), qt.document()->lineCount());
        QCOMPARE(mine.verticalScrollBar()->maximum(), qt.verticalScrollBar()->maximum());
    };
    QApplication::processEvents();
    QTextCursor caret(document);
    caret.setPosition(20);
    mine.setTextCursor(caret);
    QTest::keyClicks(&mine, QStringLiteral("abcdefghij klmnopqrstuvwxyz"));
    QVERIFY(document->findBlockByNumber(1).layout()->lineCount() > 1);
    sameAsQt(1);
    QTest::keyClick(&mine, Qt::Key_Return);
    sameAsQt(1);
    sameAsQt(2);
    QTest::keyClick(&mine, Qt::Key_Backspace);
    sameAsQt(1);
}

QV_REGISTER_TEST(TstEditorLayout)
#include "tst_editorlayout.moc"
