/*
 * Builds the display orders of the test lists from the test table and the loaded add-ons, and
 * keeps one program-wide copy. Aptitude names are sorted ignoring case and mapped back to their
 * ids. Knowledge tests are grouped into the four fixed categories plus one per add-on section, and
 * each group is sorted and mapped to knowledge positions. KnowledgeCategoryCounts and
 * KnowledgeTestOrder grow together, one count per category and one entry per counted member, which
 * is what categoryStart relies on.
 */
#include "TestLists.h"

#include "core/Addons.h"
#include "core/MainSettings.h"

namespace cv {

TestLists& testLists()
{
    // Created empty on the first call and shared by every caller after it.
    static TestLists lists;
    return lists;
}

int TestLists::categoryStart(int c) const
{
    int start = 0;
    // Sums the counts of the categories before c, so a c past the last category gives the total.
    // With counts {3, 1, 0, 2}, categoryStart(2) and categoryStart(3) are both 4.
    for (int i = 0; i < c && i < int(KnowledgeCategoryCounts.size()); ++i)
        start += KnowledgeCategoryCounts[i];
    return start;
}

void SortStringsNoCase(QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        qsizetype m = i;
        // Lowercased copies are compared, so "apple" sorts before "Banana" even though 'B' comes
        // before 'a' as plain code units.
        QString smallest = texts[i].toLower();
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QString candidate = texts[j].toLower();
            if (candidate < smallest) {
                m = j;
                smallest = candidate;
            }
        }
        if (m != i)
            texts.swapItemsAt(i, m);
    }
}

namespace {
// The first index from `first` to `last` (inclusive) whose name matches ignoring case.
int16 firstMatch(const QStringList& names, int first, int last, const QString& wanted)
{
    // Names that are equal ignoring case all resolve to the first of them.
    for (int id = first; id <= last && id < names.size(); ++id) {
        if (names[id].compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int16>(id);
    }
    return -1;
}
} // namespace

TestLists BuildTestLists(const QStringList& names, int16 testCount, int16 knowledgeTestCount,
    const AddonList& addons)
{
    TestLists lists;
    QStringList work;
    for (int id = 0; id < testCount && id < names.size(); ++id)
        work.append(names[id]);
    SortStringsNoCase(work);
    for (const QString& name : work)
        lists.AptitudeTestOrder.push_back(firstMatch(names, 0, testCount - 1, name));

    lists.KnowledgeCategories = { QStringLiteral("Maths"), QStringLiteral("Physics and technology"),
        QStringLiteral("English"), QStringLiteral("Alvestra special modules") };

    // names.value gives an empty string for a position past the table, not an out-of-range access.
    auto knowledgeName = [&](int position) { return names.value(testCount + position); };
    auto addCategory = [&](const QString& category, QStringList members) {
        for (int k = 0; k < addons.size(); ++k) {
            // An add-on joins only when it is loaded, is of upgrade type 1, and its trimmed
            // section equals the category name exactly, case included.
            if (addons.isLoaded(k) && addons.UpgradeTypes[k] == 1
                && addons.UpgradeSections[k].trimmed() == category)
                members.append(names.value(addons.UpgradeTestIDs[k]));
        }
        // The count is taken before matching, so a member with no knowledge position still counts
        // and gets a -1 entry, which keeps categoryStart in step.
        lists.KnowledgeCategoryCounts.push_back(static_cast<int16>(members.size()));
        SortStringsNoCase(members);
        for (const QString& member : members) {
            int16 position = -1;
            for (int p = 0; p < knowledgeTestCount; ++p) {
                if (knowledgeName(p).compare(member, Qt::CaseInsensitive) == 0) {
                    position = static_cast<int16>(p);
                    break;
                }
            }
            lists.KnowledgeTestOrder.push_back(position);
        }
    };

    // Built-in members: positions 0 and 1 in the first category, 2 in the second, none in the
    // third and 3 in the fourth.
    addCategory(lists.KnowledgeCategories[0], { knowledgeName(0), knowledgeName(1) });
    addCategory(lists.KnowledgeCategories[1], { knowledgeName(2) });
    addCategory(lists.KnowledgeCategories[2], {});
    addCategory(lists.KnowledgeCategories[3], { knowledgeName(3) });

    const QStringList fixed = lists.KnowledgeCategories;
    for (int k = 0; k < addons.size(); ++k) {
        if (!addons.isLoaded(k) || addons.UpgradeTypes[k] != 1)
            continue;
        const QString& section = addons.UpgradeSections[k];
        if (fixed.contains(section, Qt::CaseSensitive))
            continue;
        // Add-on sections are appended in add-on order, and a section that is already listed under
        // any letter case is not added again.
        if (!lists.KnowledgeCategories.contains(section, Qt::CaseInsensitive))
            lists.KnowledgeCategories.append(section);
    }
    for (qsizetype c = fixed.size(); c < lists.KnowledgeCategories.size(); ++c)
        addCategory(lists.KnowledgeCategories[c], {});
    return lists;
}

bool IsCurrentTest(const MainSettings& settings, int16 id)
{
    // A linear scan; an empty list gives false.
    for (int16 current : settings.currentTestIds()) {
        if (current == id)
            return true;
    }
    return false;
}

} // namespace cv
