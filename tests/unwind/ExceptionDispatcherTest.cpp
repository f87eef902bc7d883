#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRunner.h"
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"
#include "support/Framework.h"

// The fixtures of DwarfFixtures.S: (body, take) -> take() from the landing
// pad, or 0 when body() returned normally; each has its FDE.
using Body = void (*)();
using Take = RuntimeObject* (*)();
using Fixture = RuntimeObject* (*)(Body, Take);
#define FIXTURE(name) \
  RuntimeObject* name(Body, Take); \
  extern const uint8_t name##Fde[];
extern "C" {
FIXTURE(DwarfCatch)
FIXTURE(DwarfShortSite)
FIXTURE(DwarfNoPad)
FIXTURE(DwarfPassOver)
FIXTURE(DwarfTwoByteSites)
FIXTURE(DwarfUnsignedLsda)
FIXTURE(DwarfAbsoluteLsda)
FIXTURE(DwarfUnknownLetter)
RuntimeObject* DwarfBrokenChain(Body, Take, uintptr_t frame);
extern const uint8_t DwarfBrokenChainFde[];
}

namespace {

struct Unwinder {
  void (*registerFde)(const uint8_t*) = Framework::Export<void (*)(const uint8_t*)>("RegisterFDE");
  void (*unregisterFde)(const uint8_t*) = Framework::Export<void (*)(const uint8_t*)>("UnregisterFDE");
  Take take = Framework::Export<Take>("TakeCurrentException");
  void (*raiseNil)() = Framework::Export<void (*)()>("RaiseNilObjectException");
  void (*raise)(RuntimeObject*) = Framework::Export<void (*)(RuntimeObject*)>("RuntimeRaiseException");
  void (*unlock)(RuntimeObject*) = Framework::Export<void (*)(RuntimeObject*)>("RuntimeUnlockObject");
};
const Unwinder& Dll() {
  static Unwinder unwinder;
  return unwinder;
}

bool gLibraryFinished = false;
bool gFinishedBeforePad = false;

// Stands for library code between the raise and the handler: it goes on
// after the raise returns and returns normally itself.
__attribute__((noinline)) void RaisingLibraryCode() {
  Dll().raiseNil();
  gLibraryFinished = true;
}

RuntimeObject* TakeAtLandingPad() {
  gFinishedBeforePad = gLibraryFinished;
  return Dll().take();
}

RuntimeObject* RunFixture(Fixture fixture) {
  gLibraryFinished = gFinishedBeforePad = false;
  return fixture(RaisingLibraryCode, TakeAtLandingPad);
}

// Registers FDEs for one test and unregisters what is left afterwards.
class Registered {
 public:
  explicit Registered(std::vector<const uint8_t*> fdes) : fdes_(std::move(fdes)) {
    for (const uint8_t* fde : fdes_) Dll().registerFde(fde);
  }
  ~Registered() {
    for (const uint8_t* fde : fdes_) Dll().unregisterFde(fde);
  }

 private:
  std::vector<const uint8_t*> fdes_;
};

// Runs the fixture with its reports answered and gives what they wrote.
std::string RunReporting(Fixture fixture, RuntimeObject** caught) {
  AssertionWatcher watcher;
  testing::internal::CaptureStderr();
  *caught = RunFixture(fixture);
  return testing::internal::GetCapturedStderr();
}

std::string Report(const char* source, int line, const char* condition, const char* message) {
  return std::string(source) + ": " + std::to_string(line) + "\nFailure Condition: " + condition +
         "\n" + message;
}
const char kTables[] = "RuntimeCore\\DwarfExceptions";
const char kHandling[] = "RuntimeCore\\RuntimeDwarfExceptionHandling";

TEST(DwarfDispatch, LandingPadTakesTheExceptionOnceAfterLibraryCodeFinished) {
  Registered fdes({DwarfCatchFde});
  RuntimeObject* caught = RunFixture(DwarfCatch);
  ASSERT_NE(caught, nullptr);
  EXPECT_TRUE(gFinishedBeforePad);
  EXPECT_STREQ(caught->classPtr->name, "NilObjectException");
  EXPECT_EQ(caught->refCount, 1);
  EXPECT_EQ(Dll().take(), nullptr);
  Dll().unlock(caught);
}

struct DispatchCase {
  const char* name;
  Fixture fixture;
  std::vector<const uint8_t*> fdes;
  bool caught;
  std::string report;  // empty: none
};

class RegisteredTables : public testing::TestWithParam<DispatchCase> {};

TEST_P(RegisteredTables, LeadToTheLandingPadOrPassTheFunctionBy) {
  const DispatchCase& c = GetParam();
  Registered fdes(c.fdes);
  RuntimeObject* caught;
  std::string output = RunReporting(c.fixture, &caught);
  EXPECT_EQ(caught != nullptr, c.caught) << output;
  EXPECT_TRUE(gLibraryFinished);
  if (c.report.empty())
    EXPECT_EQ(output.find("Failure Condition"), std::string::npos) << output;
  else
    EXPECT_NE(output.find(c.report), std::string::npos) << output;
  Dll().unlock(caught);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegisteredTables,
    testing::Values(
        DispatchCase{"CallSiteEndingAtTheReturnAddress", DwarfCatch, {DwarfCatchFde}, true, ""},
        DispatchCase{"LandingPadZeroPassesToTheCaller", DwarfPassOver, {DwarfNoPadFde, DwarfPassOverFde}, true, ""},
        DispatchCase{"TwoByteCallSites", DwarfTwoByteSites, {DwarfTwoByteSitesFde}, true, ""},
        DispatchCase{"UnsignedPcRelativeLsdaPointer", DwarfUnsignedLsda, {DwarfUnsignedLsdaFde}, true,
                     Report(kTables, 221, "encoding & DW_EH_PE_signed", "Odd, this value should be signed...")},
        DispatchCase{"AbsoluteLsdaPointer", DwarfAbsoluteLsda, {DwarfAbsoluteLsdaFde}, false,
                     Report(kTables, 194, "0", "")},
        DispatchCase{"UnknownAugmentationLetter", DwarfUnknownLetter, {DwarfUnknownLetterFde}, false,
                     Report(kTables, 308, "0", "")},
        DispatchCase{"AddressPastEveryCallSite", DwarfShortSite, {DwarfShortSiteFde}, false,
                     Report(kHandling, 70, "landingPad",
                            "No landing pad in the LSDA, but the FDE said we should have one!")}),
    CaseName());

RuntimeObject* gOwned = nullptr;

TEST(DwarfDispatch, ExceptionNotTakenIsReleasedByTheNext) {
  Registered fdes({DwarfCatchFde});
  gOwned = RunFixture(DwarfCatch);
  ASSERT_NE(gOwned, nullptr);
  DwarfCatch([] { Dll().raise(gOwned); }, []() -> RuntimeObject* { return nullptr; });
  EXPECT_EQ(gOwned->refCount, 2);  // ours and the untaken slot's
  Dll().unlock(RunFixture(DwarfCatch));
  EXPECT_EQ(gOwned->refCount, 1);
  Dll().unlock(gOwned);
}

struct ChainCase {
  const char* name;
  intptr_t frame;  // the distance from a local of the test, or the address itself
  bool absolute;
};

class BrokenChain : public testing::TestWithParam<ChainCase> {};

// The fixture would catch, but the walk cannot reach it.
TEST_P(BrokenChain, EndsTheWalkUnhandled) {
  Registered fdes({DwarfBrokenChainFde});
  int local = 0;
  uintptr_t frame = GetParam().absolute ? uintptr_t(GetParam().frame)
                                        : reinterpret_cast<uintptr_t>(&local) + GetParam().frame;
  gLibraryFinished = false;
  testing::internal::CaptureStderr();
  RuntimeObject* caught = DwarfBrokenChain(RaisingLibraryCode, TakeAtLandingPad, frame);
  std::string output = testing::internal::GetCapturedStderr();
  EXPECT_EQ(caught, nullptr);
  EXPECT_TRUE(gLibraryFinished);
  EXPECT_NE(output.find("Unhandled NilObjectException"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenChain,
    testing::Values(ChainCase{"GoesDown", -0x10000, false},
                    ChainCase{"Misaligned", 2, false},
                    ChainCase{"LeavesTheStack", intptr_t(0xFFFFFFF0u), true},
                    ChainCase{"Zero", 0, true}),
    CaseName());

struct RegistrationCase {
  const char* name;
  int registrations;
  const uint8_t* unregistered;
  bool caught;
};

class FdeRegistration : public testing::TestWithParam<RegistrationCase> {};

TEST_P(FdeRegistration, DecidesWhetherTheFunctionHandles) {
  for (int i = 0; i < GetParam().registrations; ++i) Dll().registerFde(DwarfCatchFde);
  Dll().unregisterFde(GetParam().unregistered);
  RuntimeObject* caught;
  RunReporting(DwarfCatch, &caught);
  EXPECT_EQ(caught != nullptr, GetParam().caught);
  Dll().unlock(caught);
  for (int i = 0; i < GetParam().registrations; ++i) Dll().unregisterFde(DwarfCatchFde);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FdeRegistration,
    testing::Values(RegistrationCase{"UnknownAddressChangesNothing", 1, DwarfPassOverFde, true},
                    RegistrationCase{"UnregisteredIsGone", 1, DwarfCatchFde, false},
                    RegistrationCase{"DuplicateStaysAfterOneRemoval", 2, DwarfCatchFde, true},
                    RegistrationCase{"NeverRegisteredIsUnhandled", 0, nullptr, false}),
    CaseName());

// A nil address is no table; kept, it would fault every later search.
TEST(FdeRegistration, ANilAddressIsIgnored) {
  Dll().registerFde(nullptr);
  Dll().registerFde(DwarfCatchFde);
  RuntimeObject* caught;
  RunReporting(DwarfCatch, &caught);
  EXPECT_NE(caught, nullptr);
  Dll().unlock(caught);
  Dll().unregisterFde(DwarfCatchFde);
  Dll().unregisterFde(nullptr);
}

}  // namespace

namespace {

// The marker forms and a self-registered DWARF function in a real program
// image; the program checks its handlers and exits with the first failure.
TEST(CompiledImage, HandlersReceiveTheirExceptions) {
  ImageRun run = RunImage("qvt_unwind");
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_EQ(run.output.find("Runtime Error"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Unhandled"), std::string::npos) << run.output;
}

}  // namespace
