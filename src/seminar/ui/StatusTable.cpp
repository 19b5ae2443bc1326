/*
 * Shows the run control's selected participants in 15 fixed name and status label pairs, with a
 * vertical scroll bar. ShowClientStati hides every row, then fills labels from a 1-based first
 * row. The scroll bar's value v is shown as first row v + 1, and its range covers the participants
 * beyond the visible 15.
 */
#include "StatusTable.h"

#include "frmACServer.h"
#include "seminar/RunControl.h"

#include <QLabel>
#include <QScrollBar>

namespace cv {

StatusTable::StatusTable(const RunControl& control, QWidget* parent)
    : QWidget(parent)
    , m_control(control)
{
    setObjectName(QStringLiteral("picStatus"));
    const QFont bold = instructorFont(9, true);
    const QFont plain = instructorFont(9);
    instructorLabel(this, QStringLiteral("Benutzer"), QRect(8, 8, 0, 0), bold);
    instructorLabel(this, QStringLiteral("Status"), QRect(152, 8, 0, 0), bold);
    // Rows sit 17 px apart from y 32 and stay hidden until ShowClientStati fills them.
    for (int k = 0; k < VisibleRows; ++k) {
        QLabel* name = instructorLabel(this, QString(), QRect(8, 32 + 17 * k, 144, 15), plain);
        QLabel* status = instructorLabel(this, QString(), QRect(152, 32 + 17 * k, 436, 15), plain);
        name->hide();
        status->hide();
        lblBenutzername << name;
        lblStatus << status;
    }
    scrStati = new QScrollBar(Qt::Vertical, this);
    scrStati->setGeometry(590, 0, 17, 331);
    scrStati->setEnabled(false);
    // Range 0..0 until more than VisibleRows participants are selected.
    scrStati->setRange(0, 0);
    connect(scrStati, &QScrollBar::valueChanged, this, &StatusTable::scrStati_Change);
}

void StatusTable::ShowClientStati(int firstVisibleRow)
{
    const QList<int>& selection = m_control.selection();
    for (int k = 0; k < VisibleRows; ++k) {
        lblBenutzername[k]->hide();
        lblStatus[k]->hide();
    }
    // Example: 20 selected at scroll value 5 gives first = 6, so rows 6..20 fill labels 0..14.
    const int first = std::max(firstVisibleRow, 1);
    int shown = 0;
    for (int s = 0; s < selection.size(); ++s) {
        const int row = s + 1;
        if (row < first || row > first + VisibleRows - 1)
            continue;
        const int c = selection[s];
        lblBenutzername[shown]->setText(m_control.participant(c).name);
        lblStatus[shown]->setText(m_control.statusText(c));
        lblBenutzername[shown]->show();
        lblStatus[shown]->show();
        ++shown;
    }
    // The blocker keeps setRange from clamping the value and re-entering scrStati_Change. With 20
    // selected, the range becomes 0..5.
    const QSignalBlocker block(scrStati);
    if (selection.size() <= VisibleRows) {
        scrStati->setEnabled(false);
    } else {
        scrStati->setEnabled(true);
        scrStati->setRange(0, int(selection.size()) - VisibleRows);
    }
}

void StatusTable::scrStati_Change() { ShowClientStati(scrStati->value() + 1); }

} // namespace cv
