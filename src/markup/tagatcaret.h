#pragma once
// The tag at the caret and "Edit This Tag" / "Select This Tag" of the editor's pop-up menu.
//
// The tag at the caret is the nearest tag that begins left of the caret: from the character left
// of the caret back to a less-than sign, then on to the first greater-than sign at or after it. A
// caret inside a tag or just after its greater-than sign finds that tag; a caret just before a
// less-than sign finds the tag before it.
//
// Attribute values are cut from the tag as written (a URL keeps its case). Names are compared
// without regard to case and only as whole attribute names, never inside another attribute's name
// or value; a value may stand in double or single quotes or none, with blanks around the equals
// sign. A quoted value without its closing quote is not read, nor is anything after it.
#include "markup/tagscan.h"

#include <QList>
#include <QStringView>
#include <optional>

struct AppContext;
struct EditTagRequest;

std::optional<TagSpan> FindTagAtCaret(QStringView text, int caret);

// One attribute of an opening tag, by its place in the tag's text.
struct TagAttribute {
    qsizetype start = 0; // the name's first character
    qsizetype end = 0;   // one past the value (its closing quote included), or past the name
    QStringView name;
    std::optional<QStringView> value; // without its quotes; nothing for a bare name
    qsizetype valueStart = 0;         // the value's first character, inside its quotes
    QChar quote;                      // '"', '\'' or none
};

struct TagAttributes {
    QList<TagAttribute> list; // in the order written
    qsizetype end = 0;        // one past the last attribute read, or past the element's name
};

// The attributes of an opening tag, from "<" to ">".
TagAttributes ReadTagAttributes(QStringView tag);
// The first attribute of that name, or nothing.
const TagAttribute *FindAttribute(const TagAttributes &attributes, QStringView name);

// The request for one tag: kind "a" for an anchor ("<a " with the blank), "img" for an image
// ("<img "), "" for any other tag; with the tag's text and the values of the attributes found, the
// others empty.
EditTagRequest ParseEditTag(QStringView tag);

// Selects the tag at the caret; without one nothing changes.
void SelectTagAtCaret(AppContext &ctx);
// Selects the tag at the caret and opens the hyperlink or image dialog on it through
// edit_tag_request; for any other tag, or none, says that only anchors and images can be edited.
void EditTagAtCaret(AppContext &ctx);
