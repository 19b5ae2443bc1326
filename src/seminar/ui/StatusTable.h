#pragma once
// The status table of the run page: one row per selected participant, its user name and
// what it is doing, 15 rows at a time with a scroll bar.
#include <QList>
#include <QWidget>

class QLabel;
class QScrollBar;

namespace cv {

class RunControl;

class StatusTable : public QWidget {
    Q_OBJECT

public:
    static constexpr int VisibleRows = 15;

    StatusTable(const RunControl& control, QWidget* parent);

    // Shows the rows from `firstVisibleRow` (counted from 1; below 1 shows from the first).
    void ShowClientStati(int firstVisibleRow);
    void scrStati_Change();

    QList<QLabel*> lblBenutzername;
    QList<QLabel*> lblStatus;
    QScrollBar* scrStati = nullptr;

private:
    const RunControl& m_control;
};

} // namespace cv
