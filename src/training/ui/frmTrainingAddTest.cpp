/*
 * Builds the add-test dialog. fill loads checkable, unticked entries, while setTicked and
 * tickedNames find entries by their text. OK hands the ticked names to the plan model, refreshes
 * the model's view, saves the plans and closes. Entries are looked up by text rather than by index
 * because the list sorts itself as items are added.
 */
#include "frmTrainingAddTest.h"

#include "core/ui/AlphabeticalListItem.h"
#include "training/PlanModel.h"

#include <QListWidget>
#include <QPushButton>

namespace cv {

frmTrainingAddTest::frmTrainingAddTest(QWidget* opener, PlanModel& model, PlanTabPrompts& prompts)
    : PlanDialog(opener, prompts, QStringLiteral("Add tests"), QSize(306, 425))
    , m_model(model)
{
    lblTxtInfo = label(
        QStringLiteral("Please select the tests you want to add to your training plan from the following list."),
        QRect(16, 16, 281, 57));
    lstTests = new QListWidget(this);
    lstTests->setGeometry(16, 72, 273, 293);
    lstTests->setFont(arial(9));
    lstTests->setSortingEnabled(true);
    cmdOK = button(QStringLiteral("OK"), QRect(192, 384, 97, 25), true);
    connect(cmdOK, &QPushButton::clicked, this, &frmTrainingAddTest::cmdOK_Click);
    setTabOrder(lstTests, cmdOK);
}

void frmTrainingAddTest::fill(const QStringList& names)
{
    lstTests->clear();
    for (const QString& name : names) {
        auto* item = new AlphabeticalListItem(name);
        // The check box is what tickedNames reads; selecting an entry alone does not tick it.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        lstTests->addItem(item);
    }
}

void frmTrainingAddTest::setTicked(const QString& name, bool ticked)
{
    // Every entry with this text is changed; an unknown name changes nothing.
    for (int i = 0; i < lstTests->count(); ++i)
        if (lstTests->item(i)->text() == name)
            lstTests->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QStringList frmTrainingAddTest::tickedNames() const
{
    QStringList names;
    for (int i = 0; i < lstTests->count(); ++i)
        if (lstTests->item(i)->checkState() == Qt::Checked)
            names.append(lstTests->item(i)->text());
    return names;
}

void frmTrainingAddTest::cmdOK_Click()
{
    m_model.AddPlanTests(tickedNames());
    // The view is refreshed only when the model has one, and before the plans are saved.
    if (PlanView* view = m_model.view()) {
        view->ShowPlanTests();
        view->ShowPlanProperties();
    }
    m_model.SaveTrainingPlans();
    close();
}

} // namespace cv
