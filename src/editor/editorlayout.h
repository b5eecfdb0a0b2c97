#pragma once
// The editor's text layout: Qt's plain-text layout, except that a change inside one line of a
// wrapped page lays that line out here.
//
// Qt's layout keeps the width of the page's widest line for the horizontal scroll range; when the
// line that holds it is laid out narrower, it walks every line of the page to find the next widest,
// so a keystroke in that line costs in proportion to the page. With wrapping on no line is wider
// than the view and the horizontal scroll range is not used, so here a line changed on its own is
// laid out exactly as Qt lays it out (the same options, margins, width and line positions) without
// that bookkeeping, and so are the few lines of a change that breaks or joins lines. A change of
// many lines, and every page that does not wrap, is Qt's layout's alone.
//
// A line's formats may lag behind the editor's value until it is shown (editordocument.h). Before
// a line is first laid out (to be painted, or measured for scrolling and caret movement) the
// layout asks for it to be brought up to date, so that it is laid out once, in its final formats:
// a change of formats after its layout would lay it out again and ask the view to paint it again.
//
// Qt's layout shapes a line's text (itemizing it by format and script, and finding its glyphs) to
// lay it out, drops the glyphs, and shapes it again at every paint and caret measurement. Here a
// line keeps its glyphs from its layout on, so a key that brings new lines into view shapes them
// once, and repainting the view (the caret blinking, a key) shapes nothing. Only the lines in view
// and the caret's line keep them: the view lets the others go after each paint, and they are laid
// out again when next needed (as Qt lays out a changed line), so the memory held is a view's worth.
#include <QPlainTextDocumentLayout>
#include <QVector>
#include <functional>

class EditorLayout final : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    explicit EditorLayout(QTextDocument *document);

    // The width the view lays its page out at: the view's viewport width, as the view gives it to
    // the layout whenever it changes or the view takes the document.
    void SetViewWidth(qreal width) { viewWidth_ = width; }
    // Called with a line about to be laid out for the first time since its text or the view's
    // width changed; it may change the line's formats, but not its text. Empty for none.
    void SetBeforeLayingOut(std::function<void(const QTextBlock &)> prepare) { prepare_ = std::move(prepare); }

    // After a paint: the lines that hold a position of [from, to) (those in view) and the one that
    // holds `caret` keep their glyphs; every other line lets them go.
    void KeepGlyphsOnly(int from, int to, int caret);
    // A check for the editor's checks (editorchecks.h), after KeepGlyphsOnly: every line of the view
    // keeps its glyphs and no line but those and the caret's does; a warning otherwise.
    void CheckKeptGlyphs() const;

    QRectF blockBoundingRect(const QTextBlock &block) const override;

protected:
    void documentChanged(int from, int removed, int added) override;

private:
    bool LaysOutLinesItself() const;
    // True when no line holding a position of [from, to) is laid out.
    bool NoneLaidOut(int from, int to) const;
    void LayOut(const QTextBlock &block);
    // The line about to be laid out keeps its glyphs from then on.
    void KeepGlyphs(const QTextBlock &block) const;
    // The lines named by the first `count` places let their glyphs go, but those kept by the last
    // KeepGlyphsOnly.
    void LetGlyphsGo(qsizetype count) const;
    // The places of the lines keeping glyphs follow a change of the text.
    void MoveKept(int from, int removed, int added);

    static constexpr int kFewLines = 16;
    // Lines laid out but not painted (while the view is hidden) let their glyphs go in halves beyond
    // this many.
    static constexpr qsizetype kMostKept = 1024;

    qreal viewWidth_ = 0;
    int blockCount_ = 1; // as Qt's layout last saw the document
    std::function<void(const QTextBlock &)> prepare_;
    mutable bool preparing_ = false; // a line about to be laid out is taking its formats
    bool changing_ = false;          // inside documentChanged: the document is between two states
    // A position inside each line that keeps its glyphs, oldest first (a line may be named twice),
    // and what the last paint kept: the view's positions and the caret.
    mutable QVector<int> kept_;
    int keepFrom_ = 0;
    int keepTo_ = 0;
    int keepCaret_ = 0;
};
