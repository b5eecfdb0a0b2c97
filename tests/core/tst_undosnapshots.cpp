// Undo and redo levels kept as differences, and the editor's kept formatted value: every level comes
// back with exactly its text, colours, bold and caret (insertions, typing, deletes, whole-document
// changes, the 20-level limit, switching documents), and the kept value always matches what the
// document holds.
#include "core/commands.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "core/textdifference.h"
#include "editor/richtextbox.h"
#include "markup/colorall.h"
#include "markup/conversions.h"
#include "markup/insertion.h"
#include "support/mainfixture.h"
#include "support/testregistry.h"
#include "wizards/find_dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <random>

namespace
{

// A page with runs in every tag colour, entities, non-ASCII characters and many lines; `variant`
// makes pages of one length differ.
QString Page(int lines, int variant = 0)
{
    static const char *const kLines[] = {
        "<P>Some text &amp; more <B>bold</B> words here</P>",
        "<TABLE BORDER=1><TR><TD>caf\u00e9 cell</TD><TD ALIGN=right>42</TD></TR></TABLE>",
        "<UL><LI>item <A HREF=\"page.html\">link</A></LI></UL>",
        "<!-- a comment --><IMG SRC=\"pic.gif\" WIDTH=10><BR>",
        "plain words between tags &copy; &eacute;t\u00e9",
        "<H2>Heading</H2><FONT COLOR=\"#336699\">coloured</FONT>",
    };
    QString page;
    for (int i = 0; i < lines; ++i)
        page += QString::fromUtf8(kLines[(i + variant) % 6]) + QStringLiteral(" %1\n").arg(i * 7 + variant);
    return page;
}

struct Snapshot {
    RichText text;
    int caret = 0;
};

Snapshot Now(MainFixture &f)
{
    return {f.Editor().TextRTF(), f.Editor().SelStart()};
}

// Distinct colours for every tag category and the text, bold tags, and the page recoloured.
void PutPage(MainFixture &f, const QString &page)
{
    SharedState &state = f.window->State();
    ApplyDefaultColors(state.options_record);
    state.options_record.text_color = RGB(1, 2, 3);
    state.tag_bold = true;
    state.text_bold = false;
    f.Editor().SetText(page);
    ColorAllTags(f.Ctx());
}

int Arg(const QStringList &parts, int i)
{
    return parts.value(i).toInt();
}

// Runs a space-separated script on the editor and appends the state each snapshot stores, taken
// just before the step that takes it:
//   ins:P:L   wraps [P, P + L) in <B> and </B>         text:P   inserts "<I>x</I>" as one run
//   type:P:s  types s at P, one snapshot per key       del:P    the Delete key at P
//   bs:P      Backspace at P                           bold:P:L makes [P, P + L) bold (no snapshot)
//   decode    entities to characters                   encode   characters to entities
//   colorall  recolours (no snapshot)                  recolor  recolours in other colours (no snapshot)
//   replace:W:R  Replace All of W by R in the find window
void Run(MainFixture &f, const QString &script, QList<Snapshot> &pushed)
{
    RichTextBox &editor = f.Editor();
    AppContext &ctx = f.Ctx();
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(QLatin1Char(':'));
        const QString &op = parts[0];
        static const QStringList kWholePage = {QStringLiteral("decode"), QStringLiteral("encode"),
                                               QStringLiteral("colorall"), QStringLiteral("recolor"),
                                               QStringLiteral("replace")};
        if (!kWholePage.contains(op)) {
            editor.SetSelStart(Arg(parts, 1));
            editor.SetSelLength(op == u"ins" || op == u"bold" ? Arg(parts, 2) : 0);
        }
        if (op == u"ins") {
            pushed << Now(f);
            InsertRequest(ctx, {QStringLiteral("<B>"), QStringLiteral("</B>")});
        } else if (op == u"text") {
            pushed << Now(f);
            ctx.state.tag_open_text = QStringLiteral("<I>x");
            ctx.state.tag_close_text = QStringLiteral("</I>");
            InsertTagText(ctx);
        } else if (op == u"type") {
            for (QChar c : parts.value(2)) {
                pushed << Now(f);
                QTest::keyClick(&editor, c.toLatin1());
            }
        } else if (op == u"del" || op == u"bs") {
            pushed << Now(f);
            QTest::keyClick(&editor, op == u"del" ? Qt::Key_Delete : Qt::Key_Backspace);
        } else if (op == u"bold") {
            editor.SetSelBold(true);
        } else if (op == u"decode" || op == u"encode") {
            pushed << Now(f);
            (op == u"decode" ? ConvertEntitiesToCharacters : ConvertCharactersToEntities)(ctx);
        } else if (op == u"colorall" || op == u"recolor") {
            if (op == u"recolor") {
                OptionsRecord &options = f.window->State().options_record;
                options.tag_color = RGB(200, options.tag_color % 256 + 1, 7);
                options.link_color = RGB(9, 100, options.link_color % 256 + 1);
            }
            ColorAllTags(ctx);
        } else if (op == u"replace") {
            pushed << Now(f);
            f.window->MenuItem(QStringLiteral("find"))->trigger();
            auto *find = f.window->Windows().Loaded<find_dialog>();
            QVERIFY(find);
            find->Text1->setText(parts.value(1));
            find->Text2->setText(parts.value(2));
            f.messages.Answer(MsgAnswer::Ok);
            find->Command3->click();
        } else {
            QFAIL(qPrintable(QStringLiteral("bad step ") + step));
        }
        QCOMPARE(editor.TextRTF(), editor.ReadTextRTF());
    }
}

void ExpectShown(MainFixture &f, const Snapshot &expected)
{
    QCOMPARE(f.Editor().TextRTF(), expected.text);
    QCOMPARE(f.Editor().SelStart(), expected.caret);
    QCOMPARE(f.Editor().ReadTextRTF(), expected.text);
}

// Toolbar undo `undos` times, each giving back the newest snapshot not yet restored, then redo as
// many times, each giving back the state before the matching undo.
void UndoThenRedo(MainFixture &f, const QList<Snapshot> &pushed, int undos)
{
    QList<Snapshot> beforeUndo;
    for (int i = 0; i < undos; ++i) {
        beforeUndo << Now(f);
        f.window->Cmds().Run(QStringLiteral("toolbarundo"));
        ExpectShown(f, pushed[pushed.size() - 1 - i]);
    }
    for (int i = undos - 1; i >= 0; --i) {
        f.window->Cmds().Run(QStringLiteral("redo"));
        ExpectShown(f, beforeUndo[i]);
    }
}

// A formatted value as one colour and bold state per character: a model that is easy to get right.
struct CharModel {
    QString text;
    QList<std::pair<VbColor, bool>> formats;

    RichText Rich() const
    {
        RichText value;
        value.plain = false;
        value.fontName = QStringLiteral("Serif");
        value.text = text;
        for (int i = 0; i < formats.size(); ++i) {
            if (!value.runs.isEmpty() && value.runs.last().color == formats[i].first &&
                value.runs.last().bold == formats[i].second)
                ++value.runs.last().length;
            else
                value.runs.append(TextRun{i, 1, formats[i].first, formats[i].second});
        }
        return value;
    }
    CharModel Mid(int from, int to) const { return {text.mid(from, to - from), formats.mid(from, to - from)}; }
    bool SameAt(int i, const CharModel &other, int j) const
    {
        return text[i] == other.text[j] && formats[i] == other.formats[j];
    }
};

CharModel RandomModel(std::mt19937 &random, int maxLength)
{
    static const QString kChars = QStringLiteral("ab<>\n");
    CharModel m;
    const int length = int(random() % unsigned(maxLength + 1));
    for (int i = 0; i < length; ++i) {
        m.text += kChars[int(random() % unsigned(kChars.size()))];
        m.formats.append({RGB(int(random() % 3) * 100, 0, 0), random() % 2 == 0});
    }
    return m;
}

} // namespace

class TstUndoSnapshots : public QObject
{
    Q_OBJECT
private slots:
    void spliceSliceAndCompareMatchACharacterModel()
    {
        std::mt19937 random(7);
        CharModel model = RandomModel(random, 80);
        RichText value = model.Rich();
        for (int round = 0; round < 3000; ++round) {
            const int length = int(model.text.size());
            const int from = int(random() % unsigned(length + 1));
            const int to = from + int(random() % unsigned(length - from + 1));
            const CharModel piece = RandomModel(random, 8);

            const RichText sliced = SliceRichText(value, from, to);
            QCOMPARE(sliced, model.Mid(from, to).Rich());

            // Half the time the value is shared, as with a snapshot: the copy must not change.
            const RichText copy = round % 2 == 0 ? value : RichText{};
            const RichText before = model.Rich();
            SpliceRichText(value, from, to, piece.Rich());
            CharModel changed{model.text.left(from) + piece.text + model.text.mid(to),
                              model.formats.mid(0, from) + piece.formats + model.formats.mid(to)};
            QCOMPARE(value, changed.Rich());
            if (round % 2 == 0)
                QCOMPARE(copy, before);

            // The common ends found are the longest ones, text and format alike.
            const int shorter = int(std::min(model.text.size(), changed.text.size()));
            int prefix = 0;
            while (prefix < shorter && model.SameAt(prefix, changed, prefix))
                ++prefix;
            int suffix = 0;
            while (suffix < shorter - prefix &&
                   model.SameAt(int(model.text.size()) - 1 - suffix, changed, int(changed.text.size()) - 1 - suffix))
                ++suffix;
            const CommonEnds ends = CompareTextValues(TextValue(before), TextValue(value));
            QCOMPARE(ends.prefix, prefix);
            QCOMPARE(ends.suffix, suffix);

            model = changed.text.size() > 300 ? RandomModel(random, 80) : changed;
            value = model.Rich();
        }
    }

    void differencesRebuildEveryValue()
    {
        // Values made from a base as the editor makes them (pieces shared with it), changed in
        // text, formats, font name and plain mark, rebuilt from the base and the other way round.
        std::mt19937 random(11);
        for (int round = 0; round < 2000; ++round) {
            const CharModel base = RandomModel(random, 700);
            const bool basePlain = random() % 5 == 0;
            const bool valuePlain = random() % 5 == 0;
            auto valueOf = [](const CharModel &m, bool plain) {
                RichText r = plain ? RichText::FromPlain(m.text) : m.Rich();
                r.fontName = QStringLiteral("Serif");
                return TextValue(r);
            };
            const TextValue baseValue = valueOf(base, basePlain);
            TextValue value = baseValue;
            CharModel model = base;
            bool textChanged = false;
            for (int edits = int(random() % 6); edits > 0; --edits) {
                const int length = int(model.text.size());
                const int from = int(random() % unsigned(length + 1));
                const int to = from + int(random() % unsigned(std::min(length - from, 40) + 1));
                CharModel piece = RandomModel(random, 8);
                if (random() % 2 == 0) { // the same characters in other formats
                    piece = model.Mid(from, to);
                    for (auto &format : piece.formats)
                        format = {RGB(int(random() % 3) * 100, 0, 0), random() % 2 == 0};
                } else {
                    textChanged = true;
                }
                RichText rich = piece.Rich();
                rich.plain = value.Plain();
                value.Replace(from, to, rich);
                model = CharModel{model.text.left(from) + piece.text + model.text.mid(to),
                                  model.formats.mid(0, from) + piece.formats + model.formats.mid(to)};
            }
            if (valuePlain != basePlain)
                value = valueOf(model, valuePlain);
            if (random() % 7 == 0)
                value.SetFontName(QStringLiteral("Mono"));
            QCOMPARE(value.Text(), model.text);

            const TextDifference forward = TextDifference::Between(value, baseValue);
            QCOMPARE(forward.AppliedTo(baseValue).Flat(), value.Flat());
            QCOMPARE(TextDifference::Between(baseValue, value).AppliedTo(value).Flat(), baseValue.Flat());
            // What is kept: nothing of the text where only formats changed, never more text than
            // the value's text, and the runs only of a formatted value.
            if (!textChanged)
                QCOMPARE(forward.Characters(), 0);
            QVERIFY(forward.Characters() <= model.text.size());
            if (valuePlain)
                QCOMPARE(forward.RunCount(), 0);
        }
    }

    void placesFarApartKeepOnlyTheirCharacters()
    {
        // Replacements 200 characters apart in a page of 100,000: each place is found again.
        QString page;
        for (int i = 0; i < 500; ++i)
            page += QStringLiteral("<P>line %1 of the page with a word to change and more</P>")
                        .arg(i, 4, 10, QLatin1Char('0'))
                        .leftJustified(199, u'.') +
                    u'\n';
        QString changed = page;
        changed.replace(QStringLiteral("word"), QStringLiteral("phrase"));
        const TextValue before(RichText::FromPlain(page));
        const TextValue after(RichText::FromPlain(changed));
        const TextDifference difference = TextDifference::Between(before, after);
        QCOMPARE(difference.AppliedTo(after).Text(), page);
        QCOMPARE(difference.SpanCount(), 500);
        QCOMPARE(difference.Characters(), 500 * 4);
    }

    void everyLevelComesBackExactly_data()
    {
        QTest::addColumn<QString>("script");
        // clang-format off
        QTest::newRow("insertions, typing and deletes spread over the page")
            << "ins:40:0 type:900:ab del:120 bs:2500 ins:400:25 text:60 type:10:x ins:1800:3 del:0 bs:3100";
        QTest::newRow("insertion across line breaks and typing at the end")
            << "ins:200:300 type:4000:z ins:4000:0 del:199 type:0:q";
        QTest::newRow("whole-document changes between edits")
            << "type:700:k decode ins:50:10 encode colorall del:52 decode";
        QTest::newRow("format-only changes between snapshots")
            << "bold:100:80 ins:150:5 bold:0:4000 type:20:w colorall bs:21 bold:3000:1";
        QTest::newRow("recolours and Replace All between edits")
            << "type:30:a recolor ins:900:4 replace:words:terms type:2000:b recolor replace:cell:x colorall "
               "del:10 replace:42:forty-two recolor type:0:c";
        // clang-format on
    }
    void everyLevelComesBackExactly()
    {
        QFETCH(QString, script);
        MainFixture f;
        f.Start();
        PutPage(f, Page(120));
        QList<Snapshot> pushed;
        Run(f, script, pushed);
        QVERIFY(pushed.size() < SnapshotStack::kLevels);
        UndoThenRedo(f, pushed, int(pushed.size()));
        // The redos took their snapshots again: the menu's undo goes back to the beginning.
        for (int i = 0; i <= pushed.size(); ++i)
            f.window->Cmds().Run(QStringLiteral("undo"));
        ExpectShown(f, pushed.first());
        QVERIFY(!f.window->MenuItem(QStringLiteral("undo"))->isEnabled());
    }

    void twentyLevelsKeepTheNewest()
    {
        MainFixture f;
        f.Start();
        PutPage(f, Page(150));
        QList<Snapshot> pushed;
        for (int i = 0; i < 25; ++i)
            Run(f, QStringLiteral("type:%1:%2").arg(i * 211 % 5000).arg(QChar(u'a' + i % 26)), pushed);
        Run(f, QStringLiteral("ins:3000:40"), pushed);
        // 26 snapshots: the 20 newest are kept, and 19 of them can be restored.
        UndoThenRedo(f, pushed, SnapshotStack::kLevels - 1);
        for (int i = 0; i < SnapshotStack::kLevels; ++i)
            f.window->Cmds().Run(QStringLiteral("undo"));
        ExpectShown(f, pushed[pushed.size() - SnapshotStack::kLevels + 1]);
        QVERIFY(!f.window->MenuItem(QStringLiteral("undo"))->isEnabled());
    }

    void levelsKeepOnlyTheirDifferences()
    {
        MainFixture f;
        f.Start();
        PutPage(f, Page(400));
        QList<Snapshot> pushed;
        Run(f, QStringLiteral("type:9000:abcdefghijklmnopqrstuvwxyz ins:100:0 del:50"), pushed);
        const Document &doc = f.window->State().DocumentTable.current();
        QCOMPARE(doc.undo.Depth(), SnapshotStack::kLevels);
        QVERIFY2(doc.undo.CharactersBelowTop() < 100, qPrintable(QString::number(doc.undo.CharactersBelowTop())));
        UndoThenRedo(f, pushed, SnapshotStack::kLevels - 1);
    }

    void wholePageChangesKeepWhatChanged_data()
    {
        QTest::addColumn<bool>("shownPlain");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("maxCharacters");
        QTest::addColumn<int>("maxRuns"); // -1: some runs, fewer than the page has
        // The page has 400 lines, 23,586 characters and 2,137 runs; "words" is on 133 of its lines,
        // "cell" on 67, and it holds 199 entities of 5 to 8 characters. The typed character before
        // the change splits the page in two.
        // clang-format off
        QTest::newRow("first recolour of a page shown in one format") << true << "colorall" << 0 << 2;
        QTest::newRow("recolour in other colours") << false << "recolor" << 0 << -1;
        QTest::newRow("Replace All of a word") << false << "replace:words:terms" << 133 * 5 << 133;
        QTest::newRow("Replace All by a longer word") << false << "replace:cell:spreadsheet" << 67 * 4 << 67;
        QTest::newRow("entities to characters") << false << "decode" << 67 * (5 + 6 + 8) << 199;
        // clang-format on
    }
    void wholePageChangesKeepWhatChanged()
    {
        QFETCH(bool, shownPlain);
        QFETCH(QString, change);
        QFETCH(int, maxCharacters);
        QFETCH(int, maxRuns);
        MainFixture f;
        f.Start();
        if (shownPlain) {
            ApplyDefaultColors(f.window->State().options_record);
            f.Editor().SetText(Page(400));
        } else {
            PutPage(f, Page(400));
        }
        QList<Snapshot> pushed;
        Run(f, QStringLiteral("type:10:a"), pushed);
        const SnapshotStack &undo = f.window->State().DocumentTable.current().undo;
        const qsizetype characters = undo.CharactersBelowTop();
        const qsizetype runs = undo.RunsBelowTop();
        const qsizetype pageRuns = f.Editor().TextRTF().runs.size();
        // The level before the change is kept below the top once the next edit takes a snapshot.
        Run(f, change + QStringLiteral(" type:20:b"), pushed);
        const qsizetype keptCharacters = undo.CharactersBelowTop() - characters;
        const qsizetype keptRuns = undo.RunsBelowTop() - runs;
        QVERIFY2(keptCharacters <= maxCharacters, qPrintable(QString::number(keptCharacters)));
        QVERIFY2(maxRuns < 0 ? keptRuns > 0 && keptRuns < pageRuns : keptRuns <= maxRuns,
                 qPrintable(QStringLiteral("%1 of %2 runs").arg(keptRuns).arg(pageRuns)));
        UndoThenRedo(f, pushed, int(pushed.size()));
    }

    void switchingKeepsEachDocumentAndItsHistory()
    {
        MainFixture f;
        f.Start();
        Documents &docs = f.window->Docs();
        PutPage(f, Page(100));
        QList<Snapshot> pushedA, pushedB;
        Run(f, QStringLiteral("ins:30:4 type:500:ab del:800"), pushedA);
        const Snapshot leftA = Now(f);

        QVERIFY(docs.AppendNewDocument(true));
        PutPage(f, Page(90, 3));
        Run(f, QStringLiteral("type:20:xy ins:600:0 bs:1000"), pushedB);
        const Snapshot leftB = Now(f);

        // More documents than keep their editor page, so document 1 gives its page up.
        for (int i = 0; i < Documents::kParkedPages + 1; ++i) {
            QVERIFY(docs.AppendNewDocument(true));
            PutPage(f, Page(20 + i, i));
        }
        docs.SwitchTo(1);
        ExpectShown(f, leftA);
        docs.SwitchTo(2);
        ExpectShown(f, leftB);
        docs.SwitchTo(1);
        ExpectShown(f, leftA);
        UndoThenRedo(f, pushedA, int(pushedA.size()));

        // Document 2 kept its page while document 1 was shown; typing there and back again.
        docs.Next();
        ExpectShown(f, leftB);
        Run(f, QStringLiteral("type:5:k"), pushedB);
        const Snapshot typedB = Now(f);
        docs.Previous();
        ExpectShown(f, leftA);
        docs.Next();
        ExpectShown(f, typedB);
        UndoThenRedo(f, pushedB, int(pushedB.size()));
    }

    void closingADocumentKeepsTheOthersPages()
    {
        MainFixture f;
        f.Start();
        Documents &docs = f.window->Docs();
        PutPage(f, Page(50));
        const Snapshot first = Now(f);
        QVERIFY(docs.AppendNewDocument(true));
        PutPage(f, Page(60, 1));
        QVERIFY(docs.AppendNewDocument(true));
        PutPage(f, Page(70, 2));
        docs.SwitchTo(2);
        f.messages.Answer(MsgAnswer::Yes);
        docs.CloseCurrentDocument();
        QCOMPARE(f.Editor().TextRTF(), f.window->State().DocumentTable.current().doc_text);
        docs.Previous();
        ExpectShown(f, first);
    }
};

QV_REGISTER_TEST(TstUndoSnapshots)
#include "tst_undosnapshots.moc"
