/*
 * Sets up the markup tests' fixture. The constructor gives every colour category its own constant,
 * makes tags bold and text not bold, and creates one document. SetDocument seeds the editor's text
 * and format, and FirstMismatch scans it back.
 */
#include "fixture.h"

MarkupFixture::MarkupFixture()
{
    editor.setObjectName(QStringLiteral("RichTextBox1"));
    OptionsRecord &o = state.options_record;
    o.text_color = kText;
    o.tag_color = kTag;
    o.link_color = kLink;
    o.table_color = kTable;
    o.list_color = kList;
    o.font_style_color = kFontStyle;
    o.structure_color = kStructure;
    o.media_color = kMedia;
    o.comment_color = kComment;
    state.text_bold = false;
    state.tag_bold = true;
    docs.CreateFirstDocument();
}

void MarkupFixture::SetDocument(const QString &text, int start, int length)
{
    // Clearing first and setting kOld and bold before SetSelText makes all of the new text start
    // in that format. Saving afterwards stores the selection as the document's state.
    editor.SetText(QString());
    editor.SetSelColor(kOld);
    editor.SetSelBold(true);
    editor.SetSelText(text);
    editor.SetSelStart(start);
    editor.SetSelLength(length);
    docs.SaveCurrentDocumentState();
}

int MarkupFixture::FirstMismatch(int from, int to, VbColor color, bool bold) const
{
    // Returns the first index in [from, to) whose colour or bold is wrong, or -1 when the whole
    // range matches or is empty.
    for (int i = from; i < to; ++i)
        if (editor.ColorAt(i) != color || editor.BoldAt(i) != bold)
            return i;
    return -1;
}
