#pragma once
// The result window of a test family (frm<Code>Auswertung): a small fixed tool window
// captioned "<application title> - Analysis" with the family's result labels and a
// Close button (Esc presses it).
//
// After a normal run, Close and the close box both end the run through the module's
// CloseTest. In result-view mode (SetResultValues, the instructor's view of a stored
// result) Close and the close box both hand control back to the instructor window.
// A family lays out its rows with addResultRow() and names its value labels in result
// order with setResultValueLabels(): element 0 the overall result text, then the detail
// values in the order of the result message; the frame fills them.
#include "RunOutcome.h"

#include "registry/TestFamily.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

class QGroupBox;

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
    // One row of results inside `parent`: the caption, left-aligned, and the value,
    // right-aligned and plain text (values may come from the seminar), drawn over the
    // caption where they overlap. Returns the value label; the caption goes to `caption`
    // when asked for.
    QLabel* addResultRow(QWidget* parent, const QString& caption, const QRect& captionRect,
        const QString& designValue, const QRect& valueRect, bool bold = false, QLabel** captionLabel = nullptr);
    // The value labels in result order (overall result first).
    void setResultValueLabels(QList<QLabel*> labels) { m_valueLabels = std::move(labels); }
    // Fills the value labels in order; a missing result leaves its label.
    virtual void setResultLabels(const QStringList& results);
    // The close button, bold, at the given place.
    QPushButton* createCloseButton(const QRect& geometry);
    // The layout of the small spatial result windows (265 x 217): a bold "Result" frame with
    // the test's own first row, right inputs, wrong inputs, right inputs per minute and the
    // overall result, each value ending at x 209 in its given width; then the close button.
    // Returns the five value labels in that order and names them the result's labels
    // (overall result first, then the four others).
    struct CountsResult {
        QGroupBox* frame = nullptr;
        QLabel* first = nullptr;
        QLabel* right = nullptr;
        QLabel* wrong = nullptr;
        QLabel* perMinute = nullptr;
        QLabel* overall = nullptr;
    };
    CountsResult addCountsResult(const QString& firstCaption, const std::array<int, 5>& valueWidths);
    // The program's dialog font (MS Sans Serif 8.25), optionally bold.
    static QFont resultFont(bool bold = false);

    void closeEvent(QCloseEvent* event) override;

private:
    TestModuleBase& m_module;
    QList<QLabel*> m_valueLabels;
    bool m_unloading = false;
};

} // namespace cv
