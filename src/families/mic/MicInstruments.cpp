/*
 * Paints dials on a 200 by 200 face into RGB32 images, plus a flat thrust bar. Every dial starts
 * from dialFace and places its marks with along, using angles in degrees clockwise from 12 o'clock
 * about (100, 100). The altimeter, airspeed and clock faces are painted once into cached images on
 * their first call and copied under the moving parts on each later call. The compass card is
 * redrawn every time because it turns with the heading. The dial methods return false without
 * drawing when the label font is missing or the image cannot be allocated.
 */
#include "MicInstruments.h"

#include "MicModel.h"

#include "core/DrawnButtonStyle.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace cv {

const QColor MicInstrumentPainter::Panel(37, 37, 37);

namespace {
constexpr double Pi = 3.14159265359;
const QColor Face(64, 64, 64);
const QColor Rim(128, 128, 128);
const QColor Fore(208, 208, 208);
const QColor White(255, 255, 255);
const QColor Dot(0, 255, 0);

double rad(double degrees)
{
    return degrees * Pi / 180.0;
}

// The point at distance r along the scale angle c (degrees clockwise from 12 o'clock).
QPointF along(double c, double r, double h = 100)
{
    // Example: c 90 and r 50 give (150, 100), at 3 o'clock; c 0 gives (100, 50).
    return { h + r * std::sin(rad(c)), h - r * std::cos(rad(c)) };
}

QFont labelFont(int pixels)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Verdana")));
    font.setPixelSize(pixels);
    // Weights far above bold: the heaviest the face has.
    font.setWeight(QFont::Black);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void pen(QPainter& p, const QColor& colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void circle(QPainter& p, QPointF centre, double radius, const QColor& colour, double width)
{
    pen(p, colour, width);
    p.drawEllipse(centre, radius, radius);
}

// A text with the top left corner of its cell at `at`, turned counter-clockwise by
// `angle` degrees about that corner.
void text(QPainter& p, const QFont& font, QPointF at, const QString& s, double angle = 0)
{
    p.setFont(font);
    p.setPen(Fore);
    const QFontMetrics metrics(font);
    p.save();
    p.translate(at);
    p.rotate(-angle);
    p.drawText(QPointF(0, metrics.ascent()), s);
    p.restore();
}

void dialFace(QPainter& p)
{
    p.fillRect(0, 0, 200, 200, MicInstrumentPainter::Panel);
    // A circle of radius 50 drawn with a pen 100 wide covers radii 0 to 100 and so fills the whole
    // face disc; the rim ring then sits at radius 99.
    circle(p, { 100, 100 }, 50, Face, 100);
    circle(p, { 100, 100 }, 99, Rim, 2);
}

bool ready(QImage& image, QSize size)
{
    // The image is replaced only when its size or format differs, so a caller's image is reused
    // between frames; a null result means allocation failed.
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    return !image.isNull();
}
} // namespace

MicInstrumentPainter::MicInstrumentPainter()
    : m_compassLetters(labelFont(21))
    , m_compassNumbers(labelFont(14))
    , m_altDigits(labelFont(18))
    , m_altLegend(labelFont(13))
    , m_altCounter(labelFont(21))
    , m_speedNumbers(labelFont(11))
    , m_knots(labelFont(14))
    , m_airspeed(labelFont(9))
    , m_clockNumbers(labelFont(14))
{
    // All the label fonts share one family, so checking one of them decides for all; without that
    // family every dial draw returns false.
    m_fontsOk = fontAvailable(m_compassLetters);
}

bool MicInstrumentPainter::fontAvailable(const QFont& font)
{
    // A family that is known but resolves to a substitute still fails, because the matched family
    // must equal the requested one.
    return QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive)
        && QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0;
}

bool MicInstrumentPainter::drawCompass(QImage& image, float heading, float target, bool task) const
{
    if (!m_fontsOk || !ready(image, { DialSize, DialSize }))
        return false;
    QPainter p(&image);
    dialFace(p);
    const double a = heading;
    for (int k = 0; k < 72; ++k) {
        // The card turns by minus the heading, so the current heading sits at 12 o'clock. The 72
        // ticks are 5 degrees apart, thick every 30 degrees, and the ticks at odd multiples of 5
        // are shorter.
        const double c = 5.0 * k - a;
        const bool major = k % 6 == 0;
        const bool odd = k % 2 == 1;
        pen(p, Fore, major ? 3 : 1);
        p.drawLine(along(c, odd ? 68 : 70), along(c, odd ? 59 : 56));
    }
    static const char* labels[12] = { "N", "33", "30", "W", "24", "21", "S", "15", "12", "E", "6", "3" };
    for (int k = 0; k < 12; ++k) {
        const bool letter = k % 3 == 0;
        // The labels run counter-clockwise in 30 degree steps: k 1 puts "33" at 330 and k 3 puts
        // "W" at 270. Letters sit at radius 100 and numbers at 89.
        const double l = (360 - 30 * k) % 360;
        const double c = l - a;
        QPointF at = along(c, letter ? 100 : 89);
        const QString label = QString::fromLatin1(labels[k]);
        const double s = (letter || label.size() == 2) ? 9 : 5;
        // The anchor steps back against the clockwise tangent, by 9 pixels for letters and
        // two-digit labels and by 5 for single digits, to centre the text on its angle.
        at -= QPointF(s * std::cos(rad(c)), s * std::sin(rad(c)));
        // Each label is turned counter-clockwise by 30 k plus the heading, rounded to tenths of a
        // degree, so its top faces away from the centre. At heading 0, "W" turns 90 degrees.
        const double escapement = std::nearbyint(10.0 * (30.0 * k + a));
        text(p, letter ? m_compassLetters : m_compassNumbers, at, label, escapement / 10.0);
    }
    if (task)
        circle(p, along(double(target) - a, 67), 2, Dot, 5);
    // The fixed white figure drawn on top is built from fans of one-pixel lines, which fill its
    // triangles, and from thicker strokes; it does not turn.
    pen(p, White, 1);
    for (int i = -5; i <= 5; ++i)
        p.drawLine(QPointF(100, 40), QPointF(100 + i, 73));
    p.drawLine(QPointF(100, 79), QPointF(100, 84));
    pen(p, White, 3);
    p.drawLine(QPointF(100, 83), QPointF(100, 92));
    pen(p, White, 5);
    p.drawLine(QPointF(100, 91), QPointF(100, 93));
    pen(p, White, 1);
    for (int i = -22; i <= 22; ++i)
        p.drawLine(QPointF(100, 93), QPointF(100 + i, 99));
    pen(p, White, 3);
    p.drawLine(QPointF(78, 100), QPointF(122, 100));
    pen(p, White, 5);
    p.drawLine(QPointF(100, 100), QPointF(100, 112));
    pen(p, White, 1);
    for (int i = -8; i <= 8; ++i)
        p.drawLine(QPointF(100, 111), QPointF(100 + i, 118));
    pen(p, White, 3);
    p.drawLine(QPointF(100, 124), QPointF(100, 160));
    return true;
}

bool MicInstrumentPainter::drawAltimeter(QImage& image, float altitude, float target, bool task) const
{
    if (!m_fontsOk || !ready(image, { DialSize, DialSize }))
        return false;
    // The face is drawn only while the cache is still null, so later calls skip the ticks and
    // digits.
    if (m_altFace.isNull()) {
        if (!ready(m_altFace, { DialSize, DialSize }))
            return false;
        QPainter p(&m_altFace);
        dialFace(p);
        // 50 ticks 7.2 degrees apart make one full turn; every fifth tick, at 36 degree steps, is
        // long and thick.
        for (int k = 0; k < 50; ++k) {
            const double c = 7.2 * k;
            const bool major = k % 5 == 0;
            pen(p, Fore, major ? 3 : 1);
            p.drawLine(along(c, major ? 95 : 91), along(c, 85));
        }
        static const QPoint digits[10] = { { 93, 16 }, { 136, 31 }, { 162, 65 }, { 162, 111 }, { 136, 147 },
            { 93, 161 }, { 52, 147 }, { 25, 111 }, { 25, 65 }, { 52, 31 } };
        for (int k = 0; k < 10; ++k)
            text(p, m_altDigits, digits[k], QString::number(k));
        text(p, m_altLegend, { 87, 120 }, QStringLiteral("ALT"));
        pen(p, Fore, 2);
        p.drawRect(QRectF(QPointF(50, 58), QPointF(150, 89)));
    }
    QPainter p(&image);
    p.drawImage(0, 0, m_altFace);
    text(p, m_altCounter, { 59, 60 }, MicAltimeterCounter(altitude));
    if (task)
        circle(p, along(double(float(double(target) * 360.0 / 1000.0)), 89), 2, Dot, 5);
    const double c = MicAltimeterNeedle(altitude) * 360.0 / 1000.0;
    pen(p, White, 2);
    // Nine lines run from points up to 4 pixels either side of the centre, across the needle's
    // direction, to the tip at radius 90, filling a tapered needle.
    for (int i = -4; i <= 4; ++i)
        p.drawLine(QPointF(100 + i * std::cos(rad(c)), 100 + i * std::sin(rad(c))), along(c, 90));
    circle(p, { 100, 100 }, 3, White, 4);
    return true;
}

bool MicInstrumentPainter::drawAirspeed(QImage& image, float speed, float target, bool task) const
{
    if (!m_fontsOk || !ready(image, { DialSize, DialSize }))
        return false;
    if (m_speedFace.isNull()) {
        if (!ready(m_speedFace, { DialSize, DialSize }))
            return false;
        QPainter p(&m_speedFace);
        dialFace(p);
        struct Band {
            QColor colour;
            double width, radius, from, to;
        };
        const Band bands[5] = { { QColor(0, 120, 0), 12, 84, 256, 15 }, { QColor(192, 192, 0), 12, 84, 236, 255 },
            { QColor(192, 96, 0), 12, 84, 185, 232 }, { QColor(192, 0, 0), 12, 84, 166, 183 }, { Fore, 7, 82, 308, 15 } };
        for (const Band& b : bands) {
            pen(p, b.colour, b.width);
            // Qt's drawArc takes the start and span in sixteenths of a degree, counter-clockwise
            // from 3 o'clock. A band whose end is below its start wraps, so 256 to 15 spans 119
            // degrees.
            double span = b.to - b.from;
            if (span < 0)
                span += 360;
            const QRectF box(100 - b.radius, 100 - b.radius, 2 * b.radius, 2 * b.radius);
            p.drawArc(box, int(std::lround(b.from * 16)), int(std::lround(span * 16)));
        }
        for (int k = 40; k <= 260; k += 5) {
            // The scale runs 1.2 degrees per knot, so 100 knots lie at 120 degrees. Ticks run
            // every 5 knots from 40 to 260, longer every 10 and thicker every 20.
            const double c = 1.2 * k;
            const bool ten = k % 10 == 0;
            pen(p, Fore, k % 20 == 0 ? 2 : 1);
            p.drawLine(along(c, 90), along(c, ten ? 70 : 78));
        }
        static const struct {
            const char* s;
            QPoint at;
        } numbers[12] = { { "40", { 135, 52 } }, { "60", { 148, 74 } }, { "80", { 151, 101 } }, { "100", { 136, 122 } },
            { "120", { 124, 143 } }, { "140", { 103, 154 } }, { "160", { 74, 154 } }, { "180", { 52, 143 } },
            { "200", { 42, 124 } }, { "220", { 33, 100 } }, { "240", { 36, 75 } }, { "260", { 48, 54 } } };
        for (const auto& n : numbers)
            text(p, m_speedNumbers, n.at, QString::fromLatin1(n.s));
        text(p, m_knots, { 74, 20 }, QStringLiteral("KNOTS"));
        text(p, m_airspeed, { 75, 34 }, QStringLiteral("AIRSPEED"));
    }
    QPainter p(&image);
    p.drawImage(0, 0, m_speedFace);
    if (task)
        circle(p, along(1.2 * double(target), 78), 2, Dot, 5);
    const double c = 1.2 * double(speed);
    pen(p, White, 9);
    // The needle is a 9-pixel shaft out to radius 60, plus a tip fanned from 3 pixels either side
    // of the shaft end out to radius 70.
    p.drawLine(QPointF(100, 100), along(c, 60));
    pen(p, White, 3);
    const QPointF shaftEnd = along(c, 60);
    const QPointF side(std::cos(rad(c)), std::sin(rad(c)));
    for (int j = -3; j <= 3; ++j)
        p.drawLine(shaftEnd + j * side, along(c, 70));
    circle(p, { 100, 100 }, 3, White, 4);
    return true;
}

bool MicInstrumentPainter::drawClock(QImage& image, int minutes, int seconds) const
{
    if (!m_fontsOk || !ready(image, { DialSize, DialSize }))
        return false;
    if (m_clockFace.isNull()) {
        if (!ready(m_clockFace, { DialSize, DialSize }))
            return false;
        QPainter p(&m_clockFace);
        dialFace(p);
        // 60 ticks 6 degrees apart, longer and thicker at every fifth.
        for (int i = 0; i < 60; ++i) {
            const bool five = i % 5 == 0;
            pen(p, Fore, five ? 3 : 1);
            p.drawLine(along(6.0 * i, five ? 95 : 91), along(6.0 * i, 85));
        }
        static const QPoint numbers[12] = { { 134, 26 }, { 152, 53 }, { 161, 91 }, { 152, 129 }, { 128, 156 },
            { 91, 166 }, { 54, 156 }, { 30, 129 }, { 21, 91 }, { 30, 53 }, { 56, 26 }, { 91, 16 } };
        for (int n = 0; n < 12; ++n)
            text(p, m_clockNumbers, numbers[n], QString::number(5 * (n + 1)));
    }
    QPainter p(&image);
    p.drawImage(0, 0, m_clockFace);
    // Each hand is a fan of lines from points up to `half` pixels either side of the centre out to
    // radius 70, plus a hub.
    const auto hand = [&p](double c, int half, const QColor& colour) {
        pen(p, colour, 2);
        const QPointF side(std::cos(rad(c)), std::sin(rad(c)));
        for (int j = -half; j <= half; ++j)
            p.drawLine(QPointF(100, 100) + j * side, along(c, 70));
        circle(p, { 100, 100 }, 3, colour, 4);
    };
    hand(6.0 * minutes, 4, White);
    // The red seconds hand is drawn last, so it lies over the minutes hand; both hands use 6
    // degrees per unit.
    hand(6.0 * seconds, 2, QColor(255, 64, 64));
    return true;
}

bool MicInstrumentPainter::drawThrust(QImage& image, float percent) const
{
    // Unlike the dials, the thrust bar needs no font.
    if (!ready(image, ThrustSize))
        return false;
    QPainter p(&image);
    // The one-pixel flat frame around the inner area.
    p.fillRect(image.rect(), QColor(128, 128, 128));
    p.fillRect(image.rect().adjusted(1, 1, -1, -1), QColor(192, 192, 192));
    // Inner coordinates: the bar from the inner bottom up to (100 - percent) % of 119.
    const double h = ThrustSize.height();
    // Example: with an inner height of 119, 25 percent gives a top of 0.75 * 119 = 89.25 and a bar
    // down to 119. At 100 the bar fills the inner area; at 0 or below nothing is drawn.
    const double top = (100.0 - double(percent)) / 100.0 * (h - 2);
    const double bottom = h - 2;
    if (bottom > top) {
        // The shift moves into the inner coordinates inside the one-pixel frame.
        p.translate(1, 1);
        p.fillRect(QRectF(QPointF(0, top), QPointF(ThrustSize.width() - 2, bottom)), QColor(0, 0, 192));
    }
    return true;
}

} // namespace cv
