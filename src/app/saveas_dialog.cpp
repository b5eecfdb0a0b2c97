/*
 * Offers a file name for the current document, lets the user pick a folder or file, and on OK
 * writes the document there. The name starts as the document title's base plus the extension
 * chosen in Combo2, and choosing another entry swaps the extension of whatever is typed. OK
 * completes the name, checks the folder's volume, asks before overwriting, then saves through
 * SaveCurrentDocumentAs. Cancel and the close box set saveas_cancelled to 1, a successful OK sets
 * it to 0, and an OK that stops early leaves it as it was.
 */
#include "app/saveas_dialog.h"

#include "app/documentio.h"
#include "core/appcontext.h"
#include "core/documents.h"
#include "core/sharedstate.h"
#include "platform/messageservice.h"
#include "platform/volumecheck.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace
{
const QList<FileType> kTypes = {
    {QStringLiteral("HTML Files (*.htm, *.html)"), QStringLiteral("*.htm;*.html")},
    {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")},
};

// One table serves two purposes: it fills Combo2 in this order, and it decides which typed names
// already count as complete.
struct ExtensionEntry {
    const char *text;
    const char *extension;
};
constexpr ExtensionEntry kExtensions[] = {
    {"HTML (.htm)", ".htm"}, {"Unix HTML (.html)", ".html"},   {"Text (.txt)", ".txt"},
    {"INI (.ini)", ".ini"},  {"JAVA Source (.java)", ".java"},
};

constexpr FileWindow::LabelPlace kLabels[] = {
    {2, "File", 180, 120},    {3, "Directory", 4020, 120}, {1, "Filter", 120, 3240},
    {4, "Drive", 4200, 3240}, {5, "File Name", 120, 3720}, {6, "File Extension", 4440, 3720},
};

constexpr FileWindow::ControlPlace kPlaces[] = {
    {"File1", 120, 360, 3735, 2595},   {"Dir1", 3960, 360, 3855, 2730},     {"Combo1", 720, 3240, 3135, 315},
    {"Drive1", 4800, 3240, 3015, 315}, {"Command1", 2280, 4320, 1575, 375}, {"Command2", 3960, 4320, 1575, 375},
};
} // namespace

QString BaseOfName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Splits at the last dot: "site.old.htm" gives "site.old", and ".htm" gives "" because the dot
    // is at 0.
    return dot < 0 ? name : name.left(dot);
}

QString ExtensionOfEntry(const QString &entry)
{
    for (const ExtensionEntry &e : kExtensions)
        if (entry == QLatin1String(e.text))
            return QString::fromLatin1(e.extension);
    return QString();
}

QString CompletedName(const QString &name, const QString &entry)
{
    // The check ignores case, so "Index.HTML" is kept as typed. Other names get the chosen
    // extension: "notes" with "Text (.txt)" gives "notes.txt", and "page.htm3" with "HTML (.htm)"
    // gives "page.htm3.htm".
    const bool known = std::any_of(std::begin(kExtensions), std::end(kExtensions), [&name](const ExtensionEntry &e) {
        return name.endsWith(QLatin1String(e.extension), Qt::CaseInsensitive);
    });
    return known ? name : name + ExtensionOfEntry(entry);
}

saveas_dialog::saveas_dialog(AppContext &ctx, QWidget *owner)
    : FileWindow(ctx, FormShape{QStringLiteral("Save Web Page As"), 7935, 5010}, owner,
                 QStringLiteral("*.htm;*.html;*.htm3"), kTypes, QStringLiteral("*.*"))
{
    Text1 = AddField("Text1", 1140, 3720, 3135, 285);
    QStringList extensions;
    for (const ExtensionEntry &e : kExtensions)
        extensions << QString::fromLatin1(e.text);
    // Combo2 is not editable, so its text is always one of the entry texts.
    Combo2 = AddCombo("Combo2", extensions, 5700, 3720, 2115, 315);
    Combo2->setEditable(false);
    // This is connected only after the entries are added, so filling the list never rewrites
    // Text1.
    connect(Combo2, &QComboBox::currentIndexChanged, this, &saveas_dialog::OnExtensionChosen);
    AddLabels(kLabels);
    PlaceControls(kPlaces);
}

void saveas_dialog::Activate()
{
    // If the title is "home.htm" and "Text (.txt)" is chosen, the name offered is "home.txt". With
    // no entry chosen, Text1 keeps its text.
    const QString extension = ExtensionOfEntry(Combo2->currentText());
    if (!extension.isEmpty())
        Text1->setText(BaseOfName(ctx_.docs.Table().current().doc_title) + extension);
    Text1->setFocus();
    FileWindow::Activate();
}

void saveas_dialog::OnExtensionChosen(int index)
{
    // The extension of whatever is typed is replaced, so "notes.htm" becomes "notes.txt". A name
    // without a dot simply gains the extension.
    Text1->setText(BaseOfName(Text1->text()) + ExtensionOfEntry(Combo2->itemText(index)));
    Text1->setFocus();
    Chooser().Refresh();
}

void saveas_dialog::FileClicked(const QString &name)
{
    Text1->setText(name.trimmed());
}

void saveas_dialog::Ok()
{
    if (Text1->text().isEmpty()) {
        AskForFile(QStringLiteral("Please select a file to save in."));
        return;
    }
    if (RefusedFileName(Text1->text()))
        return;
    // Completion comes after the typed name has passed RefusedFileName. Text1 then shows the
    // completed name, so it stays visible if a later step stops.
    Text1->setText(CompletedName(Text1->text(), Combo2->currentText()));
    const QString name = Text1->text();
    const QString path = PathInFolder(name);
    // Nothing is asked or written while the folder's volume does not answer (the box says so).
    const std::optional<NameIdentity> taken = AskFileVolume(path, ctx_.messages);
    if (!taken)
        return;
    // Any file of that name is asked about, whether the list shows it or not, and so is a link,
    // even one to nothing: Yes writes the file a link leads to, or replaces one to nothing.
    if (taken->entry &&
        !ctx_.messages.AskYesNo(QStringLiteral("This file already exists. Overwrite?"), QStringLiteral("Overwrite")))
        return;
    const BusyPointer busy(this);
    ctx_.statusText(QStringLiteral("Saving current document..."));
    if (!SaveCurrentDocumentAs(ctx_, path, name)) {
        // The error box has said why; the window stays open for another name or Cancel.
        ctx_.statusText(QString());
        return;
    }
    ctx_.statusText(QStringLiteral("Finished saving current document"));
    Hide();
    // This is the only place the flag is cleared. Every return above leaves it as it was.
    ctx_.state.saveas_cancelled = 0;
}

void saveas_dialog::Cancel()
{
    Hide();
    ctx_.state.saveas_cancelled = 1;
}

void saveas_dialog::OnCloseBox()
{
    // Only the flag is set here; unlike Cancel, there is no Hide.
    ctx_.state.saveas_cancelled = 1;
}
