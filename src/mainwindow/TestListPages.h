#pragma once
// The test side of the main window: the aptitude list on page 1 and the knowledge list
// on page 4 with their group titles, result figures, selection and hover bars and
// scroll buttons, the details panels, and the start of the selected test.
//
// The arithmetic lives in TestListLayout, TestStart and ResultSummary; this class owns
// the widgets, mirrors the layout model onto them after every change and binds the
// main window's hooks.
#include "DetailsPanel.h"
#include "TestListLayout.h"
#include "TestStart.h"
#include "core/Types.h"
#include "core/ui/ElementClick.h"

#include <QLabel>
#include <QObject>
#include <QToolButton>

#include <functional>
#include <vector>

namespace cv {

class frmMenu;
struct ProgramState;

// A label that reports its clicks (left button, ElementClick) and mouse movements.
class ListLabel : public QLabel {
    Q_OBJECT
public:
    explicit ListLabel(QWidget* parent);
    std::function<void()> clicked;
    std::function<void(QPoint pos)> moved;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ElementClick m_click;
};

// A filled bar with a border (selection and hover bars).
class ListBar : public QWidget {
    Q_OBJECT
public:
    ListBar(QWidget* parent, QColor border, QColor fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_border, m_fill;
};

class TestListPages : public QObject {
    Q_OBJECT
public:
    explicit TestListPages(frmMenu& menu, ProgramState& state);

    TestListLayout model;
    // How a start reaches the program; tests replace members.
    TestStartServices services;

    // Aptitude page (list 0) and knowledge page (list 1).
    std::vector<ListLabel*> lblTestLink[2];
    std::vector<ListLabel*> lblTestProzent;
    std::vector<ListLabel*> lblTestZeit;
    std::vector<ListLabel*> lblTestsTitle;
    std::vector<QWidget*> linTestsTitle;
    ListBar* shpTestSelection[2] {};
    ListBar* shpTestSelectionMouseOver[2] {};
    QToolButton* cmdScrollDown[2] {};
    QToolButton* cmdScrollUp[2] {};
    DetailsPanel* picFrameDescription[2] {};
    StatisticsFrame* picFrameStatistics1 = nullptr;

    // Lays out both lists from the current offsets and selects the selected test again.
    void AlignTestLinks();
    // Rewrites the percent and time labels of every aptitude link.
    void ShowTestResults();
    void ShowTestDetails(int16 testType, int16 index);
    // After a booked run: refreshes the visible page's figures, details and chart.
    void UpdateTestDetails();
    void RunTest(int16 testType, int16 index);
    void ShowTestDescription(int16 testType, int16 testIndex);

    void lblTestLink_Click(int list, int16 index);
    void lblTestLink_MouseMove(int list, int16 index);
    void cmdScrollUp_Click(int list);
    void cmdScrollDown_Click(int list);

    // The hooks of the tab switch and the page background.
    void reselectAptitudeTest();
    void showSelectTestHint();
    void pageMouseMove(int16 tab, QPoint pos);

    // The page of a list and the list of the visible test page (-1: neither is shown).
    QWidget* page(int list) const;
    int16 visibleList() const;

private:
    void createWidgets();
    void growWidgets();
    void syncWidgets();
    void syncBars(int list);
    TestStartServices defaultServices();

    frmMenu& m_menu;
    ProgramState& m_state;
};

// Builds the lists and details panels on pages 1 and 4 of `menu`, lays them out, and
// installs the main window's hooks and the runner's UpdateTestDetails. The pages live
// as long as the menu.
TestListPages* installTestListPages(frmMenu& menu);
TestListPages* installTestListPages(frmMenu& menu, ProgramState& state);

// The installed pages, or null.
TestListPages* testListPages();

} // namespace cv
