#include "Registration.h"

#include "families/abq/modABQ.h"
#include "families/det/modDET.h"
#include "families/sad/modSAd.h"

#include "registry/TestFamily.h"
#include "seminar/ConfigValidation.h"

namespace cv {

void registerBuiltInFamilies()
{
    abqModule().registerWith(familyTable(), configValidators());
    detModule().registerWith(familyTable(), configValidators());
    sadModule().registerWith(familyTable(), configValidators());
}

} // namespace cv
