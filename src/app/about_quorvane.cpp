/*
 * Builds the borderless About window from a frame of centred labels, a drawn logo and two buttons,
 * and looks up the system information program in an in-memory registry table. RegistryModel::Path
 * folds root, key and value name into one case-insensitive hash key. Set stores values under that
 * key and GetKeyValue reads through it, turning string values into text and 32-bit values into
 * decimal. The System Information button runs StartSysInfo, which asks SysInfoProgram for a path
 * through two lookups and then either launches it or shows a message; Done only hides the window.
 */
#include "app/about_quorvane.h"

#include "app/artwork.h"
#include "core/appcontext.h"
#include "platform/launcher.h"
#include "platform/messageservice.h"
#include "platform/recordcodec.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtEndian>

namespace
{
// Largest value, in bytes, that GetKeyValue accepts; a longer value reads as if it were missing.
constexpr qsizetype kValueBuffer = 1024;
// Width of the black lines paintEvent draws along each edge, since the form is made with
// BorderKind::None.
constexpr int kEdgeLine = 3; // pixels

} // namespace

QString RegistryModel::Path(std::uint32_t root, const QString &keyName, const QString &valueName)
{
    // Names are compared without regard to case, as the registry does; NUL can be in neither.
    const QChar apart(u'\0');
    // For root HKEY_LOCAL_MACHINE, key "A\B" and value "Path" this gives "2147483650", NUL, "a\b",
    // NUL, "path"; the NUL separators keep key "ab" with value "c" apart from key "a" with value
    // "bc".
    return QString::number(root) + apart + keyName.toLower() + apart + valueName.toLower();
}

void RegistryModel::Set(std::uint32_t root, const QString &keyName, const QString &valueName, RegistryValue value)
{
    // QHash::insert replaces, so a later Set with the same names in any letter case overwrites the
    // earlier value.
    values.insert(Path(root, keyName, valueName), std::move(value));
}

bool GetKeyValue(const RegistryModel &registry, std::uint32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                 QString &KeyVal)
{
    const auto found = registry.values.constFind(RegistryModel::Path(KeyRoot, KeyName, SubKeyRef));
    // A value over 1024 bytes is handled like a missing one: KeyVal is emptied and false returned.
    if (found == registry.values.constEnd() || found->data.size() > kValueBuffer) {
        KeyVal.clear();
        return false;
    }
    QByteArray data = found->data;
    // chop(1) drops only one trailing NUL, so a string stored with its terminator decodes without
    // it.
    if (data.endsWith('\0'))
        data.chop(1);
    // Types other than REG_SZ and REG_DWORD leave KeyVal as it was, yet still return true.
    if (found->type == REG_SZ) {
        KeyVal = DecodeRecordText(data);
    } else if (found->type == REG_DWORD) {
        unsigned char bytes[4] = {0, 0, 0, 0};
        // Up to four bytes are read little-endian and a shorter value is zero-padded: bytes 01 02
        // give 0x0201, so KeyVal becomes "513".
        std::copy_n(found->data.constData(), std::min<qsizetype>(found->data.size(), 4), bytes);
        KeyVal = QString::number(qFromLittleEndian<quint32>(bytes));
    }
    return true;
}

about_quorvane::about_quorvane(AppContext &ctx, QWidget *owner)
    : FormWindow(FormShape{QStringLiteral("About Quorvane"), 6330, 4590, BorderKind::None}, owner), ctx_(ctx)
{
    // Every label and both buttons are children of Frame1, so it must exist before AddCentred or
    // AddButton is called.
    Frame1 = AddFrame("Frame1", QString(), 240, 120, 5835, 4215);
    Picture1 = AddCentred("Picture1", QString(), 120, 180, 1635, 1995);
    Picture1->setPixmap(AboutLogoPicture());
    Label1 = AddCentred("Label1", QStringLiteral("Quorvane Pro"), 1800, 180, 3915, 615);
    Label1->setFont(TimesFont(24, true));
    ColorLabel(Label1, QColor(0, 0, 192));
    Label4 = AddCentred("Label4", QStringLiteral("HTML Editor"), 1860, 720, 3915, 375);
    Label4->setFont(TimesFont(18, true));
    ColorLabel(Label4, QColor(192, 0, 0));
    Label2 = AddCentred("Label2", QStringLiteral("Version 2.11"), 1740, 1140, 4035, 375);
    Label2->setFont(TimesFont(12, true, true));
    ColorLabel(Label2, QColor(0, 128, 0));
    Label6 = AddLabel("Label6", QStringLiteral("Bug Reports: bugs@qv.example"), 2220, 1860, 3375, 255, Frame1);
    Label6->setFont(TimesFont(9, false));
    Label5 =
        AddCentred("Label5",
                   QStringLiteral("Netscape Navigator is a trademark of Netscape Communications Corporation, "
                                  "Microsoft Internet Explorer, Microsoft Web Publishing Wizard, and  VBScript are "
                                  " trademarks of Microsoft Corp., Java and Javascript are trademarks of Sun "
                                  "Microsystems, Inc."),
                   420, 2340, 4935, 855);
    Label5->setWordWrap(true);
    ColorLabel(Label5, QColor(128, 0, 0));
    Command1 = AddButton("Command1", QStringLiteral("System Information"), 1020, 3480, 1695, 375, Frame1);
    Command2 = AddButton("Command2", QStringLiteral("Done"), 3060, 3480, 1575, 375, Frame1);
    // Done serves as both the default and the cancel button; Command1 is reached only by its own
    // click.
    SetDefaultButton(Command2);
    SetCancelButton(Command2);
    connect(Command1, &QPushButton::clicked, this, &about_quorvane::StartSysInfo);
    connect(Command2, &QPushButton::clicked, this, &about_quorvane::Hide);
}

QLabel *about_quorvane::AddCentred(const char *name, const QString &text, int left, int top, int width, int height)
{
    QLabel *label = AddLabel(name, text, left, top, width, height, Frame1);
    // Shared by the picture and all centred labels; the caller gives the frame-relative position
    // and size.
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void about_quorvane::Load()
{
    CenterOnScreen();
}

void about_quorvane::paintEvent(QPaintEvent *event)
{
    FormWindow::paintEvent(event);
    // The edge lines are drawn after the base paint so the form's own painting cannot cover them.
    PaintEdgeLines(*this, kEdgeLine);
}

QString about_quorvane::SysInfoProgram() const
{
    const QString sharedTools = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools");
    QString found;
    // The MSINFO key's PATH value is taken as the full program path and is returned without
    // checking that the file exists.
    if (GetKeyValue(registry, HKEY_LOCAL_MACHINE, sharedTools + QStringLiteral("\\MSINFO"), QStringLiteral("PATH"),
                    found))
        return found;
    // Otherwise the " Location" key's MSINFO value is treated as a folder: the program name is
    // appended and the result is used only if it names an existing file.
    if (GetKeyValue(registry, HKEY_LOCAL_MACHINE, sharedTools + QStringLiteral(" Location"), QStringLiteral("MSINFO"),
                    found)) {
        const QString program = found + QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo(program).isFile())
            return program;
    }
    // Empty when neither lookup gives a usable path, which StartSysInfo reports as unavailable.
    return QString();
}

void about_quorvane::StartSysInfo()
{
    const QString program = SysInfoProgram();
    // An empty path skips the launch, and a launch that fails falls through to the same message.
    if (!program.isEmpty() && ctx_.launcher.Start(program, {}))
        return;
    ctx_.messages.Show(QStringLiteral("System Information Is Unavailable At This Time"), MsgButtons::Ok, MsgIcon::None,
                       kAppTitle);
}

QPixmap AboutLogoPicture()
{
    // Every point below is a fixed coordinate for this 107 x 131 size, so resizing the pixmap
    // means moving them all.
    QPixmap pixmap(107, 131);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A page with a folded corner, and the angle brackets of a tag across it.
    QPainterPath page;
    page.moveTo(14, 10);
    page.lineTo(72, 10);
    page.lineTo(93, 31);
    page.lineTo(93, 121);
    page.lineTo(14, 121);
    page.closeSubpath();
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(224, 224, 224));
    // The fold is a shaded triangle over the page's cut corner, from (72,10) down to (93,31).
    p.drawPolygon(QPolygonF({QPointF(72, 10), QPointF(72, 31), QPointF(93, 31)}));
    p.setPen(QPen(QColor(0, 0, 192), 1.5));
    // Lines are drawn at y 44, 52, 60, 100 and 108, skipping the band where the tag mark sits (its
    // text box spans y 62 to 94).
    for (int y = 44; y <= 112; y += 8)
        if (y < 64 || y > 92)
            p.drawLine(24, y, y % 16 ? 82 : 70, y);
    QFont mark(QStringLiteral("Times New Roman"));
    mark.setPixelSize(26);
    mark.setBold(true);
    p.setFont(mark);
    p.setPen(QColor(192, 0, 0));
    p.drawText(QRect(14, 62, 79, 32), Qt::AlignCenter, QStringLiteral("</>"));
    return pixmap;
}
