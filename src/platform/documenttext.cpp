/*
 * Each separator becomes one "\n", so the text keeps its length.
 */
#include "platform/documenttext.h"

QString WithNewlines(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}
