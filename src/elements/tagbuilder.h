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

// The parts in table order, each its name and its value; a field that is missing counts as empty.
QString BuildAttributes(std::span<const AttributePart> parts, const FieldValues &values);
// An opening tag: start ("<A", "<IMG"), the attributes, ">".
QString BuildOpeningTag(QStringView start, std::span<const AttributePart> parts, const FieldValues &values);
