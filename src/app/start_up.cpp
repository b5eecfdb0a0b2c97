/*
 * Builds a borderless splash window: a frame holds the splash picture, sized to its label, with a
 * centred version label on top. The window is centred on the screen when it loads. Its children
 * let mouse presses through, so a press anywhere reaches mousePressEvent and closes the window.
 */
#include "app/start_up.h"

#include "app/artwork.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

start_up::start_up(AppContext &, QWidget *owner) : FormWindow(FormShape{QString(), 7155, 6210, BorderKind::None}, owner)
{
    auto *frame = Place(new QFrame(this), "Frame1", 120, 60, 6915, 6015);
    auto *picture = Place(new QLabel(frame), "Picture1", 60, 120, 6795, 5835);
    picture->setPixmap(SplashPicture(picture->size()));
    Label2 = AddLabel("Label2", QStringLiteral("Version 2.11"), 1500, 3960, 3855, 315, picture);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(TimesFont(14.25, true));
    ColorLabel(Label2, QColor(0, 0, 128));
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
    // The press is accepted before the window unloads.
    Unload();
}

void start_up::paintEvent(QPaintEvent *event)
{
    FormWindow::paintEvent(event);
    // The edge lines are drawn after the base painting, so they lie on top of it.
    PaintEdgeLines(*this, 1);
}
