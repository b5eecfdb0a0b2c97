#pragma once
// "HTML Compliance Test": the tool window beside the editor that lists every opening tag of the
// current document that the chosen standard does not allow, and selects a listed tag in the
// editor ("Locate Tag", or a double click or Enter on the line). The locations belong to the last run: its findings
// have them, its summary line and the lines of no run have none. Cancel and the close box unload it, losing list and
// choice.
#include "platform/formwindow.h"
#include "wizards/compliancescan.h"

struct AppContext;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class HTML_validation final : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "HTML_validation";
    HTML_validation(AppContext &ctx, QWidget *owner);
    void Load() override { CenterOnScreen(); }

    // The digit of the standard whose option is checked.
    QChar compliance_standard() const;

    QListWidget *List1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr; // HTML 2.0
    QRadioButton *Option2 = nullptr; // HTML 3.0
    QRadioButton *Option3 = nullptr; // HTML 3.2
    QRadioButton *Option4 = nullptr; // Microsoft Extensions
    QRadioButton *Option5 = nullptr; // Netscape Extensions
    QRadioButton *Option6 = nullptr; // Mosaic Extensions
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

private:
    void StartTest();
    void LocateTag();

    AppContext &ctx_;
    // The findings of the last run, at the indexes of their lines.
    QList<ComplianceFinding> result_locations;
};
