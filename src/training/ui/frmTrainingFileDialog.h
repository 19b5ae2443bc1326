#pragma once
// The plan-file dialog: export the selected plan to a single-plan file (.pln) in a
// folder the user picks, or import the plans of such a file. The folder list shows the
// current folder's parents and its subfolders; choosing an entry opens that folder.
#include "PlanDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace cv {

class PlanModel;

class frmTrainingFileDialog : public PlanDialog {
    Q_OBJECT
public:
    frmTrainingFileDialog(QWidget* opener, PlanModel& model, PlanTabPrompts& prompts);

    // 1: export dialog; any other value: import dialog.
    void setMode(int mode);
    int dialogMode() const { return m_mode; }

    // The folder of the folder list; refills the folder and file lists.
    void setDirectory(const QString& path);
    QString directory() const { return m_path; }
    // Selects the file of that name in the file list (import).
    bool selectFile(const QString& name);

    void drvDrive_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblFileDialog = nullptr;
    QComboBox* drvDrive = nullptr;
    QListWidget* dirDirectory = nullptr;
    QListWidget* filFile = nullptr;
    QWidget* picFile = nullptr;
    QLabel* lblTxtFilename = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void exportPlan();
    void importPlan();
    void fillFiles();
    void message(const QString& text, bool exclamation);

    PlanModel& m_model;
    int m_mode = 0;
    QString m_path;
};

} // namespace cv
