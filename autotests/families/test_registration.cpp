// The registration array against the test table: each family's identity comes from its
// row, and the row's window number names the family's own run window.
#include "families/Registration.h"
#include "families/common/RunContext.h"
#include "app/ProgramRunContext.h"
#include "families/common/TestModuleBase.h"

#include "core/ui/ButtonDispatcher.h"
#include "registry/TestFamily.h"
#include "registry/TestTable.h"
#include "seminar/ConfigValidation.h"

#include <gtest/gtest.h>

#include <set>

using namespace cv;

TEST(FamilyRegistration, EachFamilyTakesItsIdentityFromItsTestTableRow)
{
    static RunContext context = ProgramRunContext();
    registerBuiltInFamilies(context);
    std::set<int16> ids;
    for (TestModuleBase* module : registeredFamilies()) {
        const BuiltInTest& row = builtInTests().at(std::size_t(module->fixedId()));
        EXPECT_TRUE(ids.insert(module->fixedId()).second) << "registered twice: " << module->fixedId();
        EXPECT_EQ(module->code(), QString::fromLatin1(row.code));
        EXPECT_EQ(module->windowNumber(), row.windowNumber);
        EXPECT_EQ(module->helpPage(), row.helpPage);
        // A knowledge test has no drawn Pause or Exit, and its settings section is its own.
        if (!module->knowledgeRoad()) {
            EXPECT_EQ(module->settingsTable().section(), module->code());
            EXPECT_EQ(RunWindowName(module->windowNumber()), QStringLiteral("frm") + module->code());
        }
        EXPECT_EQ(familyTable().family(module->fixedId()), module);
    }
    EXPECT_EQ(ids, (std::set<int16> { test_ids::ABQ, test_ids::SAd, test_ids::DET, test_ids::InS, test_ids::OWT, test_ids::AkM, test_ids::WSu, test_ids::SGT, test_ids::RMS, test_ids::BGT, test_ids::BTr, test_ids::FPT, test_ids::Kur, test_ids::ViM, test_ids::PPT, test_ids::TOM, test_ids::MIC, test_ids::MTC, test_ids::RPT, test_ids::WRo, test_ids::KRe, test_ids::WisGetriebe, test_ids::WisTextaufgaben }));
}

TEST(FamilyRegistration, EveryRunWindowNumberOfTheTableNamesThatTestsWindow)
{
    for (const BuiltInTest& row : builtInTests()) {
        if (row.windowNumber != 0) {
            EXPECT_EQ(RunWindowName(row.windowNumber), QStringLiteral("frm") + QString::fromLatin1(row.code));
        }
    }
}
