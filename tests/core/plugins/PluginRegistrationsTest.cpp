/*
 * Registers hand-built plugin definitions and checks what reaches the entry table, the runtime
 * classes, the control list and the data sources. The fixture keeps one plugin record current for
 * the length of a test, and Version sets the plugin version that decides whether a registration is
 * taken. Most tests build a runtime class with NamedClass, register a definition of the same name
 * and read the resulting keys back through Entry. Registrations can outlast the test that made
 * them, so the tests keep their names distinct. Some addresses are stored in 32-bit words, which
 * ties the code to a 32-bit build.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/plugins/PluginClasses.h"
#include "core/plugins/PluginEntryTable.h"
#include "core/plugins/PluginRegistrations.h"
#include "core/objects/RuntimeObject.h"
#include "support/AssertionWatcher.h"

namespace {

// Stands for a plugin whose entry function is running.
class PluginRegistration : public testing::Test {
 protected:
  // The registration functions take no plugin argument and go by the current record, so it has to
  // be set before they run.
  void SetUp() override { SetCurrentPluginRecord(&plugin_); }
  // The record is a member of the fixture and dies with it, so the global pointer must let go of
  // it first.
  void TearDown() override { SetCurrentPluginRecord(nullptr); }
  void Version(int32_t version) { plugin_.version = version; }

  PluginRecord plugin_ = {nullptr, nullptr, 0, 1, nullptr};
};

// A miss gives 0xDEAD rather than zero because zero can be a stored value:
// "RegOldControl.Pull().Set" is present and holds 0.
uint32_t Entry(const std::string& key) {
  uint32_t function = 0;
  return FindPluginEntry(MORVstring(key.c_str(), kEncodingASCII), &function) ? function : 0xDEAD;
}

// The events argument is the total, inherited events included. With a base of one event and a
// total of 3, the loop names slots 1 and 2. eventNames is indexed by the same slots, so it needs a
// place for the inherited events even though the loop skips them; with no events it may be null.
RuntimeClass* NamedClass(const char* name, RuntimeClass* base, uint32_t events, const char* const* eventNames) {
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, events, 0, 0, 0);
  cls->name = name;
  cls->size = 48;
  for (uint32_t i = base ? base->events.count : 0; i < cls->events.count; ++i)
    cls->events.items[i].member.name = eventNames[i];
  return cls;
}

// Member records at a version's stride.
struct Property48 {
  PluginPropertyRecord record;
  // Six more words put array elements 24 bytes further apart than the bare record. A walk that
  // steps by the wrong size reads its second element from the wrong place.
  uint32_t rest[6];
};
struct Method24 {
  PluginMethodRecord record;
  uint32_t rest[3];
};
struct Event16 {
  PluginEventDefinition record;
  uint32_t rest[2];
};

TEST_F(PluginRegistration, ClassEntersItsMembersAndLinksToItsRuntimeClass) {
  Version(10);
  RuntimeClass* base = NamedClass("RegWidgetBase", nullptr, 1, (const char* const[]){"Opened"});
  // Set apart from the 48 that NamedClass gives each class, so that the dataOffset of 40 expected
  // below can come from the base's size and not from the class's own.
  base->size = 40;
  NamedClass("RegWidget", base, 3, (const char* const[]){"Opened", "Changed", "closed"});
  // kNoImplementation marks an accessor the plugin lacks: Caption has both, ReadOnly has a getter
  // alone, and Hidden has neither and so gets no key.
  Property48 properties[] = {{{0, "Caption", {}, 0x11, 0x12}, {}},
                             {{0, "ReadOnly", {}, 0x21, kNoImplementation}, {}},
                             {{0, "Hidden", {}, kNoImplementation, kNoImplementation}, {}}};
  Method24 methods[] = {{{0x31, 0x32, "Move(x As Integer)"}, {}}, {{0x41, kNoImplementation, "Stop()"}, {}}};
  Event16 events[] = {{{"Opened()", 0}, {}}, {{"Closed(reason As Integer)", 0}, {}}, {{"Bad(", 7}, {}},
                      {{"Missing()", 9}, {}}};
  PluginEventHandlerRecord handlers[] = {{"Tick", 0x51}};
  Method24 shared[] = {{{0x61, kNoImplementation, "Make() As RegWidget"}, {}}};
  PluginClassDefinition definition = {};
  definition.version = 10;
  definition.name = "RegWidget";
  definition.constructor = 0x71;
  definition.properties = {properties, 3};
  definition.methods = {methods, 2};
  definition.eventDefinitions = {events, 4};
  definition.eventHandlers = {handlers, 1};
  definition.sharedMethods = {shared, 1};
  PluginRegisterClass(&definition);

  EXPECT_EQ(Entry("regwidget.caption.get"), 0x11u);
  EXPECT_EQ(Entry("RegWidget.Caption.Set"), 0x12u);
  EXPECT_EQ(Entry("RegWidget.ReadOnly.Get"), 0x21u);
  EXPECT_EQ(Entry("RegWidget.ReadOnly.Set"), 0xDEADu);
  EXPECT_EQ(Entry("RegWidget.Hidden.Get"), 0xDEADu);
  EXPECT_EQ(Entry("RegWidget.Caption"), 0xDEADu);
  EXPECT_EQ(Entry("RegWidget.Move(x As Integer)"), 0x31u);
  EXPECT_EQ(Entry("RegWidget.Move(x As Integer).Set"), 0x32u);
  EXPECT_EQ(Entry("RegWidget.Stop().Set"), 0xDEADu);
  EXPECT_EQ(Entry("RegWidget.Events.Tick"), 0x51u);
  EXPECT_EQ(Entry("RegWidget.Make() As RegWidget"), 0x61u);
  EXPECT_EQ(Entry("RegWidget.__init"), 0x71u);
  EXPECT_EQ(Entry("RegWidget.__exit"), 0xDEADu);
  EXPECT_EQ(definition.dataOffset, 40u);
  // Only the class's own events take numbers; the base's Opened does not.
  EXPECT_EQ(events[0].record.eventNumber, 0);
  // The name before the parenthesis is matched without regard to case. "closed" sits in slot 2 and
  // numbers count from one, which gives 3.
  EXPECT_EQ(events[1].record.eventNumber, 3);
  // Neither Bad nor Missing is an event of the runtime class, so both keep the number they came
  // with.
  EXPECT_EQ(events[2].record.eventNumber, 7);
  EXPECT_EQ(events[3].record.eventNumber, 9);
  // Only the definition is passed, so this works through the link that registration made to the
  // runtime class.
  RuntimeObject* instance = PluginNewInstanceOfClass(&definition);
  ASSERT_NE(instance, nullptr);
  EXPECT_STREQ(instance->classPtr->name, "RegWidget");
  RuntimeUnlockObject(instance);
}

TEST_F(PluginRegistration, OlderClassDefinitionsUseNarrowerRecords) {
  Version(3);
  NamedClass("RegOldWidget", nullptr, 2, (const char* const[]){"A", "B"});
  // For definition version 6 the events and methods are unpadded records, in contrast to version
  // 10 above. The second elements, "A()" and "Two()", are the ones that show the step is right.
  PluginEventDefinition events[] = {{"B()", 0}, {"A()", 0}};
  PluginMethodRecord methods[] = {{0x1, kNoImplementation, "One()"}, {0x2, kNoImplementation, "Two()"}};
  Method24 shared[] = {{{0x3, kNoImplementation, "Three()"}, {}}};
  PluginClassDefinition definition = {};
  definition.version = 6;
  definition.name = "RegOldWidget";
  definition.methods = {methods, 2};
  definition.eventDefinitions = {events, 2};
  definition.sharedMethods = {shared, 1};
  PluginRegisterClass(&definition);
  EXPECT_EQ(Entry("RegOldWidget.Two()"), 0x2u);
  // sharedMethods is filled in, but a version 6 definition does not get them entered.
  EXPECT_EQ(Entry("RegOldWidget.Three()"), 0xDEADu);
  // Numbers follow the runtime class's order, not the definition's: B is in slot 1 and becomes 2,
  // A is in slot 0 and becomes 1.
  EXPECT_EQ(events[0].eventNumber, 2);
  EXPECT_EQ(events[1].eventNumber, 1);
  // Without a base class there is no base size to take, and the offset is 24.
  EXPECT_EQ(definition.dataOffset, 24u);
}

TEST_F(PluginRegistration, RefusedVersionsAndUnknownClassesLinkNothing) {
  PluginMethodRecord methods[] = {{0x1, kNoImplementation, "One()"}};
  // An address no other test's definition was linked at.
  static PluginClassDefinition definition;
  definition.version = 10;
  definition.name = "RegNoClass";
  definition.methods = {methods, 1};
  // The plugin's version is checked apart from the definition's: the same version 10 definition is
  // refused at plugin version 2 and entered at 3.
  Version(2);
  PluginRegisterClass(&definition);
  EXPECT_EQ(Entry("RegNoClass.One()"), 0xDEADu);
  Version(3);
  PluginRegisterClass(&definition);
  EXPECT_EQ(Entry("RegNoClass.One()"), 0x1u);
  // The method was entered although no runtime class has this name. The link is what is lacking,
  // so the offset stays zero and no instance can be made.
  EXPECT_EQ(definition.dataOffset, 0u);
  EXPECT_EQ(PluginNewInstanceOfClass(&definition), nullptr);
  SetCurrentPluginRecord(nullptr);
  // A new name is needed because "RegNoClass.One()" is already in the table from the call above
  // and would hide a wrongly accepted registration.
  definition.name = "RegNoClass2";
  PluginRegisterClass(&definition);
  EXPECT_EQ(Entry("RegNoClass2.One()"), 0xDEADu);
}

TEST_F(PluginRegistration, SystemClassExtensionIsRenamedAndEntersOnlyItsMembers) {
  Version(3);
  PluginMethodRecord methods[] = {{0x5, kNoImplementation, "Beep()"}};
  PluginEventHandlerRecord handlers[] = {{"Tick", 0x6}};
  PluginClassDefinition definition = {};
  definition.version = 3;
  definition.name = "systemclass";
  definition.constructor = 0x7;
  definition.methods = {methods, 1};
  definition.eventHandlers = {handlers, 1};
  PluginRegisterClassExtension(&definition);
  // The name is matched without regard to case and rewritten in the definition itself, so the keys
  // are formed from the new name and the old one finds nothing.
  EXPECT_STREQ(definition.name, "_SystemClass");
  EXPECT_EQ(Entry("_SystemClass.Beep()"), 0x5u);
  EXPECT_EQ(Entry("systemclass.Beep()"), 0xDEADu);
  // An extension enters methods, but the event handler and constructor set above are passed over.
  EXPECT_EQ(Entry("_SystemClass.Events.Tick"), 0xDEADu);
  EXPECT_EQ(Entry("_SystemClass.__init"), 0xDEADu);
}

TEST_F(PluginRegistration, FirstControlLayoutIsConvertedWithFunctionsFromTheExportTable) {
  Version(1);
  NamedClass("RegOldControl", nullptr, 1, (const char* const[]){"Action"});
  // Method records of this layout carry an index into this table instead of an address: Push has 1
  // and gets 0x200, Pull has 0 and gets 0x100.
  PluginExportEntry exports[] = {{0, 0x100, 0}, {0, 0x200, 0}};
  RegisterPluginExports(exports);
  uint32_t properties[2][5] = {{0, reinterpret_cast<uint32_t>("Value"), 0, 0, 9},
                               {0, reinterpret_cast<uint32_t>("Text"), 0, 0, 9}};
  PluginV1MethodRecord methods[] = {{1, "Push()"}, {0, "Pull()"}};
  PluginEventDefinition events[] = {{"Action()", 0}};
  int behaviour = 0;
  PluginControlDefinitionV1 old = {};
  // The first word is the definition's version and the second the address of its name.
  old.words[0] = 1;
  old.words[1] = reinterpret_cast<uint32_t>("RegOldControl");
  old.properties = {properties, 2};
  old.methods = {methods, 2};
  old.eventDefinitions = {events, 1};
  old.behaviour = &behaviour;
  PluginRegisterControl(&old);
  EXPECT_EQ(Entry("RegOldControl.Value.Get"), 0xDEADu);
  EXPECT_EQ(Entry("RegOldControl.Push()"), 0x200u);
  EXPECT_EQ(Entry("RegOldControl.Pull()"), 0x100u);
  // The key exists with the value 0, since the converted method has a zero setter and not
  // kNoImplementation.
  EXPECT_EQ(Entry("RegOldControl.Pull().Set"), 0u);
  // The offset and the event number are written back to the plugin's own old structures, although
  // the registration holds a converted definition of version 13.
  EXPECT_EQ(old.dataOffset, 128u);
  EXPECT_EQ(events[0].eventNumber, 1);
  const PluginControlRegistration* registration = FindPluginControl(MORVstring("regoldcontrol", kEncodingASCII));
  ASSERT_NE(registration, nullptr);
  EXPECT_EQ(registration->behaviour, &behaviour);
  EXPECT_EQ(registration->plugin, &plugin_);
  EXPECT_EQ(registration->definition->version, 13);
  // The same structure with version 2 is not taken as this layout, and nothing is entered under
  // the new name.
  old.words[0] = 2;
  old.words[1] = reinterpret_cast<uint32_t>("RegRefusedControl");
  PluginRegisterControl(&old);
  EXPECT_EQ(Entry("RegRefusedControl.Push()"), 0xDEADu);
}

TEST_F(PluginRegistration, ModulesEnterNestedDefinitionsUnderDottedNames) {
  Version(4);
  // The runtime class carries the full dotted name. The inner definition says just "Inner", so
  // linking it, seen in the dataOffset of 24, depends on the module's name being put in front.
  NamedClass("RegModule.Inner", nullptr, 0, nullptr);
  PluginMethodRecord methods[] = {{0x1, kNoImplementation, "Go()"}};
  PluginMethodRecord innerMethods[] = {{0x2, kNoImplementation, "Run()"}};
  PluginClassDefinition inner = {};
  inner.version = 3;
  inner.name = "Inner";
  inner.methods = {innerMethods, 1};
  PluginModuleDefinition nested = {};
  nested.version = 13;
  nested.name = "Deeper";
  nested.methods = {methods, 1};
  PluginClassDefinition* classes[] = {&inner};
  const PluginModuleDefinition* modules[] = {&nested};
  PluginModuleDefinition module = {};
  module.version = 13;
  module.name = "RegModule";
  module.methods = {methods, 1};
  module.classes = {classes, 1};
  module.modules = {modules, 1};
  PluginRegisterModule(&module);
  EXPECT_EQ(Entry("RegModule.Go()"), 0x1u);
  EXPECT_EQ(Entry("RegModule.Inner.Run()"), 0x2u);
  EXPECT_EQ(Entry("RegModule.Deeper.Go()"), 0x1u);
  EXPECT_EQ(inner.dataOffset, 24u);
  // A module that holds itself is followed only so deep.
  PluginModuleDefinition loop = {};
  loop.version = 13;
  loop.name = "L";
  const PluginModuleDefinition* self[] = {&loop};
  loop.modules = {self, 1};
  loop.methods = {methods, 1};
  PluginRegisterModule(&loop);
  // Each level adds one "L.", so this key shows that at least two nested levels were entered
  // before the depth limit ended the walk.
  EXPECT_EQ(Entry("L.L.L.Go()"), 0x1u);
}

TEST_F(PluginRegistration, GlobalMethodsByPluginVersion) {
  PluginExportEntry exports[] = {{0, 0x300, 0}};
  RegisterPluginExports(exports);
  // Version has not been called here, so the fixture's initial record decides that the argument is
  // read as the indexed form; index 0 yields 0x300.
  PluginV1MethodRecord old = {0, "RegOld() As Integer"};
  PluginRegisterMethod(&old);
  EXPECT_EQ(Entry("RegOld() As Integer"), 0x300u);
  PluginMethodRecord method = {0x400, kNoImplementation, "RegNew()"};
  Version(2);
  // Plugin version 2 is refused for global methods as it is for classes, and the same record goes
  // in at version 3.
  PluginRegisterMethod(&method);
  EXPECT_EQ(Entry("RegNew()"), 0xDEADu);
  Version(3);
  PluginRegisterMethod(&method);
  EXPECT_EQ(Entry("regnew()"), 0x400u);
}

TEST_F(PluginRegistration, MissingImplementationsAndLookupMissesAreReported) {
  Version(3);
  AssertionWatcher watcher;
  PluginMethodRecord methods[] = {{kNoImplementation, kNoImplementation, "Nothing()"}};
  PluginClassDefinition definition = {};
  definition.version = 3;
  definition.name = "RegUnbuilt";
  definition.methods = {methods, 1};
  PluginRegisterClass(&definition);
  // A method whose main function is missing is reported but still entered, unlike a missing
  // setter, which gets no key.
  EXPECT_EQ(Entry("RegUnbuilt.Nothing()"), kNoImplementation);
  // A lookup of "_" gives zero without a report, while the next unknown key gives zero with one.
  // Together with the registration's report that makes the two counted below.
  EXPECT_EQ(RuntimeLookupPluginEntrypoint(MORVstring("_", kEncodingASCII).Record()), 0u);
  EXPECT_EQ(RuntimeLookupPluginEntrypoint(MORVstring("RegNoSuch.Key", kEncodingASCII).Record()), 0u);
  EXPECT_EQ(RuntimeLookupPluginEntrypoint(MORVstring("regunbuilt.nothing()", kEncodingASCII).Record()),
            kNoImplementation);
  std::vector<std::string> reports = watcher.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("method->function != (MORVproc) MORVnoImplementation"), std::string::npos);
  EXPECT_NE(reports[1].find("Common\\plugin: 5503"), std::string::npos) << reports[1];
  EXPECT_NE(reports[1].find("can't find plugin method RegNoSuch.Key"), std::string::npos) << reports[1];
}

TEST(PluginEntrypointsTable, IsNullForNoSlotsOrTooManyToAddress) {
  EXPECT_EQ(RuntimeAllocatePluginEntrypointsTable(0), nullptr);
  // With four-byte slots, 0x40000001 of them need 0x100000004 bytes, which wraps to 4 in 32 bits.
  // Without a check a tiny block would pass for a huge table.
  EXPECT_EQ(RuntimeAllocatePluginEntrypointsTable(0x40000001), nullptr);
  void** table = RuntimeAllocatePluginEntrypointsTable(3);
  ASSERT_NE(table, nullptr);
  table[2] = table;
  // The caller owns the table and frees it with the array form of operator delete.
  operator delete[](table);
}

// The two openers differ in their base number, so the result tells which one ran: a length of 5
// gives 1005 or 2005.
uint32_t OpenFirst(const void*, uint32_t length) { return 1000 + length; }
uint32_t OpenSecond(const void*, uint32_t length) { return 2000 + length; }

TEST_F(PluginRegistration, NewestDataSourceOfAnEngineNameOpensTheData) {
  RegisterDataSource("RegEngine", OpenFirst);
  RegisterDataSource("RegEngine", OpenSecond);
  EXPECT_EQ(OpenDataSourceFromResource("x", 5, MORVstring("regengine", kEncodingASCII).Detach()), 2005u);
  EXPECT_EQ(OpenDataSourceFromResource("x", 5, MORVstring("RegNoEngine", kEncodingASCII).Detach()), 0u);
}

TEST(PluginClassLookup, RemembersMissesEvenAfterTheClassAppears) {
  // This lookup has to come before the class exists; it is what plants the remembered miss. The
  // later lookup in another case hits the same miss, so names are remembered without regard to
  // case.
  EXPECT_EQ(pluginObjectType("RegLateClass"), nullptr);
  NamedClass("RegLateClass", nullptr, 0, nullptr);
  EXPECT_EQ(pluginObjectType("reglateclass"), nullptr);
  RuntimeClass* early = NamedClass("RegEarlyClass", nullptr, 0, nullptr);
  EXPECT_EQ(pluginObjectType("REGEARLYCLASS"), early);
  RuntimeObject* object = PluginNewInstance("RegEarlyClass");
  ASSERT_NE(object, nullptr);
  RuntimeObject* same = PluginNewOfSameClass(object);
  EXPECT_EQ(same->classPtr, early);
  EXPECT_EQ(PluginNewOfSameClass(nullptr), nullptr);
  // The class exists by now, yet the remembered miss still keeps an instance from being made.
  EXPECT_EQ(PluginNewInstance("RegLateClass"), nullptr);
  EXPECT_EQ(GetEventInstance(object, 0), nullptr);
  EXPECT_EQ(GetEventInstance(nullptr, 1), nullptr);
  RuntimeUnlockObject(same);
  RuntimeUnlockObject(object);
}

}  // namespace
