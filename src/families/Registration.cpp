/*
 * Collects the built-in family modules and registers each with the program's family table and
 * configuration validators. A constexpr array holds one uniform accessor per family.
 * registeredFamilies() calls each accessor in array order, and registerBuiltInFamilies() hands
 * each resulting module the shared run context.
 */
#include "Registration.h"

#include "families/abq/modABQ.h"
#include "families/akm/modAkM.h"
#include "families/bgt/modBGT.h"
#include "families/btr/modBTr.h"
#include "families/det/modDET.h"
#include "families/fpt/modFPT.h"
#include "families/ins/modInS.h"
#include "families/kre/modKRe.h"
#include "families/kur/modKur.h"
#include "families/mic/modMIC.h"
#include "families/mtc/modMTC.h"
#include "families/owt/modOWT.h"
#include "families/ppt/modPPT.h"
#include "families/rms/modRMS.h"
#include "families/rpt/modRPT.h"
#include "families/sad/modSAd.h"
#include "families/sgt/modSGT.h"
#include "families/vim/modViM.h"
#include "families/tom/modTOM.h"
#include "families/wro/modWRo.h"
#include "families/wsu/modWSu.h"
#include "families/ta/modWisTextaufgaben.h"
#include "families/zr/modWisGetriebe.h"

#include "registry/TestFamily.h"
#include "seminar/ConfigValidation.h"

namespace cv {

namespace {

// Turns each family's module function, given as a template argument, into a function with one
// common signature, so all of them fit in a single array of function pointers. The reference
// returned is whatever the family's function gives back.
template <auto Module>
TestModuleBase& moduleOf()
{
    return Module();
}

// Every built-in family, one line each.
constexpr TestModuleBase& (*builtInFamilies[])() = {
    moduleOf<abqModule>,
    moduleOf<akmModule>,
    moduleOf<bgtModule>,
    moduleOf<btrModule>,
    moduleOf<detModule>,
    moduleOf<insModule>,
    moduleOf<sadModule>,
    moduleOf<owtModule>,
    moduleOf<wsuModule>,
    moduleOf<sgtModule>,
    moduleOf<rmsModule>,
    moduleOf<fptModule>,
    moduleOf<kurModule>,
    moduleOf<vimModule>,
    moduleOf<pptModule>,
    moduleOf<tomModule>,
    moduleOf<micModule>,
    moduleOf<mtcModule>,
    moduleOf<rptModule>,
    moduleOf<wroModule>,
    moduleOf<kreModule>,
    moduleOf<zrModule>,
    moduleOf<taModule>,
};

} // namespace

std::vector<TestModuleBase*> registeredFamilies()
{
    std::vector<TestModuleBase*> modules;
    // The pointers are to the objects the accessors return, and they follow the array's order.
    for (auto module : builtInFamilies)
        modules.push_back(&module());
    return modules;
}

void registerBuiltInFamilies(RunContext& context)
{
    for (TestModuleBase* module : registeredFamilies())
        module->registerWith(familyTable(), configValidators(), context);
}

} // namespace cv
