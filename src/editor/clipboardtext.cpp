/*
 * Copied text goes out as plain text plus UTF-8 under the editor's own format, which a paste takes
 * first when present.
 */
#include "editor/clipboardtext.h"

#include <QMimeData>

namespace
{
const QString kEditorFormat = QStringLiteral("application/x-quorvane-text");
} // namespace

QMimeData *EditorMimeData(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(kEditorFormat, text.toUtf8());
    return data;
}

QString TextFromMimeData(const QMimeData *data)
{
    if (!data)
        return QString();
    if (data->hasFormat(kEditorFormat))
        return QString::fromUtf8(data->data(kEditorFormat));
    QString text = data->text();
    // CR LF goes first, so it becomes one "\n"; replacing lone CRs first would leave "\n\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}
