#pragma once
// The built-in test families. The application calls registerBuiltInFamilies() once at
// start-up, before any test can start: each family enters the program's family table
// (StartTest, AbortTest, the instructor's dialogs) and the participant's checks of a
// received configuration.
#include <vector>

namespace cv {

class RunContext;
class TestModuleBase;

// Every family's runs use `context`, which must outlive them.
void registerBuiltInFamilies(RunContext& context);
// The module of every built-in family, in registration order.
std::vector<TestModuleBase*> registeredFamilies();

} // namespace cv
