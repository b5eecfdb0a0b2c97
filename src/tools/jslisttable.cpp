/*
 * Holds the JavaScript entries of the four lists and turns an entry into the text that opens it
 * and the text that closes it. JsEntries maps a 1-based list number to one table. JsOpenText and
 * JsCloseText choose their text by the entry's kind. Most kinds build their text from the caption,
 * while Own entries carry fixed texts whose '\n' characters become the caller's line break.
 */
#include "tools/JS_float_list.h"

namespace
{
using K = JsSnippet;
using E = JsEntry;

// List 1, properties. Each one opens with a dot and its caption and has no closing text.
constexpr E kProperties[] = {
    {u"action", K::Property},        {u"alinkColor", K::Property},     {u"anchors", K::Property},
    {u"appName", K::Property},       {u"appVersion", K::Property},     {u"bgColor", K::Property},
    {u"checked", K::Property},       {u"defaultChecked", K::Property}, {u"defaultSelected", K::Property},
    {u"defaultStatus", K::Property}, {u"defaultValue", K::Property},   {u"elements", K::Property},
    {u"encoding", K::Property},      {u"fgColor", K::Property},        {u"frames", K::Property},
    {u"host", K::Property},          {u"href", K::Property},           {u"index", K::Property},
    {u"length", K::Property},        {u"linkColor", K::Property},      {u"location", K::Property},
    {u"name", K::Property},          {u"options", K::Property},        {u"parent", K::Property},
    {u"pathname", K::Property},      {u"port", K::Own, u".part"},      {u"protocol", K::Property},
    {u"selected", K::Property},      {u"selectedIndex", K::Property},  {u"self", K::Property},
    {u"target", K::Property},        {u"text", K::Property},           {u"title", K::Property},
    {u"value", K::Property},         {u"vlinkColor", K::Property},     {u"window", K::Property},
};

// List 2, functions. Math entries go through "Math.", while the argument kinds leave the
// parentheses open so that arguments can be typed between the opening and closing texts.
constexpr E kFunctions[] = {
    {u"abs", K::Math},
    {u"acos", K::Math},
    {u"alert", K::Own, u"alert(\"", u"\")"},
    {u"asin", K::Math},
    {u"atan", K::Math},
    {u"back", K::NoArg},
    {u"big", K::NoArg},
    {u"blink", K::NoArg},
    {u"blur", K::NoArg},
    {u"bold", K::NoArg},
    {u"clear", K::NoArg},
    {u"click", K::NoArg},
    {u"close", K::NoArg},
    {u"confirm", K::NoArg},
    {u"cos", K::Math},
    {u"escape", K::Own, u".escape(\"", u"\")"},
    {u"eval", K::OneArg},
    {u"exp", K::Math},
    {u"fixed", K::NoArg},
    {u"floor", K::Math},
    {u"focus", K::NoArg},
    {u"fontcolor", K::OneArg},
    {u"fontsize", K::OneArg},
    {u"forward", K::NoArg},
    {u"getDate", K::NoArg},
    {u"getDay", K::NoArg},
    {u"getHours", K::NoArg},
    {u"getMinutes", K::NoArg},
    {u"getMonth", K::NoArg},
    {u"getSeconds", K::NoArg},
    {u"getTime", K::NoArg},
    {u"getTimeZoneOffset", K::NoArg},
    {u"getYear", K::NoArg},
    {u"indexOf", K::TwoArgs},
    {u"italics", K::NoArg},
    {u"link", K::NoArg},
    {u"log", K::NoArg},
    {u"max", K::TwoArgs},
    {u"min", K::TwoArgs},
    {u"open document", K::Own, u"document.open(\"", u"\")"},
    {u"open new window", K::Own,
     u"window.open(\"url\", \"name\", \"directories=1,location=1,menubar=1,resizeable=1,scrollbars=1,status=1,"
     u"toolbar=1,height=50,width=50\")",
     u"\""},
    {u"parse", K::Own, u"Date.parse(\"", u"\")"},
    {u"pow", K::TwoArgs},
    {u"prompt", K::TwoArgs},
    {u"random", K::Own, u"Math.Random()"},
    {u"round", K::OneArg},
    {u"select", K::NoArg},
    {u"setDate", K::OneArg},
    {u"setHours", K::OneArg},
    {u"setMinutes", K::OneArg},
    {u"setMonth", K::OneArg},
    {u"setSeconds", K::OneArg},
    {u"setTimeout", K::Own, u".setTimeOut(", u")"},
    {u"setTime", K::OneArg},
    {u"setYear", K::OneArg},
    {u"sin", K::Own, u".Math.sin(", u")"},
    {u"small", K::NoArg},
    {u"split", K::NoArg},
    {u"sqrt", K::OneArg},
    {u"strike", K::NoArg},
    {u"sub", K::NoArg},
    {u"submit", K::NoArg},
    {u"substring", K::TwoArgs},
    {u"sup", K::NoArg},
    {u"tan", K::Math},
    {u"toGMTString", K::NoArg},
    {u"toLowerCase", K::NoArg},
    {u"toUpperCase", K::Own, u".toUppercase()"},
    {u"write", K::Own, u"document.write(\"", u"\")"},
    {u"with", K::Own, u"document.writeln(\"", u"\")"},
};

// List 3, event attributes. The opening text ends in an open quote, and the closing text is a
// single quote.
constexpr E kEvents[] = {
    {u"onBlur", K::Event},   {u"onChange", K::Event},   {u"onClick", K::Event},     {u"onFocus", K::Event},
    {u"onLoad", K::Event},   {u"onMouseOut", K::Event}, {u"onMouseOver", K::Event}, {u"onSelect", K::Event},
    {u"onSubmit", K::Event}, {u"onUnload", K::Event},
};

// List 4, keywords. Most of them insert only their caption, while the Own entries carry statement
// skeletons with line breaks.
constexpr E kKeywords[] = {
    {u"abstract", K::Keyword},
    {u"boolean", K::Keyword},
    {u"break", K::Keyword},
    {u"byte", K::Keyword},
    {u"case", K::Keyword},
    {u"catch", K::Keyword},
    {u"char", K::Keyword},
    {u"class", K::Keyword},
    {u"comment", K::Keyword},
    {u"const", K::Keyword},
    {u"continue", K::Keyword},
    {u"default", K::Keyword},
    {u"do", K::Keyword},
    {u"double", K::Keyword},
    {u"extends", K::Keyword},
    {u"final", K::Keyword},
    {u"float", K::Keyword},
    {u"for", K::Own, u"for (,,) {\n\n", u"}\n"},
    {u"for...in", K::Own, u"for ( in ) {", u"}"},
    {u"function", K::Keyword},
    {u"goto", K::Keyword},
    {u"if...else", K::Own, u"if ( ) {\n\n", u"}\nelse {\n}\n"},
    {u"implements", K::Keyword},
    {u"import", K::Keyword},
    {u"instanceof", K::Keyword},
    {u"int", K::Keyword},
    {u"interface", K::Keyword},
    {u"long", K::Keyword},
    {u"native", K::Own, u"nature"},
    {u"null", K::Keyword},
    {u"private", K::Keyword},
    {u"protected", K::Keyword},
    {u"public", K::Keyword},
    {u"return", K::Keyword},
    {u"short", K::Keyword},
    {u"static", K::Keyword},
    {u"super", K::Keyword},
    {u"switch", K::Keyword},
    {u"synchronized", K::Keyword},
    {u"this", K::Keyword},
    {u"throws", K::Keyword},
    {u"transient", K::Keyword},
    {u"true", K::Keyword},
    {u"try", K::Keyword},
    {u"var", K::Keyword},
    {u"void", K::Keyword},
    {u"while", K::Keyword},
    {u"with", K::Own, u"width"},
};

// Index i holds list i + 1, in the order that JsEntries uses.
constexpr std::span<const E> kLists[] = {kProperties, kFunctions, kEvents, kKeywords};

// Example: "if ( ) {\n\n" with the line break "\r\n" becomes "if ( ) {\r\n\r\n".
QString WithLineBreaks(const char16_t *text, const QString &lineBreak)
{
    return QString::fromUtf16(text).replace(QLatin1Char('\n'), lineBreak);
}
} // namespace

std::span<const JsEntry> JsEntries(int list)
{
    // List numbers start at 1. Any number outside 1..JS_float_list::kLists gives an empty span
    // instead of indexing kLists.
    if (list < 1 || list > JS_float_list::kLists)
        return {};
    return kLists[list - 1];
}

QString JsOpenText(const JsEntry &entry, const QString &lineBreak)
{
    const QString caption = QString::fromUtf16(entry.caption);
    // Examples: "href" opens ".href", "blur" opens ".blur()", "max" opens ".max(", "abs" opens
    // "Math.abs(", "onClick" opens "onClick=\"" and "break" opens "break".
    switch (entry.kind) {
    case K::Property:
        return QLatin1Char('.') + caption;
    case K::NoArg:
        return QLatin1Char('.') + caption + QStringLiteral("()");
    case K::OneArg:
    case K::TwoArgs:
        return QLatin1Char('.') + caption + QLatin1Char('(');
    case K::Math:
        return QStringLiteral("Math.") + caption + QLatin1Char('(');
    case K::Event:
        return caption + QStringLiteral("=\"");
    case K::Keyword:
        return caption;
    case K::Own:
        // Own entries leave the switch and use their stored opening text.
        break;
    }
    return WithLineBreaks(entry.ownOpen, lineBreak);
}

QString JsCloseText(const JsEntry &entry, const QString &lineBreak)
{
    // Examples: "eval" closes with ")", "max" with ",)" so that the second argument goes before
    // the comma, and "onClick" with the closing quote.
    switch (entry.kind) {
    case K::OneArg:
    case K::Math:
        return QStringLiteral(")");
    case K::TwoArgs:
        return QStringLiteral(",)");
    case K::Event:
        return QStringLiteral("\"");
    case K::Own:
        return WithLineBreaks(entry.ownClose, lineBreak);
    case K::Property:
    case K::NoArg:
    case K::Keyword:
        // Properties, calls without arguments and plain keywords are complete after the opening
        // text, so their closing text is empty.
        break;
    }
    return {};
}
