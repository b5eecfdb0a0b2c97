#include "markup/taghiding.h"

#include "app/Main_Window.h"
#include "app/commands.h"
#include "app/mainviews.h"
#include "markup/richtextedit.h"
#include "markup/tagscan.h"
#include "platform/richtextbox.h"

#include <QAction>
#include <QEvent>
#include <QScrollBar>
#include <QToolBar>

namespace
{
const QString kHideCommand = QStringLiteral("hidetags");
}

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

TagHiding::TagHiding(Main_Window &window) : QObject(&window), window_(window), editor_(*window.RichTextBox1)
{
    // A sibling laid over the editor, not its child: keys the read-only view leaves alone must not
    // reach the editor's key handlers, which take undo snapshots.
    view_ = new RichTextBox(editor_.parentWidget());
    view_->setObjectName(QStringLiteral("HiddenTagsView"));
    view_->SetLocked(true);
    view_->hide();
    editor_.installEventFilter(this);
    connect(&editor_, &QPlainTextEdit::textChanged, this, [this] {
        if (window_.State().tags_hidden)
            RefreshView();
    });
}

void TagHiding::Toggle()
{
    if (window_.State().tags_hidden)
        Show();
    else
        Hide();
}

void TagHiding::Hide()
{
    SharedState &state = window_.State();
    state.tags_hidden = true;
    editor_.SetLocked(true);
    window_.Views().EnterCommandMode(kHideCommand);
    Document &doc = state.DocumentTable.current();
    doc.doc_caret = editor_.SelStart();

    view_->SetBackColor(editor_.BackColor());
    view_->setGeometry(editor_.geometry());
    RefreshView();
    view_->show();
    view_->raise();
    view_->SetSelStart(doc.doc_caret);
    view_->verticalScrollBar()->setValue(editor_.verticalScrollBar()->value());
    view_->SetFocus();
}

void TagHiding::Show()
{
    SharedState &state = window_.State();
    state.tags_hidden = false;
    editor_.SetLocked(false);
    Document &doc = state.DocumentTable.current();
    doc.doc_caret = view_->SelStart();
    const int scroll = view_->verticalScrollBar()->value();

    view_->hide();
    view_->SetText(QString()); // the copy is not kept
    editor_.SetFocus();
    editor_.SetSelStart(doc.doc_caret);
    editor_.verticalScrollBar()->setValue(scroll);
    window_.Views().LeaveCommandMode(kHideCommand);
}

void TagHiding::RefreshView()
{
    const int caret = view_->SelStart();
    PutWholeText(*view_, BlankTags(editor_.TextRTF()), caret);
}

bool TagHiding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &editor_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            view_->setGeometry(editor_.geometry());
        else if (event->type() == QEvent::FocusIn && window_.State().tags_hidden)
            view_->SetFocus();
    }
    return QObject::eventFilter(watched, event);
}
