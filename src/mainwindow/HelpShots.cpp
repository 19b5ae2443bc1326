/*
 * Draws two 1024 x 768 window pictures entirely with QPainter: the main window with its help tab
 * open, and the acoustical memory run window with a partly answered sheet. Each picture function
 * makes its own image and painter and shares no state with the other. Both use two local helpers:
 * one makes a bold or plain font sized in pixels, and one paints a bevelled button from the
 * ButtonColours palette. Text on the help page is shown as grey bars, and the rest of the window
 * is filled with fixed numbers.
 */
#include "HelpShots.h"

#include "MainWindowArt.h"
#include "core/DrawnButtonStyle.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace cv::help_shots {

namespace {

// The size is set in pixels rather than points, so the text keeps the same size in the fixed 1024
// x 768 image whatever the screen's resolution.
QFont arial(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QColor rgb(const ButtonRgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// A drawn button in its normal look: bevels, face and centred caption.
void drawnButton(QPainter& p, const QRect& outer, const QString& caption, int pixelSize, bool bold)
{
    // The three fills overlap in this order. The shadow fills the whole rectangle, the light
    // colour covers all but the last column and row, and the face covers the inside less one pixel
    // on each side. This leaves a one-pixel light edge at the top and left and a shadow edge at
    // the bottom and right.
    p.fillRect(outer, rgb(ButtonColours::NormalShadow));
    p.fillRect(outer.adjusted(0, 0, -1, -1), rgb(ButtonColours::NormalLight));
    p.fillRect(outer.adjusted(1, 1, -1, -1), rgb(ButtonColours::NormalFace));
    p.setPen(Qt::black);
    p.setFont(arial(pixelSize, bold));
    // The caption is centred in the whole outer rectangle, bevel included.
    p.drawText(outer, Qt::AlignCenter, caption);
}

} // namespace

QImage mainWindow()
{
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter p(&image);

    // Top bar with the banner and the buttons Options, About and End.
    p.fillRect(0, 0, 1024, 100, QColor(3, 48, 152));
    // The blue fill is drawn first and lies beneath the banner pixmap. The black line that follows
    // is drawn after the banner, so it stays on top at y 98 to 100.
    p.drawPixmap(0, 0, main_art::banner());
    p.fillRect(0, 98, 1024, 3, Qt::black);
    const char* const top[] = { "Options", "About", "End" };
    // The three buttons are 26 pixels high and start 29 pixels apart, with tops at 8, 37 and 66,
    // all at x 910.
    for (int i = 0; i < 3; ++i)
        drawnButton(p, QRect(910, 8 + 29 * i, 100, 26), QString::fromLatin1(top[i]), 15, true);

    // The tab strip (tabs 0, 1, 4, 3 from the top, the help tab active) and the page.
    const int order[] = { 0, 1, 4, 3 };
    // Each tab slot is 158 pixels below the one before it, starting at y 101. The order array
    // chooses which tab image goes in each slot, and only tab 0 is drawn with the active look.
    for (int k = 0; k < 4; ++k) {
        const auto look = order[k] == 0 ? main_art::TabLook::Active : main_art::TabLook::Inactive;
        p.drawPixmap(0, 101 + 158 * k, main_art::tab(order[k], look));
    }
    // A two-pixel black divider at x 55 and 56 separates the tabs from the page. It runs from y
    // 100 down to 732, just above the bottom bar.
    p.fillRect(55, 100, 2, 633, Qt::black);
    // Only the top-left 967 x 632 part of the page background is drawn, which fills x 57 to 1023
    // and y 101 to 732 exactly.
    p.drawPixmap(57, 101, main_art::pageBackground(), 0, 0, 967, 632);
    p.setPen(Qt::black);
    p.setFont(arial(19, true));
    // With a point argument, drawText places the text's baseline at that point, so y 150 is the
    // baseline and not the top of the text.
    p.drawText(QPoint(57 + 40, 101 + 30 + 19), QStringLiteral("Informations about the DLR pilots' test"));

    // The help page: contents list on the left, the welcome text on the right.
    const QRect contents(57 + 40, 101 + 70, 250, 520);
    const QRect text(57 + 310, 101 + 70, 620, 520);
    for (const QRect& r : { contents, text }) {
        p.fillRect(r, Qt::white);
        p.setPen(QColor(128, 128, 128));
        // The rectangle is shrunk by one pixel so the grey outline falls on the box's own last
        // column and row and not outside it.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setFont(arial(12));
    const char* const topics[] = { "Welcome!", "The selection procedure", "How to prepare",
        "Operational abilities", "  a/b/q Test", "  Acoustical Memory Test", "  Triangle Test",
        "  Symbol Addition", "Technical knowledge", "Training plans", "Options" };
    for (int i = 0; i < int(std::size(topics)); ++i) {
        // Baselines are 22 pixels apart. The first entry is blue, which marks it as the page being
        // shown.
        p.setPen(i == 0 ? QColor(0, 0, 192) : Qt::black);
        p.drawText(contents.left() + 10, contents.top() + 22 + 22 * i, QString::fromLatin1(topics[i]));
    }
    p.setPen(Qt::black);
    p.setFont(arial(15, true));
    p.drawText(text.left() + 14, text.top() + 26, QStringLiteral("Welcome!"));
    // Lines of text, shown as grey bars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 170, 180));
    int y = text.top() + 46;
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        // Paragraphs have 3, 4, 3 and 4 lines. Each paragraph's last line is 360 wide and the
        // others 590. Lines are 16 pixels apart with 18 more between paragraphs, so the 14 bars
        // end near y 513, well inside the box.
        const int lines = 3 + paragraph % 2;
        for (int line = 0; line < lines; ++line, y += 16)
            p.drawRect(text.left() + 14, y, line + 1 == lines ? 360 : 590, 6);
        y += 18;
    }

    // Bottom bar.
    p.drawPixmap(0, 733, main_art::bottomBar());
    // The black line is drawn after the bar so it covers the bar's top three rows.
    p.fillRect(0, 733, 1024, 3, Qt::black);
    return image;
}

QImage acousticalMemory()
{
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(QColor(224, 224, 224));
    QPainter p(&image);
    // Antialiasing is turned on for the rounded rectangles and the slanted tick strokes.
    p.setRenderHint(QPainter::Antialiasing);

    // Menu strip at the top right: Pause, Exit and the clock.
    const QPoint menu(1024 - 321 - 10, 10);
    // The strip is 321 wide and ends 10 pixels from the right edge. Three 97-pixel boxes sit at
    // offsets 8, 112 and 216, leaving 7-pixel gaps and 8-pixel margins.
    drawnButton(p, QRect(menu + QPoint(8, 8), QSize(97, 32)), QStringLiteral("Pause"), 15, true);
    drawnButton(p, QRect(menu + QPoint(112, 8), QSize(97, 32)), QStringLiteral("Exit"), 15, true);
    p.setPen(QColor(192, 192, 255));
    p.setBrush(QColor(0, 0, 64));
    p.drawRoundedRect(QRectF(menu + QPoint(216, 8), QSizeF(97, 32)), 8, 8);
    p.setPen(Qt::white);
    p.setFont(arial(15, true));
    p.drawText(QRect(menu + QPoint(216, 8), QSize(97, 32)), Qt::AlignCenter, QStringLiteral("7:42"));

    // The answer sheet, centred: ten rows of four variants with three boxes each.
    const QPoint sheet((1024 - 817) / 2, (768 - 585) / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The sheet's origin (103, 91) centres the 817 x 585 sheet in the window.
    p.drawRoundedRect(QRectF(sheet, QSizeF(817, 585)), 12, 12);
    // Columns are 43 pixels apart, with one extra 43-pixel gap after every third column, so the 12
    // columns form four groups of three. For example, column 1 is at 100, column 3 at 186 and
    // column 4 at 272. Rows are 49 pixels apart, starting at 65.
    const auto cellLeft = [](int c) { return (c - 1) * 43 + 100 + 43 * ((c - 1) / 3); };
    const auto cellTop = [](int r) { return (r - 1) * 49 + 65; };
    // The rows already answered carry ticks; the current row is framed.
    const char* const ticks[] = { "101110011100", "011001110101", "" };
    const int currentRow = 3;
    p.setFont(arial(15, true));
    for (int r = 1; r <= 10; ++r) {
        for (int v = 0; v < 4; ++v) {
            // Each variant label, "a)" to "d)", is placed 20 pixels to the left of its group's
            // first column.
            const int left = cellLeft(3 * v + 1);
            p.setPen(Qt::black);
            p.drawText(QRect(sheet.x() + left - 20, sheet.y() + cellTop(r) + 1, 15, 18), Qt::AlignCenter,
                QString(QChar('a' + v)) + QLatin1Char(')'));
        }
        for (int c = 1; c <= 12; ++c) {
            // Lines of two pixels, so that the boxes survive the scaling down.
            const QRectF box(sheet.x() + cellLeft(c) + 10, sheet.y() + cellTop(r) + 1, 17, 17);
            p.setPen(QPen(Qt::black, 2));
            p.setBrush(Qt::white);
            p.drawRect(box);
            // Only rows 1 to 3 have a ticks string. Row 3's string and every later row are empty,
            // so the size check leaves their boxes unticked.
            const QString rowTicks = r <= 3 ? QString::fromLatin1(ticks[r - 1]) : QString();
            if (c <= rowTicks.size() && rowTicks.at(c - 1) == QLatin1Char('1')) {
                QPainterPath tick;
                // The tick has three points: a short stroke down from the left middle, then a long
                // stroke up to the top right, drawn with a 3-pixel pen.
                tick.moveTo(box.left() + 4, box.center().y());
                tick.lineTo(box.left() + 8, box.bottom() - 4);
                tick.lineTo(box.right() - 3, box.top() + 3);
                p.setPen(QPen(Qt::black, 3));
                p.setBrush(Qt::NoBrush);
                p.drawPath(tick);
            }
        }
    }
    p.setPen(QPen(QColor(0, 0, 192), 2));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn after all the boxes so it lies over them. It starts 14 pixels above the
    // current row's cells and is 49 pixels high, one row pitch.
    p.drawRoundedRect(QRectF(sheet.x() + 54, sheet.y() + cellTop(currentRow) - 14, 700, 49), 10, 10);
    return image;
}

} // namespace cv::help_shots
