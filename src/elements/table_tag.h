#pragma once
// "Table Constructor": writes an empty table skeleton of the given rows and columns with its table
// attributes, and previews it between runs of filler text in an embedded browser. Hides on OK and
// Cancel; each showing empties the fields except "Alignment In Cell" and the check boxes.
#include "core/previewpage.h"
#include "core/windownames.h"
#include "elements/elementdialog.h"

class BrowserView;
class QFrame;

// The number at the start of a field's text ("2x" gives 2); 0 when it does not start with one, and
// the largest int when it is larger.
int LeadingNumber(const QString &text);

// Rows (Text1) and columns (Text2) are missing when empty or exactly "0".
bool TableSizeGiven(const FieldValues &values);

// The largest table the constructor writes: beyond it the text would take the editor minutes and
// gigabytes to hold.
inline constexpr int kMaxTableRows = 1000;
inline constexpr int kMaxTableColumns = 100;
// The rows and columns to write are within those limits.
bool TableSizeFits(const FieldValues &values);

// "<TABLE", COLS (Text2, always), CELLPADDING, CELLSPACING, BORDER, WIDTH, ALIGN, UNITS, RULES,
// FRAMES (each bare, left out when empty), " NOWRAP", " NOFLOW", ">", crlf, then each row: "<TR",
// ALIGN (Combo6), ">", crlf + cell for each column, crlf, "</TR>", crlf; then "</TABLE>".
QString BuildTable(const FieldValues &values, bool noWrap, bool noFlow, const QString &cell, const QString &crlf);
// The document's table and the preview page around the same table with "cell" in every cell.
QString BuildTableTag(const FieldValues &values, bool noWrap, bool noFlow, const QString &crlf);
QString BuildTablePreview(const FieldValues &values, bool noWrap, bool noFlow, const QString &crlf);

class table_tag final : public ElementDialog
{
    Q_OBJECT
public:
    static constexpr const char *kName = window_name::table_tag;
    table_tag(AppContext &ctx, QWidget *owner);

    QString PreviewPage() const { return preview_.Path(); }

    QFrame *Picture1 = nullptr;
    BrowserView *WebBrowser1 = nullptr;
    QLineEdit *Text1 = nullptr; // rows
    QLineEdit *Text2 = nullptr; // columns
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QComboBox *Combo3 = nullptr;
    QComboBox *Combo4 = nullptr;
    QComboBox *Combo5 = nullptr;
    QComboBox *Combo6 = nullptr;
    QCheckBox *Check1 = nullptr; // NOWRAP
    QCheckBox *Check2 = nullptr; // NOFLOW
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr; // "Refresh Previewer"

protected:
    void OnActivate(bool showing) override;
    std::optional<TagRequest> BuildRequest() override;
    bool OnOk() override;
    void OnCancel() override;

private:
    // False, after its message, when the size is missing or too large.
    bool CheckSize();
    void RefreshPreview();
    DialogPreviewPage preview_{ctx_};
};
