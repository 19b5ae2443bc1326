#pragma once
// The result window of a test family (frm<Code>Auswertung): a small fixed tool window
// captioned "<application title> - Analysis" with the family's result labels and a
// Close button (Esc presses it).
//
// After a normal run, Close and the close box both end the run through the module's
// CloseTest. In result-view mode (SetResultValues, the instructor's view of a stored
// result) Close and the close box both hand control back to the instructor window.
// A family lays out its labels and fills them in setResultLabels(): element 0 the
// overall result text, then the detail values in the order of the result message.
#include "RunOutcome.h"

#include "registry/TestFamily.h"

#include <QWidget>

class QPushButton;

namespace cv {

class TestModuleBase;

class ResultWindowBase : public QWidget, public TestResultWindow {
    Q_OBJECT
public:
    ResultWindowBase(TestModuleBase& module, QSize clientSize);

    QWidget* window() override { return this; }
    // The instructor's view: sets ACResultViewMode and fills the labels.
    void SetResultValues(const QStringList& results) override;
    // After a run: the evaluation's texts.
    void showOutcome(const RunOutcome& outcome);

    void cmdSchliessen_Click();
    QPushButton* cmdSchliessen = nullptr;

    // Marks the window as unloaded by the program (CloseTest): its close does nothing more.
    void markUnloading() { m_unloading = true; }

protected:
    virtual void setResultLabels(const QStringList& results) = 0;
    // The close button, bold, at the given place.
    QPushButton* createCloseButton(const QRect& geometry);
    static QFont resultFont(bool bold = false);

    void closeEvent(QCloseEvent* event) override;

private:
    TestModuleBase& m_module;
    bool m_unloading = false;
};

} // namespace cv
