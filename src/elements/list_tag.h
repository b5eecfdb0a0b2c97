#pragma once
// "List Constructor": collects list items and writes a whole ordered or unordered list, one LI line
// per item, at the caret. Hides on OK and Cancel, so the items and settings survive to the next
// showing.
#include "core/windownames.h"
#include "elements/elementdialog.h"

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QListWidget;

// The settings kept beside the controls.
struct ListSettings {
    QString kind = QStringLiteral("ordered");  // "ordered" or "unordered"
    QString numbering;                         // unset, "A", "a", "I" or "i"
    QString bullet = QStringLiteral("circle"); // "circle", "square" or "disc"
    bool compact = false;
    bool wrap = false;
};

// The list of the items: the opening tag (ALIGN from Combo1 and CLEAR from Combo2 bare, COMPACT,
// WRAP, MD from Text2 quoted, then TYPE), crlf, "<LI>" + item + crlf for each item, the closing tag.
QString BuildList(const QStringList &items, const ListSettings &settings, const FieldValues &values,
                  const QString &crlf);

class list_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::list_tag;
    list_tag(AppContext &ctx, QWidget *owner);

    const ListSettings &Settings() const { return settings_; }
    QStringList Items() const;

    QListWidget *List1 = nullptr;
    QLineEdit *Text1 = nullptr; // the new item
    QLineEdit *Text2 = nullptr; // message digest
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QRadioButton *Option1 = nullptr; // ordered
    QRadioButton *Option2 = nullptr; // unordered
    QRadioButton *Option3 = nullptr; // bullets
    QRadioButton *Option4 = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr; // numbering
    QRadioButton *Option7 = nullptr;
    QRadioButton *Option8 = nullptr;
    QRadioButton *Option9 = nullptr;
    QGroupBox *Frame1 = nullptr;     // numbering
    QGroupBox *Frame2 = nullptr;     // bullets
    QPushButton *Command1 = nullptr; // "<----"
    QPushButton *Command2 = nullptr; // "Delete"
    QPushButton *Command3 = nullptr; // "Cancel"
    QPushButton *Command4 = nullptr; // "OK"
    QPushButton *Command6 = nullptr; // "Clear List"

protected:
    void OnLoad() override;
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;

private:
    void SetKind(bool ordered);
    void AddItem();
    void DeleteItem();
    void ClearList();
    ListSettings settings_;
};
