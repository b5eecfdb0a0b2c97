/*
 * Classifies an insertion's opening text by matching it against a case-insensitive prefix list,
 * which is compiled once into a PrefixTable. A second table maps each category to a colour field
 * of OptionsRecord through a member pointer. Text that matches no prefix is classed Other, whose
 * row points at the plain tag colour.
 */
#include "markup/tagcategory.h"

#include "core/optionsrecord.h"
#include "markup/prefixtable.h"

#include <array>

namespace
{
using enum TagCategoryKind;

// An opening text that begins with `prefix` (ignoring case) belongs to `category`, unless it also
// begins with `unless`.
struct CategoryPrefix {
    TagCategoryKind category;
    const char16_t *prefix;
    // nullptr means no exception. For "<PRE>", the "<p" row matches but so does its unless "<pre",
    // so that row is passed over and the later FontStyle "<pre" row claims it.
    const char16_t *unless;
};

// Tried in this order; the first match wins. "<b>", "<i>" and "<u>" keep their bracket so that "<BIG" or "<BASE HREF="
// stay other; "<p" must not catch "<pre" and "<li" must not catch "<link".
constexpr auto kPrefixes = std::to_array<CategoryPrefix>({
    {Structure, u"<h1", nullptr},
    {Structure, u"<h2", nullptr},
    {Structure, u"<h3", nullptr},
    {Structure, u"<h4", nullptr},
    {Structure, u"<h5", nullptr},
    {Structure, u"<h6", nullptr},
    {Structure, u"<p", u"<pre"},
    {Structure, u"<br", nullptr},
    {Structure, u"<html", nullptr},
    {Structure, u"<head", nullptr},
    {Structure, u"<title", nullptr},
    {Structure, u"<meta", nullptr},
    {Structure, u"<body", nullptr},
    {Structure, u"<hr", nullptr},
    {Structure, u"<div", nullptr},
    {Structure, u"<center", nullptr},
    {Structure, u"<blockquote", nullptr},
    {Table, u"<table", nullptr},
    {Table, u"<tr", nullptr},
    {Table, u"<td", nullptr},
    {FontStyle, u"<b>", nullptr},
    {FontStyle, u"<i>", nullptr},
    {FontStyle, u"<u>", nullptr},
    {FontStyle, u"<strike", nullptr},
    {FontStyle, u"<font", nullptr},
    {FontStyle, u"<pre", nullptr},
    {FontStyle, u"<sub", nullptr},
    {FontStyle, u"<sup", nullptr},
    {FontStyle, u"<blink", nullptr},
    {FontStyle, u"<tt", nullptr},
    {FontStyle, u"<basefont", nullptr},
    {List, u"<ul", nullptr},
    {List, u"<ol", nullptr},
    {List, u"<menu", nullptr},
    {List, u"<dir", nullptr},
    {List, u"<dl", nullptr},
    {List, u"<dd", nullptr},
    {List, u"<li", u"<link"},
    {List, u"<dt", nullptr},
    {Form, u"<form", nullptr},
    {Form, u"<input", nullptr},
    {Form, u"<select", nullptr},
    {Form, u"<textarea", nullptr},
    {Link, u"<a ", nullptr},
    {Media, u"<img", nullptr},
    {Media, u"<embed", nullptr},
    {Comment, u"<!--", nullptr},
});

struct CategoryColorField {
    TagCategoryKind category;
    VbColor OptionsRecord::*field;
};

constexpr auto kColors = std::to_array<CategoryColorField>({
    {Structure, &OptionsRecord::structure_color},
    {Table, &OptionsRecord::table_color},
    {FontStyle, &OptionsRecord::font_style_color},
    {List, &OptionsRecord::list_color},
    {Form, &OptionsRecord::structure_color},
    {Link, &OptionsRecord::link_color},
    {Media, &OptionsRecord::media_color},
    {Comment, &OptionsRecord::comment_color},
    {Other, &OptionsRecord::tag_color},
});

const PrefixTable &CategoryTable()
{
    // A function-local static, so the table is built on the first call, initialised once even with
    // concurrent callers, and reused afterwards.
    static const PrefixTable table = PrefixTableOf(kPrefixes);
    return table;
}
} // namespace

TagCategoryKind TagCategory(QStringView openText)
{
    const int row = CategoryTable().Match(openText);
    // Match's row indexes kPrefixes because the table was built from that array in the same order.
    // For example, "<a href=x>" matches "<a " and becomes Link, while "<abbr>" matches no row and
    // becomes Other.
    return row < 0 ? Other : kPrefixes[row].category;
}

VbColor CategoryColor(TagCategoryKind category, const OptionsRecord &options)
{
    // A linear scan that returns the colour of the first row carrying the category.
    for (const CategoryColorField &row : kColors)
        if (row.category == category)
            return options.*row.field;
    return options.tag_color;
}
