/*
 * Checks the services offered to plugins, reaching most of them by export name and calling through
 * a function type spelled out in the test. The string tests work on raw StringRecord pointers, so
 * they do their own reference counting and read usageCount around the calls. The object tests
 * build small classes at run time and look into instances by byte offset. The background task test
 * calls the functions linked into this process instead, since the tasks run from this process's
 * timer window, and the last test looks names up in the service table directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/events/EventClasses.h"
#include "core/plugins/EntryPointTables.h"
#include "pluginservices/PluginMemberClasses.h"
#include "core/declarations/PluginMethodLookup.h"
#include "pluginservices/PluginProperties.h"
#include "pluginservices/PluginServices.h"
#include "strings/text/TextValue.h"
#include "support/AssertionWatcher.h"
#include "support/Framework.h"

namespace {

// Borrows the record: it copies RecordLength bytes, zero bytes included, and releases nothing, so
// the caller still owes its StringRelease.
std::string TextIn(StringRecord* record) {
  return std::string(reinterpret_cast<const char*>(RecordText(record)), RecordLength(record));
}

// Detach leaves the reference with the caller, who must end it with StringRelease. The tests below
// rely on the count being 1 at this point, so that one more holder shows as 2.
StringRecord* Ascii(const char* text) { return MORVstring(text, kEncodingASCII).Detach(); }

// Nothing ties the name to Fn, so the type written at the call must match the real signature of
// the export. The name goes into the failure message because many exports are fetched through this
// one line.
template <typename Fn>
Fn Service(const char* name) {
  Fn fn = Framework::Export<Fn>(name);
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

using GetStringData = bool (*)(StringRecord*, TextEncodingCode, PluginStringData*);
using DisposeStringData = void (*)(PluginStringData*);

// A null string counts as success: the call gives true with a readable zero byte, although valid
// stays 0. A record without bytes, tested further down, gives false instead.
TEST(PluginStringData, NullStringShowsAnEmptyText) {
  PluginStringData data;
  // The filling makes a field the service leaves unwritten show up as 0x55 bytes; with a zeroed
  // record most of the checks below would pass by chance.
  std::memset(&data, 0x55, sizeof data);
  ASSERT_TRUE(Service<GetStringData>("PluginGetStringData")(nullptr, kEncodingUTF8, &data));
  EXPECT_EQ(data.length, 0u);
  ASSERT_NE(data.data, nullptr);
  EXPECT_EQ(data.data[0], 0);
  EXPECT_EQ(data.encoding, kEncodingUndetermined);
  EXPECT_EQ(data.heldString, nullptr);
  EXPECT_EQ(data.valid, 0u);
}

// When the encoding already matches, data points into the record's own text and heldString takes a
// reference, so the count goes from 1 to 2. The dispose call gives that reference back and resets
// the fields, which ends the use of the pointer.
TEST(PluginStringData, StringInTheEncodingIsHeldNotCopied) {
  StringRecord* s = Ascii("abc");
  PluginStringData data = {};
  ASSERT_TRUE(Service<GetStringData>("PluginGetStringData")(s, kEncodingASCII, &data));
  EXPECT_EQ(data.data, s->Text());
  EXPECT_EQ(data.length, 3u);
  EXPECT_EQ(data.heldString, s);
  EXPECT_EQ(data.valid, 1u);
  EXPECT_EQ(s->usageCount, 2u);
  Service<DisposeStringData>("PluginDisposeStringData")(&data);
  EXPECT_EQ(s->usageCount, 1u);
  EXPECT_EQ(data.data, nullptr);
  EXPECT_EQ(data.valid, 0u);
  EXPECT_EQ(data.encoding, kEncodingUndetermined);
  StringRelease(s);
}

TEST(PluginStringData, OtherEncodingIsCopiedWithFourZeroBytes) {
  StringRecord* s = Ascii("ab");
  PluginStringData data = {};
  ASSERT_TRUE(Service<GetStringData>("PluginGetStringData")(s, kEncodingUTF16, &data));
  EXPECT_EQ(data.heldString, nullptr);
  ASSERT_EQ(data.length, 4u);
  // The length of 4 covers "a\0b\0" and leaves out the zeros after it, so comparing 8 bytes checks
  // the text and the four zero bytes together.
  EXPECT_EQ(std::memcmp(data.data, "a\0b\0\0\0\0\0", 8), 0);
  EXPECT_EQ(data.encoding, kEncodingUTF16);
  // Read after the conversion, so the check below sees just what the dispose call does to the
  // count.
  uint32_t count = s->usageCount;
  Service<DisposeStringData>("PluginDisposeStringData")(&data);
  EXPECT_EQ(data.length, 0u);
  EXPECT_EQ(s->usageCount, count) << "a copy holds no reference";
  StringRelease(s);
}

TEST(PluginStringData, StringWithoutBytesGivesFalseAndAnEmptyRecord) {
  // A record that shows no bytes, kept alive by its extra count.
  static uint8_t bytes[8] = {};
  // The count of 5 also shows that a failed call keeps no reference: it must still be 5
  // afterwards, and no dispose is owed.
  StringRecord empty = {5, bytes, nullptr, 0, kEncodingASCII, 0};
  PluginStringData data = {};
  EXPECT_FALSE(Service<GetStringData>("PluginGetStringData")(&empty, kEncodingASCII, &data));
  EXPECT_EQ(empty.usageCount, 5u);
  EXPECT_EQ(data.valid, 0u);
  EXPECT_EQ(data.encoding, kEncodingUndetermined);
}

// The two services report under the names of their own parameters, "outData" and "data", which is
// how the reports are told apart.
TEST(PluginStringData, MissingRecordIsReported) {
  AssertionWatcher watcher;
  EXPECT_FALSE(Service<GetStringData>("PluginGetStringData")(nullptr, kEncodingASCII, nullptr));
  Service<DisposeStringData>("PluginDisposeStringData")(nullptr);
  EXPECT_TRUE(WasReported(watcher, "outData"));
  EXPECT_TRUE(WasReported(watcher, "data"));
}

TEST(PluginStringServices, EncodingsAndBuffers) {
  // A null string reads as ASCII here, while PluginGetStringData marks a null string as
  // undetermined.
  EXPECT_EQ(Service<TextEncodingCode (*)(StringRecord*)>("MORVGetStringEncoding")(nullptr), kEncodingASCII);
  auto build = Service<StringRecord* (*)(const void*, uint32_t)>("MORVBuildString");
  StringRecord* s = build("xyz", 3);
  EXPECT_EQ(TextIn(s), "xyz");
  // Raw bytes carry no encoding until one is set, which the next service does without touching the
  // bytes.
  EXPECT_EQ(s->mEncoding, kEncodingUndetermined);
  MORVstring holder(s);
  Service<void (*)(StringRecord*, TextEncodingCode)>("MORVSetStringEncoding")(s, kEncodingUTF8);
  EXPECT_EQ(holder.Encoding(), kEncodingUTF8) << "changed in place for every holder";
  // Byte 0 of a Pascal string is its length: 3 for "xyz", and 0 for the null string below.
  EXPECT_EQ(Service<const uint8_t* (*)(StringRecord*)>("StringGetPString")(s)[0], 3);
  EXPECT_EQ(Service<const uint8_t* (*)(StringRecord*)>("StringGetPString")(nullptr)[0], 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(Service<const uint8_t* (*)(StringRecord*)>("StringGetCString")(nullptr)), "");
  StringRecord* utf16 = Service<StringRecord* (*)(StringRecord*, TextEncodingCode)>("MORVConvertString")(s, kEncodingUTF16);
  // Three characters of two bytes each.
  EXPECT_EQ(RecordLength(utf16), 6u);
  StringRelease(utf16);
  StringRelease(s);
}

TEST(PluginStringServices, StripAmpersandsReplacesTheString) {
  auto strip = Service<void (*)(StringRecord**)>("MORVStripAmpersands");
  StringRecord* s = Ascii("&File && &Save");
  // The service takes the address of the reference because it may put another record there; what s
  // holds after the call is what must be released. A single ampersand is dropped and a pair
  // becomes one, so "&& " leaves "& ". A null string and a null address are both accepted.
  strip(&s);
  EXPECT_EQ(TextIn(s), "File & Save");
  StringRelease(s);
  StringRecord* none = nullptr;
  strip(&none);
  EXPECT_EQ(none, nullptr);
  strip(nullptr);
}

TEST(PluginStringServices, DefaultsAndConstants) {
  StringRecord* font = Service<StringRecord* (*)()>("PluginDefaultControlFont")();
  StringRecord* caption = Service<StringRecord* (*)()>("PluginDefaultControlCaption")();
  EXPECT_EQ(TextIn(font), "System");
  EXPECT_EQ(TextIn(caption), "Untitled");
  EXPECT_EQ(font->mEncoding, kEncodingASCII);
  EXPECT_EQ(Service<int32_t (*)()>("PluginDefaultControlFontSize")(), 12);
  // A value that needs no replacing comes back as the same record with one more reference, so the
  // count is 2 and font is released twice below.
  EXPECT_EQ(Service<StringRecord* (*)(StringRecord*)>("PluginInterpretConstantValue")(font), font);
  EXPECT_EQ(font->usageCount, 2u);
  StringRelease(font);
  StringRelease(font);
  StringRelease(caption);
  auto text = Service<TextBuffer* (*)(const char*)>("PluginCreateTextFromUTF8");
  // Adopt takes over the buffer the service returns. The two UTF-8 bytes C3 A9 become the single
  // unit 0xE9.
  Text e = Text::Adopt(text("\xC3\xA9"));
  ASSERT_EQ(e.Length(), 1u);
  EXPECT_EQ(e.Units()[0], 0xE9);
  EXPECT_TRUE(Text::Adopt(text(nullptr)).IsEmpty());
}

// Its address is compared but it is never called, so it needs no body.
void Paint(RuntimeObject*) {}

TEST(PluginObjectServices, InterfaceRoutineIsTheClassMethodOfThatName) {
  static RuntimeClass* drawable = MakeMemberClass("Drawable", nullptr, {}, {});
  static RuntimeClass* canvas = MakeMemberClass("Canvas", nullptr, {}, {{"Paint", "%%", Address(Paint)}}, {drawable});
  auto routine = Service<void* (*)(RuntimeObject*, const char*, const char*)>("GetInterfaceRoutine");
  RuntimeObject* object = RuntimeNewObject(canvas);
  // Both names are matched without regard to case. The interface name must be one the class
  // implements, but the method is looked up in the class itself, which is why "Printable" gives
  // null although Paint exists.
  EXPECT_EQ(routine(object, "drawable", "PAINT"), Address(Paint)) << "the interface does not declare it";
  EXPECT_EQ(routine(object, "Printable", "Paint"), nullptr);
  EXPECT_EQ(routine(object, "Drawable", nullptr), nullptr);
  EXPECT_EQ(routine(nullptr, "Drawable", "Paint"), nullptr);
  RuntimeUnlockObject(object);
}

TEST(PluginObjectServices, PluginDataFollowsTheBaseClassFields) {
  static RuntimeClass* base = MakeMemberClass("DataBase", nullptr, {}, {});
  static RuntimeClass* derived = MakeMemberClass("DataDerived", base, {}, {});
  // Set by hand to give the base a known end: the data of the derived class starts there, at 40.
  // The base has no superclass, so its own data starts at 24, right behind the object header.
  base->size = 40;
  auto data = Service<void* (*)(RuntimeObject*, const RuntimeClass*)>("PluginGetPluginData");
  RuntimeObject* object = RuntimeNewObject(derived);
  EXPECT_EQ(data(object, derived), reinterpret_cast<char*>(object) + 40);
  EXPECT_EQ(data(object, base), reinterpret_cast<char*>(object) + 24);
  EXPECT_EQ(data(nullptr, base), nullptr);
  AssertionWatcher watcher;
  EXPECT_EQ(data(object, nullptr), nullptr);
  EXPECT_TRUE(WasReported(watcher, "classRef"));
  RuntimeUnlockObject(object);
}

TEST(PluginObjectServices, ValueAccessorReadsTheFirstField) {
  RuntimeObject* object = RuntimeNewObject(MakeMemberClass("Boxed", nullptr, {}, {}));
  // Word 6 of four bytes each is offset 24, the first place behind the object header.
  reinterpret_cast<uint32_t*>(object)[6] = 0x1234;
  for (const char* name : {"RangeStartPosGetter", "textEncodingBaseGetter", "MORVGetDBFromMORVdbDatabase"})
    EXPECT_EQ(Service<uint32_t (*)(RuntimeObject*)>(name)(object), 0x1234u) << name;
  EXPECT_EQ(Service<void* (*)(RuntimeObject*)>("PluginGetDelegateInvoker")(nullptr), nullptr);
  EXPECT_EQ(Service<void* (*)(RuntimeObject*)>("PluginGetDelegateInvoker")(object), reinterpret_cast<void*>(0x1234));
  RuntimeUnlockObject(object);
}

void Handler() {}

// The event table lists the base's events first: Open is 0, Close is 1 and the derived "open" is
// 2. The name "OPEN" fits entries 0 and 2 without regard to case, and the derived one must win.
TEST(PluginObjectServices, InstanceEventHandlerPrefersTheMostDerivedEvent) {
  EventClasses classes;
  RuntimeClass* base = classes.Make("EvBase", nullptr, {"Open", "Close"});
  RuntimeClass* derived = classes.Make("EvDerived", base, {"open"});
  RuntimeObject* object = RuntimeNewObject(derived);
  auto install = Service<void (*)(RuntimeObject*, StringRecord*, void*)>("RuntimeInstallInstanceEventHandler");
  MORVstring name("OPEN", kEncodingASCII);
  install(object, name.Record(), reinterpret_cast<void*>(Handler));
  EXPECT_EQ(object->eventTable[2].handler, reinterpret_cast<void*>(Handler));
  EXPECT_EQ(object->eventTable[0].handler, nullptr);
  AssertionWatcher watcher;
  MORVstring missing("Resize", kEncodingASCII);
  install(object, missing.Record(), reinterpret_cast<void*>(Handler));
  EXPECT_TRUE(WasReported(watcher, "false", "Event Resize not found."));
  RuntimeUnlockObject(object);
}

}  // namespace

namespace {

void Count(void* data) { ++*static_cast<int*>(data); }

// In this process, whose timer window the test main makes as MainExport would.
TEST(PluginBackgroundTasks, IdsCountUpAndTasksRunWhenThePluginYields) {
  auto registerTask = PluginRegisterBackgroundTask;
  auto unregisterTask = PluginUnregisterBackgroundTask;
  auto yield = MORVYieldToQV;
  int fired = 0, other = 0;
  // With 0 as the second argument, one yield runs the task once, as the counts below show.
  int32_t first = registerTask(Count, 0, &fired);
  int32_t second = registerTask(Count, 0, &other);
  EXPECT_GE(first, 1);
  EXPECT_EQ(second, first + 1);
  yield();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(other, 1);
  unregisterTask(first);
  // An id that is already gone, or was never given out, is ignored.
  unregisterTask(first);
  unregisterTask(-5);
  yield();
  EXPECT_EQ(fired, 1) << "an unregistered task no longer runs";
  EXPECT_EQ(other, 2);
  // Needed before the test returns: the task holds the address of a local variable and would go on
  // writing to it.
  unregisterTask(second);
}

TEST(PluginStateServices, FixedAnswers) {
  double version = Service<double (*)()>("MORVGetQVVersion")();
  EXPECT_GT(version, 2000.0);
  EXPECT_FALSE(Service<bool (*)()>("MORVInDebugMode")());
  EXPECT_EQ(Service<const char* (*)()>("MORVGetCommandLineForUnix")(), nullptr);
  Service<void (*)()>("PluginMarkSocketUsage")();  // no plugin is starting: nothing to mark
  int calls = 0;
  // The result is null when the function returns normally.
  EXPECT_EQ(Service<RuntimeObject* (*)(void (*)(void*), void*)>("PluginCallFunctionWithExceptionHandler")(Count, &calls),
            nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Service<RuntimeObject* (*)(void (*)(void*), void*)>("PluginCallFunctionWithExceptionHandler")(nullptr, &calls),
            nullptr)
      << "a null function calls nothing";
}

}  // namespace

namespace {

// A service name need not match the name of its body: the Bool getter shares the UInt8 body, and
// several value accessors can share ValueObjectWord. Bodies are kept as plain addresses so that
// functions of different types fit one table.
TEST(PluginServiceRows, NameTheServiceBodies) {
  struct Row {
    const char* name;
    const void* body;
  };
  const Row rows[] = {{"MORVGetPropValueBool", reinterpret_cast<const void*>(MORVGetPropValueUInt8)},
                      {"MORVSetPropValueObject", reinterpret_cast<const void*>(MORVSetPropValueObject)},
                      {"MORVLoadObjectMethod", reinterpret_cast<const void*>(MORVLoadObjectMethod)},
                      {"PluginGetStringData", reinterpret_cast<const void*>(PluginGetStringData)},
                      {"MORVGetDBFromMORVdbDatabase", reinterpret_cast<const void*>(ValueObjectWord)}};
  for (const Row& row : rows) {
    // Cleared for each row, so a lookup that writes nothing cannot pass on the address of the row
    // before.
    const void* function = nullptr;
    ASSERT_TRUE(FindEntryPoint(PluginServiceTable, row.name, &function)) << row.name;
    EXPECT_EQ(function, row.body) << row.name;
  }
}

}  // namespace
