/*
 * Creates the word-problem test's settings dialog and run window for the shared module frame,
 * reuses an open result view, and hands out one program-wide module.
 */
#include "modWisTextaufgaben.h"

#include "frmWisTextaufgaben.h"
#include "frmWisTextaufgabenStart.h"

namespace cv {

modWisTextaufgaben::modWisTextaufgaben()
    : TestModuleBase(TestId, ta_keys::Dauer, taSettingsTable())
{
    setKnowledgeRoad();
}

frmWisTextaufgabenStart* modWisTextaufgaben::startWindow() const
{
    return static_cast<frmWisTextaufgabenStart*>(startForm());
}

frmWisTextaufgaben* modWisTextaufgaben::runWindowTA() const
{
    return static_cast<frmWisTextaufgaben*>(runWindow());
}

// The QPointer becomes null once the view is destroyed, so a closed view is replaced by a new one.
TestResultWindow* modWisTextaufgaben::GetResultForm()
{
    // Another result may be handed to the view that is still open.
    if (!m_resultView)
        m_resultView = new frmWisTextaufgaben(*this);
    return resultView();
}

frmWisTextaufgaben* modWisTextaufgaben::resultView() const
{
    return static_cast<frmWisTextaufgaben*>(m_resultView.data());
}

SettingsDialogBase* modWisTextaufgaben::createStartForm()
{
    return new frmWisTextaufgabenStart(*this);
}

RunWindowBase* modWisTextaufgaben::createRunWindow()
{
    return new frmWisTextaufgaben(*this);
}

modWisTextaufgaben& taModule()
{
    // Created on the first call and kept for the rest of the program.
    static modWisTextaufgaben module;
    return module;
}

} // namespace cv
