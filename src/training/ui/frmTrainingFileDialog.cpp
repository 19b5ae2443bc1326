/*
 * One dialog serves both export (mode 1) and import (any other mode). setMode switches them,
 * setting the title, the help text and whether the file list or the filename panel shows.
 * setDirectory rebuilds the folder list on each move; each entry keeps its full path as item data,
 * and activating one, or choosing a root in the drive box, moves there. The current folder is held
 * in m_path, which fillFiles and the OK handlers read. On OK a refusal or failure shows a message
 * and keeps the dialog open, while success shows a message and closes it.
 */
#include "frmTrainingFileDialog.h"

#include "PlanTabLogic.h"
#include "PlanTabPrompts.h"
#include "core/Helpers.h"
#include "training/PlanFile.h"
#include "training/PlanModel.h"
#include "training/PlanRecords.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace cv {

frmTrainingFileDialog::frmTrainingFileDialog(QWidget* opener, PlanModel& model, PlanTabPrompts& prompts)
    : PlanDialog(opener, prompts, QString(), QSize(489, 297))
    , m_model(model)
{
    lblFileDialog = label(QString(), QRect(16, 16, 457, 49), true);

    drvDrive = new QComboBox(this);
    drvDrive->setGeometry(16, 64, 225, 23);
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    roots.sort();
    // The system root is always offered, first in the list.
    if (!roots.contains(QDir::rootPath()))
        roots.prepend(QDir::rootPath());
    drvDrive->addItems(roots);
    connect(drvDrive, &QComboBox::activated, this, [this] { drvDrive_Change(); });

    dirDirectory = new QListWidget(this);
    dirDirectory->setGeometry(16, 91, 225, 142);
    connect(dirDirectory, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { setDirectory(item->data(Qt::UserRole).toString()); });

    filFile = new QListWidget(this);
    filFile->setGeometry(248, 64, 225, 171);
    filFile->hide();

    picFile = new QWidget(this);
    picFile->setGeometry(248, 64, 225, 169);
    picFile->hide();
    lblTxtFilename = new QLabel(QStringLiteral("filename:"), picFile);
    lblTxtFilename->setFont(arial(9));
    lblTxtFilename->setGeometry(0, 0, 193, 17);
    txtFile = new QLineEdit(picFile);
    txtFile->setFont(arial(9));
    txtFile->setGeometry(0, 16, 225, 19);

    cmdOK = button(QStringLiteral("OK"), QRect(256, 256, 105, 25), true);
    cmdCancel = button(QStringLiteral("Abort"), QRect(368, 256, 105, 25));
    connect(cmdOK, &QPushButton::clicked, this, &frmTrainingFileDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTrainingFileDialog::cmdCancel_Click);

    setTabOrder(drvDrive, dirDirectory);
    setTabOrder(dirDirectory, filFile);
    setTabOrder(filFile, cmdOK);
    setTabOrder(cmdOK, txtFile);
    setTabOrder(txtFile, cmdCancel);

    // The dialog opens at the process's current folder; setMode then fixes the mode.
    setDirectory(QDir::currentPath());
}

void frmTrainingFileDialog::setMode(int mode)
{
    if (mode == 1) {
        setWindowTitle(QStringLiteral("Export training plan"));
        lblFileDialog->setText(
            QStringLiteral("Select the folder where to export the training plan to and enter a filename."));
        const TrainingPlan* plan = m_model.selectedPlan();
        // The proposed name comes from the selected plan, and is empty when no plan is selected.
        txtFile->setText(plan ? ProposedExportFileName(plan->Name) : QString());
        picFile->show();
        filFile->hide();
        m_mode = 1;
    } else {
        setWindowTitle(QStringLiteral("Import training plan"));
        lblFileDialog->setText(
            QStringLiteral("Select the folder and the file of the training plan which you want to import."));
        picFile->hide();
        filFile->move(248, 64);
        filFile->show();
        m_mode = 0;
        // The file list is filled after m_mode is set, for the folder already shown.
        fillFiles();
    }
}

void frmTrainingFileDialog::setDirectory(const QString& path)
{
    const QDir dir(path);
    // A folder that does not exist is ignored, leaving the folder and the lists as they were.
    if (!dir.exists())
        return;
    m_path = dir.absolutePath();

    // The parents from the root down to the folder itself, then its subfolders.
    dirDirectory->clear();
    QStringList chain;
    // Climbs with cdUp and prepends, so the chain runs from the root down; it stops at the root or
    // when cdUp fails.
    for (QDir up(m_path);; ) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp())
            break;
    }
    int depth = 0;
    auto addEntry = [this](const QString& full, const QString& shown, int indent) {
        // Indentation is two spaces per level: for /home/u, "/" has none, "home" two, "u" four,
        // and u's subfolders six.
        auto* item = new QListWidgetItem(QString(indent * 2, QLatin1Char(' ')) + shown);
        item->setData(Qt::UserRole, full);
        dirDirectory->addItem(item);
        return item;
    };
    for (const QString& folder : chain) {
        const QString name = QDir(folder).isRoot() ? folder : QDir(folder).dirName();
        QListWidgetItem* item = addEntry(folder, name, depth++);
        if (folder == m_path)
            dirDirectory->setCurrentItem(item);
    }
    // Subfolders sit one level below the current folder, sorted by name without regard to case.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        addEntry(dir.absoluteFilePath(sub), sub, depth);
    fillFiles();
}

void frmTrainingFileDialog::fillFiles()
{
    // In export mode the hidden file list is left as it is.
    if (filFile->isHidden() && m_mode != 0)
        return;
    filFile->clear();
    filFile->addItems(QDir(m_path).entryList({ QStringLiteral("*.pln") }, QDir::Files, QDir::Name));
}

bool frmTrainingFileDialog::selectFile(const QString& name)
{
    // Only an exact, case-sensitive match counts; without one the selection stays and false is
    // returned.
    const QList<QListWidgetItem*> found = filFile->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    filFile->setCurrentItem(found.first());
    return true;
}

void frmTrainingFileDialog::drvDrive_Change()
{
    setDirectory(drvDrive->currentText());
}

void frmTrainingFileDialog::message(const QString& text, bool exclamation)
{
    m_prompts.showMessage(
        text, QString(), exclamation ? PlanPrompts::Icon::Exclamation : PlanPrompts::Icon::Information);
}

void frmTrainingFileDialog::cmdOK_Click()
{
    if (m_mode == 1)
        exportPlan();
    else
        importPlan();
}

void frmTrainingFileDialog::exportPlan()
{
    if (txtFile->text().isEmpty()) {
        message(QStringLiteral("Invalid filename!"), true);
        return;
    }
    // The extension is added before the name check, so the check, the existence test and the
    // written file all see the same final name, which is shown back in the box.
    txtFile->setText(WithPlanFileExtension(txtFile->text()));
    const QString name = txtFile->text();
    // The file is always made inside the chosen folder.
    if (!IsPlainFileName(name)) {
        message(QStringLiteral("Invalid filename!"), true);
        return;
    }
    const QString path = QDir(m_path).filePath(name);
    // An existing file is never overwritten; the user must choose another name.
    if (FileExists(path)) {
        message(QStringLiteral("The file ") + QDir::toNativeSeparators(path)
                + QStringLiteral(" already exists. Please enter another filename!"),
            true);
        return;
    }
    // The model exports its current plan index, not a plan chosen in this dialog.
    if (!m_model.ExportPlan(m_model.CurrentPlanIndex, path)) {
        message(QStringLiteral("The training plan could not be exported to ") + QDir::toNativeSeparators(path)
                + QStringLiteral("."),
            true);
        return;
    }
    message(QStringLiteral("Training plan exported."), false);
    close();
}

void frmTrainingFileDialog::importPlan()
{
    QListWidgetItem* item = filFile->currentItem();
    // A current item that is not selected does not count as a choice.
    if (!item || !item->isSelected()) {
        message(QStringLiteral("You must select a file!"), true);
        return;
    }
    const QString path = QDir(m_path).filePath(item->text());
    const QString failed = QStringLiteral("The file ") + QDir::toNativeSeparators(path)
        + QStringLiteral(" holds no training plan that could be imported.");
    // A result of zero or less counts as failure.
    if (m_model.ImportPlan(path) <= 0) {
        message(failed, true);
        return;
    }
    message(QStringLiteral("Training plan imported."), false);
    close();
}

void frmTrainingFileDialog::cmdCancel_Click()
{
    close();
}

void frmTrainingFileDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the same path as the Abort button; other keys go to the base dialog.
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    PlanDialog::keyPressEvent(event);
}

} // namespace cv
