/*
 * Covers the exported System functions: environment variables, command line and mouse, calls that
 * answer nothing, network interfaces and the key-chain item. Results that depend on the machine
 * are compared with what the system or the network layer itself reports, and fixed values are used
 * elsewhere. Returned strings go through Take, which releases them, and returned objects are
 * unlocked by the test. Null arguments are passed on purpose, with an AssertionWatcher where a
 * report is expected.
 */
#include "files/system/SystemExports.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeClass.h"
#include "files/system/SystemRecords.h"
#include "net/info/NetworkInfo.h"
#include "support/AssertionWatcher.h"
#include "support/Framework.h"
#include "support/TestFolder.h"

namespace {

std::string Take(StringRecord* record) {
  MORVstring s = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

MORVstring Utf8(const std::string& text) {
  // When used as Utf8(...).Record() in a call, the temporary lives until the call returns, so the
  // record must not be kept longer.
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

std::string Raised() { return LastRaisedException().count ? LastRaisedException().className : ""; }

RuntimeClass* MakeClass(const char* name, uint32_t fields) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + fields;
  return cls;
}

TEST(SystemEnvironment, VariablesOfAnyLengthAreReadWhole) {
  // The process id keeps simultaneous runs apart and makes it unlikely that the variable is
  // already set.
  const std::string name = "QV_SYSTEM_TEST_" + std::to_string(GetCurrentProcessId());
  EXPECT_EQ(SystemGetEnvVariable(nullptr, nullptr), nullptr);
  EXPECT_EQ(SystemGetEnvVariable(nullptr, Utf8(name).Record()), nullptr);  // not set: empty

  // The value is 5006 bytes in UTF-8 but 5005 UTF-16 units, because the accented letter takes two
  // bytes. A cut at some buffer size or a mix-up of the two lengths would show.
  std::string value = "caf\xC3\xA9 " + std::string(5000, 'v');
  SystemSetEnvVariable(nullptr, Utf8(name).Record(), Utf8(value).Record());
  EXPECT_EQ(Take(SystemGetEnvVariable(nullptr, Utf8(name).Record())), value);
  // Replacing the long value with a short one shows that nothing of the old value is left behind
  // it.
  SystemSetEnvVariable(nullptr, Utf8(name).Record(), Utf8("short").Record());
  EXPECT_EQ(Take(SystemGetEnvVariable(nullptr, Utf8(name).Record())), "short");
  // A null name is ignored. A null value on the next line empties the variable.
  SystemSetEnvVariable(nullptr, nullptr, Utf8("ignored").Record());
  SystemSetEnvVariable(nullptr, Utf8(name).Record(), nullptr);
  EXPECT_EQ(Take(SystemGetEnvVariable(nullptr, Utf8(name).Record())), "");
}

TEST(SystemProcess, CommandLineAndMouseComeFromTheSystem) {
  if (!std::getenv("QV_TEST_DESKTOP_INPUT")) GTEST_SKIP() << "moves the real pointer: runs alone, as its own test entry";
  EXPECT_EQ(Take(SystemGetCommandLine(nullptr)), Utf8Of(GetCommandLineW()));
  if (!SetCursorPos(37, 41)) GTEST_SKIP() << "the display does not move the cursor";
  EXPECT_EQ(getMouseX(nullptr), 37);
  EXPECT_EQ(getMouseY(nullptr), 41);
  EXPECT_FALSE(getMouseDown(nullptr));
}

TEST(SystemStubs, AnswerNothingAndWriteZeros) {
  // Starts at a non-zero value, so the zero checked below must have been written by the call. The
  // metrics start at 1, 2 and 3 for the same reason.
  int32_t result = 7;
  EXPECT_FALSE(systemGestalt(nullptr, 0x73797376, &result));
  EXPECT_EQ(result, 0);
  int32_t metrics[3] = {1, 2, 3};
  SystemGetWindowMetrics(nullptr, 0, &metrics[0], &metrics[1], &metrics[2]);
  // The OR is zero only if all three values are.
  EXPECT_EQ(metrics[0] | metrics[1] | metrics[2], 0);
  EXPECT_EQ(SystemGetPenPressure(nullptr), 0.0);
  EXPECT_EQ(SystemGetPenType(nullptr), 0);
  EXPECT_FALSE(SystemGetPenButton(nullptr, 40));

  // Created after the calls above, so it counts just the report about the null result pointer. The
  // text must name that parameter.
  AssertionWatcher watcher;
  EXPECT_FALSE(systemGestalt(nullptr, 0, nullptr));
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("result"), std::string::npos);
}

class NetworkInterfaces : public testing::Test {
 protected:
  void SetUp() override {
    static bool made = false;
    // The classes must exist before interface objects are requested, and they stay for the
    // process, so they are made once.
    if (!made) {
      MakeClass("NetworkInterface", sizeof(NetworkInterfaceFields));
      MakeClass("Network", 0);
      made = true;
    }
    ClearLastRaisedException();
  }
};

TEST_F(NetworkInterfaces, IndexesFromMinusOneToTheLastAdapter) {
  int32_t count = SystemGetNetworkInterfaceCount(nullptr);
  EXPECT_EQ(count, NetworkInterfaceCount());
  // Index -1 is valid in addition to the adapters. With two adapters the loop covers -1, 0 and 1,
  // and the indexes -2 and 2 below must raise.
  for (int32_t index = -1; index < count; ++index) {
    RuntimeObject* object = GetNetworkInterfaceObject(nullptr, index);
    ASSERT_NE(object, nullptr) << index;
    // Word 6 is the one at byte 24, which fixes the size of the object header as well as the place
    // of the index.
    EXPECT_EQ(reinterpret_cast<int32_t*>(object)[6], index);  // the first word after the header
    EXPECT_EQ(Take(SystemGetIPAddress(object)), Take(IPv4AddressToText(InterfaceIPAddress(index)).Detach()));
    RuntimeUnlockObject(object);
  }
  EXPECT_EQ(Raised(), "");
  for (int32_t outside : {-2, count}) {
    // The exception stays recorded until cleared, so without this the second index could pass on
    // the first one's exception.
    ClearLastRaisedException();
    EXPECT_EQ(GetNetworkInterfaceObject(nullptr, outside), nullptr);
    EXPECT_EQ(Raised(), "OutOfBoundsException") << outside;
  }
}

TEST_F(NetworkInterfaces, AddressesAreDottedTextAndMissingOnesZeros) {
  RuntimeObject* host = GetNetworkInterfaceObject(nullptr, -1);
  ASSERT_NE(host, nullptr);
  std::string address = Take(SystemGetIPAddress(host));
  // The address differs from machine to machine; three dots are enough to show the dotted form.
  EXPECT_EQ(std::count(address.begin(), address.end(), '.'), 3) << address;
  std::string dns = Take(SystemGetPrimaryDNSAddress(host));
  EXPECT_EQ(std::count(dns.begin(), dns.end(), '.'), 3) << dns;
  RuntimeUnlockObject(host);

  AssertionWatcher watcher;
  EXPECT_EQ(Take(SystemGetSubnetMask(nullptr)), "0.0.0.0");
  EXPECT_EQ(Take(SystemGetRouterAddress(nullptr)), "0.0.0.0");
  EXPECT_EQ(Take(SystemGetMACAddress(nullptr)), "");
  // Each of the three calls with a null object reports once and still returns its neutral text.
  EXPECT_EQ(watcher.Reports().size(), 3u);

  RuntimeObject* network = SystemGetNetwork(nullptr);
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(NetworkSafeToConnect(network), CheckNetworkAlive(MORVstring()));
  RuntimeUnlockObject(network);
}

// The key-chain item's handle word and its five Strings as compiled code sees them.
TEST(KeyChainItem, HandleGettersReadTheFirstWordAndTheDestructorReleasesTheStrings) {
  // Looked up by exported name, the way compiled code reaches them. The assertion below comes
  // first because calling a missing one would crash.
  auto handleGetter = Framework::Export<uint32_t (*)(RuntimeObject*)>("KeyChainItemHandleGetter");
  auto keyChainHandle = Framework::Export<uint32_t (*)(RuntimeObject*)>("KeyChainHandleGetter");
  auto destructor = Framework::Export<void (*)(RuntimeObject*)>("KeyChainItemDestructor");
  ASSERT_TRUE(handleGetter && keyChainHandle && destructor);
  // Header and fields lie next to each other, as in a runtime object, so the header's address can
  // be passed as the object. It lives on the stack and must not be unlocked.
  struct {
    RuntimeObject header;
    KeyChainItemFields fields;
  } item = {};
  item.fields.handle = 0xC0FFEE;
  EXPECT_EQ(handleGetter(&item.header), 0xC0FFEEu);
  EXPECT_EQ(keyChainHandle(&item.header), 0xC0FFEEu);

  MORVstring kept = Utf8("kept");
  for (StringRecord*& text : item.fields.strings) text = kept.RetainGet();
  // One reference is held by kept and one by each of the five strings. The destructor gives back
  // five, which leaves one, and clears the pointers.
  EXPECT_EQ(kept.Record()->usageCount, 6u);
  destructor(&item.header);
  EXPECT_EQ(kept.Record()->usageCount, 1u);
  for (StringRecord* text : item.fields.strings) EXPECT_EQ(text, nullptr);
}

}  // namespace
