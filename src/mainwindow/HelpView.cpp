/*
 * Shows the help: a contents list of link labels on the left and a scrollable page on the right,
 * each with its own vertical scroll bar. The constructor loads and lays out every page from
 * FirstHelpPage to LastHelpPage once and keeps each page's element list by number. showPage
 * chooses a page, resets the text scroll state from the page's vertical extent and sets up the
 * bar. Scroll bar changes become pixel moves in m_textScroll, whose offset HelpTextArea adds when
 * it paints the elements. Contents labels are created and placed by AlignContentLinks. The view's
 * event filter underlines the link under the mouse and opens a page when a press and release both
 * fall on the same link. Diagram painters are found by name in a table; other images come from PNG
 * files and are cached.
 */
#include "mainwindow/HelpView.h"

#include "core/ProgramState.h"
#include "mainwindow/DisabledInput.h"
#include "mainwindow/HelpShots.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <cmath>

namespace cv {

namespace {

const QColor kAreaColour(224, 224, 224);
const QColor kLinkColour(0, 0, 128);
const QColor kFrameShadow(192, 192, 192);
const QColor kFrameLight(255, 255, 255);

// Positions inside the view (page position less PagePosition).
constexpr QRect kContentsRect(44 - 32, 72 - 68, ContentsAreaWidth, ContentsAreaHeight);
// Both bars are 17 x 527 at y 1, inside the 529-pixel-high frames.
constexpr QRect kContentsBarRect(227 - 32, 69 - 68, 17, 527);
constexpr QRect kTextRect(264 - 32, 72 - 68, TextAreaWidth, TextAreaHeight);
constexpr QRect kTextBarRect(919 - 32, 69 - 68, 17, 527);
// The two sunken frames, page x 32..245 and 256..937, y 68..596.
constexpr QRect kContentsFrame(0, 0, 214, 529);
// This frame starts at view x 224 and is 682 wide, which matches page x 256 to 937.
constexpr QRect kTextFrame(256 - 32, 0, 682, 529);

// Links start from the page's text font so they match the page text. Underlining is how a link
// shows that the mouse is over it.
QFont linkFont(bool bold, bool underline)
{
    QFont font = helpTextFont(bold);
    font.setUnderline(underline);
    return font;
}

void sunkenFrame(QPainter& p, const QRect& r)
{
    // The top and left edges are drawn grey and the bottom and right edges white, on the
    // rectangle's own edge pixels. Because the white lines are drawn last, the bottom-left and
    // top-right corner pixels end up white.
    p.setPen(kFrameShadow);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(kFrameLight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

} // namespace

// The text area: paints the shown page's elements, moved by the page's scroll offset.
class HelpTextArea : public QWidget {
public:
    // Mouse tracking is on so that moves without a button held reach the view's event filter. This
    // lets the filter clear the link underline when the mouse is over the text.
    explicit HelpTextArea(HelpView* view) : QWidget(view), m_view(view)
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, kAreaColour);
        setPalette(pal);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // When no page is shown, nothing is drawn apart from the background that the widget fills
        // itself.
        if (m_view->m_shownPage < 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The scroll offset is added to each element's page y.
        const int offset = m_view->m_textScroll.offset;
        for (const HelpElement& element : m_view->m_pages.value(m_view->m_shownPage)) {
            const QRect r = element.rect.translated(0, offset);
            // Elements lying wholly above or below the visible area are skipped.
            if (r.bottom() < 0 || r.top() > height())
                continue;
            if (element.kind == HelpElement::Text)
                paintText(p, element, r);
            else
                paintImage(p, element, r);
        }
    }

private:
    // The bullet is drawn in a 12-pixel box that ends 2 pixels to the left of the text rectangle,
    // so the space comes from the layout's indent. The text wraps within the element's rectangle
    // and is centred only for captions.
    static void paintText(QPainter& p, const HelpElement& element, const QRect& r)
    {
        p.setPen(Qt::black);
        p.setFont(element.font);
        if (element.bullet)
            p.drawText(QRect(r.left() - 14, r.top(), 12, r.height()), Qt::AlignTop | Qt::AlignLeft, QStringLiteral("\u2022"));
        const int align = Qt::TextWordWrap | Qt::AlignTop | (element.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        p.drawText(r, align, element.text);
    }

    // Three sources are tried in order: a diagram painted in code under the element's name, then a
    // PNG with that name, and last a light panel with a cross.
    void paintImage(QPainter& p, const HelpElement& element, const QRect& r)
    {
        p.save();
        if (element.framed)
            p.fillRect(r, Qt::white);
        // For framed images, white fills the whole rectangle first and the diagram is given a
        // rectangle inset by one pixel, so it cannot paint over the border drawn below.
        bool drawn = paintHelpDiagram(p, element.name, element.framed ? r.adjusted(1, 1, -1, -1) : r);
        if (!drawn) {
            const QPixmap picture = m_view->picture(element.name);
            if (!picture.isNull()) {
                // The pixmap is scaled to fill the element's rectangle.
                p.drawPixmap(r, picture);
                drawn = true;
            }
        }
        if (!drawn) {
            // Stand-in until the picture exists: a light panel with a cross.
            p.fillRect(r, QColor(238, 238, 244));
            p.setPen(QPen(QColor(200, 200, 214), 1));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
        }
        p.restore();
        // The border is drawn after restore, with its own pen. It is drawn around framed images
        // and also around the cross panel, using the rectangle less one pixel so it stays inside.
        if (element.framed || !drawn) {
            p.setPen(QPen(QColor(64, 64, 64), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }

    HelpView* m_view;
};

// If no folder is given, the "/help" folder resolved through the program's paths is used.
HelpView::HelpView(const QString& helpFolder, QWidget* parent)
    : QWidget(parent)
    , m_helpFolder(helpFolder.isEmpty() ? program().paths.resolve(QStringLiteral("/help")) : helpFolder)
{
    resize(ViewSize);

    // This plain widget holds the link labels. Mouse tracking and the event filter let moves over
    // its empty parts clear the link underline.
    m_picContents = new QWidget(this);
    m_picContents->setObjectName(QStringLiteral("picContents"));
    m_picContents->setGeometry(kContentsRect);
    m_picContents->setAutoFillBackground(true);
    QPalette pal = m_picContents->palette();
    pal.setColor(QPalette::Window, kAreaColour);
    m_picContents->setPalette(pal);
    m_picContents->setMouseTracking(true);
    m_picContents->installEventFilter(this);

    m_picText = new HelpTextArea(this);
    m_picText->setObjectName(QStringLiteral("picText"));
    m_picText->setGeometry(kTextRect);
    m_picText->installEventFilter(this);

    // The contents scroll bar lies over the right edge of the contents area.
    m_scrContents = new QScrollBar(Qt::Vertical, this);
    m_scrContents->setObjectName(QStringLiteral("scrContents"));
    m_scrContents->setGeometry(kContentsBarRect);
    // The bar starts with range 0 and disabled; AlignContentLinks enables it once some links lie
    // outside the area.
    m_scrContents->setRange(0, 0);
    m_scrContents->setSingleStep(1);
    m_scrContents->setPageStep(5);
    m_scrContents->setEnabled(false);
    connect(m_scrContents, &QScrollBar::valueChanged, this, &HelpView::onContentsScroll);

    m_scrText = new QScrollBar(Qt::Vertical, this);
    m_scrText->setObjectName(QStringLiteral("scrText"));
    m_scrText->setGeometry(kTextBarRect);
    // The text bar starts empty and disabled. SetupTextScrollbar sets its range each time a page
    // is shown, and onTextScroll turns each step into TextScrollUnit pixels.
    m_scrText->setRange(0, 0);
    m_scrText->setSingleStep(1);
    m_scrText->setPageStep(5);
    m_scrText->setEnabled(false);
    connect(m_scrText, &QScrollBar::valueChanged, this, &HelpView::onTextScroll);

    // loadHelpPage always returns a page, so every number in the range gets an entry. Files are
    // read only here, so edits made later show up only in a newly created view.
    for (int page = FirstHelpPage; page <= LastHelpPage; ++page)
        m_pages.insert(page, layoutHelpPage(loadHelpPage(m_helpFolder, page)));
}

QWidget* HelpView::textArea() const { return m_picText; }

QLabel* HelpView::contentLink(int index) const
{
    // Returns nullptr for an index out of range, including any index before AlignContentLinks has
    // made the labels.
    return index >= 0 && index < m_lblContentLink.size() ? m_lblContentLink.at(index) : nullptr;
}

bool HelpView::isLinkUnderlined(int index) const
{
    const QLabel* link = contentLink(index);
    return link && link->font().underline();
}

// value() returns an empty list for a number that has no page, such as -1.
QList<HelpElement> HelpView::shownElements() const { return m_pages.value(m_shownPage); }

// moveSize is added to the running contents offset, so calling with 0 only lays the links out
// again. Labels are added until there is one per table entry, and their number never shrinks.
// Index i of the label list always belongs to entry i of ContentsTable.
void HelpView::AlignContentLinks(int moveSize)
{
    const QList<ContentsEntry>& table = ContentsTable();
    m_contentsScrollOffset += moveSize;
    while (m_lblContentLink.size() < table.size()) {
        auto* link = new QLabel(m_picContents);
        link->setObjectName(QStringLiteral("lblContentLink%1").arg(m_lblContentLink.size()));
        link->resize(ContentsLinkWidth, ContentsLinkHeight);
        link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        link->setTextFormat(Qt::PlainText);
        QPalette pal = link->palette();
        pal.setColor(QPalette::WindowText, kLinkColour);
        link->setPalette(pal);
        link->setFont(linkFont(true, false));
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
        // New labels stay hidden until a placement from layoutContentsLinks shows them.
        link->hide();
        m_lblContentLink.append(link);
    }

    for (int i = 0; i < table.size(); ++i) {
        if (!table.at(i).Shown)
            m_lblContentLink.at(i)->hide();
    }
    const QList<ContentsLinkPlacement> placed = layoutContentsLinks(table, m_contentsScrollOffset);
    for (const ContentsLinkPlacement& place : placed) {
        QLabel* link = m_lblContentLink.at(place.index);
        link->move(place.left, place.top);
        // Only the boldness comes from the placement; the current underline is kept, so a link
        // under the mouse stays marked after a scroll.
        link->setFont(linkFont(place.bold, link->font().underline()));
        link->setText(table.at(place.index).Title);
        link->show();
    }
    // The scroll bar (above the links) stays in front of them.
    m_scrContents->raise();

    const int outside = contentsLinksOutside(placed);
    // The bar is enabled, with maximum equal to the count from contentsLinksOutside, only when
    // that count is positive.
    if (outside > 0) {
        m_scrContents->setEnabled(true);
        m_scrContents->setMaximum(outside);
    }
    // The value is remembered so that the next onContentsScroll measures its move from here.
    m_lastContentsScrollValue = m_scrContents->value();
}

// The step difference between the last and the new bar value is turned into a move by
// contentsScrollMove and handed to AlignContentLinks.
void HelpView::onContentsScroll(int value) { AlignContentLinks(contentsScrollMove(m_lastContentsScrollValue, value)); }

void HelpView::lblContentLink_MouseMove(int index)
{
    const QList<ContentsEntry>& table = ContentsTable();
    // Only the link at index is underlined; -1 removes every underline. Entries not shown are
    // skipped, and the font is set only when it would change, which avoids needless font changes
    // on the labels.
    for (int i = 0; i < m_lblContentLink.size(); ++i) {
        if (!table.at(i).Shown)
            continue;
        QLabel* link = m_lblContentLink.at(i);
        const bool want = i == index;
        if (link->font().underline() != want) {
            QFont font = link->font();
            font.setUnderline(want);
            link->setFont(font);
        }
    }
}

void HelpView::clearLinkHover() { lblContentLink_MouseMove(-1); }

void HelpView::lblContentLink_Click(int index)
{
    const QList<ContentsEntry>& table = ContentsTable();
    // Clicks on an index out of range or on a hidden entry are ignored.
    if (index < 0 || index >= table.size() || !table.at(index).Shown)
        return;
    showPage(table.at(index).Page);
}

void HelpView::JumpToText(int page, bool dontShowTexts)
{
    // Unless dontShowTexts is set, a hidden tab (the parent, or the view itself when it has no
    // parent) is first brought forward through onShowHelpTab, if set.
    if (!dontShowTexts) {
        const QWidget* tab = parentWidget() ? parentWidget() : this;
        if (tab->isHidden() && onShowHelpTab)
            onShowHelpTab();
    }
    // An unknown page number becomes -1, which shows an empty area with a disabled bar.
    showPage(m_pages.contains(page) ? page : -1);
}

void HelpView::showPage(int page)
{
    m_shownPage = page;
    int top = 0;
    int bottom = 0;
    // The extent covers the page's elements with top <= 0 <= bottom. For -1 the list is empty, so
    // both stay 0.
    helpElementExtent(m_pages.value(page), &top, &bottom);
    m_textScroll.reset(top, bottom);
    SetupTextScrollbar();
    m_picText->update();
}

void HelpView::SetupTextScrollbar()
{
    // The maximum is read after reset, so it is the new page's range.
    const int maximum = m_textScroll.maximum();
    // Back to 0 first: the change scrolls the page to its top like any other change.
    m_scrText->setValue(0);
    // The maximum is changed only after the value is 0, so it never forces a clamp of the value.
    if (maximum > 0) {
        m_scrText->setEnabled(true);
        m_scrText->setMaximum(maximum);
    } else {
        m_scrText->setEnabled(false);
        m_scrText->setMaximum(0);
    }
}

// The bar's step change becomes a pixel move. For example, moving from 2 to 5 gives (2 - 5) *
// TextScrollUnit, a negative move, while moving back up gives a positive one.
void HelpView::onTextScroll(int value) { AlignContentText((m_textScroll.lastValue - value) * TextScrollUnit); }

// The check is passed straight to the scroll state and changes nothing.
bool HelpView::AlignContentText_NotNecessary(int moveSize) const { return m_textScroll.notNecessary(moveSize); }

void HelpView::AlignContentText(int moveSize)
{
    // The area is repainted only when move reports a change. lastValue is taken from the bar every
    // time, so the next step is measured from here.
    if (m_textScroll.move(moveSize))
        m_picText->update();
    m_textScroll.lastValue = m_scrText->value();
}

QPixmap HelpView::picture(const QString& name)
{
    auto it = m_pictures.find(name);
    if (it == m_pictures.end()) {
        QPixmap pixmap;
        // Pictures live under "<folder>/img/<name>.png".
        const QString path = m_helpFolder + QStringLiteral("/img/") + name + QStringLiteral(".png");
        if (QFile::exists(path))
            pixmap.load(path);
        // The pixmap is stored even when the file is missing or fails to load, so each name
        // touches the disk once per view; after that its null pixmap makes the caller draw the
        // cross panel.
        it = m_pictures.insert(name, pixmap);
    }
    return *it;
}

bool HelpView::eventFilter(QObject* watched, QEvent* event)
{
    // Input to disabled widgets skips all link handling and goes straight to the base filter.
    if (isInputToDisabledWidget(watched, event))
        return QWidget::eventFilter(watched, event);
    // The result is -1 for any watched object that is not one of the link labels.
    const int link = m_lblContentLink.indexOf(qobject_cast<QLabel*>(watched));
    switch (event->type()) {
    case QEvent::MouseMove:
        if (link >= 0) {
            lblContentLink_MouseMove(link);
            return true; // a label passes unused moves on to the contents area, which would clear the mark
        }
        if (watched == m_picContents || watched == m_picText)
            clearLinkHover();
        break;
    case QEvent::MouseButtonPress:
        // A click needs the left-button press and release on the same link. A release on another
        // link, or outside the pressed label, opens nothing; the pressed link is cleared only by
        // its own left-button release.
        if (link >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressedLink = link;
        break;
    case QEvent::MouseButtonRelease:
        if (link >= 0 && link == m_pressedLink && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressedLink = -1;
            // The release position is relative to the label, so dragging off the label before
            // letting go cancels the click.
            if (m_lblContentLink.at(link)->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                lblContentLink_Click(link);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void HelpView::paintEvent(QPaintEvent*)
{
    // Only the two sunken frames are painted here. The child areas and bars cover the rest.
    QPainter p(this);
    sunkenFrame(p, kContentsFrame);
    sunkenFrame(p, kTextFrame);
}

// ---- Diagrams -------------------------------------------------------------------

namespace {

using DiagramPainter = void (*)(QPainter&, const QRectF&);

// The head is a triangle filled in the pen's colour, with sides head pixels long at 0.4 radians on
// each side of the line's direction, so its point sits on the end of the line.
void arrow(QPainter& p, QPointF from, QPointF to, double head = 8)
{
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF a = to - QPointF(std::cos(angle - 0.4) * head, std::sin(angle - 0.4) * head);
    const QPointF b = to - QPointF(std::cos(angle + 0.4) * head, std::sin(angle + 0.4) * head);
    QPainterPath path(to);
    path.lineTo(a);
    path.lineTo(b);
    path.closeSubpath();
    p.fillPath(path, p.pen().color());
}

void label(QPainter& p, QPointF at, const QString& text, int flags = Qt::AlignCenter)
{
    // The text is laid out in a 300 x 20 box centred on the point; flags set its alignment within
    // that box.
    p.drawText(QRectF(at.x() - 150, at.y() - 10, 300, 20), flags, text);
}

// Each tooth uses four outline points. Points 1 and 2 lie on the outer radius and points 0 and 3
// on the root radius, which is radius less depth. Depth is 18% of the radius capped at 7: radius
// 80 gives 7, and radius 30 gives 5.4. A white 4-pixel hub is drawn last.
void gear(QPainter& p, QPointF centre, double radius, int teeth, const QColor& fill)
{
    QPainterPath path;
    const double depth = std::min(7.0, radius * 0.18);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * M_PI * i / (teeth * 4);
        const double r = (i % 4 == 1 || i % 4 == 2) ? radius : radius - depth;
        const QPointF pt = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.setBrush(fill);
    p.drawPath(path);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 4.0, 4.0);
}

// Curved arrow around a centre: clockwise or not.
void turnArrow(QPainter& p, QPointF centre, double radius, bool clockwise)
{
    // Qt's arc angles are in sixteenths of a degree, counted counter-clockwise from 3 o'clock, so
    // this is a 60-degree arc from 60 to 120 degrees.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.setBrush(Qt::NoBrush);
    p.drawArc(box, 60 * 16, 60 * 16);
    // Arc from 60 to 120 degrees (counter-clockwise on screen); the head marks the direction.
    const double end = clockwise ? 60 : 120;
    const double rad = end * M_PI / 180.0;
    // Sine is negated because screen y grows downward. The arrow's tail is 10 pixels back along
    // the tangent, so the head points along the turn.
    const QPointF tip = centre + QPointF(std::cos(rad) * radius, -std::sin(rad) * radius);
    const double tangent = clockwise ? rad - M_PI / 2 : rad + M_PI / 2;
    const QPointF from = tip - QPointF(std::cos(tangent) * 10, -std::sin(tangent) * 10);
    arrow(p, from, tip, 9);
}

void diagramLever(QPainter& p, const QRectF& r)
{
    // The bar spans the rectangle less 60 pixels on each side. The fulcrum sits 35% of the way
    // from the left end, so the left arm is the shorter one.
    const double y = r.top() + r.height() * 0.5;
    const double left = r.left() + 60, right = r.right() - 60;
    const double fulcrum = left + (right - left) * 0.35;
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setPen(QPen(Qt::black, 1));
    QPainterPath tri;
    tri.moveTo(fulcrum, y + 2);
    tri.lineTo(fulcrum - 16, y + 30);
    tri.lineTo(fulcrum + 16, y + 30);
    tri.closeSubpath();
    p.fillPath(tri, QColor(120, 120, 120));
    p.setPen(QPen(QColor(160, 0, 0), 2));
    arrow(p, QPointF(left, y - 60), QPointF(left, y - 4));
    arrow(p, QPointF(right, y - 36), QPointF(right, y - 4));
    p.setPen(Qt::black);
    label(p, QPointF(left + 20, y - 70), QStringLiteral("F1 (large load)"));
    label(p, QPointF(right - 10, y - 46), QStringLiteral("F2 (small force)"));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(left, y + 44), QPointF(fulcrum, y + 44));
    p.drawLine(QPointF(fulcrum, y + 52), QPointF(right, y + 52));
    p.setPen(Qt::black);
    label(p, QPointF((left + fulcrum) / 2, y + 36), QStringLiteral("arm a1"));
    label(p, QPointF((fulcrum + right) / 2, y + 64), QStringLiteral("arm a2"));
    label(p, QPointF(r.center().x(), r.bottom() - 12), QStringLiteral("Balance:  F1 \u00B7 a1 = F2 \u00B7 a2"));
}

void diagramEnergy(QPainter& p, const QRectF& r)
{
    QPainterPath track;
    // The track is two cubic halves: from the top left down to the centre bottom, then up to the
    // top right. The two balls mark the top and bottom positions.
    const double top = r.top() + 30, bottom = r.bottom() - 40;
    track.moveTo(r.left() + 40, top);
    track.cubicTo(QPointF(r.left() + 200, top), QPointF(r.left() + 200, bottom), QPointF(r.center().x(), bottom));
    track.cubicTo(QPointF(r.right() - 200, bottom), QPointF(r.right() - 200, top), QPointF(r.right() - 40, top));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(track);
    p.setBrush(QColor(30, 90, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(r.left() + 50, top - 10), 10, 10);
    p.drawEllipse(QPointF(r.center().x(), bottom - 10), 10, 10);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(r.left() + 20, top), QPointF(r.left() + 20, bottom));
    p.setPen(Qt::black);
    label(p, QPointF(r.left() + 20, (top + bottom) / 2), QStringLiteral("h"), Qt::AlignVCenter | Qt::AlignRight);
    label(p, QPointF(r.left() + 200, top - 12), QStringLiteral("top: E = m \u00B7 g \u00B7 h (position)"));
    label(p, QPointF(r.center().x(), bottom + 22), QStringLiteral("bottom: E = \u00BD \u00B7 m \u00B7 v\u00B2 (motion)"));
}

void diagramCircuit(QPainter& p, const QRectF& r)
{
    // The circuit loop is inset 120 pixels on each side, 30 from the top and 40 from the bottom.
    const QRectF loop(r.left() + 120, r.top() + 30, r.width() - 240, r.height() - 70);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(loop);
    // Battery on the left side.
    const double by = loop.center().y();
    // A white patch breaks the loop's left side where the battery goes; a thin long plate and a
    // thick short plate are drawn across it.
    p.fillRect(QRectF(loop.left() - 14, by - 12, 28, 24), Qt::white);
    p.drawLine(QPointF(loop.left() - 14, by - 6), QPointF(loop.left() + 14, by - 6));
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(loop.left() - 7, by + 6), QPointF(loop.left() + 7, by + 6));
    p.setPen(QPen(Qt::black, 2));
    // Two resistors in series on the top side.
    for (int i = 0; i < 2; ++i) {
        // The resistors sit at 25% and 60% of the loop's width, centred on its top side, over
        // white patches that hide the wire.
        const QRectF res(loop.left() + loop.width() * (0.25 + 0.35 * i), loop.top() - 9, 60, 18);
        p.fillRect(res, Qt::white);
        p.drawRect(res);
        p.drawText(res.translated(0, -20), Qt::AlignCenter, QStringLiteral("R%1").arg(i + 1));
    }
    p.setPen(QPen(QColor(160, 0, 0), 2));
    arrow(p, QPointF(loop.right() - 60, loop.bottom()), QPointF(loop.right() - 110, loop.bottom()));
    p.setPen(Qt::black);
    p.drawText(QRectF(loop.left() - 110, by - 10, 90, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("U"));
    label(p, QPointF(loop.right() - 85, loop.bottom() + 14), QStringLiteral("I"));
    label(p, QPointF(r.center().x(), r.bottom() - 10), QStringLiteral("In series:  R = R1 + R2,   U = R \u00B7 I"));
}

void diagramLens(QPainter& p, const QRectF& r)
{
    const double axis = r.center().y();
    const double lensX = r.center().x();
    // The focal length is capped at 90. A 644-wide rectangle gives 644 / 6.5 = 99, so 90 is used,
    // which puts the object and image 180 pixels from the lens.
    const double f = std::min(90.0, r.width() / 6.5);
    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(QPointF(r.left() + 20, axis), QPointF(r.right() - 20, axis));
    p.setPen(QPen(QColor(40, 90, 200), 2));
    p.setBrush(QColor(200, 220, 255));
    p.drawEllipse(QPointF(lensX, axis), 10, r.height() / 2 - 20);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(lensX - f, axis), 3, 3);
    p.drawEllipse(QPointF(lensX + f, axis), 3, 3);
    label(p, QPointF(lensX - f, axis + 14), QStringLiteral("F"));
    label(p, QPointF(lensX + f, axis + 14), QStringLiteral("F'"));
    // An object at twice the focal length gives an inverted image of the same size at
    // twice the focal length behind the lens.
    const double objX = lensX - 2 * f, imgX = lensX + 2 * f, h = 50;
    p.setPen(QPen(QColor(0, 120, 0), 2));
    arrow(p, QPointF(objX, axis), QPointF(objX, axis - h));
    arrow(p, QPointF(imgX, axis), QPointF(imgX, axis + h));
    p.setPen(QPen(QColor(200, 60, 0), 1));
    const QPointF tip(objX, axis - h), image(imgX, axis + h);
    p.drawLine(tip, QPointF(lensX, axis - h)); // parallel ray, then through F'
    // The image tip lies on the lines from the object tip through the lens centre and from the
    // lens through F', which makes it as tall as the object.
    p.drawLine(QPointF(lensX, axis - h), image);
    p.drawLine(tip, image);                      // through the centre of the lens
    p.setPen(Qt::black);
    label(p, QPointF(objX - 40, axis - h / 2), QStringLiteral("object"));
    label(p, QPointF(imgX + 40, axis + h / 2), QStringLiteral("image"));
    label(p, QPointF(r.left() + 90, r.top() + 14), QStringLiteral("1/f = 1/g + 1/b"));
}

void diagramWave(QPainter& p, const QRectF& r)
{
    const double axis = r.center().y();
    const double amp = r.height() * 0.3;
    // Two and a half wavelengths fit across the width less 80, and the curve is drawn one pixel at
    // a time.
    const double lambda = (r.width() - 80) / 2.5;
    QPainterPath wave;
    for (int x = 0; x <= int(r.width() - 80); ++x) {
        const QPointF pt(r.left() + 40 + x, axis - amp * std::sin(2 * M_PI * x / lambda));
        if (x == 0)
            wave.moveTo(pt);
        else
            wave.lineTo(pt);
    }
    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(QPointF(r.left() + 30, axis), QPointF(r.right() - 30, axis));
    p.setPen(QPen(QColor(40, 90, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.setPen(QPen(Qt::black, 1));
    // The sine reaches its top a quarter wavelength in, so crest1 is the first crest. The two
    // arrows run outward from the midpoint to this crest and the next one.
    const double crest1 = r.left() + 40 + lambda / 4;
    arrow(p, QPointF(crest1 + lambda / 2, axis - amp - 14), QPointF(crest1 + lambda, axis - amp - 14), 6);
    arrow(p, QPointF(crest1 + lambda / 2, axis - amp - 14), QPointF(crest1, axis - amp - 14), 6);
    label(p, QPointF(crest1 + lambda / 2, axis - amp - 26), QStringLiteral("wavelength \u03BB"));
    arrow(p, QPointF(crest1 - 30, axis), QPointF(crest1 - 30, axis - amp), 6);
    label(p, QPointF(crest1 - 30, axis + 12), QStringLiteral("amplitude"));
    label(p, QPointF(r.center().x(), r.bottom() - 8), QStringLiteral("c = \u03BB \u00B7 f"));
}

void diagramGas(QPainter& p, const QRectF& r)
{
    // Each curve follows p = 0.08 k / V for V from 0.15 to 1, cut off at the top of the plot. For
    // k = 3 at V = 0.15, p is 1.6, so the curve runs along the top until V reaches 0.24.
    const QRectF plot(r.left() + 80, r.top() + 20, r.width() - 200, r.height() - 60);
    p.setPen(QPen(Qt::black, 1));
    arrow(p, plot.bottomLeft(), plot.topLeft(), 7);
    arrow(p, plot.bottomLeft(), plot.bottomRight(), 7);
    label(p, QPointF(plot.left() - 20, plot.top()), QStringLiteral("p"));
    label(p, QPointF(plot.right(), plot.bottom() + 14), QStringLiteral("V"));
    for (int k = 1; k <= 3; ++k) {
        QPainterPath curve;
        for (int i = 0; i <= 100; ++i) {
            const double v = 0.15 + 0.85 * i / 100.0;
            const double pr = 0.08 * k / v;
            const QPointF pt(plot.left() + v * plot.width(), plot.bottom() - std::min(1.0, pr) * plot.height());
            if (i == 0)
                curve.moveTo(pt);
            else
                curve.lineTo(pt);
        }
        // The colour moves from red toward blue as k, the temperature, rises.
        p.setPen(QPen(QColor(200 - 50 * k, 60, 40 * k + 60), 2));
        p.drawPath(curve);
    }
    p.setPen(Qt::black);
    label(p, QPointF(plot.right() + 60, plot.top() + 30), QStringLiteral("higher T"));
    label(p, QPointF(r.center().x(), r.bottom() - 10), QStringLiteral("p \u00B7 V / T = constant"));
}

void diagramDecay(QPainter& p, const QRectF& r)
{
    const QRectF plot(r.left() + 80, r.top() + 20, r.width() - 160, r.height() - 60);
    p.setPen(QPen(Qt::black, 1));
    arrow(p, plot.bottomLeft(), plot.topLeft(), 7);
    arrow(p, plot.bottomLeft(), plot.bottomRight(), 7);
    label(p, QPointF(plot.left() - 30, plot.top() + 10), QStringLiteral("N"));
    label(p, QPointF(plot.right(), plot.bottom() + 14), QStringLiteral("t"));
    QPainterPath curve;
    // One half-life is a fifth of the plot's width. The curve starts at 90% of the height and
    // halves every half-life, so the dashed guides at 1, 2 and 3 half-lives meet it at 45%, 22.5%
    // and 11.25%.
    const double half = plot.width() / 5;
    for (int x = 0; x <= int(plot.width()); ++x) {
        const QPointF pt(plot.left() + x, plot.bottom() - plot.height() * 0.9 * std::pow(0.5, x / half));
        if (x == 0)
            curve.moveTo(pt);
        else
            curve.lineTo(pt);
    }
    p.setPen(QPen(QColor(160, 0, 0), 2));
    p.drawPath(curve);
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    for (int k = 1; k <= 3; ++k) {
        const double x = plot.left() + k * half;
        const double y = plot.bottom() - plot.height() * 0.9 * std::pow(0.5, k);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, y));
        p.drawLine(QPointF(plot.left(), y), QPointF(x, y));
    }
    p.setPen(Qt::black);
    for (int k = 1; k <= 3; ++k)
        label(p, QPointF(plot.left() + k * half, plot.bottom() + 14), QStringLiteral("%1 T\u00BD").arg(k));
}

const QColor kGearA(230, 190, 90);
const QColor kGearB(150, 190, 230);
const QColor kGearC(170, 220, 160);

void diagramGearPair(QPainter& p, const QRectF& r)
{
    // The centres are 125 apart, less than the radii's sum of 130, so the teeth overlap and mesh.
    // The arrows show the two gears turning in opposite directions.
    const QPointF a(r.center().x() - 70, r.center().y() + 10), b(r.center().x() + 55, r.center().y() + 10);
    p.setPen(QPen(Qt::black, 1));
    gear(p, a, 80, 16, kGearA);
    gear(p, b, 50, 10, kGearB);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    turnArrow(p, a, 94, true);
    turnArrow(p, b, 64, false);
}

void diagramGearIdler(QPainter& p, const QRectF& r)
{
    const double y = r.center().y() + 10;
    // The centres are 105 apart against radii summing to 112, which gives a 7-pixel mesh. The
    // arrows show the outer gears turning the same way and the middle one against them.
    const QPointF a(r.center().x() - 105, y), b(r.center().x(), y), c(r.center().x() + 105, y);
    p.setPen(QPen(Qt::black, 1));
    gear(p, a, 60, 12, kGearA);
    gear(p, b, 52, 10, kGearB);
    gear(p, c, 60, 12, kGearC);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    turnArrow(p, a, 72, true);
    turnArrow(p, b, 64, false);
    turnArrow(p, c, 72, true);
}

void belt(QPainter& p, const QRectF& r, bool crossed)
{
    const double y = r.center().y() + 10;
    const QPointF a(r.center().x() - 110, y), b(r.center().x() + 110, y);
    const double ra = 62, rb = 36;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kGearA);
    p.drawEllipse(a, ra, ra);
    p.setBrush(kGearB);
    p.drawEllipse(b, rb, rb);
    p.setBrush(Qt::white);
    p.drawEllipse(a, 4.0, 4.0);
    p.drawEllipse(b, 4.0, 4.0);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    // The belt runs between the top and bottom points of the pulleys. When crossed, it joins each
    // pulley's top to the other's bottom, and the small pulley's arrow is reversed.
    if (crossed) {
        p.drawLine(a + QPointF(0, -ra), b + QPointF(0, rb));
        p.drawLine(a + QPointF(0, ra), b + QPointF(0, -rb));
    } else {
        p.drawLine(a + QPointF(0, -ra), b + QPointF(0, -rb));
        p.drawLine(a + QPointF(0, ra), b + QPointF(0, rb));
    }
    p.setPen(QPen(QColor(160, 0, 0), 2));
    turnArrow(p, a, ra + 12, true);
    turnArrow(p, b, rb + 12, !crossed);
}

void diagramBeltOpen(QPainter& p, const QRectF& r) { belt(p, r, false); }
void diagramBeltCrossed(QPainter& p, const QRectF& r) { belt(p, r, true); }

void diagramGearShaft(QPainter& p, const QRectF& r)
{
    // Two wheels fixed on one axle (seen from the front, the small one in front of the
    // large one), driving a third wheel.
    const QPointF axle(r.center().x() - 65, r.center().y() + 10);
    // The driven wheel's centre is the large radius plus its own radius less the 7-pixel tooth
    // depth away, so it meshes with the large wheel. The small wheel is drawn last, on top of the
    // large one.
    const QPointF driven(axle.x() + 85 + 60 - 7, axle.y());
    p.setPen(QPen(Qt::black, 1));
    gear(p, axle, 85, 16, kGearA);
    gear(p, axle, 40, 8, kGearB);
    gear(p, driven, 60, 12, kGearC);
    p.setPen(QPen(QColor(160, 0, 0), 2));
    turnArrow(p, axle, 97, true);
    turnArrow(p, driven, 72, false);
}

// Pictures of whole windows: drawn once at the window's size, then scaled into the frame.
void windowPicture(QPainter& p, const QRectF& r, const QImage& image)
{
    // Smooth transform keeps the 1024 x 768 picture readable when it is scaled down into the
    // frame.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, image);
}

void pictureWelcome(QPainter& p, const QRectF& r)
{
    // The static image is drawn on first use only and kept for later paints.
    static const QImage image = help_shots::mainWindow();
    windowPicture(p, r, image);
}

void pictureAcousticalMemory(QPainter& p, const QRectF& r)
{
    static const QImage image = help_shots::acousticalMemory();
    windowPicture(p, r, image);
}

struct NamedDiagram {
    const char* name;
    DiagramPainter paint;
};

// Names are compared exactly and case-sensitively, and a page's picture name selects its painter
// from this list.
constexpr NamedDiagram kDiagrams[] = {
    {"lever", diagramLever},       {"energy", diagramEnergy},        {"circuit", diagramCircuit},
    {"lens", diagramLens},         {"wave", diagramWave},            {"gas", diagramGas},
    {"decay", diagramDecay},       {"gears-pair", diagramGearPair},  {"gears-idler", diagramGearIdler},
    {"belt-open", diagramBeltOpen}, {"belt-crossed", diagramBeltCrossed}, {"gears-shaft", diagramGearShaft},
    {"welcome", pictureWelcome},   {"shot-akm", pictureAcousticalMemory},
};

DiagramPainter findDiagram(const QString& name)
{
    for (const NamedDiagram& d : kDiagrams) {
        if (name == QLatin1String(d.name))
            return d.paint;
    }
    return nullptr;
}

} // namespace

bool isHelpDiagram(const QString& name) { return findDiagram(name) != nullptr; }

// Returns false for an unknown name so the caller can fall back to an image file. Saving and
// restoring keeps the caller's painter state. The clip keeps the drawing within rect, and labels
// use the page's text font.
bool paintHelpDiagram(QPainter& painter, const QString& name, const QRect& rect)
{
    const DiagramPainter paint = findDiagram(name);
    if (!paint)
        return false;
    painter.save();
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(helpTextFont());
    paint(painter, QRectF(rect));
    painter.restore();
    return true;
}

} // namespace cv
