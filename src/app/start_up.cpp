#include "app/start_up.h"

#include "app/artwork.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

start_up::start_up(AppContext &, QWidget *owner) : FormWindow(owner, Qt::FramelessWindowHint | Qt::Dialog)
{
    SetClientTwips(7155, 6210);
    // Four one-pixel lines frame the borderless window.
    setStyleSheet(QStringLiteral("start_up { border: 1px solid black; }"));
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(TwipsRect(120, 60, 6915, 6015));
    auto *picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(TwipsRect(60, 120, 6795, 5835));
    picture->setPixmap(SplashPicture(picture->size()));
    Label2 = new QLabel(QStringLiteral("Version 2.11"), picture);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(TwipsRect(1500, 3960, 3855, 315));
    Label2->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    Label2->setFont(font);
    Label2->setStyleSheet(QStringLiteral("color: #000080; background: transparent;"));
    // Clicks on the frame, the picture and the label all reach the window.
    for (QWidget *w : {static_cast<QWidget *>(frame), static_cast<QWidget *>(picture), static_cast<QWidget *>(Label2)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void start_up::Load()
{
    CenterOnScreen();
}

void start_up::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Unload();
}
