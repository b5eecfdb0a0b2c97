#include "markup/taghiding.h"

#include "core/appcontext.h"
#include "core/commandmode.h"
#include "core/sharedstate.h"
#include "editor/richtextbox.h"
#include "markup/richtextedit.h"
#include "markup/tagscan.h"

#include <QEvent>
#include <QScrollBar>

namespace
{
const QString kHideCommand = QStringLiteral("hidetags");

// Gives `to` the caret and selection of `from`, as far as its text reaches.
void MirrorSelection(const RichTextBox &from, RichTextBox &to)
{
    to.Select(from.SelAnchor(), from.SelCaret());
}
} // namespace

RichText BlankTags(RichText text)
{
    QString &chars = text.text;
    ForEachTag(chars, [&](const TagSpan &tag) {
        // Line breaks stay, so every line keeps its place and positions match the real text.
        for (qsizetype i = tag.start; i < tag.End(); ++i)
            if (chars[i] != u'\n')
                chars[i] = u' ';
    });
    return text;
}

TagHiding::TagHiding(AppContext &ctx, CommandMode &mode, QObject *parent)
    : QObject(parent), ctx_(ctx), mode_(mode), editor_(ctx.RichTextBox1)
{
    // A sibling laid over the editor, not its child: keys the read-only view leaves alone must not
    // reach the editor's key handlers, which take undo snapshots.
    view_ = new RichTextBox(editor_.parentWidget());
    view_->setObjectName(QStringLiteral("HiddenTagsView"));
    view_->SetLocked(true);
    // Read-only, yet with a caret that the mouse places and the arrow keys move.
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->hide();
    editor_.installEventFilter(this);
    connect(&editor_, &QPlainTextEdit::textChanged, this, [this] {
        if (ctx_.state.tags_hidden)
            ViewOutdated(true);
    });
    connect(&editor_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (ctx_.state.tags_hidden && !syncing_)
            ViewOutdated(false);
    });
    connect(view_, &QPlainTextEdit::cursorPositionChanged, this, &TagHiding::CaretFromView);
    connect(view_, &QPlainTextEdit::selectionChanged, this, &TagHiding::CaretFromView);
}

void TagHiding::Toggle()
{
    if (ctx_.state.tags_hidden)
        Show();
    else
        Hide();
}

void TagHiding::Hide()
{
    SharedState &state = ctx_.state;
    state.tags_hidden = true;
    editor_.SetLocked(true);
    mode_.EnterCommandMode(kHideCommand);
    Document &doc = state.DocumentTable.current();
    doc.doc_caret = editor_.SelStart();
    editor_.SetSelStart(doc.doc_caret);

    view_->SetBackColor(editor_.BackColor());
    view_->setGeometry(editor_.geometry());
    textOutdated_ = true;
    RefreshView();
    view_->show();
    view_->raise();
    view_->verticalScrollBar()->setValue(editor_.verticalScrollBar()->value());
    view_->SetFocus();
}

void TagHiding::Show()
{
    SharedState &state = ctx_.state;
    state.tags_hidden = false;
    editor_.SetLocked(false);
    Document &doc = state.DocumentTable.current();
    doc.doc_caret = editor_.SelStart();
    const int scroll = view_->verticalScrollBar()->value();

    view_->hide();
    view_->SetText(QString()); // the copy is not kept
    editor_.SetFocus();
    editor_.SetSelStart(doc.doc_caret);
    editor_.verticalScrollBar()->setValue(scroll);
    mode_.LeaveCommandMode(kHideCommand);
}

void TagHiding::CaretFromView()
{
    // While the view waits for a rebuild its positions are not the editor's.
    if (!ctx_.state.tags_hidden || syncing_ || refreshPending_)
        return;
    syncing_ = true;
    MirrorSelection(*view_, editor_);
    syncing_ = false;
}

void TagHiding::ViewOutdated(bool textChanged)
{
    textOutdated_ = textOutdated_ || textChanged;
    if (refreshPending_)
        return;
    refreshPending_ = true;
    // An insertion is several edits and a caret move: the view is rebuilt once, after all of them.
    QMetaObject::invokeMethod(this, &TagHiding::RefreshView, Qt::QueuedConnection);
}

void TagHiding::RefreshView()
{
    refreshPending_ = false;
    if (!ctx_.state.tags_hidden)
        return;
    syncing_ = true;
    if (textOutdated_)
        PutWholeText(*view_, BlankTags(editor_.TextRTF()), editor_.SelStart());
    textOutdated_ = false;
    MirrorSelection(editor_, *view_);
    syncing_ = false;
}

bool TagHiding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &editor_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            view_->setGeometry(editor_.geometry());
        else if (event->type() == QEvent::FocusIn && ctx_.state.tags_hidden)
            view_->SetFocus();
    }
    return QObject::eventFilter(watched, event);
}
