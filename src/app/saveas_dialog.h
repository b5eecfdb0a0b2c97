#pragma once
// "Save Web Page As": writes the current document under a name in a chosen folder and names the
// document after it. The name offered is the document's title with the chosen extension.
// saveas_cancelled tells callers whether the window was left by Cancel (its close box and Esc
// included) or by a completed OK.
#include "core/filewindow.h"

class QLineEdit;

// The base of a name: up to, not including, its last "."; a name without "." is its own base.
QString BaseOfName(const QString &name);
// The extension an entry of the extension list stands for; "" for any other text.
QString ExtensionOfEntry(const QString &entry);
// The name as written: a name ending in none of the known extensions gets the chosen one.
QString CompletedName(const QString &name, const QString &entry);

class saveas_dialog : public FileWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "saveas_dialog";
    saveas_dialog(AppContext &ctx, QWidget *owner);

    void Activate() override;

    QLineEdit *Text1 = nullptr;
    QComboBox *Combo2 = nullptr;

protected:
    void Ok() override;
    void Cancel() override;
    void OnCloseBox() override;
    void FileClicked(const QString &name) override;

private:
    void OnExtensionChosen(int index);
};
