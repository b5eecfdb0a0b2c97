#pragma once
// "Create Custom Template": saves the editor's plain text as a template file ("*.qtp") in the
// current directory. Unloads after saving and on Cancel, so each opening lists the directory anew.
#include "platform/formwindow.h"

#include <QString>

// Template files: a document's plain text kept in the current directory under this extension.
inline const QString kTemplateExtension = QStringLiteral(".qtp");
inline const QString kTemplatePattern = QStringLiteral("*.qtp");

struct AppContext;
class FileChooser;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmCreateTemplate : public FormWindow
{
    Q_OBJECT
public:
    static constexpr char kName[] = "frmCreateTemplate";
    frmCreateTemplate(AppContext &ctx, QWidget *owner);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QListWidget *File1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

private:
    void FileClicked(const QString &name);
    void FileDoubleClicked(const QString &name);
    void SaveTemplate();

    AppContext &ctx_;
    FileChooser *chooser_ = nullptr;
};
