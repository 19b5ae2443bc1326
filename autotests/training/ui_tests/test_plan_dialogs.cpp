/*
 * Drives the plan dialogs opened from the training-plan tab: the schedule editor with its add-date
 * box, the next-date choice, and export and import of plan files. Each test starts with plan P
 * holding two tests and opens a dialog through the tab's button handler, reaching it through
 * openDialog. It then presses OK, Cancel or the close box and checks the plan in memory, the saved
 * plan file, the boxes the scripted prompts recorded and whether the main window is enabled again.
 * Edits made in a dialog reach the plan only on its OK.
 */
#include "PlanTabFixture.h"

#include "training/ui/frmTrainingFileDialog.h"
#include "training/ui/frmTrainingSchedule.h"
#include "training/ui/frmTrainingScheduleAdd.h"
#include "training/ui/frmTrainingScheduleFix.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace cv;
using namespace cv::test;

namespace {
const QString kAbq = QStringLiteral("a/b/q Test");
const QString kAkm = QStringLiteral("Acoustical Memory Test");

QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}
} // namespace

// PlanTabTest with one plan, P, created through the New command and given the kAbq and kAkm tests.
class PlanDialogTest : public PlanTabTest {
protected:
    void SetUp() override
    {
        PlanTabTest::SetUp();
        newPlans({ "P" });
        addTests({ kAbq, kAkm });
    }
    frmTrainingSchedule* openSchedule()
    {
        tab->cmdPlanSchedule_Click();
        // openDialog gives the dialog the last command opened; qobject_cast yields null if it is
        // of another kind.
        return qobject_cast<frmTrainingSchedule*>(tab->openDialog());
    }
    TrainingPlan& plan() { return *model.selectedPlan(); }
};

TEST_F(PlanDialogTest, ScheduleEditorLoadsTheWorkingCopy)
{
    // 100 minutes should show as 0 days, 1 hour and 40 minutes.
    plan().RepeatMinutes = 100;
    frmTrainingSchedule* editor = openSchedule();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(editor->optActivation[0]->isChecked()) << "a new plan trains on demand";
    EXPECT_FALSE(editor->lstDay[0]->isEnabled());
    EXPECT_FALSE(editor->cmdAdd->isEnabled());
    EXPECT_EQ(editor->txtDays->text(), QStringLiteral("0"));
    EXPECT_EQ(editor->txtHours->text(), QStringLiteral("1"));
    EXPECT_EQ(editor->txtMinutes->text(), QStringLiteral("40"));
    // OK on an on-demand schedule stores the flag 0 and seven empty day fields, saves the file and
    // enables the main window.
    editor->cmdOK_Click();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(plan().Schedule, QStringLiteral("0;0;1;2;3;4;5;6;"));
    EXPECT_EQ(savedPlans()[0].Schedule, QStringLiteral("0;0;1;2;3;4;5;6;"));

    plan().Schedule = QStringLiteral("1;0,0800,1730;1;2,1200;3;4;5;6;");
    editor = openSchedule();
    EXPECT_TRUE(editor->optActivation[1]->isChecked());
    // Times show as HH:MM with a trailing space, in one list per weekday.
    EXPECT_EQ(entries(editor->lstDay[0]), QStringList({ QStringLiteral("08:00 "), QStringLiteral("17:30 ") }));
    EXPECT_EQ(entries(editor->lstDay[2]), QStringList { QStringLiteral("12:00 ") });

    // One selection in the window; Remove removes the selected entry only.
    editor->lstDay[0]->setCurrentRow(1);
    // MouseDown on one day list clears the selection in the others, so only Wednesday's entry
    // stays selected.
    editor->lstDay_MouseDown(2);
    editor->lstDay[2]->setCurrentRow(0);
    editor->lstDay_MouseDown(2);
    EXPECT_TRUE(editor->lstDay[0]->selectedItems().isEmpty());
    editor->cmdRemove_Click();
    EXPECT_EQ(editor->lstDay[2]->count(), 0);
    EXPECT_EQ(editor->lstDay[0]->count(), 2);
    EXPECT_EQ(plan().Schedule, QStringLiteral("1;0,0800,1730;1;2,1200;3;4;5;6;")) << "nothing stored before OK";

    // Closing with the close box stores nothing.
    editor->close();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(plan().Schedule, QStringLiteral("1;0,0800,1730;1;2,1200;3;4;5;6;"));
}

TEST_F(PlanDialogTest, RefusedScheduleLeavesThePlanAsItWas)
{
    plan().Schedule = QStringLiteral("1;0,0800;1;2;3;4;5;6;");
    plan().NextDateIndex = -1;
    plan().CyclePosition = 1;
    plan().RepeatMinutes = 4320;
    model.SaveTrainingPlans();
    // The copy in before must survive every refused OK, both in memory and in the file.
    const TrainingPlan before = plan();

    frmTrainingSchedule* editor = openSchedule();
    editor->lstDay[3]->addItem(QStringLiteral("12:00 "));
    // 366, -1, an empty field and a non-number are all refused with the same box.
    for (const char* days : { "366", "-1", "", "x" }) {
        editor->txtDays->setText(QString::fromLatin1(days));
        editor->cmdOK_Click();
        EXPECT_EQ(prompts.boxes.last(),
            planBox(PlanPrompts::Icon::Information,
                QStringLiteral("The input for the repetition of passed tests is not correct!")));
        EXPECT_EQ(plan(), before) << days;
    }
    editor->txtDays->setText(QStringLiteral("1"));
    // 24 hours is refused as well, with the editor left open.
    editor->txtHours->setText(QStringLiteral("24"));
    editor->cmdOK_Click();
    EXPECT_EQ(plan(), before);
    EXPECT_EQ(savedPlans()[0], before);
    EXPECT_FALSE(editor->isHidden()) << "the editor stays open";

    // Activated without dates is refused the same way.
    for (QListWidget* list : editor->lstDay)
        list->clear();
    editor->txtHours->setText(QStringLiteral("x"));
    editor->cmdOK_Click();
    EXPECT_EQ(prompts.boxes.last(),
        planBox(PlanPrompts::Icon::Information,
            QStringLiteral(
                "Either at least one training date must be set up, or however the schedule has to be "
                "deactivated.")));
    EXPECT_EQ(plan(), before);

    // A valid OK: hours that are not a number count as 0.
    editor->lstDay[0]->addItem(QStringLiteral("08:00 "));
    editor->lstDay[3]->addItem(QStringLiteral("12:00 "));
    // The valid OK writes x back as 0 and stores 1 day as 1440 minutes, the minutes field being 0
    // as loaded from 4320. The dates become Monday 08:00 and Thursday 12:00, and the cycle
    // position is reset.
    editor->cmdOK_Click();
    EXPECT_EQ(editor->txtHours->text(), QStringLiteral("0"));
    EXPECT_EQ(plan().RepeatMinutes, 1440);
    EXPECT_EQ(plan().Schedule, QStringLiteral("1;0,0800;1;2;3,1200;4;5;6;"));
    EXPECT_EQ(plan().CyclePosition, -1);
    EXPECT_EQ(plan().NextDateIndex, 0) << "Wednesday 10:00 lies between Monday 08:00 and Thursday 12:00";
    EXPECT_EQ(savedPlans()[0].Schedule, plan().Schedule);
    EXPECT_EQ(tab->lblPlanWh->text(), QStringLiteral("by schedule"));
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(PlanDialogTest, ScheduleEditorFindsTheOldDateInTheNewSchedule)
{
    // The plan is at Thursday 12:00 when the editor opens.
    plan().Schedule = QStringLiteral("1;0,0800;1;2;3,1200;4;5;6;");
    // In the old schedule, date 1 is Thursday 12:00.
    plan().NextDateIndex = 1;
    frmTrainingSchedule* editor = openSchedule();
    // Thursday's date goes, and Wednesday 18:00 and Friday 09:00 arrive, so the old date is
    // missing from the new list.
    editor->lstDay[3]->clear();
    editor->lstDay[2]->addItem(QStringLiteral("18:00 "));
    editor->lstDay[4]->addItem(QStringLiteral("09:00 "));
    editor->cmdOK_Click();
    EXPECT_EQ(plan().Schedule, QStringLiteral("1;0,0800;1;2,1800;3;4,0900;5;6;"));
    EXPECT_EQ(plan().NextDateIndex, 1) << "Wednesday, the date before Thursday";
    EXPECT_EQ(tab->lblPlanNextTime->text(), QStringLiteral("Wednesday, 18:00 "));
}

TEST_F(PlanDialogTest, AddDateDialogChecksTimeAndDuplicates)
{
    plan().Schedule = QStringLiteral("1;0;1,0800;2;3;4;5;6;");
    frmTrainingSchedule* editor = openSchedule();
    // cmdAdd_Click returns the add box and disables the editor while the box is open; the box
    // starts at 12:00.
    frmTrainingScheduleAdd* add = editor->cmdAdd_Click();
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_EQ(add->txtHours->text(), QStringLiteral("12"));
    EXPECT_EQ(add->txtMinutes->text(), QStringLiteral("00"));

    // Hour 24 is out of range.
    add->txtHours->setText(QStringLiteral("24"));
    add->cmdOK_Click();
    EXPECT_EQ(prompts.boxes.last(), planBox(PlanPrompts::Icon::Exclamation, QStringLiteral("Invalid time!")));

    add->txtHours->setText(QStringLiteral("8"));
    add->txtMinutes->setText(QStringLiteral("0"));
    // Monday and Tuesday at 08:00: Tuesday already has that time, so the box reports a duplicate
    // and stays open, but Monday has been added before the check reached Tuesday.
    add->setTicked(0, true);
    add->setTicked(1, true);
    add->cmdOK_Click();
    EXPECT_EQ(prompts.boxes.last(),
        planBox(PlanPrompts::Icon::Exclamation, QStringLiteral("This date already exists!")));
    EXPECT_EQ(entries(editor->lstDay[0]), QStringList { QStringLiteral("08:00 ") }) << "Monday came first";
    EXPECT_EQ(entries(editor->lstDay[1]), QStringList { QStringLiteral("08:00 ") });
    EXPECT_FALSE(add->isHidden());

    add->setTicked(1, false);
    add->setTicked(0, false);
    add->setTicked(1, true);
    // 7 and 5 are padded to 07:05 and sorted in front of 08:00 in Tuesday's list. The box then
    // closes and the editor is enabled again.
    add->txtHours->setText(QStringLiteral("7"));
    add->txtMinutes->setText(QStringLiteral("5"));
    add->cmdOK_Click();
    EXPECT_EQ(entries(editor->lstDay[1]), QStringList({ QStringLiteral("07:05 "), QStringLiteral("08:00 ") }));
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(plan().Schedule, QStringLiteral("1;0;1,0800;2;3;4;5;6;")) << "the plan changes only on the editor's OK";
}

TEST_F(PlanDialogTest, NextDateChoiceIsSaved)
{
    plan().Schedule = QStringLiteral("1;0,0800,1730;1;2,1200;3;4;5;6;");
    plan().NextDateIndex = 0;
    model.SaveTrainingPlans();
    tab->cmdPlanTerminAnpassen_Click();
    auto* dialog = qobject_cast<frmTrainingScheduleFix*>(tab->openDialog());
    ASSERT_NE(dialog, nullptr);
    // The dates in string order, as ScheduleDateText writes them, with none preselected.
    EXPECT_EQ(entries(dialog->lstDates),
        QStringList({ QStringLiteral("Monday, 8:00 "), QStringLiteral("Monday, 17:30 "),
            QStringLiteral("Wednesday, 12:00 ") }));
    EXPECT_TRUE(dialog->lstDates->selectedItems().isEmpty());
    // Row 2 is date index 2, which is stored in NextDateIndex and written to the file.
    dialog->lstDates->setCurrentRow(2);
    dialog->cmdOK_Click();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(plan().NextDateIndex, 2);
    EXPECT_EQ(tab->lblPlanNextTime->text(), QStringLiteral("Wednesday, 12:00 "));

    // Reopening the tab reads the plan file: the choice is there.
    menu->imgTab_Click(3);
    EXPECT_EQ(model.selectedPlan()->NextDateIndex, 2);

    // OK without a choice changes nothing.
    tab->cmdPlanTerminAnpassen_Click();
    qobject_cast<frmTrainingScheduleFix*>(tab->openDialog())->cmdOK_Click();
    EXPECT_EQ(model.selectedPlan()->NextDateIndex, 2);
}

TEST_F(PlanDialogTest, ExportThenImport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A name with slashes and dots: the suggested file name swaps each slash for an underscore and
    // adds .pln.
    plan().Name = QStringLiteral("../evil/plan");
    plan().Tests[1].PassesLeft = 1;
    plan().Tests[1].TestID = 7; // a stale id; the name says which test it is

    tab->cmdPlanExportieren_Click();
    auto* dialog = qobject_cast<frmTrainingFileDialog*>(tab->openDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export training plan"));
    EXPECT_EQ(dialog->txtFile->text(), QStringLiteral(".._evil_plan.pln"));
    dialog->setDirectory(folder.path());

    // Names that would leave the folder are refused.
    dialog->txtFile->setText(QStringLiteral("../outside"));
    dialog->cmdOK_Click();
    EXPECT_EQ(
        prompts.boxes.last(), planBox(PlanPrompts::Icon::Exclamation, QStringLiteral("Invalid filename!")));
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("../outside.pln"))));

    // A plain name gets the .pln suffix.
    dialog->txtFile->setText(QStringLiteral("morning"));
    dialog->cmdOK_Click();
    EXPECT_EQ(prompts.boxes.last(),
        planBox(PlanPrompts::Icon::Information, QStringLiteral("Training plan exported.")));
    const QString file = QDir(folder.path()).filePath(QStringLiteral("morning.pln"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(menu->isEnabled());

    // An existing file is never overwritten.
    tab->cmdPlanExportieren_Click();
    dialog = qobject_cast<frmTrainingFileDialog*>(tab->openDialog());
    dialog->setDirectory(folder.path());
    // A second export to the same name is refused, and the box shows the path in native form.
    dialog->txtFile->setText(QStringLiteral("morning"));
    dialog->cmdOK_Click();
    EXPECT_EQ(prompts.boxes.last(),
        planBox(PlanPrompts::Icon::Exclamation,
            QStringLiteral("The file ") + QDir::toNativeSeparators(file)
                + QStringLiteral(" already exists. Please enter another filename!")));
    dialog->close();

    // Import into the same installation: a new id, a new name, test ids from the names.
    tab->cmdPlanImportieren_Click();
    dialog = qobject_cast<frmTrainingFileDialog*>(tab->openDialog());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import training plan"));
    dialog->setDirectory(folder.path());
    // OK with no file selected is refused.
    dialog->cmdOK_Click();
    EXPECT_EQ(prompts.boxes.last(),
        planBox(PlanPrompts::Icon::Exclamation, QStringLiteral("You must select a file!")));
    ASSERT_TRUE(dialog->selectFile(QStringLiteral("morning.pln")));
    dialog->cmdOK_Click();
    EXPECT_EQ(prompts.boxes.last(),
        planBox(PlanPrompts::Icon::Information, QStringLiteral("Training plan imported.")));
    // The copy keeps its counts but gets a new PlanID, and its name, shared with a plan already
    // there, gets the - imp. suffix. The second test's id comes from its name, so 7 becomes 1.
    ASSERT_EQ(model.TrainingPlans.size(), 2u);
    const TrainingPlan& source = model.TrainingPlans[0];
    const TrainingPlan& imported = model.TrainingPlans[1];
    EXPECT_EQ(imported.Name, QStringLiteral("../evil/plan - imp."));
    EXPECT_NE(imported.PlanID, source.PlanID);
    ASSERT_EQ(imported.Tests.size(), 2u);
    EXPECT_EQ(imported.Tests[1].TestID, 1);
    EXPECT_EQ(imported.Tests[1].PassesLeft, 1);
    EXPECT_EQ(savedPlans().size(), 2u);
    EXPECT_EQ(listNames().size(), 2);
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(PlanDialogTest, ImportedNamesWithDoubleQuotesAreWrittenSoThatTheyReadBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Names written by hand without the quotes around them, so they keep their double quotes.
    auto named = [](const char* mark) {
        TrainingPlan p;
        p.PlanID = QString::fromLatin1(mark) + QStringLiteral("-id");
        p.Name = QString::fromLatin1(mark);
        p.PassesRequired = 3;
        return p;
    };
    // writePlanRecords puts every value on its own quoted line. The replacements swap the three
    // name lines for hand-made ones: two unquoted names holding double quotes and one quoted name
    // with apostrophes.
    QByteArray bytes = writePlanRecords({ named("NAME1"), named("NAME2"), named("NAME3") });
    bytes.replace("\"NAME1\"\r\n", "Kim \"A\"\r\n");
    bytes.replace("\"NAME2\"\r\n", "Kim \"B\"\r\n");
    bytes.replace("\"NAME3\"\r\n", "\"Kim 'A'\"\r\n");
    writeAll(QDir(folder.path()).filePath(QStringLiteral("quotes.pln")), bytes);

    tab->cmdPlanImportieren_Click();
    auto* dialog = qobject_cast<frmTrainingFileDialog*>(tab->openDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(dialog->selectFile(QStringLiteral("quotes.pln")));
    // A real mouse click on OK, through the button rather than a direct call to cmdOK_Click.
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(prompts.boxes.last(),
        planBox(PlanPrompts::Icon::Information, QStringLiteral("Training plan imported.")));

    // A double quote becomes an apostrophe, as the name box refuses it; the name that
    // then equals another one is lengthened.
    const QStringList expected { QStringLiteral("P"), QStringLiteral("Kim 'A' - imp."), QStringLiteral("Kim 'B'"),
        QStringLiteral("Kim 'A'") };
    QStringList inMemory;
    for (const TrainingPlan& p : model.TrainingPlans)
        inMemory.append(p.Name);
    EXPECT_EQ(inMemory, expected);
    const QByteArray written = readAll(dir.filePath(PlanFile::fileName()));
    const std::vector<TrainingPlan> saved = readPlanRecords(written).plans;
    ASSERT_EQ(saved.size(), 4u);
    // Reading the written file back gives the same plans, so the changed names survive a save.
    EXPECT_EQ(saved, model.TrainingPlans);
    // Every written line is one quoted value.
    for (const QByteArray& line : written.split('\n')) {
        if (line.isEmpty())
            continue;
        // After splitting on \n each line still ends in \r. Exactly two quote marks means no quote
        // is left inside a value.
        EXPECT_TRUE(line.startsWith('"') && line.endsWith("\"\r") && line.count('"') == 2) << line.constData();
    }
}

TEST_F(PlanDialogTest, FailedImportIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Only stray tests and an unknown test: nothing that could become a plan.
    writeAll(QDir(folder.path()).filePath(QStringLiteral("stray.pln")),
        QByteArray("\"TEST\"\r\n\"0\"\r\n\"\"\r\n\"0\"\r\n\"0\"\r\n\"80\"\r\n\"\"\r\n\"-1\"\r\n\"3\"\r\n\"0\"\r\n"
                   "\"a/b/q Test\"\r\n"));
    tab->cmdPlanImportieren_Click();
    auto* dialog = qobject_cast<frmTrainingFileDialog*>(tab->openDialog());
    dialog->setDirectory(folder.path());
    ASSERT_TRUE(dialog->selectFile(QStringLiteral("stray.pln")));
    dialog->cmdOK_Click();
    EXPECT_TRUE(prompts.messages.last().endsWith(QStringLiteral("holds no training plan that could be imported.")));
    // Nothing is added: there is still one plan, and its two tests did not gain the stray one.
    EXPECT_EQ(model.TrainingPlans.size(), 1u);
    EXPECT_EQ(model.TrainingPlans[0].Tests.size(), 2u) << "stray tests join no plan";
    // The dialog stays open after the failure; Cancel closes it and enables the main window.
    EXPECT_FALSE(dialog->isHidden());
    dialog->cmdCancel_Click();
    EXPECT_TRUE(menu->isEnabled());
}
