#pragma once
// How a caller takes a picker's result from picker_result once the picker (the URL constructor or
// the colour picker) has closed. A picker closed by its close box leaves subdialog_done at 0 and
// changes nothing; otherwise the caller resets the flags and, unless the user cancelled, takes the
// picker's value. The flags are 0 between uses.
#include <QString>
#include <optional>

struct AppContext;
struct PickerResult;

// True when the picker closed through OK; resets the flags either way.
bool TakePickerResult(PickerResult &result);

// A colour chosen in the colour picker: its code (six upper-case hexadecimal digits, red first)
// and its components.
struct PickedColor {
    QString hex;
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Shows the colour picker modally; the colour chosen, or nothing after Cancel, Esc or the close box.
std::optional<PickedColor> PickColor(AppContext &ctx);

// Shows the URL constructor modally; the URL it built (picked_url is emptied), or nothing after
// Cancel, Esc or the close box.
std::optional<QString> PickUrl(AppContext &ctx);
