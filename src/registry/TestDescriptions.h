#pragma once
// The full descriptions of the 24 built-in tests, shown in the details panel. Each
// begins with the short description of the test table (builtInTests()) word for word.
#include "core/Types.h"

#include <QString>

namespace cv {

// The full description of built-in test `index` in the order of builtInTests() (0 to 19
// the aptitude tests by id, 20 to 23 the knowledge tests); empty for any other index.
QString fullTestDescription(int index);

} // namespace cv
