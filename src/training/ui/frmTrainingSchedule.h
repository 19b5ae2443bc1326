#pragma once
// The schedule editor of the selected plan: on demand or by schedule, the training dates
// of each weekday, and the interval after which a passed test is due again. The lists
// and boxes are a working copy; OK checks the boxes, then writes the schedule, places
// the plan's next training date in it, starts a new cycle and saves.
#include "PlanDialog.h"
#include "PlanTabLogic.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace cv {

class PlanModel;

class frmTrainingSchedule : public PlanDialog {
    Q_OBJECT
public:
    frmTrainingSchedule(QWidget* opener, PlanModel& model, PlanTabPrompts& prompts);

    // The lists and the mode as a schedule string, and the reverse (adds to the lists).
    QString getScheduleString() const;
    void setScheduleString(const QString& s);
    ScheduleLists lists() const;

    void optActivation_Click(int index);
    void lstDay_MouseDown(int index);
    void cmdRemove_Click();
    // Opens the add-date dialog; returns it (it deletes itself when closed).
    class frmTrainingScheduleAdd* cmdAdd_Click();
    void cmdOK_Click();

    QLabel* lblTxtIntroduction = nullptr;
    std::array<QRadioButton*, 2> optActivation {};
    std::array<QLabel*, 7> lblTxtDay {};
    std::array<QListWidget*, 7> lstDay {};
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QLineEdit* txtDays = nullptr;
    QLineEdit* txtHours = nullptr;
    QLineEdit* txtMinutes = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlanModel& m_model;
};

} // namespace cv
