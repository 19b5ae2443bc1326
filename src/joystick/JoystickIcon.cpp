#include "joystick/JoystickIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace cv {

QPixmap JoystickIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1));

    // Base plate.
    QPainterPath base;
    base.moveTo(3, 25);
    base.lineTo(29, 25);
    base.lineTo(26, 30);
    base.lineTo(6, 30);
    base.closeSubpath();
    p.setBrush(QColor(128, 128, 128));
    p.drawPath(base);
    p.setBrush(QColor(192, 192, 192));
    p.drawEllipse(QRectF(10, 21, 12, 6));

    // Stick, leaning a little to the right, with its knob.
    p.setPen(QPen(QColor(0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 24), QPointF(19, 9));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QRectF(14.5, 2.5, 9, 9));

    // Fire button on the base.
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(QRectF(5, 22, 4, 3));
    return pixmap;
}

} // namespace cv
