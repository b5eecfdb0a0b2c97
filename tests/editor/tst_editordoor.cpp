// One door to the editor's document: code outside the control cannot take the document, a cursor
// into it or Qt's ways of editing around the control's own, and cannot find the document among
// the control's child objects.
#include "editor/richtextbox.h"
#include "support/testregistry.h"

#include <QTest>
#include <QTextDocument>
#include <type_traits>

namespace
{

// Each call compiles on Qt's own editor, so it is well formed; on the control it must not compile
// outside the control.
#define QV_OUT_OF_REACH(Name, call)                                                                                    \
    template <class Editor>                                                                                            \
    concept Name = requires(Editor & editor)                                                                           \
    {                                                                                                                  \
        call;                                                                                                          \
    };                                                                                                                 \
    static_assert(Name<QPlainTextEdit> && !Name<RichTextBox>, #call " must not compile outside the control");

QV_OUT_OF_REACH(TakesTheDocument, editor.document())
QV_OUT_OF_REACH(GivesADocument, editor.setDocument(nullptr))
QV_OUT_OF_REACH(TakesTheCursor, editor.textCursor())
QV_OUT_OF_REACH(GivesACursor, editor.setTextCursor(QTextCursor()))
QV_OUT_OF_REACH(TakesACursorAtAPoint, editor.cursorForPosition(QPoint()))
QV_OUT_OF_REACH(MergesATypingFormat, editor.mergeCurrentCharFormat(QTextCharFormat()))
QV_OUT_OF_REACH(SetsATypingFormat, editor.setCurrentCharFormat(QTextCharFormat()))
QV_OUT_OF_REACH(PutsPlainText, editor.setPlainText(QString()))
QV_OUT_OF_REACH(InsertsPlainText, editor.insertPlainText(QString()))
QV_OUT_OF_REACH(AppendsPlainText, editor.appendPlainText(QString()))
QV_OUT_OF_REACH(Clears, editor.clear())
QV_OUT_OF_REACH(Cuts, editor.cut())
QV_OUT_OF_REACH(Undoes, editor.undo())
QV_OUT_OF_REACH(ReadsQtsPlainText, editor.toPlainText())

#undef QV_OUT_OF_REACH

// The control's own members are reached the same way, so the checks above fail for the door alone.
template <class Editor>
concept HasItsOwnMembers = requires(Editor &editor)
{
    editor.Text();
    editor.SetSelText(QString());
    editor.Select(0, 0);
};
static_assert(HasItsOwnMembers<RichTextBox>);
// Nor can a subclass reach Qt's protected view of its lines.
static_assert(std::is_final_v<RichTextBox>);

} // namespace

class TstEditorDoor : public QObject
{
    Q_OBJECT
private slots:
    void noDocumentAmongItsChildren();
};

void TstEditorDoor::noDocumentAmongItsChildren()
{
    RichTextBox editor;
    editor.SetText(QStringLiteral("one"));
    const auto parked = editor.SwapDocument(nullptr);
    editor.SetText(QStringLiteral("two"));
    QVERIFY(editor.findChildren<QTextDocument *>().isEmpty());
    editor.SwapDocument(parked);
    QCOMPARE(editor.Text(), QStringLiteral("one"));
    QVERIFY(editor.findChildren<QTextDocument *>().isEmpty());
}

QV_REGISTER_TEST(TstEditorDoor)
#include "tst_editordoor.moc"
