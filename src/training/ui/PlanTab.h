#pragma once
// The training-plan tab of the main window (page 3): the plan list, the rows of the
// selected plan's tests with their mean result, training time and pass status, the
// properties panel, the plan chart, and the commands behind drawn buttons 9 to 23.
//
// The tab is the plan model's view: the model's operations refresh it through
// ShowPlanList, ShowPlanTests and ShowPlanProperties. Everything that decides what to
// show lives in the model and in PlanTabLogic; the tab only places and fills widgets.
#include "core/Types.h"
#include "training/PlanServices.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QScrollBar;
class QWidget;

namespace cv {

class ChartInfoBox;
class PlanModel;
class PlanTabPrompts;
class ProgressChart;
class ResultStore;
class PageHost;
class frmTrainingAddTest;
class frmTrainingFileDialog;
class frmTrainingSchedule;
class frmTrainingScheduleFix;

class PlanTab : public QObject, public PlanView {
    Q_OBJECT
public:
    // Builds the tab's widgets on the host's page 3. Without prompts of its own the tab
    // uses modal message and input boxes.
    PlanTab(PageHost& host, PlanModel& model, ResultStore& store, PlanTabPrompts* prompts = nullptr);
    ~PlanTab() override;

    static constexpr int MaxRows = 16;

    // What "Resume training" runs; the plan runner's StartNextPlanTest unless set.
    void setResumeCommand(std::function<void()> resume) { m_resume = std::move(resume); }

    // The switch to the tab: reads the plan file and fills the tab.
    void loadTrainingPlans();

    // PlanView
    void ShowPlanList(bool SelectFirst) override;
    void ShowPlanTests() override;
    void ShowPlanProperties() override;
    void setMainWindowEnabled(bool enabled) override;

    // The test id at a place of the result order (weakest first).
    int16 GetTestIdByResultRank(int Position);

    // Selection and ordering.
    void lstPlaene_Click();
    // Selects the entry with exactly this name and runs the list's click.
    void selectPlanInList(const QString& name);
    void lblPlanTest_MouseDown(int Index);
    // Selects the plan test at a position of the plan (the row that shows it, if any).
    void selectPlanTestAt(int position);
    void imgPlanHoch_Click(int Index);
    void imgPlanRunter_Click(int Index);
    void cmbPlanTestsSortierung_Click();

    // The commands of drawn buttons 9 to 23.
    void cmdPlanTrainieren_Click();
    void cmdPlanNeu_Click();
    void cmdPlanEntfernen_Click();
    void cmdPlanLeeren_Click();
    void cmdPlanKopieren_Click();
    void cmdUmbenennen_Click();
    void cmdPlanImportieren_Click();
    void cmdPlanExportieren_Click();
    void cmdPlanTestNeu_Click();
    void cmdPlanTestEntfernen_Click();
    void cmdPlanSchedule_Click();
    void cmdPlanTestfolge_Click();
    void cmdPlanAnzBestehen_Click();
    void cmdPlanTestZiel_Click();
    void cmdPlanTerminAnpassen_Click();

    PlanTabPrompts* prompts() const { return m_prompts; }

    // The dialog the last dialog command opened (null once it has closed).
    QWidget* openDialog() const { return m_dialog; }

    // One row of the plan test list.
    struct Row {
        QLabel* lblPlanTest = nullptr;
        QLabel* lblPlanErgebnis = nullptr;
        QLabel* lblPlanDauer = nullptr;
        QLabel* lblPlanStatus = nullptr;
        QLabel* imgPlanHoch = nullptr;
        QLabel* imgPlanRunter = nullptr;
    };
    const std::vector<Row>& rows() const { return m_rows; }
    // The plan position each row shows (-1: none).
    const std::vector<int>& rowPositions() const { return m_rowPositions; }
    // The row that is highlighted, -1 when none.
    int selectedRow() const;

    QLabel* lblTxtVorhandenePlaene = nullptr;
    QLabel* lblTxtTestsDesPlans = nullptr;
    QLabel* lblTxtTrainingsplanAktionen = nullptr;
    QListWidget* lstPlaene = nullptr;
    QComboBox* cmbPlanTestsSortierung = nullptr;
    QWidget* picPlanTests = nullptr;
    QWidget* shpPlanTestSelect = nullptr;
    QScrollBar* scrPlanTests = nullptr;

    QLabel* imgTrainingPlanProperties = nullptr;
    QLabel* lblTxtPlanPropertiesHeader = nullptr;
    QLabel* lblTxtPlanWh = nullptr;
    QLabel* lblPlanWh = nullptr;
    QLabel* lblTxtPlanTestfolge = nullptr;
    QLabel* lblPlanTestfolge = nullptr;
    QComboBox* cmbPlanTestfolge = nullptr;
    QLabel* lblTxtPlanAnzBestehen = nullptr;
    QLabel* lblPlanAnzBestehen = nullptr;
    QLabel* imgTrainingTestProperties = nullptr;
    QLabel* lblTxtPlanPropertiesTitle = nullptr;
    QLabel* lblTxtPlanTestKonfig = nullptr;
    QLabel* lblPlanTestKonfig = nullptr;
    QLabel* lblTxtPlanTestZiel = nullptr;
    QLabel* lblPlanTestZiel = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblTxtPlanStatusTitle = nullptr;
    QLabel* lblTxtPlanNextTime = nullptr;
    QLabel* lblPlanNextTime = nullptr;
    QLabel* lblTxtPlanNextTest = nullptr;
    QLabel* lblPlanNextTest = nullptr;

    QLabel* picTrainingStatistics = nullptr;
    QLabel* lblTxtPlanStatistiken = nullptr;
    ProgressChart* picStatistics3 = nullptr;
    ChartInfoBox* picStatistics3Popup = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLists();
    void buildProperties();
    void buildChart();
    void ensureRows(int count);
    void fillRow(int r, int position);
    void setRowColour(int r, bool highlighted);
    void markRow(int r);
    void drawPlanChart();
    float meanOf(int16 testId);
    // An input box asked again until its answer passes the name check; "" for Cancel.
    QString askPlanName(const QString& prompt, const QString& title, const QString& defaultText, int skipIndex);
    void openPlanDialog(QWidget* dialog);
    void save();

    PageHost& m_host;
    QWidget* m_menu; // the host window
    QWidget* m_page;
    PlanModel& m_model;
    ResultStore& m_store;
    std::unique_ptr<PlanTabPrompts> m_ownPrompts;
    PlanTabPrompts* m_prompts;
    std::function<void()> m_resume;

    QObject* m_orderEdit = nullptr; // the order box's text field, compared only
    QObject* m_listViewport = nullptr; // the plan list's viewport, compared only
    // The list entry under the last mouse press when it was selected before the press.
    QListWidgetItem* m_pressedSelectedItem = nullptr;
    std::vector<Row> m_rows;
    std::vector<int> m_rowPositions;
    QPointer<QWidget> m_dialog;
};

// Builds the training-plan tab on the main window with the program's plans, result store
// and message boxes, makes it the plan model's view and prompts, and routes the tab
// switch and drawn buttons 9 to 23 to it. Call once, after the main window is loaded.
PlanTab* installPlanTab(PageHost& host);
// The same with other plans, store and boxes (tests).
PlanTab* installPlanTab(PageHost& host, PlanModel& model, ResultStore& store, PlanTabPrompts* prompts);

} // namespace cv
