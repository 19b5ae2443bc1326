#pragma once
// Page "Auswertung" of the instructor window: the users with stored results, their
// passes, their results 20 rows at a time, and per row the stored configuration (in the
// family's settings dialog, view only) and the result (in the family's result window).
// The page keeps its own copy of the chosen user's results, so a result stored
// meanwhile for another participant never changes what its rows open.
#include "seminar/ResultFile.h"

#include <QList>
#include <QObject>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QWidget;

namespace cv {

class frmACServer;

class ResultsPage : public QObject {
    Q_OBJECT

public:
    ResultsPage(frmACServer* window, QWidget* page);

    QString resultFolder() const;
    // Entering the page: the passes are emptied and the users listed again.
    void enterPage();
    void ShowResultList();
    void lstResultUser_Click();
    void ShowUserRunnings();
    void lstResultRunnings_Click();
    void scrTests_Change();
    void ShowUserResults(int32 runningId, int firstVisibleRow);
    void MakeUserResultListInvisible();
    void cmdResultConfig_Click(int row);
    void cmdResultDetails_Click(int row);
    void cmdAuswertungLoeschen_Click();

    const UserResultTable& table() const { return m_table; }
    const QList<int>& rowIndex() const { return m_rowIndex; }

    QListWidget* lstResultUser = nullptr;
    QPushButton* cmdAuswertungLoeschen = nullptr;
    QListWidget* lstResultRunnings = nullptr;
    QWidget* Picture1 = nullptr;
    QList<QLabel*> lblResultRunning, lblResultTest, lblResultValue, lblResultTime, lblResultDuration;
    QList<QPushButton*> cmdResultConfig, cmdResultDetails;
    QScrollBar* scrTests = nullptr;

private:
    int32 chosenRunningId() const;

    frmACServer* m_window;
    UserResultTable m_table;
    QList<int32> m_runListIds;
    QList<int> m_rowIndex;
};

} // namespace cv
