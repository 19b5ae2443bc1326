#pragma once
// The details panel beside each test list: a heading with the test's name, its
// screenshot and its description; on the aptitude page also the statistics frame with
// the preview of the test's progress chart and its readout box.
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace cv {

class ChartInfoBox;
class ProgressChart;

// A description box that is a plain display: no caret, no selection, no focus. A
// click, a double click or a movement over it hands the focus to its page.
class DescriptionBox : public QPlainTextEdit {
    Q_OBJECT
public:
    DescriptionBox(QWidget* parent, QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_page;
};

class DetailsPanel : public QLabel {
    Q_OBJECT
public:
    // The panel of `page` at (392, 72), 521 x 257.
    explicit DetailsPanel(QWidget* page);

    QLabel* lblTextDescription = nullptr; // "Description", then "Description   <name>"
    QLabel* imgDescription = nullptr;     // 202 x 152 with a one-pixel border
    DescriptionBox* txtDescription = nullptr;
    QLabel* lblSelectATest = nullptr;     // "Please select a test from the left."

    // Heading, description and screenshot of one test; shows the box and the picture.
    void showTest(const QString& name, const QString& description, const QPixmap& screenshot);
    // Centres and shows the prompt.
    void showSelectHint();
};

// The frame "Statistics" on the aptitude page with the chart preview (519 x 135 at
// (1, 25)) and the readout box, which lies on the page.
class StatisticsFrame : public QLabel {
    Q_OBJECT
public:
    explicit StatisticsFrame(QWidget* page);

    QLabel* lblTextStatistics = nullptr;
    ProgressChart* picStatistics1 = nullptr;
    ChartInfoBox* picStatistics1Popup = nullptr;
};

} // namespace cv
