#pragma once
// The display orders of the test lists: aptitude tests alphabetically, knowledge tests
// alphabetically within their categories. Built once at start-up.
#include "core/Types.h"

#include <QStringList>

#include <vector>

namespace cv {

struct AddonList;
struct MainSettings;

struct TestLists {
    std::vector<int16> AptitudeTestOrder;       // test ids in display order
    QStringList KnowledgeCategories;            // the four fixed names, then add-on categories
    std::vector<int16> KnowledgeCategoryCounts; // tests per category
    std::vector<int16> KnowledgeTestOrder;      // knowledge positions (id - TestCount)

    // Start of category c in KnowledgeTestOrder.
    int categoryStart(int c) const;
};

// The program's test lists.
TestLists& testLists();

// Sorts ascending ignoring letter case (selection sort: equal texts may change order).
void SortStringsNoCase(QStringList& texts);

// `testNames` is the test table by id (aptitude ids 0..testCount-1, knowledge ids from
// testCount).
TestLists BuildTestLists(const QStringList& testNames, int16 testCount, int16 knowledgeTestCount,
    const AddonList& addons);

bool IsCurrentTest(const MainSettings& settings, int16 id);

} // namespace cv
