#pragma once
// An element's attributes as a table of parts, read from the dialog's fields by name. Building a
// tag is a pure function of the table and the field values, apart from any widget.
//
// Values are written as typed: never trimmed, never escaped. Each part fixes whether its value
// stands in double quotes and whether it is written when its field is empty.
#include <QHash>
#include <QString>
#include <span>

// The dialog's field texts by the fields' object names ("Text1", "Combo1", ...).
using FieldValues = QHash<QString, QString>;

enum class Quoting { Bare, Quoted };
enum class IfEmpty { Omit, Write };

struct AttributePart {
    const char *field; // object name of the field that holds the value
    const char *name;  // written before the value as it stands: leading blanks and "=" included
    Quoting quoting = Quoting::Quoted;
    IfEmpty ifEmpty = IfEmpty::Omit;
};

// The parts in table order, each its name and its value; a field that is missing counts as empty. A
// quoted value is written in double quotes, or in single quotes when it holds a double quote only.
QString BuildAttributes(std::span<const AttributePart> parts, const FieldValues &values);
// An opening tag: start ("<A", "<IMG"), the attributes, ">".
QString BuildOpeningTag(QStringView start, std::span<const AttributePart> parts, const FieldValues &values);

// An opening tag as written, rewritten with the values of the parts' fields, so that an edit changes
// only what the user changed. Each part stands for the first attribute of its name (compared
// without regard to case):
// - a value equal to the one written (a missing attribute counting as empty) leaves the attribute's
//   text as it is;
// - a changed value replaces the old one in place, keeping the attribute's name and its quotes
//   (the other kind of quote, or double quotes for a value that was bare, when the value needs it);
// - an emptied value removes the attribute with the blanks before it;
// - a value the tag did not have is added after its last attribute, its name as BuildAttributes
//   writes it and its value quoted as a changed value is.
// Attributes without a part keep their text and their places.
QString RewriteOpeningTag(QStringView tag, std::span<const AttributePart> parts, const FieldValues &values);
