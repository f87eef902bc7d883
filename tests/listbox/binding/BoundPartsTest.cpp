/*
 * Drives the parts that a listbox hands out by name (selection providers, column value providers
 * and focus actions) and checks whom they notify, in what order, and what they keep alive.
 * PartClasses registers the part classes and a logging receiver once, and the fixture routes
 * receiver calls into the log that also holds the list's own events. A test therefore compares one
 * text that shows the order across both. Tests obtain a part through BoundPart, attach receivers,
 * change the selection or focus, read LogText and then unlock what they hold. SetUp has to run
 * first, since it builds the classes and installs the hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/exceptions/Raise.h"
#include "debugger/inspection/DebuggerObjects.h"
#include "listbox/binding/BoundParts.h"
#include "listbox/object/ListboxExports.h"
#include "listbox/pane/ListBoxPane.h"
#include "listbox/support/ListboxTestSupport.h"
#include "support/BindingClasses.h"

#include "core/events/SharedAccessors.h"

// The DLL exports these names as aliases of shared bodies.
extern "C" void popupRowTagDataChanged(RuntimeObject* provider);
// These names stand both in the method tables of PartClasses and in a direct call further down, so
// both reach the same shared body. lcvpSelectionChanged has no alias here.
#define listSelectionChanging SharedDoNothing
#define listSelectionChanged popupRowTagDataChanged
#define lcvpSelectionChanging SharedDoNothing

namespace {

// Reads the tag through the BindingObject layout, so a receiver that is logged must be of that
// layout or null.
std::string NameOf(RuntimeObject* object) { return object ? std::to_string(AsBinding(object)->tag) : "nil"; }

// Also serves as the ReceiverHook, so DataChanged and PerformAction land in the same log as the
// selection notices. Tag 9 with "selectionChanging" gives "9 selectionChanging".
void LogCall(RuntimeObject* receiver, const char* method) {
  ListLog().log.push_back(NameOf(receiver) + " " + method);
}
void OnSelectionChanging(RuntimeObject* receiver) { LogCall(receiver, "selectionChanging"); }
void OnSelectionChanged(RuntimeObject* receiver) { LogCall(receiver, "selectionChanged"); }

using Method = std::pair<const char*, void*>;

// Makes a class with exactly one interface and as many method slots as there are entries in
// `methods`. An empty list is valid: Sys$ListboxAction has its interface but no methods.
RuntimeClass* PartClass(const char* name, uint32_t size, RuntimeClass* interface, std::vector<Method> methods,
                        ObjectHook destructor) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, static_cast<uint32_t>(methods.size()), 1, 0, 0, 0, 0);
  cls->name = name;
  cls->size = size;
  cls->destructor = destructor;
  cls->Interfaces()[0].interface = interface;
  for (uint32_t i = 0; i < methods.size(); ++i) {
    cls->methods.items[i].member.name = methods[i].first;
    cls->methods.items[i].function = methods[i].second;
  }
  return cls;
}

#define FN(function) reinterpret_cast<void*>(function)

// The three part classes as the program declares them, and a receiver of the
// list's selection notices that logs them, as "<tag> <method>".
struct PartClasses {
  // The three part classes are not kept here: their objects come from listGetBoundPart, and the
  // tests recognise them by class name. Each size is that of the part's own struct.
  PartClasses() {
    const BindingClasses& b = TheBindingClasses();
    PartClass("listSelectionProvider", sizeof(ListSelectionProvider), b.listSelectionNotificationReceiver,
              {{"selectionChanging", FN(listSelectionChanging)}, {"selectionChanged", FN(listSelectionChanged)}},
              listSelectionProviderDestructor);
    PartClass("listColumnValueProvider", sizeof(ListColumnValueProvider), b.listSelectionNotificationReceiver,
              {{"selectionChanging", FN(lcvpSelectionChanging)}, {"selectionChanged", FN(lcvpSelectionChanged)}},
              listColumnValueProviderDestructor);
    PartClass("Sys$ListboxAction", sizeof(ListboxAction), b.actionSource, {}, listboxActionDestructor);
    // Needs the full BindingObject size because its methods read the tag. It has no destructor of
    // its own.
    selectionReceiver = PartClass("TestSelectionReceiver", sizeof(BindingObject), b.listSelectionNotificationReceiver,
                                  {{"selectionChanging", FN(OnSelectionChanging)},
                                   {"selectionChanged", FN(OnSelectionChanged)}},
                                  nullptr);
  }
  RuntimeClass* selectionReceiver;
};

#undef FN

// Built at the first call and shared by all tests after it, so the classes are registered once per
// process.
const PartClasses& Parts() {
  static PartClasses classes;
  return classes;
}

// A null name is passed on as a null record, a case apart from the empty string. The temporary
// Utf8 lives until the call has returned. The caller unlocks the part it gets.
RuntimeObject* BoundPart(RuntimeObject* list, const char* name) {
  return listGetBoundPart(list, name ? Utf8(name).Record() : nullptr);
}

class ListBoundParts : public testing::Test {
 protected:
  // Clearing the last exception lets a test take a nonzero count as its own doing.
  void SetUp() override {
    Parts();
    ResetListLog();
    ClearLastRaisedException();
    ReceiverHook() = LogCall;
  }
  void TearDown() override {
    ReceiverHook() = nullptr;
    ResetListLog();
  }
  // One line per call, so comparing the whole text catches a missing, extra or misplaced notice.
  static std::string LogText() {
    std::string text;
    for (const std::string& line : ListLog().log) text += line + "\n";
    return text;
  }
  static RuntimeObject* DataReceiver(int32_t tag) { return NewBindingObject(TheBindingClasses().dataReceiver, tag); }
};

// Three rows of "r<row>c<column>" in three columns.
void FillRows(RuntimeObject* list) {
  // The column count comes first, so that columns 1 and 2 exist when their cells are set; adding a
  // row fills column 0 only. Row 1 becomes "r1c0", "r1c1", "r1c2".
  listColumnCountSetter(list, 0, 3);
  for (int r = 0; r < 3; ++r) {
    std::string row = "r" + std::to_string(r);
    RuntimeListAddRow(list, Utf8((row + "c0").c_str()).Record());
    for (int c = 1; c < 3; ++c) listSetCell(list, r, c, Utf8((row + "c" + std::to_string(c)).c_str()).Record());
  }
}

TEST_F(ListBoundParts, NamesGiveTheirPartsInAnyCaseAndColumnsFromTheNumberAfterThePrefix) {
  ListWindow window;
  RuntimeObject* list = window.List();
  struct Case {
    const char* name;
    const char* cls;  // nil: no part
    int32_t value;    // the action's kind or the provider's column
  };
  // Names match without regard to case but must be complete. After the underscore a number is read
  // leniently: none gives 0, and " -7x" gives -7, the space skipped and the x ignored. Without the
  // underscore there is no part.
  const Case cases[] = {
      {"gotFocusAction", "Sys$ListboxAction", 1},
      {"LOSTFOCUSACTION", "Sys$ListboxAction", 0},
      {"getselectionprovider", "listSelectionProvider", 0},
      {"COLUMNVALUEPROVIDER_2", "listColumnValueProvider", 2},
      {"columnValueProvider_", "listColumnValueProvider", 0},
      {"columnValueProvider_ -7x", "listColumnValueProvider", -7},
      {"columnValueProvider", nullptr, 0},
      {"gotFocusActionX", nullptr, 0},
      {"", nullptr, 0},
      {nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "nil");
    // Taken anew for each name, so the check below sees just this part: a provider adds one
    // selection receiver to the pane, an action adds none.
    uint32_t listed = window.Pane()->SelectionReceivers().Count();
    RuntimeObject* part = BoundPart(list, c.name);
    if (!c.cls) {
      EXPECT_EQ(part, nullptr);
      continue;
    }
    ASSERT_NE(part, nullptr);
    EXPECT_STREQ(part->classPtr->name, c.cls);
    EXPECT_EQ(reinterpret_cast<ListboxAction*>(part)->list, list) << "every part keeps its list in its first word";
    bool provider = std::string(c.cls) != "Sys$ListboxAction";
    EXPECT_EQ(window.Pane()->SelectionReceivers().Count(), listed + (provider ? 1 : 0));
    if (provider && std::string(c.cls) == "listColumnValueProvider")
      EXPECT_EQ(reinterpret_cast<ListColumnValueProvider*>(part)->column, c.value);
    if (!provider) EXPECT_EQ(reinterpret_cast<ListboxAction*>(part)->kind, c.value);
    RuntimeUnlockObject(part);
  }
  EXPECT_EQ(listGetBoundPart(nullptr, Utf8("gotFocusAction").Record()), nullptr);

  RuntimeObject* loose = NewPanelessList();
  RuntimeObject* unheard = BoundPart(loose, "getSelectionProvider");
  ASSERT_NE(unheard, nullptr) << "a list without a pane still makes its parts";
  EXPECT_FALSE(listSelectionGetBoolean(unheard));
  RuntimeUnlockObject(unheard);
  RuntimeUnlockObject(loose);
}

TEST_F(ListBoundParts, EveryReceiverHearsChangingThenTheChangeEventThenChanged) {
  ListWindow window;
  RuntimeObject* list = window.List();
  FillRows(list);
  RuntimeObject* first = BoundPart(list, "getSelectionProvider");
  RuntimeObject* second = BoundPart(list, "getSelectionProvider");
  RuntimeObject* column = BoundPart(list, "columnValueProvider_1");
  // Asking twice for the same name makes two separate providers, each with receivers of its own.
  ASSERT_NE(first, second);
  RuntimeObject* heard[] = {DataReceiver(1), DataReceiver(2), DataReceiver(3)};
  listSelectionAddDataNotificationReceiver(first, heard[0]);
  listSelectionAddDataNotificationReceiver(second, heard[1]);
  lcvpAddDataNotificationReceiver(column, heard[2]);
  RuntimeObject* watcher = NewBindingObject(Parts().selectionReceiver, 9);
  listAddLSNR(list, watcher);
  ResetListLog();  // the opening's HeaderPressed

  // The list's receivers are first, second, column and watcher, in that order. In the changing
  // round only the watcher logs; in the changed round the three providers pass DataChanged on
  // before the watcher's turn, which puts tag 9 last.
  listSelectionSetter(list, 0, 1);
  EXPECT_EQ(LogText(), "9 selectionChanging\nChange 1\n1 DataChanged\n2 DataChanged\n3 DataChanged\n9 selectionChanged\n");
  EXPECT_TRUE(listSelectionGetBoolean(first));

  ResetListLog();
  // A provider can be taken off the list like any other receiver. Receiver 2 is still attached to
  // `second` but hears nothing more, as `second` is no longer told.
  listRemoveLSNR(list, watcher);
  listRemoveLSNR(list, second);
  listSelectionSetter(list, 0, -1);
  EXPECT_EQ(LogText(), "Change -1\n1 DataChanged\n3 DataChanged\n");
  EXPECT_FALSE(listSelectionGetBoolean(first));

  ResetListLog();
  // The handler selects row 2 while the change to row 0 is being reported. The log then holds one
  // Change and one round of DataChanged, none for the nested selection.
  ListLog().change = [](RuntimeObject* changed) { listSelectionSetter(changed, 0, 2); };
  listSelectionSetter(list, 0, 0);
  EXPECT_EQ(LogText(), "Change 0\n1 DataChanged\n3 DataChanged\n")
      << "a selection made by the Change handler tells nobody";

  for (RuntimeObject* object : {first, second, column, watcher, heard[0], heard[1], heard[2]})
    RuntimeUnlockObject(object);
}

TEST_F(ListBoundParts, AColumnValueProviderReadsAndWritesTheSmallestSelectedRow) {
  // Selection type 1 is set while the list is made; the test needs two rows selected at once.
  ListWindow window(200, 120, [](RuntimeObject* made) { listSelectionTypeSetter(made, 0, 1); });
  RuntimeObject* list = window.List();
  FillRows(list);
  RuntimeObject* provider = BoundPart(list, "columnValueProvider_2");
  // Column -1 stands for the whole row, its cells joined by tabs.
  RuntimeObject* whole = BoundPart(list, "columnValueProvider_-1");
  EXPECT_EQ(lcvpGetString(provider), nullptr);
  EXPECT_FALSE(lcvpDataAvailable(provider));
  lcvpSetString(provider, Utf8("lost").Record());
  EXPECT_EQ(Text(listGetCell(list, 0, 2)), "r0c2") << "nothing is written without a selected row";

  // Row 2 is selected before row 1, so reading "r1c2" shows that the smaller row counts, not the
  // one selected first.
  listSetSelected(list, 2, 1);
  listSetSelected(list, 1, 1);
  EXPECT_TRUE(lcvpDataAvailable(provider));
  EXPECT_EQ(Text(lcvpGetString(provider)), "r1c2");
  EXPECT_EQ(Text(lcvpGetString(whole)), "r1c0\tr1c1\tr1c2");
  lcvpSetString(provider, Utf8("new").Record());
  EXPECT_EQ(Text(listGetCell(list, 1, 2)), "new");
  EXPECT_EQ(Text(listGetCell(list, 2, 2)), "r2c2");

  RuntimeObject* beyond = BoundPart(list, "columnValueProvider_300");
  EXPECT_EQ(lcvpGetString(beyond), nullptr);
  EXPECT_GT(LastRaisedException().count, 0u) << "the cell getter's own index check";

  RuntimeObject* loose = NewPanelessList();
  RuntimeObject* paneless = BoundPart(loose, "columnValueProvider_0");
  EXPECT_EQ(lcvpGetString(paneless), nullptr);
  EXPECT_FALSE(lcvpDataAvailable(paneless));
  for (RuntimeObject* object : {provider, whole, beyond, paneless, loose}) RuntimeUnlockObject(object);
}

TEST_F(ListBoundParts, AReceiverAddedTwiceIsRemovedOnceAndReceiversWithoutTheMethodAreSkipped) {
  ListWindow window;
  FillRows(window.List());
  RuntimeObject* column = BoundPart(window.List(), "columnValueProvider_0");
  RuntimeObject* selection = BoundPart(window.List(), "getSelectionProvider");
  RuntimeObject* twice = DataReceiver(1);
  RuntimeObject* deaf = NewBindingObject(TheBindingClasses().unlistedReceiver, 2);
  RuntimeObject* after = DataReceiver(3);
  // The receiver without the method sits before `after`, so hearing tag 3 proves that the round
  // goes on past it.
  for (RuntimeObject* receiver : {twice, twice, deaf, after}) lcvpAddDataNotificationReceiver(column, receiver);
  listSelectionAddDataNotificationReceiver(selection, twice);
  listSelectionAddDataNotificationReceiver(selection, twice);
  ResetListLog();

  RuntimeObject* stranger = DataReceiver(4);
  lcvpRemoveDataNotificationReceiver(column, twice);
  // Removing a receiver that was never added leaves the others in place.
  lcvpRemoveDataNotificationReceiver(column, stranger);
  listSelectionRemoveDataNotificationReceiver(selection, twice);
  // Both methods are called directly, with no selection change. The column provider reaches 1
  // once, its second entry having been removed, then 3; the selection provider reaches 1.
  lcvpSelectionChanged(column);
  listSelectionChanged(selection);
  EXPECT_EQ(LogText(), "1 DataChanged\n3 DataChanged\n1 DataChanged\n");

  for (RuntimeObject* object : {column, selection, twice, deaf, after, stranger}) RuntimeUnlockObject(object);
}

TEST_F(ListBoundParts, FocusActionsTellTheirReceiversAfterTheListsOwnHandler) {
  ListWindow window;
  RuntimeObject* list = window.List();
  RuntimeObject* got = BoundPart(list, "gotFocusAction");
  RuntimeObject* lost = BoundPart(list, "lostFocusAction");
  RuntimeObject* receivers[] = {NewBindingObject(TheBindingClasses().actionReceiver, 1),
                                NewBindingObject(TheBindingClasses().actionReceiver, 2),
                                NewBindingObject(TheBindingClasses().actionReceiver, 3)};
  lbaAddActionNotificationReceiver(got, receivers[0]);
  lbaAddActionNotificationReceiver(got, receivers[1]);
  lbaAddActionNotificationReceiver(lost, receivers[2]);
  lbaAddActionNotificationReceiver(lost, receivers[2]);
  lbaRemoveActionNotificationReceiver(lost, receivers[2]);
  ResetListLog();

  // Action receivers are told newest first, so 2 comes before 1, unlike data receivers, which hear
  // in the order they were added. Receiver 3 was added twice and removed once, so it hears once.
  window.Pane()->GotFocus();
  window.Pane()->LostFocus();
  EXPECT_EQ(LogText(), "GotFocus\n2 PerformAction\n1 PerformAction\nLostFocus\n3 PerformAction\n");

  // Run by hand while the object is still held, so the destructor has to cope with a list that is
  // already null if the last unlock runs it again.
  listboxActionDestructor(got);
  EXPECT_EQ(reinterpret_cast<ListboxAction*>(got)->list, nullptr);
  lbaAddActionNotificationReceiver(got, receivers[0]);  // an action without its list binds nothing
  for (RuntimeObject* object : {got, lost, receivers[0], receivers[1], receivers[2]}) RuntimeUnlockObject(object);
}

TEST_F(ListBoundParts, ClosingTheWindowLeavesNoPartOrReceiverAlive) {
  // Counted after SetUp has built the classes and before the window exists. The inner block
  // destroys the window before the second count.
  int32_t before = RuntimeDebugObjectCount();
  {
    ListWindow window;
    RuntimeObject* list = window.List();
    FillRows(list);
    for (const char* name : {"getSelectionProvider", "getSelectionProvider", "columnValueProvider_1",
                             "gotFocusAction", "lostFocusAction"}) {
      RuntimeObject* part = BoundPart(list, name);
      RuntimeObject* receiver = DataReceiver(1);
      if (std::string(name) == "columnValueProvider_1")
        lcvpAddDataNotificationReceiver(part, receiver);
      else if (std::string(name) == "getSelectionProvider")
        listSelectionAddDataNotificationReceiver(part, receiver);
      else
        lbaAddActionNotificationReceiver(part, receiver);
      // The test gives up its own holds at once, so what stays alive until the window closes is
      // held by the bindings.
      RuntimeUnlockObject(receiver);
      RuntimeUnlockObject(part);
    }
    RuntimeObject* watcher = NewBindingObject(Parts().selectionReceiver, 9);
    listAddLSNR(list, watcher);
    listAddLSNR(list, watcher);
    RuntimeUnlockObject(watcher);
    // Two selection providers, one column provider and the watcher counted twice make 5; the two
    // focus actions are not selection receivers.
    EXPECT_EQ(window.Pane()->SelectionReceivers().Count(), 5u);
  }
  EXPECT_EQ(RuntimeDebugObjectCount(), before);
}

}  // namespace
