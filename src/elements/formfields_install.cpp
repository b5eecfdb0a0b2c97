/*
 * Registers a factory for each form-field table row under that row's window name, then one each
 * for the form and dropdown list dialogs. Each row is captured by reference into the static table,
 * so the factories can run at any later time.
 */
#include "app/install.h"

#include "app/Main_Window.h"
#include "elements/form_dropdown_list.h"
#include "elements/form_tag.h"
#include "elements/formfielddialog.h"
#include "platform/windowregistry.h"

void InstallFormFieldDialogs(Main_Window &window)
{
    for (const FormFieldRow &row : FormFieldTable())
        window.Windows().Register(QString::fromLatin1(row.window),
                                  [&window, &row] { return new FormFieldDialog(window.Context(), &window, row); });
    window.Windows().Register(QStringLiteral("form_tag"),
                              [&window] { return new form_tag(window.Context(), &window); });
    window.Windows().Register(QStringLiteral("form_dropdown_list"),
                              [&window] { return new form_dropdown_list(window.Context(), &window); });
}
