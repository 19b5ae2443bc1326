#include "Registration.h"

#include "families/abq/modABQ.h"
#include "families/akm/modAkM.h"
#include "families/det/modDET.h"
#include "families/fpt/modFPT.h"
#include "families/ins/modInS.h"
#include "families/kur/modKur.h"
#include "families/owt/modOWT.h"
#include "families/sad/modSAd.h"

#include "registry/TestFamily.h"
#include "seminar/ConfigValidation.h"

namespace cv {

namespace {

template <auto Module>
TestModuleBase& moduleOf()
{
    return Module();
}

// Every built-in family, one line each.
constexpr TestModuleBase& (*builtInFamilies[])() = {
    moduleOf<abqModule>,
    moduleOf<akmModule>,
    moduleOf<detModule>,
    moduleOf<insModule>,
    moduleOf<sadModule>,
    moduleOf<owtModule>,
    moduleOf<fptModule>,
    moduleOf<kurModule>,
};

} // namespace

std::vector<TestModuleBase*> registeredFamilies()
{
    std::vector<TestModuleBase*> modules;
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
