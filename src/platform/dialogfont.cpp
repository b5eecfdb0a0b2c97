/*
 * Picks the dialog face once per process and builds the dialog and heading fonts.
 */
#include "platform/dialogfont.h"

#include <QFontDatabase>
#include <QStringList>

QString DialogFontFamily()
{
    // Computed at the first call only: a face installed later is not seen.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        // The order is the preference: the first installed face wins, its name matched
        // case-insensitively.
        for (const char *face : {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "Nimbus Sans L"}) {
            const QString name = QString::fromLatin1(face);
            if (installed.contains(name, Qt::CaseInsensitive))
                return name;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

QFont DialogFont(double points)
{
    QFont font(DialogFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont TimesFont(double points, bool bold, bool italic)
{
    QFont font;
    // Setting the family list rather than passing a name to the constructor leaves the remaining
    // settings at their defaults.
    font.setFamilies({QStringLiteral("Times New Roman")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
