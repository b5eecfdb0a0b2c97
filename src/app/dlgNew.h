#pragma once
// "New": starts a new page, clears the current one or starts the homepage wizard. The window only
// hides, so the choice last made is selected again at its next showing.
#include "platform/formwindow.h"

struct AppContext;
class QGroupBox;
class QPushButton;
class QRadioButton;

class dlgNew : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "dlgNew";
    dlgNew(AppContext &ctx, QWidget *owner);
    void Load() override;

    int new_choice = 1; // 1 new page, 2 clear this page, 3 homepage wizard

    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

private:
    QRadioButton *AddChoice(const char *name, const QString &caption, int choice, int top, int width, int height);
    void Ok();
    void ClearThisPage();

    AppContext &ctx_;
};
