/*
 * Registers each of the three built-in test modules with the shared family table and the
 * configuration validators.
 */
#include "Registration.h"

#include "tests/abq/modABQ.h"
#include "tests/det/modDET.h"
#include "tests/sad/modSAd.h"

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
