/*
 * Lays out the title band as child widgets of the given background at fixed 1024 x 768
 * coordinates: filled blue labels, black rules, a painted logo and white bold labels. The
 * registered mark takes its place from the program title's size, so that label is built and sized
 * first.
 */
#include "KnowledgeTitle.h"

#include "FrameFonts.h"

#include "core/ProgramState.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace cv {

namespace {

// The logo: the product's name in a white rounded frame.
class Logo : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        // The 2-pixel pen is centred on the path, so the frame is inset by 1 to keep its whole
        // stroke inside the widget.
        p.drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 8, 8);
        p.setFont(ArialPixelFont(18, true));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("CORVANA"));
    }
};

QLabel* whiteLabel(QWidget* parent, const QString& text, QPoint place, double points)
{
    auto* l = new QLabel(text, parent);
    l->move(place);
    l->setFont(ArialPixelFont(points, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    // The label takes the size of its text, which the mark's place reads from the program title.
    l->adjustSize();
    return l;
}

} // namespace

void FillWindowColour(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
}

KnowledgeTitle BuildKnowledgeTitle(QWidget* background, const QString& testTitle)
{
    KnowledgeTitle t;
    auto* top = new QLabel(background);
    // Both bands start at x -10 and are 1034 wide, running past each side of the 1024-wide
    // background.
    top->setGeometry(-10, 0, 1034, 121);
    FillWindowColour(top, KnowledgeBandBlue);
    auto* bottom = new QLabel(background);
    bottom->setGeometry(-10, 736, 1034, 33);
    FillWindowColour(bottom, KnowledgeBandBlue);
    t.bands = { top, bottom };
    for (int y : { 120, 735 }) {
        auto* line = new QWidget(background);
        // Each rule is 4 pixels high around its y: rows 118 to 121 cover the top band's last rows,
        // and rows 733 to 736 reach the bottom band's first row.
        line->setGeometry(0, y - 2, 1024, 4);
        FillWindowColour(line, Qt::black);
    }
    t.logo = new Logo(background);
    t.logo->setGeometry(24, 40, 150, 50);
    t.programTitle = whiteLabel(background, program().ProgramTitle, { 192, 30 }, 15.75);
    t.testTitle = whiteLabel(background, testTitle, { 192, 58 }, 26.25);
    t.mark = whiteLabel(background, QStringLiteral("®"),
        { std::max(273, t.programTitle->x() + t.programTitle->width() + 2), 29 }, 8.25);
    return t;
}

} // namespace cv
