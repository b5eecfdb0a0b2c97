#pragma once
// Classifies the opening text of an insertion so the inserted runs take their category's colour.
#include "platform/colors.h"

#include <QStringView>

struct OptionsRecord;

enum class TagCategoryKind { Structure, Table, FontStyle, List, Form, Link, Media, Comment, Other };

// The category of an opening text; Other when no prefix matches.
TagCategoryKind TagCategory(QStringView openText);

// The options colour that runs of a category are shown in (forms share the structure colour).
VbColor CategoryColor(TagCategoryKind category, const OptionsRecord &options);
