#include "Registration.h"

#include "tests/abq/modABQ.h"

#include "registry/TestFamily.h"
#include "seminar/ConfigValidation.h"

namespace cv {

void registerBuiltInFamilies()
{
    abqModule().registerWith(familyTable(), configValidators());
}

} // namespace cv
