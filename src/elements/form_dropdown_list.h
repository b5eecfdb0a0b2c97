#pragma once
// "Dropdown List": a SELECT element whose OPTION list is edited in the dialog. The list box holds
// the descriptions; the dialog keeps each entry's value beside it and the entry chosen as default.
// Unloads on OK and Cancel; each showing starts with an empty list.
#include "core/windownames.h"
#include "elements/elementdialog.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

struct SelectOption {
    QString description;
    QString value;
};

// "<SELECT", NAME (Text1, bare), SIZE (Text2, bare), each left out when empty, " MULTIPLE" when
// multiple, ">", a line break, one OPTION line per entry (the entry at selectedIndex marked
// SELECTED; -1 marks none) and "</SELECT>", all as the opening text.
TagRequest BuildSelect(const FieldValues &values, bool multiple, const QList<SelectOption> &options, int selectedIndex,
                       const QString &crlf);

class form_dropdown_list final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::form_dropdown_list;
    static constexpr int kMaxItems = 101;

    form_dropdown_list(AppContext &ctx, QWidget *owner);

    // The item buttons, and choosing an entry of the list.
    void AddItem();
    void DeleteItem();
    void SelectAsDefault();
    void ListClick();

    int DefaultIndex() const { return defaultIndex_; }

    QLineEdit *Text1 = nullptr;  // name
    QLineEdit *Text2 = nullptr;  // visible rows
    QCheckBox *Check1 = nullptr; // "Multiple Selection"
    QGroupBox *Frame1 = nullptr; // "List Items"
    QLineEdit *Text3 = nullptr;  // description
    QLineEdit *Text4 = nullptr;  // value
    QLineEdit *Text5 = nullptr;  // the default's description
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *Command4 = nullptr; // "OK"
    QPushButton *Command5 = nullptr; // "Cancel"

protected:
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;

private:
    // The entry selected in the list box, or -1.
    int SelectedRow() const;
    void ClearItemFields();

    QStringList values_; // the entries' values, in list order
    int defaultIndex_ = 0;
};
