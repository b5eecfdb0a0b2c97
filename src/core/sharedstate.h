#pragma once
// The program's shared data, owned by the main window. No process-wide globals: each main window
// has its own, so tests can build several.
#include "core/browserfiles.h"
#include "core/customtagfile.h"
#include "core/documenttable.h"
#include "core/optionsrecord.h"

#include <QString>

// How the URL constructor and the colour picker hand their results back to their caller.
struct PickerResult {
    int subdialog_done = 0;
    int subdialog_cancelled = 0;
    QString picked_url;
    QString picked_local_path;
    QString picked_color_hex;
    int picked_red = 0;
    int picked_green = 0;
    int picked_blue = 0;
};

// The tag at the caret, parsed by "Edit This Tag" for the hyperlink and image dialogs.
struct EditTagRequest {
    QString edit_tag_kind; // "a", "img" or ""
    QString edit_tag_text; // the tag as written: the dialog rewrites it, keeping what it has no field for
    QString edit_tag_href, edit_tag_name, edit_tag_title, edit_tag_md, edit_tag_target;
    QString edit_tag_src, edit_tag_lowsrc, edit_tag_width, edit_tag_height, edit_tag_hspace, edit_tag_vspace,
        edit_tag_border, edit_tag_align, edit_tag_alt;
};

struct SharedState {
    ::DocumentTable DocumentTable;
    OptionsRecord options_record;
    bool text_bold = false;
    bool tag_bold = false;
    QString crlf = QStringLiteral("\n");

    QString tag_open_text;
    QString tag_close_text;
    PickerResult picker_result;
    EditTagRequest edit_tag_request;
    int saveas_cancelled = 0;

    ::CustomTagTable CustomTagTable;
    int custom_tag_edit_index = 0;
    ::BrowserTable BrowserTable;

    // View state of the main window.
    int tag_bar_index = 1;
    int reference_pane_shown = 0;
    int preview_pane_shown = 0;
    bool tags_hidden = false;
    QString media_preview_path;
};
