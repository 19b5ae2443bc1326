/*
 * Qt widgets that draw the symbol addition screen from a SadRun they only read. SadBackdrop paints
 * the grey background and both arrows, SadSearchBoxView paints the box's symbols with their
 * digits, and SadWorkArea paints the eight task lines with numbers and answer ovals and holds the
 * search box view as a child. The work area finds ovals under the mouse with the same rectangle
 * functions it paints with and reports a completed click through onOvalClicked.
 */
#include "SadViews.h"

#include "SadArt.h"

#include "families/common/FrameFonts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace cv {

namespace {
void paintFlatBorder(QPainter& p, const QWidget* widget)
{
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one keeps the one-pixel outline on the widget's last row and column.
    p.drawRect(widget->rect().adjusted(0, 0, -1, -1));
}
} // namespace

SadBackdrop::SadBackdrop(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picHintergrund"));
    resize(Size);
    setMouseTracking(true);
}

void SadBackdrop::setArrowTop(int top)
{
    m_arrowTop = top;
    update();
}

void SadBackdrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(64, 64, 64));
    p.drawPixmap(leftArrowPos(), SadArrowPicture(true));
    p.drawPixmap(rightArrowPos(), SadArrowPicture(false));
}

SadSearchBoxView::SadSearchBoxView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picSuchfeld"));
}

void SadSearchBoxView::setRun(const SadRun* run, int symbolSet)
{
    m_run = run;
    m_set = symbolSet;
    // Three symbol heights and 5: the symbols of set 0 are two pixels smaller.
    const int symbolHeight = SadSymbolPicture(symbolSet, 0).height();
    // Example: 19-pixel symbols give 3 * 19 + 5 = 62, and set 0's 17-pixel letters give 56; a null
    // picture falls back to Cell.
    resize(widthFor(run ? run->symbols() : 0), 3 * (symbolHeight > 0 ? symbolHeight : Cell) + 5);
    update();
}

void SadSearchBoxView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    paintFlatBorder(p, this);
    if (!m_run)
        return;
    p.setFont(ArialPixelFont(9.75));
    p.setPen(Qt::black);
    const SadSearchBox& box = m_run->searchBox();
    for (int i = 0; i < int(box.size()); ++i) {
        // Symbol i starts at (i + 1) * Step, leaving one Step before the first; its digit is drawn
        // 24 pixels below it.
        const int left = (i + 1) * Step;
        p.drawPixmap(left, 9, SadSymbolPicture(m_set, box[std::size_t(i)].symbol));
        p.drawText(QRect(left, 33, Cell, Cell), Qt::AlignHCenter | Qt::AlignTop,
            QString::number(box[std::size_t(i)].digit));
    }
}

SadWorkArea::SadWorkArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picBearbeitungsbereich"));
    resize(Size);
    lblSuchfeld = new QLabel(this);
    // Centres the 105-pixel label across the area.
    lblSuchfeld->setGeometry((Size.width() - 105) / 2, 16, 105, 17);
    lblSuchfeld->setFont(ArialPixelFont(9, true));
    lblSuchfeld->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picSuchfeld = new SadSearchBoxView(this);
    picSuchfeld->move(0, 32);
    picSuchfeld->hide();
}

void SadWorkArea::setRun(const SadRun* run, int symbolSet)
{
    m_run = run;
    m_set = symbolSet;
    picSuchfeld->setRun(run, symbolSet);
    // Recentred here because the view's width follows the run's number of symbols.
    picSuchfeld->move((Size.width() - picSuchfeld->width()) / 2, 32);
    update();
}

QRect SadWorkArea::symbolRect(int line, int position)
{
    return { (position - 1) * ColumnStep + 25, (line - 1) * LineStep + 116, Cell, Cell };
}

QRect SadWorkArea::numberRect(int line, int group)
{
    // Shifted half a column right of its group's left symbol, so the number sits between the two
    // symbols.
    return symbolRect(line, group).translated(ColumnStep / 2, 0);
}

QRect SadWorkArea::ovalRect(int line, int group, int oval)
{
    const QRect number = numberRect(line, group);
    // Ovals sit just below the number: oval 2 under it, oval 1 one Cell to the left, oval 3 one
    // Cell to the right.
    return { number.left() + (oval - 2) * Cell, number.bottom() + 1, Cell, Cell };
}

SadWorkArea::OvalHit SadWorkArea::ovalAt(QPoint pos)
{
    // Checks every oval and returns the first that contains pos; ovalNumberAt treats a line of 0
    // or less as a miss.
    for (int line = 1; line <= SadSheet::Lines; ++line)
        for (int group = 1; group <= SadSheet::Groups; ++group)
            for (int oval = 1; oval <= 3; ++oval)
                if (ovalRect(line, group, oval).contains(pos))
                    return { line, group, oval };
    return {};
}

void SadWorkArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    paintFlatBorder(p, this);
    if (!m_run)
        return;
    const SadSheet& sheet = m_run->sheet();
    p.setFont(ArialPixelFont(9.75));
    p.setPen(Qt::black);
    for (int line = 1; line <= SadSheet::Lines; ++line) {
        const std::size_t li = std::size_t(line - 1);
        for (int pos = 1; pos <= SadSheet::Positions; ++pos)
            p.drawPixmap(symbolRect(line, pos).topLeft(),
                SadSymbolPicture(m_set, sheet.symbols[li][std::size_t(pos - 1)]));
        for (int group = 1; group <= SadSheet::Groups; ++group) {
            const std::size_t gi = std::size_t(group - 1);
            p.drawText(numberRect(line, group), Qt::AlignHCenter | Qt::AlignTop,
                QString::number(sheet.numbers[li][gi]));
            for (int oval = 1; oval <= 3; ++oval)
                p.drawPixmap(
                    ovalRect(line, group, oval).topLeft(), SadOvalPicture(sheet.answers[li][gi] == oval));
        }
    }
}

int SadWorkArea::ovalNumberAt(QPoint pos)
{
    const OvalHit hit = ovalAt(pos);
    return hit.line > 0 ? hit.oval * 100 + hit.line * 10 + hit.group : -1;
}

void SadWorkArea::mousePressEvent(QMouseEvent* event)
{
    m_click.press(*event, ovalNumberAt(event->position().toPoint()));
}

void SadWorkArea::mouseReleaseEvent(QMouseEvent* event)
{
    const int oval = ovalNumberAt(event->position().toPoint());
    // onOvalClicked runs only when m_click accepts the release and a handler is set; oval / 100
    // recovers 3 from 325, and oval % 100 gives the line and group as 25.
    if (m_click.release(*event, oval) && onOvalClicked)
        onOvalClicked(oval / 100, oval % 100);
}

} // namespace cv
