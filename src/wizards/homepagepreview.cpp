/*
 * Builds the preview's mock-ups and reports clicks on two of them. Each mock-up is a plain-text
 * label or a small painted widget, placed at fixed coordinates by Place. Only the two headings
 * start visible; the wizard shows the rest. The panel filters mouse presses on the rule strip and
 * the second image and turns left-button presses into RuleClicked and ImageClicked. SetBackground
 * repaints the panel and its listed mock-ups in one colour, starting at grey.
 */
#include "wizards/homepagepreview.h"

#include "platform/dialogfont.h"
#include "platform/formwindow.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace
{

// Two horizontal lines, grey over white, as a browser draws a rule.
class RuleStrip : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The grey line sits one row above the middle and the white line on it, so a strip 6
        // pixels high gets grey at row 2 and white at row 3.
        const int middle = height() / 2;
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(0, middle - 1, width() - 1, middle - 1);
        painter.setPen(Qt::white);
        painter.drawLine(0, middle, width() - 1, middle);
    }
};

// A framed picture: a hill under a sun.
class ImageMockup : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Insetting by half a pixel puts the antialiased one-pixel frame on pixel centres, so it
        // stays inside the widget and looks sharp.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.fillRect(frame, QColor(200, 225, 245));
        const qreal w = frame.width(), h = frame.height();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(240, 200, 40));
        // Both radii come from the height, so the sun stays round and scales with the mock-up. Its
        // centre sits 75% across and 30% down.
        painter.drawEllipse(QPointF(frame.left() + w * 0.75, frame.top() + h * 0.3), h * 0.14, h * 0.14);
        painter.setBrush(QColor(70, 140, 60));
        // The hill's first and last points lie on the bottom edge, so the filled polygon closes
        // along the floor of the frame.
        const QPointF hill[] = {{frame.left(), frame.bottom()},
                                {frame.left() + w * 0.35, frame.top() + h * 0.45},
                                {frame.left() + w * 0.65, frame.top() + h * 0.7},
                                {frame.right(), frame.top() + h * 0.55},
                                {frame.right(), frame.bottom()}};
        painter.drawPolygon(hill, int(std::size(hill)));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(frame);
    }
};

QLabel *MockLabel(QWidget *parent, const char *name, const QString &text, const QRect &twips, bool wrap = true)
{
    auto *label = Place(new QLabel(text, parent), name, twips.x(), twips.y(), twips.width(), twips.height());
    // Plain text keeps the mock-up text from being read as rich text. Headings pass wrap=false so
    // they stay on one line.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Narrows a label of repeated items so that each item wraps onto a line of its own.
void OneItemPerLine(QLabel *label, const QString &item)
{
    // The width fits exactly one item plus 4 pixels, so word wrap breaks at the spaces between the
    // repeated items. heightForWidth then replaces the height given at placement with the height
    // of the wrapped lines.
    const int width = QFontMetrics(label->font()).horizontalAdvance(item) + 4;
    label->resize(width, label->heightForWidth(width));
}

QFont Underlined(QFont font)
{
    font.setUnderline(true);
    return font;
}

} // namespace

HomepagePreview::HomepagePreview(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);

    Label42 = MockLabel(this, "Label42", QStringLiteral("Main Heading"), QRect(120, 120, 3975, 555), false);
    Label42->setFont(TimesFont(21.75, true));
    Label43 = MockLabel(this, "Label43", QStringLiteral("Sub Heading"), QRect(120, 690, 3975, 420), false);
    Label43->setFont(TimesFont(15.75, true));
    Picture13 = Place(new RuleStrip(this), "Picture13", 120, 1170, 3975, 90);

    Label45 = MockLabel(this, "Label45", QStringLiteral("Paragraph of text   Paragraph of text   Paragraph of text"),
                        QRect(120, 1350, 3975, 495));
    Label44 = MockLabel(this, "Label44", QStringLiteral("o  List item   o  List item   o  List item"),
                        QRect(360, 1935, 1455, 735));
    Label46 = MockLabel(this, "Label46", QStringLiteral("Hypertext link   Hypertext link   Hypertext link"),
                        QRect(120, 2760, 1455, 735));
    Label46->setFont(Underlined(font()));
    // Narrowing must follow the font change above, since the metrics use the label's current font
    // and the underlined font is the one drawn.
    OneItemPerLine(Label44, QStringLiteral("o  List item"));
    OneItemPerLine(Label46, QStringLiteral("Hypertext link"));
    Picture15 = Place(new ImageMockup(this), "Picture15", 120, 3615, 1815, 1215);
    Picture14 = Place(new ImageMockup(this), "Picture14", 2160, 3615, 1815, 1215);

    Picture17 = Place(new QWidget(this), "Picture17", 120, 4980, 3975, 975);
    // This rule strip inside the author block has no event filter, so clicks on it are never
    // reported.
    Place(new RuleStrip(Picture17), "", 0, 0, 3975, 90);
    Label47 = MockLabel(Picture17, "Label47", QStringLiteral("Author's Name"), QRect(0, 180, 3975, 255), false);
    Label48 =
        MockLabel(Picture17, "Label48", QStringLiteral("Author's E-mail Address"), QRect(0, 480, 3975, 255), false);
    Label48->setFont(Underlined(font()));

    for (QWidget *hidden :
         std::initializer_list<QWidget *>{Label45, Label44, Label46, Picture13, Picture15, Picture14, Picture17})
        hidden->hide();
    // Only these two mock-ups are watched; a click on any other one emits nothing.
    Picture13->installEventFilter(this);
    Picture14->installEventFilter(this);
    SetBackground(QColor(0xC0, 0xC0, 0xC0));
}

void HomepagePreview::SetBackground(const QColor &color)
{
    for (QWidget *w : std::initializer_list<QWidget *>{this, Label42, Label43, Label44, Label45, Label46, Picture13,
                                                       Picture14, Picture15, Picture17})
        PaintBackground(w, color);
}

void HomepagePreview::SetHeadingsCentred(bool centred)
{
    const Qt::Alignment horizontal = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    Label42->setAlignment(horizontal | Qt::AlignTop);
    Label43->setAlignment(horizontal | Qt::AlignTop);
}

bool HomepagePreview::eventFilter(QObject *watched, QEvent *event)
{
    // Only left-button presses count; any other button, or a release, passes through without a
    // signal.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == Picture13)
            emit RuleClicked();
        else if (watched == Picture14)
            emit ImageClicked();
    }
    // The event is never consumed here, so the watched widget still gets every press.
    return QFrame::eventFilter(watched, event);
}
