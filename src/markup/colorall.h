#pragma once
// Whole-document recolouring: all text in the text colour, then every tag (a run from a less-than
// sign to the next greater-than sign) in the colour its own prefix table gives it, in the tag bold
// state. The text, the caret and the undo stacks stay as they were; the typing colour afterwards is
// the text colour.
//
// The prefix table is not the insertion service's: it compares in upper case, lists closing tags
// one by one and has several entries that include the closing bracket ("<BR>", "<B>", "<CENTER>").
#include "platform/colors.h"

#include <QStringView>

struct AppContext;
struct OptionsRecord;

// The colour of one tag's run by the recolouring table; tag_color when no row matches.
VbColor RecolorTagColor(QStringView tag, const OptionsRecord &options);

void ColorAllTags(AppContext &ctx);
