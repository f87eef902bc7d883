// Property getters and inspection functions run for the debugger while stopped.
#include <cstring>

#include "debugger/DebuggerTestSupport.h"
#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeClass.h"
#include "core/unwind/RegisteredFrameTables.h"
#include "debugger/inspection/DebuggerObjects.h"
#include "debugger/inspection/KeptValues.h"
#include "pelm/core/PelmExceptions.h"

// The compiled exception helper of the unwinder's fixtures.
extern "C" {
// Its frame description entry is registered next to it, so that the unwinder can pass through the
// helper when a getter raises.
RuntimeObject* DwarfExceptionHelper(void* (*callback)(void*), void* context);
extern const uint8_t DwarfExceptionHelperFde[];
}

namespace {

// Filled by GadgetClass, which SetUp calls before a getter can run; NewPartGetter reads it
// directly and relies on that.
RuntimeClass* gGadgetClass = nullptr;

// The index shows in the result, so a lost argument is noticed: index 2 gives 42, or 2A, and index
// 0 gives 40, or 28.
int32_t CountGetter(RuntimeObject*, int32_t index) { return 40 + index; }
// Would be shown as FFFFFFFF, which no object count equals, if the property were picked before the
// map name.
int32_t ShadowedGetter(RuntimeObject*, int32_t) { return -1; }
int32_t RaisingGetter(RuntimeObject*, int32_t) {
  RaiseNilObjectException();
  return 0;
}
RuntimeObject* NewPartGetter(RuntimeObject*, int32_t) { return RuntimeNewObject(gGadgetClass); }
// Detach gives up the local string's hold, so the record outlives the function and the hold passes
// to the caller.
StringRecord* NameGetter(RuntimeObject*, int32_t) { return MORVstring("Hi", kEncodingASCII).Detach(); }
const char* LabelGetter(RuntimeObject*, int32_t) { return "AB"; }
float RatioGetter(RuntimeObject*, int32_t) { return 1.5f; }
double ScaleGetter(RuntimeObject*, int32_t) { return -2.0; }
int64_t TotalGetter(RuntimeObject*, int32_t) { return 0x0102030405060708ll; }
uint8_t FlagGetter(RuntimeObject*, int32_t) { return 0xA5; }

struct Property {
  const char* name;
  void* getter;
};

// The getters are stored without their types. The keyword of the request decides how a result is
// read, so each test must pair a keyword with a getter of the fitting return type.
const Property kProperties[] = {
    {"Count", reinterpret_cast<void*>(CountGetter)},
    {"RuntimeDebugObjectCount", reinterpret_cast<void*>(ShadowedGetter)},
    {"Broken", reinterpret_cast<void*>(RaisingGetter)},
    {"Part", reinterpret_cast<void*>(NewPartGetter)},
    {"Name", reinterpret_cast<void*>(NameGetter)},
    {"Label", reinterpret_cast<void*>(LabelGetter)},
    {"Ratio", reinterpret_cast<void*>(RatioGetter)},
    {"Scale", reinterpret_cast<void*>(ScaleGetter)},
    {"Total", reinterpret_cast<void*>(TotalGetter)},
    {"Flag", reinterpret_cast<void*>(FlagGetter)},
};
constexpr uint32_t kPropertyCount = sizeof kProperties / sizeof kProperties[0];

// Built at the first call and then shared by the tests of this process; it is not torn down with
// the fixture.
RuntimeClass* GadgetClass() {
  if (gGadgetClass) return gGadgetClass;
  gGadgetClass = RuntimeNewClass(nullptr, 0, 0, 0, 0, kPropertyCount, 0);
  gGadgetClass->name = "Gadget";
  gGadgetClass->size = sizeof(RuntimeObject) + 4;
  // The class was made with kPropertyCount slots, so the table and the slots match one to one.
  for (uint32_t i = 0; i < kPropertyCount; ++i) {
    gGadgetClass->properties.items[i].member.name = kProperties[i].name;
    gGadgetClass->properties.items[i].getter = kProperties[i].getter;
  }
  return gGadgetClass;
}

class Getters : public LinkTest {
 protected:
  // The helper's frame entry is registered before the helper is put to use, and TearDown takes the
  // helper out before it removes the entry. The gadget is released while the link still stands.
  void SetUp() override {
    LinkTest::SetUp();
    RegisterFDE(DwarfExceptionHelperFde);
    RuntimeSetExceptionHelper(DwarfExceptionHelper);
    gadget = RuntimeNewObject(GadgetClass());
    at = Hex32(gadget);
  }
  void TearDown() override {
    RuntimeUnlockObject(gadget);
    RuntimeSetExceptionHelper(nullptr);
    UnregisterFDE(DwarfExceptionHelperFde);
    LinkTest::TearDown();
  }
  // Gives the request without its stop number, which callers put in front. The index is written
  // even when it is 0, since the replies echo it.
  std::string Request(const char* keyword, const char* getter, uint32_t index = 0) {
    return std::string(keyword) + " " + at + " " + getter + " " + Hex32(index);
  }

  RuntimeObject* gadget = nullptr;
  std::string at;
};

TEST_F(Getters, FindThePropertyByTheTextBetweenTheLastDotAndItsGetterSignature) {
  std::string request = Request("DPVI", "Gadget.Count.Get%i4(o)", 2);
  // The lookup uses just "Count", but the reply echoes the whole signature as sent; substr(5) cuts
  // "DPVI " from the request to get that echo.
  EXPECT_EQ(AskOne("0 " + request), "0 VALPVI " + request.substr(5) + " 0000002A");
  EXPECT_EQ(AskOne("0 " + Request("DPVI", "Count")), "0 VALPVI " + at + " Count 00000000 00000028");
  EXPECT_EQ(AskOne("0 " + Request("DPVI", "Missing")), "");
  EXPECT_EQ(AskOne("0 " + Request("DPVI", "")), "");
}

TEST_F(Getters, AMapNameBeatsAPropertyOfTheSameName) {
  // Taken before the requests, so these must not leave a new object behind or the counts would
  // differ.
  std::string expected = Hex32(static_cast<uint32_t>(RuntimeDebugObjectCount()));
  EXPECT_EQ(AskOne("0 " + Request("DPVI", "RuntimeDebugObjectCount")),
            "0 VALPVI " + at + " RuntimeDebugObjectCount 00000000 " + expected);
  EXPECT_EQ(AskOne("0 DMVI RuntimeDebugObjectCount 00000000"),
            "0 VALMVI RuntimeDebugObjectCount 00000000 " + expected);
  // DMVI names no object, so a property of the gadget cannot be found through it.
  EXPECT_EQ(AskOne("0 DMVI Count 00000000"), "");
}

TEST_F(Getters, AGetterThatRaisesGetsNoReplyAndTheStopGoesOn) {
  // Set beforehand, so that the check after the request shows that the raise did not end the stop.
  // The last request shows that the link still answers.
  TheDebuggerMessageHandler().resume = false;
  EXPECT_EQ(AskOne("0 " + Request("DPVI", "Broken")), "");
  EXPECT_FALSE(TheDebuggerMessageHandler().resume);
  EXPECT_EQ(AskOne("0 " + Request("DPVI", "Count")), "0 VALPVI " + at + " Count 00000000 00000028");
}

TEST_F(Getters, ANewObjectFromAGetterLivesUntilTheStopEnds) {
  std::string reply = AskOne("0 " + Request("DPVO", "Part"));
  std::string prefix = "0 VALPVO " + at + " Part 00000000 ";
  ASSERT_EQ(reply.substr(0, prefix.size()), prefix);
  EXPECT_EQ(reply.substr(prefix.size() + 8), " Gadget");
  // The reply holds the prefix, eight digits of address, then the class name; the digits are
  // turned back into a pointer to look at the object itself.
  auto* part = reinterpret_cast<RuntimeObject*>(std::stoul(reply.substr(prefix.size(), 8), nullptr, 16));
  // The one hold belongs to the kept values. The test takes none of its own, so ReleaseKeptValues
  // destroys the part and the object count falls by one.
  EXPECT_EQ(part->refCount, 1);
  EXPECT_EQ(AskOne("0 DOC " + Hex32(part)), "0 VALOC " + Hex32(part) + " Gadget");
  int32_t before = RuntimeDebugObjectCount();
  ReleaseKeptValues();
  EXPECT_EQ(RuntimeDebugObjectCount(), before - 1);
}

// Floating-point results are sent as their bits: 1.5 as 3FC00000, -2.0 as C000000000000000. The
// string keywords share the reply VALPVS, and Label read through DPVCFS gives an empty string
// where DPVCS gives its bytes.
TEST_F(Getters, ResultsOfEveryWidthAndStringForm) {
  struct Case {
    const char* keyword;
    const char* getter;
    const char* reply;
    const char* value;
  } cases[] = {
      {"DPVB", "Flag", "VALPVB", "A5"},
      {"DPVL", "Total", "VALPVL", "0102030405060708"},
      {"DPVF", "Ratio", "VALPVF", "3FC00000"},
      {"DPVD", "Scale", "VALPVD", "C000000000000000"},
      {"DPVS", "Name", "VALPVS", "00000600:4869"},
      {"DPVCS", "Label", "VALPVS", "0000FFFF:4142"},
      {"DPVCFS", "Label", "VALPVS", "00000600:"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AskOne("0 " + Request(c.keyword, c.getter)),
              std::string("0 ") + c.reply + " " + at + " " + c.getter + " 00000000 " + c.value)
        << c.keyword;
}

}  // namespace
