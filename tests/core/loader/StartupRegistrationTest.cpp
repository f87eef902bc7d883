#include <gtest/gtest.h>

#include <cstring>

#include "core/loader/StartupRegistration.h"

namespace {

// Constant-initialised, so it exists before any registration runs.
char gMade[32];

void MakeLate() { std::strcat(gMade, "late;"); }
void MakeEarly() { std::strcat(gMade, "early;"); }

// Declared in the opposite order of their rows: the rows decide.
StartupRegistration gLate QV_STARTUP(NativeDescriptors)(&MakeLate);
StartupRegistration gEarly QV_STARTUP(ExceptionDescriptors)(&MakeEarly);

TEST(StartupRegistrations, RunInTheOrderOfTheirRowsBeforeAnyTest) {
  EXPECT_STREQ(gMade, "early;late;");
}

}  // namespace
