#include <gtest/gtest.h>

#include <string>

#include "ImageRunner.h"
#include "core/RuntimeClass.h"
#include "core/RuntimeObject.h"
#include "support/AssertionWatcher.h"
#include "support/Framework.h"

// The fixtures of DwarfFixtures.S: (body, take) -> take() from the landing
// pad, or 0 when body() returned normally.
using Body = void (*)();
using Take = RuntimeObject* (*)();
using Fixture = RuntimeObject* (*)(Body, Take);
extern "C" {
RuntimeObject* DwarfCatch(Body, Take);
RuntimeObject* DwarfShortSite(Body, Take);
RuntimeObject* DwarfPassOver(Body, Take);
RuntimeObject* DwarfUnknownLetter(Body, Take);
RuntimeObject* DwarfBrokenChain(Body, Take, uintptr_t frame);
extern const uint8_t DwarfCatchFde[], DwarfShortSiteFde[], DwarfNoPadFde[], DwarfPassOverFde[],
    DwarfUnknownLetterFde[], DwarfBrokenChainFde[];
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
  explicit Registered(std::initializer_list<const uint8_t*> fdes) : fdes_(fdes) {
    for (const uint8_t* fde : fdes_) Dll().registerFde(fde);
  }
  ~Registered() {
    for (const uint8_t* fde : fdes_) Dll().unregisterFde(fde);
  }

 private:
  std::vector<const uint8_t*> fdes_;
};

// Runs the fixture with its reports captured; the exception (if any) is released.
std::string RunReporting(Fixture fixture, RuntimeObject** caught) {
  AssertionWatcher watcher;
  testing::internal::CaptureStderr();
  *caught = RunFixture(fixture);
  std::string output = testing::internal::GetCapturedStderr();
  Dll().unlock(*caught);
  return output;
}

TEST(DwarfDispatch, LandingPadTakesTheExceptionOnceAfterLibraryCodeFinished) {
  Registered fdes{DwarfCatchFde};
  RuntimeObject* caught = RunFixture(DwarfCatch);
  ASSERT_NE(caught, nullptr);
  EXPECT_TRUE(gFinishedBeforePad);
  EXPECT_STREQ(caught->classPtr->name, "NilObjectException");
  EXPECT_EQ(caught->refCount, 1);
  EXPECT_EQ(Dll().take(), nullptr);
  Dll().unlock(caught);
}

TEST(DwarfDispatch, CallSiteWithoutLandingPadPassesToTheCaller) {
  Registered fdes{DwarfNoPadFde, DwarfPassOverFde};
  RuntimeObject* caught = RunFixture(DwarfPassOver);
  EXPECT_NE(caught, nullptr);
  Dll().unlock(caught);
}

TEST(DwarfDispatch, AddressPastEveryCallSiteIsReportedAndUnhandled) {
  Registered fdes{DwarfShortSiteFde};
  RuntimeObject* caught;
  std::string output = RunReporting(DwarfShortSite, &caught);
  EXPECT_EQ(caught, nullptr);
  EXPECT_TRUE(gLibraryFinished);
  EXPECT_NE(output.find("RuntimeCore\\RuntimeDwarfExceptionHandling: 70\nFailure Condition: "
                        "landingPad\nNo landing pad in the LSDA, but the FDE said we should have one!"),
            std::string::npos)
      << output;
}

TEST(DwarfDispatch, UnknownAugmentationLetterIsReportedAndLeavesNoLandingPad) {
  Registered fdes{DwarfUnknownLetterFde};
  RuntimeObject* caught;
  std::string output = RunReporting(DwarfUnknownLetter, &caught);
  EXPECT_EQ(caught, nullptr);
  EXPECT_NE(output.find("RuntimeCore\\DwarfExceptions: 308\nFailure Condition: 0\n"), std::string::npos)
      << output;
}

RuntimeObject* gOwned = nullptr;

TEST(DwarfDispatch, ExceptionNotTakenIsReleasedByTheNext) {
  Registered fdes{DwarfCatchFde};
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
  Registered fdes{DwarfBrokenChainFde};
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
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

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
  for (int i = 0; i < GetParam().registrations; ++i) Dll().unregisterFde(DwarfCatchFde);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FdeRegistration,
    testing::Values(RegistrationCase{"UnknownAddressChangesNothing", 1, DwarfPassOverFde, true},
                    RegistrationCase{"UnregisteredIsGone", 1, DwarfCatchFde, false},
                    RegistrationCase{"DuplicateStaysAfterOneRemoval", 2, DwarfCatchFde, true},
                    RegistrationCase{"NeverRegisteredIsUnhandled", 0, nullptr, false}),
    [](const testing::TestParamInfo<RegistrationCase>& info) { return std::string(info.param.name); });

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
