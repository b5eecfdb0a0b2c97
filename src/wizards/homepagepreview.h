#pragma once
// The homepage wizard's preview panel: a mock-up of the page that grows as the user moves on. The
// headings show from the start; the other mock-ups start hidden and are shown by the wizard. A
// click on the rule strip or on the second image mock-up is reported, since the wizard moves its
// arrange list's selection with them.
#include <QFrame>

class QLabel;

class HomepagePreview : public QFrame
{
    Q_OBJECT
public:
    explicit HomepagePreview(QWidget *parent);

    // The panel's and every mock-up's background.
    void SetBackground(const QColor &color);
    void SetHeadingsCentred(bool centred);

    QLabel *Label42 = nullptr;    // "Main Heading"
    QLabel *Label43 = nullptr;    // "Sub Heading"
    QWidget *Picture13 = nullptr; // rule strip
    QLabel *Label45 = nullptr;    // paragraph
    QLabel *Label44 = nullptr;    // list
    QLabel *Label46 = nullptr;    // links
    QWidget *Picture15 = nullptr; // first image
    QWidget *Picture14 = nullptr; // second image
    QWidget *Picture17 = nullptr; // author block
    QLabel *Label47 = nullptr;
    QLabel *Label48 = nullptr;

signals:
    void RuleClicked();
    void ImageClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
