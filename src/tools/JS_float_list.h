#pragma once
// "JavaScript": the modeless tool window of four JavaScript vocabulary lists side by side. A double
// click inserts the entry's snippet (a property replaces the selection, the others wrap it) and
// gives the focus back to the editor. A button below the lists folds the "Syntax" frame in and out;
// the frame is hidden while the window is short.
#include "platform/formwindow.h"

#include <QString>
#include <array>
#include <span>

struct AppContext;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// How an entry's snippet is made from its caption.
enum class JsSnippet {
    Property, // "." + caption
    NoArg,    // "." + caption + "()"
    OneArg,   // "." + caption + "(" ... ")"
    TwoArgs,  // "." + caption + "(" ... ",)"
    Math,     // "Math." + caption + "(" ... ")"
    Event,    // caption + "=\"" ... "\""
    Keyword,  // the caption
    Own,      // texts given apart; "\n" in them stands for the line break
};

struct JsEntry {
    const char16_t *caption;
    JsSnippet kind;
    const char16_t *ownOpen = u"";
    const char16_t *ownClose = u"";
};

// The entries of List1 to List4 (list 1 to 4), in list order; empty for any other number.
std::span<const JsEntry> JsEntries(int list);
QString JsOpenText(const JsEntry &entry, const QString &lineBreak);
QString JsCloseText(const JsEntry &entry, const QString &lineBreak);

class JS_float_list : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "JS_float_list";
    JS_float_list(AppContext &ctx, QWidget *owner);
    void Load() override;

    static constexpr int kLists = 4;
    // The window's client heights (twips): short, with the lists and the button below them; tall,
    // with the "Syntax" frame around the button.
    static constexpr int kShortHeight = 2295;
    static constexpr int kTallHeight = 3010;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QListWidget *List3 = nullptr;
    QListWidget *List4 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPushButton *Command1 = nullptr;

    // The lists by number, List1 first.
    std::array<QListWidget *, kLists> Lists() const { return {List1, List2, List3, List4}; }

private:
    void DoubleClick(int list, int index);
    void Command1Click();
    void SetHeight(int twips);

    AppContext &ctx_;
};
