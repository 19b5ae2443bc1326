#pragma once
// The layout arithmetic of the two test lists of the main window, without widgets: the
// tops of group titles and links from the scroll offsets, the visible band, the scroll
// buttons, the selection and hover bars, and the scroll steps with their anchors. The
// pages (TestListPages) mirror this model onto their labels after every change.
//
// Element model: aptitude link i stands for test id i; knowledge link k for knowledge
// index k (test id TestCount + k); titles 0 and 1 ("Current tests", "Former tests") lie
// on the aptitude page, title 2 + c is knowledge category c. Elements are created as
// the lists need them and never removed; an element the layout does not place keeps
// its position.
#include "core/Types.h"

#include <QLine>
#include <QPoint>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace cv {

struct ProgramState;

namespace list_metrics {
inline constexpr int ListTop = 76;          // first title at offset 0
inline constexpr int Left = 40;
inline constexpr int UnderlineRight = 337;
inline constexpr int UnderlineBelow = 17;
inline constexpr int TitleToLink = 27;
inline constexpr int LinkToLink = 20;
inline constexpr int GroupGap = 28;         // added after a group's last link step
inline constexpr int PercentLeft = 216;
inline constexpr int TimeLeft = 280;
inline constexpr int PercentWidth = 65;
inline constexpr int TimeWidth = 57;
inline constexpr int AptitudeLinkWidth = 200;
inline constexpr int KnowledgeLinkWidth = 297;
inline constexpr int LinkHeight = 17;
inline constexpr int TitleWidth = 313;
inline constexpr int TitleHeight = 25;
inline constexpr int BandTop = 70;
inline constexpr int BandBottom = 594;
inline constexpr int UpThreshold = 590;
inline constexpr int BarBandTop = 72;
inline constexpr int BarBandBottom = 592;
inline constexpr int BarLeft = 32;
inline constexpr int BarWidth = 313;
inline constexpr int BarHeight = 21;
inline constexpr int ScrollLeft = 344;
inline constexpr int ScrollDownTop = 72;
inline constexpr int ScrollUpTop = 564;
inline constexpr int DownAnchorLimit = 592;
} // namespace list_metrics

struct ListElement {
    int left = list_metrics::Left;
    int top = 0;
    int width = list_metrics::AptitudeLinkWidth;
    int height = list_metrics::LinkHeight;
    bool visible = false;
    QString caption;
};

struct TitleElement : ListElement {
    int list = 0; // 0 aptitude page, 1 knowledge page
    QLine underline;
};

// A link or a group title of one list.
struct EntryRef {
    bool title = false;
    int index = 0;
    bool operator==(const EntryRef&) const = default;
};

struct Bar {
    int top = 0;
    bool visible = false;
};

struct ScrollButtons {
    bool downEnabled = false;
    bool upEnabled = false;
    bool visible = false; // both buttons show, the disabled one included
};

// What the layout reads from the program: names, counts and display tables.
struct TestListInputs {
    QStringList testNames;
    int16 testCount = 20;
    int16 knowledgeTestCount = 4;
    std::vector<int16> aptitudeOrder;
    std::vector<int16> currentTests;
    QStringList categories;
    std::vector<int16> categoryCounts;
    std::vector<int16> knowledgeOrder;
};

// The inputs as the program holds them now (test table, test lists, current tests).
TestListInputs TestListInputsFromProgram();

class TestListLayout {
public:
    // Selection state (SelectedTest, SelectedTestType) lives in `state`.
    explicit TestListLayout(ProgramState& state);

    TestListInputs inputs;

    std::vector<ListElement> links[2];
    std::vector<TitleElement> titles;
    int16 AptitudeListOffset = 0;
    int16 KnowledgeListOffset = 0;
    std::optional<EntryRef> TopMenuControl[2];
    std::optional<EntryRef> BottomMenuControl[2];
    Bar selection[2];
    Bar hover[2];
    ScrollButtons scroll[2];
    int16 LastAptitudeTestIndex = 0;
    int16 LastKnowledgeTestIndex = 0;

    // Called by every selection (a click or the re-selection of a layout) to show the
    // test's details.
    std::function<void(int16 list, int16 index)> onSelect;

    int16& offset(int list) { return list == 0 ? AptitudeListOffset : KnowledgeListOffset; }

    // Places both lists from the offsets, shows what lies inside the band, sets the
    // scroll buttons and selects the selected test again.
    void AlignTestLinks();

    // A click on link `index` of `list`: moves the selection bar there and selects it.
    void lblTestLink_Click(int list, int16 index);
    // The mouse over link `index`: the hover bar follows, except over the selected link.
    void lblTestLink_MouseMove(int list, int16 index);
    // The mouse over the page background at `pos`: hides the hover bar outside the links.
    void pageMouseMove(int list, QPoint pos);

    void cmdScrollUp_Click(int list);
    void cmdScrollDown_Click(int list);
    std::optional<EntryRef> getNextMenuControl(int list) const;
    std::optional<EntryRef> getPrevMenuControl(int list) const;

    // Entries of a list in visiting order: its links by index, then its titles by index.
    std::vector<EntryRef> entries(int list) const;
    const ListElement& element(int list, EntryRef entry) const;
    // The title that starts a list (0 "Current tests", 2 "Maths").
    static int firstTitle(int list) { return list == 0 ? 0 : 2; }
    // The top a bar takes when it is centred on link `index`.
    int barTopFor(int list, int16 index) const;

private:
    void createElements();
    void placeTitle(int index, int& y, const QString* caption);
    void placeLink(int list, int index, int& y);
    void applyBand(int list);
    void setScrollButtons(int list);
    bool isCurrent(int16 id) const;
    void changeOffset(int list, int delta);

    ProgramState& m_state;
};

} // namespace cv
