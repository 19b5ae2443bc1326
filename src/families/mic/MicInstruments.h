#pragma once
// The five instruments of the instrument coordination panel, each drawn whole into its
// own image from the values given: compass (card turning under a fixed aircraft),
// altimeter (hundreds needle and counter), airspeed indicator (bands, needle), clock
// (minute and second hands) and the thrust bar. Green dots mark the targets on the
// levels that ask for them. The label fonts are made once and kept, and so are the
// still faces of the altimeter, airspeed indicator and clock.
#include <QColor>
#include <QFont>
#include <QImage>

namespace cv {

class MicInstrumentPainter {
public:
    static constexpr int DialSize = 200;
    static constexpr QSize ThrustSize { 40, 121 };
    static const QColor Panel; // RGB(37,37,37)

    MicInstrumentPainter();

    // Each returns false when the picture could not be drawn (no image to draw into, or
    // a label font the font system does not have).
    bool drawCompass(QImage& image, float heading, float target, bool task) const;
    bool drawAltimeter(QImage& image, float altitude, float target, bool task) const;
    bool drawAirspeed(QImage& image, float speed, float target, bool task) const;
    bool drawClock(QImage& image, int minutes, int seconds) const;
    bool drawThrust(QImage& image, float percent) const;

    // True when the font system draws `font` in its own face.
    static bool fontAvailable(const QFont& font);

private:
    QFont m_compassLetters, m_compassNumbers, m_altDigits, m_altLegend, m_altCounter;
    QFont m_speedNumbers, m_knots, m_airspeed, m_clockNumbers;
    bool m_fontsOk = true;
    // The faces that never move (dial, scale, numbers), drawn on first use and kept.
    mutable QImage m_altFace, m_speedFace, m_clockFace;
};

} // namespace cv
