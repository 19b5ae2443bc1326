#pragma once
// Every test the program can run is known by its id: 0-19 the built-in aptitude tests,
// then the aptitude add-ons, then the four built-in knowledge tests, then the
// knowledge add-ons. The table is filled once at start-up.
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace cv {

struct AddonList;

// Ids of the built-in tests.
namespace test_ids {
enum : int16 {
    ABQ = 0, AkM = 1, BTr = 2, FPT = 3, InS = 4, Kur = 5, MTC = 6, OWT = 7, RMS = 8, SAd = 9,
    TOM = 10, WRo = 11, DET = 12, PPT = 13, MIC = 14, WSu = 15, ViM = 16, BGT = 17, RPT = 18, SGT = 19,
    BuiltInAptitudeCount = 20,
    // The knowledge tests in the id space without add-ons (the seminar's).
    KRe = 20, WisTextaufgaben = 21, WisGetriebe = 22, ExternalKnowledge = 23,
};
}

// One row per built-in test; every other table keyed by test id reads its facts here.
struct BuiltInTest {
    const char* name;
    const char* code; // also the settings section and the run window's name "frm" + code
    int16 windowNumber; // the run window's number (drawn buttons n * 100 + 1, + 2); 0: none
    int16 helpPage; // the help page of the test's description; 0: none
    const char* description;
};

// The twenty built-in aptitude tests by id, then the four knowledge tests.
const std::vector<BuiltInTest>& builtInTests();

class TestTable {
public:
    // Fills names, kinds and descriptions for the given add-on list and counts.
    void InitTestNames(const AddonList& addons, int16 testCount, int16 knowledgeTestCount);
    void InitTestDescriptions(const AddonList& addons);

    int16 TestCount() const { return m_testCount; }
    int16 KnowledgeTestCount() const { return m_knowledgeTestCount; }
    int size() const { return int(TestNames.size()); }

    // The lowest id whose name equals `name` exactly; -1 when none does.
    int16 GetTestIdByName(const QString& name) const;
    // True for the external knowledge program, id TestCount + 3.
    bool IsExternalTest(int16 id) const { return id == m_testCount + 3; }
    bool isKnowledge(int16 id) const;
    // True when no known test bears the name (compared exactly).
    bool IsUnknownTestName(const QString& name) const;
    QString name(int16 id) const;

    QStringList TestNames;
    std::vector<int16> TestIsKnowledge;
    QStringList TestDescriptions;

private:
    int16 m_testCount = 20;
    int16 m_knowledgeTestCount = 4;
};

// The program's test table.
TestTable& testTable();

} // namespace cv
