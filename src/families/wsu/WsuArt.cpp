/*
 * Draws the dice faces and answer circles in code on transparent, antialiased pixmaps. Die faces
 * are cached by face value in a function-local map, so each face is painted once and later calls
 * return the stored copy; circles are painted anew on every call.
 */
#include "WsuArt.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace cv {

QPixmap WsuDiePicture(int face)
{
    static std::map<int, QPixmap> cache;
    auto it = cache.find(face);
    if (it != cache.end())
        return it->second;

    QPixmap picture(122, 122);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 160, 160), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, 120, 120), 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Pip centres on a 3 x 3 grid: 0 left/top, 1 middle, 2 right/bottom.
    const double at[3] = { 32, 61, 90 };
    auto pip = [&](int col, int row) { p.drawEllipse(QPointF(at[col], at[row]), 11, 11); };
    // Odd faces (1, 3, 5) get the centre pip; a 5, for example, is this centre pip plus the four
    // corners added below.
    if (face % 2 == 1)
        pip(1, 1);
    // From 2 on, the top-left to bottom-right diagonal.
    if (face >= 2) {
        pip(0, 0);
        pip(2, 2);
    }
    // From 4 on, the other diagonal, completing the four corners.
    if (face >= 4) {
        pip(2, 0);
        pip(0, 2);
    }
    // Only a 6 gets the two middle-row pips at the sides.
    if (face == 6) {
        pip(0, 1);
        pip(2, 1);
    }
    // Painting ends before the picture is stored in the cache and returned.
    p.end();
    cache.emplace(face, picture);
    return picture;
}

QPixmap WsuCirclePicture(WsuCircleLook look)
{
    QPixmap picture(43, 43);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1, 1, 41, 41));
    // A normal circle stays a plain white disc; the other two looks add a dark or a red inner
    // disc.
    if (look != WsuCircleLook::Normal) {
        p.setBrush(look == WsuCircleLook::Revealed ? QColor(220, 0, 0) : QColor(0x25, 0x25, 0x25));
        p.drawEllipse(QRectF(8, 8, 27, 27));
    }
    return picture;
}

} // namespace cv
