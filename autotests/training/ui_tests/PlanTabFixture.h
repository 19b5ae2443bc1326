#pragma once
// The training-plan tab on a main window, with its own plans in a temporary folder, its
// own result store and clock, and scripted answers for every box.
#include "../PlanTestSupport.h"

#include "core/Addons.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "mainwindow/frmMenu.h"
#include "registry/ResultStore.h"
#include "registry/TimeStamps.h"
#include "training/PlanFile.h"
#include "training/PlanModel.h"
#include "training/PlanRecords.h"
#include "training/ui/PlanTab.h"
#include "training/ui/PlanTabPrompts.h"
#include "testsupport.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace cv::test {

// Answers input boxes and questions from queues and records every box shown. An input
// box without a queued answer is cancelled; a question without one is answered No.
class ScriptedTabPrompts : public PlanTabPrompts {
public:
    void showMessage(const QString& text, const QString&, Icon icon) override
    {
        messages.append(text);
        boxes.append(planBox(icon, text));
    }
    bool askYesNo(const QString& text, const QString&, bool) override
    {
        questions.append(text);
        if (yesNo.empty())
            return false;
        const bool a = yesNo.front();
        yesNo.pop_front();
        return a;
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        inputs.append(prompt);
        titles.append(title);
        defaults.append(defaultText);
        if (answers.empty())
            return QString();
        const QString a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<QString> answers;
    std::deque<bool> yesNo;
    QStringList messages, questions, inputs, titles, defaults;
    QStringList boxes; // the messages with their icons (planBox)
};

class PlanTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program() = ProgramState();
        mainSettings() = MainSettings();
        addons() = AddonList();
        ASSERT_TRUE(dir.isValid());
        model.file().setFolder(dir.path());
        model.setClock(&clock);
        store.setFolder(dir.path());
        store.setTestCount(20);
        store.setTimeSource(&clock);
        store.setPlanIdSource([this] { return model.CurrentPlanID; });
        store.ResetStatistics();
        menu = std::make_unique<frmMenu>();
        menu->resize(1024, 768);
        menu->setEnabled(true); // as the start-up does once its title window has gone
        tab = installPlanTab(*menu, model, store, &prompts);
        menu->imgTab_Click(3);
    }
    void TearDown() override
    {
        model.setView(nullptr);
        model.setPrompts(nullptr);
        menu.reset();
    }

    // Creates plans through the New command.
    void newPlans(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            prompts.answers.push_back(QString::fromUtf8(name));
            tab->cmdPlanNeu_Click();
        }
    }
    // The selected plan with the named tests appended, shown again.
    void addTests(const QStringList& names)
    {
        model.AddPlanTests(names);
        tab->ShowPlanTests();
        tab->ShowPlanProperties();
        model.SaveTrainingPlans();
    }
    // Books one run under a plan id.
    void book(int16 id, float result, int16 seconds, const QString& planId)
    {
        const QString before = model.CurrentPlanID;
        model.CurrentPlanID = planId;
        store.AddTestResult(id, seconds, result);
        model.CurrentPlanID = before;
    }
    std::vector<TrainingPlan> savedPlans() const
    {
        return readPlanRecords(readAll(dir.filePath(PlanFile::fileName()))).plans;
    }
    QStringList listNames() const
    {
        QStringList names;
        for (int i = 0; i < tab->lstPlaene->count(); ++i)
            names.append(tab->lstPlaene->item(i)->text());
        return names;
    }
    QString selectedListName() const
    {
        const auto items = tab->lstPlaene->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    // The shown texts of row r: name, mean, time, status.
    QStringList rowTexts(int r) const
    {
        const PlanTab::Row& row = tab->rows()[std::size_t(r)];
        return { row.lblPlanTest->text(), row.lblPlanErgebnis->text(), row.lblPlanDauer->text(),
            row.lblPlanStatus->text() };
    }
    QStringList testOrder()
    {
        QStringList names;
        for (const PlanTest& t : model.selectedPlan()->Tests)
            names.append(t.TestName);
        return names;
    }
    bool buttonShown(int16 id) const { return !FindButton(menu.get(), id)->isHidden(); }
    bool buttonEnabled(int16 id) const { return FindButton(menu.get(), id)->isEnabled(); }

    QTemporaryDir dir;
    FixedTimeSource clock { weekTime(2, 10, 0) };
    TestTable table = builtInTestTable();
    PlanModel model { table };
    ResultStore store;
    ScriptedTabPrompts prompts;
    std::unique_ptr<frmMenu> menu;
    PlanTab* tab = nullptr;
};

} // namespace cv::test
