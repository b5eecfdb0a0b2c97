#pragma once
// "Style Name": asks for the name under which the style-sheet window keeps its current settings.
// OK hands the name on and unloads; Cancel unloads without a name.
#include "platform/formwindow.h"

struct AppContext;
class QLabel;
class QLineEdit;
class QPushButton;

class frmStyleName final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frmStyleName";
    frmStyleName(AppContext &ctx, QWidget *owner);
    void Load() override { CenterOnScreen(); }
    void Activate() override;

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr; // "OK"
    QPushButton *Command2 = nullptr; // "Cancel"

signals:
    void Named(const QString &name);

private:
    void Ok();
};
