/*
 * Builds the details panel and the statistics frame as labels that show the description frame
 * pixmap, with child widgets at fixed pixel positions. A new DetailsPanel shows only its heading
 * and a prompt. showTest fills the heading, the description box and the screenshot, and shows the
 * last two. showSelectHint moves the prompt to the centre and shows it. DescriptionBox filters
 * mouse input on its viewport, so no selection stays and the focus goes to the page.
 * StatisticsFrame puts a ProgressChart inside itself and a ChartInfoBox on the page, and joins
 * them through setInfoBox.
 */
#include "DetailsPanel.h"

#include "MainWindowArt.h"
#include "core/DrawnButtonStyle.h"
#include "registry/ui/ChartInfoBox.h"
#include "registry/ui/ProgressChart.h"

#include <QEvent>

namespace cv {

namespace {
const QColor kBoxColour(196, 218, 250); // &HFADAC4

// Sets a pixel size rather than a point size, converting through fontPixelsForPoints, and takes
// whatever family drawnButtonFontFamily returns for "Arial".
QFont arial(double points, bool bold)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Arial")));
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(bold);
    return font;
}

// Plain text format, so markup characters in a test name show as typed and are not read as rich
// text.
QLabel* heading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arial(9, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->move(8, 5);
    // The label is one font line high and does not wrap, so a heading longer than 505 pixels is
    // cut off.
    label->resize(505, QFontMetrics(label->font()).height());
    return label;
}
} // namespace

DescriptionBox::DescriptionBox(QWidget* parent, QWidget* page)
    : QPlainTextEdit(parent)
    , m_page(page)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::Box);
    setFont(arial(8.25, false));
    viewport()->setCursor(Qt::ArrowCursor);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, kBoxColour);
    setPalette(pal);
    // The filter goes on the viewport because a QPlainTextEdit receives its mouse events there,
    // not on itself.
    viewport()->installEventFilter(this);
}

// The event is handled here and then passed to the base filter, never swallowed.
bool DescriptionBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            setTextCursor(cursor);
        }
        // A hidden page gets no focus, and a null page is skipped.
        if (m_page && !m_page->isHidden())
            m_page->setFocus(Qt::MouseFocusReason);
        break;
    }
    default:
        break;
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

DetailsPanel::DetailsPanel(QWidget* page)
    : QLabel(page)
{
    setGeometry(392, 72, 521, 257);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(main_art::descriptionFrame());

    lblTextDescription = heading(this, QStringLiteral("Description"));

    imgDescription = new QLabel(this);
    imgDescription->setGeometry(8, 32, 202, 152);
    imgDescription->setFrameShape(QFrame::Box);
    imgDescription->setLineWidth(1);
    imgDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The screenshot and the description box stay hidden until showTest fills them.
    imgDescription->hide();

    txtDescription = new DescriptionBox(this, page);
    txtDescription->setGeometry(232, 32, 281, 222);
    txtDescription->hide();

    lblSelectATest = new QLabel(QStringLiteral("Please select a test from the left."), this);
    lblSelectATest->setFont(arial(9, false));
    lblSelectATest->adjustSize();
    // Centred horizontally only. With a prompt 200 wide in the 521-wide panel, x = (521 - 200) / 2
    // = 160.
    lblSelectATest->move((width() - lblSelectATest->width()) / 2, 136);
    show(); // the page may already be shown
}

void DetailsPanel::showTest(const QString& name, const QString& description, const QPixmap& screenshot)
{
    lblTextDescription->setText(QStringLiteral("Description") + QStringLiteral("   ") + name);
    txtDescription->setPlainText(description);
    txtDescription->show();
    // The label does not scale its pixmap, so the part of a screenshot beyond 202 x 152 is cut off
    // at the top-left-aligned frame.
    imgDescription->setPixmap(screenshot);
    imgDescription->show();
}

void DetailsPanel::showSelectHint()
{
    // The vertical centre is moved down by the heading's height. A 15-pixel prompt under a
    // 15-pixel heading in the 257-high panel gives (257 - 15) / 2 + 15 = 136.
    lblSelectATest->move((width() - lblSelectATest->width()) / 2,
        (height() - lblSelectATest->height()) / 2 + lblTextDescription->height());
    lblSelectATest->show();
}

StatisticsFrame::StatisticsFrame(QWidget* page)
    : QLabel(page)
{
    // Sits below the details panel, which ends at 72 + 257 = 329.
    setGeometry(392, 352, 521, 161);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(main_art::descriptionFrame());
    lblTextStatistics = heading(this, QStringLiteral("Statistics"));

    picStatistics1 = new ProgressChart(this);
    picStatistics1->setGeometry(1, 25, 519, 135);
    // The info box's parent is the page, not this frame, so the frame's bounds do not clip it.
    picStatistics1Popup = new ChartInfoBox(page);
    picStatistics1->setInfoBox(picStatistics1Popup, this);
    show();
}

} // namespace cv
