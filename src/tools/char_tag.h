#pragma once
// "Special Characters": the modeless tool window of 91 entity buttons on four tabs. A button
// inserts its entity at the caret (the selection stays after it) and gives the focus back to the
// editor, except the buttons of the first three lower-case letters, which keep it. The window keeps
// nothing but the tab in front, so every opening starts on the first tab.
#include "core/windownames.h"
#include "platform/formwindow.h"

#include <QList>
#include <array>
#include <span>

struct AppContext;
struct EntityRow;
class QPushButton;
class QTabWidget;

// Where one entity of the entity table sits in the window.
struct CharButtonRow {
    int command;                       // the button is Command<command>
    char16_t character;                // the entity table's row of this character
    const char16_t *caption = nullptr; // when the caption is not the character alone
    bool largeFont = false;
    bool keepsFocus = false; // the focus stays on the button after the insertion
};

// The buttons of each tab (1 to 4), left to right.
std::span<const CharButtonRow> CharButtonRows(int tab);
// The entity table's row that the button inserts.
const EntityRow &EntityOf(const CharButtonRow &row);
// The button's caption, as given to the push button (an ampersand doubled).
QString CaptionOf(const CharButtonRow &row);

class char_tag : public FormWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::char_tag;
    char_tag(AppContext &ctx, QWidget *owner);
    void Load() override;

    static constexpr int kTabs = 4;

    QTabWidget *TabStrip1 = nullptr;
    QWidget *Picture1 = nullptr;
    QWidget *Picture2 = nullptr;
    QWidget *Picture3 = nullptr;
    QWidget *Picture4 = nullptr;
    // The panel of each tab, in tab order.
    std::array<QWidget *, kTabs> Panels() const { return {Picture1, Picture4, Picture2, Picture3}; }
    // The panel that is seen.
    QWidget *PanelInFront() const;
    // Every button, by its number (Command1 to Command92); Command88 does not exist.
    QPushButton *Command(int number) const;

private:
    void TabClick(int index);
    void BringToFront(QWidget *panel);
    void Insert(const CharButtonRow &row);

    AppContext &ctx_;
    QList<QPushButton *> buttons_;
};
