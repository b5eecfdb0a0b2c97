#pragma once
// "Table Of Contents": builds a table of contents of the current document from its headings of the
// chosen level. Loaded afresh at each opening (both buttons unload), so the level starts at H1.
#include "platform/formwindow.h"

struct AppContext;
class QComboBox;
class QLabel;
class QPushButton;

class TOC_dialog : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "TOC_dialog";
    TOC_dialog(AppContext &ctx, QWidget *owner);
    void Load() override;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

private:
    void Generate();

    AppContext &ctx_;
};
