#pragma once
// The title band of the knowledge tests' run windows: blue bands along the top and the
// bottom edge, each with a black rule, the logo, the program title with its registered
// mark and the test's own title in large type.
#include <QColor>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace cv {

struct KnowledgeTitle {
    std::array<QWidget*, 2> bands {}; // top, bottom
    QWidget* logo = nullptr;
    QLabel* programTitle = nullptr;
    QLabel* testTitle = nullptr;
    QLabel* mark = nullptr;
};

// The bands' blue.
inline const QColor KnowledgeBandBlue(3, 48, 152);

// Builds the band on the 1024 x 768 `background`, all of it shown.
KnowledgeTitle BuildKnowledgeTitle(QWidget* background, const QString& testTitle);

// A widget's background filled with `colour` (the band's pieces).
void FillWindowColour(QWidget* widget, const QColor& colour);

} // namespace cv
