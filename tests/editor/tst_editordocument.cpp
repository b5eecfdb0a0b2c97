// The editor's document without the editor: how a put changes it, what a change Qt misreports
// leaves, and lines laid out while a put is under way.
#include "editor/editordocument.h"
#include "editor/editorlayout.h"
#include "formatted.h"
#include "support/editorwarnings.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QWidget>
#include <memory>

using namespace editor_tests;

namespace
{

// A document as the editor shows one, laid out by the editor's layout, and a widget whose palette
// gives the text colour.
struct Shown {
    QWidget view;
    EditorDocument doc;

    explicit Shown(const RichText &value) : doc(NewDocument(), TextValue(Formatted({})), &view) { doc.Put(value); }
    static std::unique_ptr<QTextDocument> NewDocument()
    {
        auto document = std::make_unique<QTextDocument>();
        document->setDocumentLayout(new EditorLayout(document.get()));
        return document;
    }
    RichText ReadAll() { return doc.Read(0, doc.Length()); }
};

} // namespace

class TstEditorDocument : public EditorTestBase
{
    Q_OBJECT
private slots:

    void putOfNewFormatsRestylesTheTextInPlace();
    void changeMisreportedByQtTakesNoStaleFormats();
    void linesLaidOutDuringAPutTakeNoOldFormats();
};

void TstEditorDocument::putOfNewFormatsRestylesTheTextInPlace()
{
    Shown shown(Formatted({{StandInPage(), kRed, false}}));
    QTextDocument *document = shown.doc.Document();
    // A cursor of the document's own stays where it is unless its text is removed.
    QTextCursor mark(document);
    mark.setPosition(8);
    QSignalSpy changes(document, &QTextDocument::contentsChange);

    const RichText restyled = RestyledStandInPage();
    QVERIFY(shown.doc.Put(restyled));
    QCOMPARE(shown.ReadAll(), restyled);
    QCOMPARE(mark.position(), 8);
    for (const QList<QVariant> &change : changes)
        QCOMPARE(change.at(1).toInt(), change.at(2).toInt()); // nothing removed or added
    // The stand-ins still show on their shaded ground and still stand for their characters.
    QCOMPARE(document->firstBlock().text(), QStringLiteral("<b>x\u21A4"));
    QTextCursor standIn(document);
    standIn.setPosition(5);
    QVERIFY(standIn.charFormat().hasProperty(QTextFormat::BackgroundBrush));
    // The same value again changes nothing.
    QVERIFY(!shown.doc.Put(restyled));
}

void TstEditorDocument::changeMisreportedByQtTakesNoStaleFormats()
{
    // Were Qt to report a change that does not fit the text, the change is found where the texts
    // part; formats that the restyled lines have not taken yet are never read back from them.
    Shown shown(Formatted({{"<p>one</p>\n<p>two</p>\n", kBlue, false}}));
    const RichText restyled =
        Formatted({{"<p>", kGrey, true}, {"one", kRed, false}, {"</p>\n<p>", kGrey, true}, {"two</p>\n", kRed, false}});
    shown.doc.Put(restyled);
    QTextCharFormat green;
    green.setForeground(ToQColor(kGreen));
    QTextCursor c(shown.doc.Document());
    c.setPosition(15);
    c.insertText(QStringLiteral("x"), green);

    // Both are said: the change does not fit, and it was made around the editor's own edits.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Qt reported a change at .* taken at "
                                                                         "15 \\(0 removed, 1 added\\), where the "
                                                                         "texts part$")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^an edit at 15 .* not brought up to date")));
    QVERIFY(shown.doc.Changed(shown.doc.Length() + 5, 0, 0));
    QCOMPARE(warnings->Take().size(), 2);

    RichText expected = restyled;
    SpliceRichText(expected, 15, 15, Formatted({{"x", kGreen, false}}));
    QCOMPARE(shown.doc.Value().Flat(), expected);
    QCOMPARE(shown.ReadAll(), expected);
}

void TstEditorDocument::linesLaidOutDuringAPutTakeNoOldFormats()
{
    // Lines laid out while a put changes the document (as when an input method asks where the caret
    // is) are laid out as they are: the value they would take formats from is not the new one yet.
    const QString first = QStringLiteral("line\n").repeated(150); // the lines changed are not laid out
    Shown shown(Formatted({{first, kGreen, false}, {"<p>two</p>\n", kBlue, false}}));
    shown.doc.Put(Formatted({{first, kGreen, false}, {"<p>two</p>\n", kRed, true}}));
    QTextDocument *document = shown.doc.Document();
    // As the editor has its layout bring a line up to date before it first lays it out.
    qobject_cast<EditorLayout *>(document->documentLayout())->SetBeforeLayingOut([&](const QTextBlock &block) {
        shown.doc.Painting(block);
    });
    QObject::connect(document, &QTextDocument::contentsChange, document, [document] {
        for (QTextBlock b = document->firstBlock(); b.isValid(); b = b.next())
            document->documentLayout()->blockBoundingRect(b);
    });
    const RichText next = Formatted({{first + "<h1>" + QString(300, u'b') + "</h1>\n", kGreen, false}});
    shown.doc.Put(next);
    QCOMPARE(shown.ReadAll(), next);
}

QV_REGISTER_TEST(TstEditorDocument)
#include "tst_editordocument.moc"
