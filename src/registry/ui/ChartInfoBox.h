#pragma once
// The small light yellow box that shows the details of the chart points under the
// mouse. It is a plain-text surface: each call to addLines writes below what the box
// already holds, as a picture box does when printed into repeatedly.
#include <QStringList>
#include <QWidget>

namespace cv {

class ChartInfoBox : public QWidget {
    Q_OBJECT
public:
    explicit ChartInfoBox(QWidget* parent = nullptr); // 158 x 72, hidden

    void clear();
    void addLines(const QStringList& lines);
    const QStringList& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
};

} // namespace cv
