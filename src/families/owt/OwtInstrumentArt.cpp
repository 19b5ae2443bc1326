/*
 * Paints an optical perception instrument from a prepared OwtInstrumentPicture (face, ticks,
 * visible digits, hand and centre dot) in the colour pair that pic.white picks, and draws the
 * small round or square sample dial.
 */
#include "OwtInstrumentArt.h"

#include "families/common/FrameFonts.h"

#include <QPainter>

namespace cv {

void OwtPaintInstrument(QPainter& painter, const OwtInstrumentPicture& pic, const QPointF& topLeft)
{
    const QColor face = pic.white ? Qt::white : Qt::black;
    const QColor ink = pic.white ? Qt::black : Qt::white;
    const double d = OwtInstrumentPicture::Side;
    // Saving and restoring around the translate and pen changes hands the caller's painter back
    // unchanged; the translate is needed because every picture coordinate is relative to the
    // dial's corner.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);

    // The dial: a 4-pixel border inside its 150 x 150 box.
    painter.setPen(QPen(ink, 4));
    painter.setBrush(face);
    // The 4-pixel pen is centred on the outline, so the 2-pixel inset keeps the whole border
    // inside the 150 x 150 box.
    const QRectF dial(2, 2, d - 4, d - 4);
    if (pic.square)
        painter.drawRect(dial);
    else
        painter.drawEllipse(dial);

    painter.setPen(QPen(ink, 2));
    for (const QLineF& tick : pic.ticks)
        painter.drawLine(tick);

    // "MS Sans Serif" maps to the same font as Arial.
    QFont font = ArialPixelFont(9.75, true);
    painter.setFont(font);
    const double w = OwtInstrumentPicture::LabelSize;
    // Only positions flagged visible get their digit, centred in a 17 x 17 square.
    for (std::size_t p = 0; p < 8; ++p)
        if (pic.visible[p])
            painter.drawText(QRectF(pic.labelTopLeft[p], QSizeF(w, w)), Qt::AlignCenter, pic.digits[p]);

    painter.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(pic.hand);
    // The dot comes last and without an outline, so it covers the hand's inner end; at (68, 68)
    // with size 14 its centre is the dial centre (75, 75).
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(pic.dotTopLeft, QSizeF(OwtInstrumentPicture::DotSize, OwtInstrumentPicture::DotSize)));
    painter.restore();
}

QPixmap OwtSamplePicture(int16 shape)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::black);
    const QRectF dial(1, 1, 30, 30);
    if (shape == OwtSquare)
        painter.drawRect(dial);
    else
        painter.drawEllipse(dial);
    // The sample's hand points straight up, 10 pixels from the centre (16, 16).
    painter.drawLine(QPointF(16, 16), QPointF(16, 6));
    return pixmap;
}

} // namespace cv
