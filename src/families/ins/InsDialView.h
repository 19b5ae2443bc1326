#pragma once
// The drawing of the instruments concentration test: one dial (a square box with a four
// pixel black frame, a scale mark per hand position, the hand and its hub) and the
// result window's progress chart.
#include "InsScoring.h"

#include <QPixmap>
#include <QWidget>

namespace cv {

class InsDialView : public QWidget {
public:
    explicit InsDialView(QWidget* parent);
    // The hand at `angle` degrees, clockwise from the top, on a scale of `marks` marks.
    void setDial(float angle, int marks);
    float handAngle() const { return m_angle; }
    int marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_angle = 0;
    int m_marks = 8;
    // The box, frame and scale, drawn once for a size and number of marks and kept.
    QPixmap m_face;
    int m_faceMarks = 0;
};

class InsChartView : public QWidget {
public:
    explicit InsChartView(QWidget* parent);
    void setLines(InsChartLines lines);
    const InsChartLines& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InsChartLines m_lines;
};

} // namespace cv
