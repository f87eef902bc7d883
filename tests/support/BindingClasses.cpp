#include "support/BindingClasses.h"

#include <initializer_list>
#include <utility>

#include "core/objects/ClassRef.h"
#include "database/datacontrol/DataControlFields.h"
#include "strings/encodings/EncodingObjects.h"

namespace {

std::function<void(RuntimeObject*, const char*)> gHook;

// With no hook set the call passes silently, so a test that doesn't observe calls needs no setup.
void Tell(RuntimeObject* receiver, const char* method) {
  if (gHook) gHook(receiver, method);
}
void PerformAction(RuntimeObject* receiver) { Tell(receiver, "PerformAction"); }
void DataChanged(RuntimeObject* receiver) { Tell(receiver, "DataChanged"); }
// Prepending puts the newest receiver at the head: adding A and then B leaves B, A. Unlike the
// data notifier's methods, this one doesn't tell the hook.
void AddReceiver(RuntimeObject* source, RuntimeObject* receiver) {
  NotificationReceiverListPrepend(&AsBinding(source)->receivers, receiver);
}
// The hook hears of the call before the list changes, so a hook that looks at the list still sees
// it without the new receiver.
void AddDataReceiver(RuntimeObject* notifier, RuntimeObject* receiver) {
  Tell(notifier, "addDataNotificationReceiver");
  NotificationReceiverListPrepend(&AsBinding(notifier)->receivers, receiver);
}
void RemoveDataReceiver(RuntimeObject* notifier, RuntimeObject* receiver) {
  Tell(notifier, "removeDataNotificationReceiver");
  NotificationReceiverListRemove(&AsBinding(notifier)->receivers, receiver);
}
// Installed as the class destructor, so an object gives up its list nodes when it dies.
void ClearReceivers(RuntimeObject* object) { NotificationReceiverListClear(&AsBinding(object)->receivers); }

using Method = std::pair<const char*, void*>;

// The tables get their sizes in RuntimeNewClass and are then filled by index. Names are kept as
// pointers, so they must outlive the class, as string literals do.
RuntimeClass* MakeClass(const char* name, std::initializer_list<RuntimeClass*> interfaces,
                        std::initializer_list<Method> methods) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, static_cast<uint32_t>(methods.size()),
                                      static_cast<uint32_t>(interfaces.size()), 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(BindingObject);
  cls->destructor = ClearReceivers;
  uint32_t i = 0;
  for (RuntimeClass* interface : interfaces) cls->Interfaces()[i++].interface = interface;
  // Both tables are filled from slot 0. Without the reset, a class with one interface and one
  // method would write its method to slot 1 of a table of one.
  i = 0;
  for (const Method& method : methods) {
    cls->methods.items[i].member.name = method.first;
    cls->methods.items[i++].function = method.second;
  }
  return cls;
}

RuntimeClass* MakeInterface(const char* name) {
  RuntimeClass* cls = MakeClass(name, {}, {});
  cls->flags = RuntimeClass::kInterfaceFlag;
  // MakeClass installed ClearReceivers, which expects a BindingObject; an interface has no
  // receiver list to clear.
  cls->destructor = nullptr;
  return cls;
}

BindingClasses MakeBindingClasses() {
  BindingClasses c;
  c.actionSource = MakeInterface("actionSource");
  c.actionNotificationReceiver = MakeInterface("actionNotificationReceiver");
  c.dataNotifier = MakeInterface("dataNotifier");
  c.dataNotificationReceiver = MakeInterface("dataNotificationReceiver");
  c.listSelectionNotificationReceiver = MakeInterface("listSelectionNotificationReceiver");
  // The method table holds untyped pointers, so nothing checks a signature: each function must
  // take just the arguments its caller passes.
  void* perform = reinterpret_cast<void*>(PerformAction);
  void* changed = reinterpret_cast<void*>(DataChanged);
  void* add = reinterpret_cast<void*>(AddReceiver);
  c.actionReceiver = MakeClass("TestActionReceiver", {c.actionNotificationReceiver}, {{"PerformAction", perform}});
  c.dataReceiver = MakeClass("TestDataReceiver", {c.dataNotificationReceiver}, {{"DataChanged", changed}});
  c.unlistedReceiver = MakeClass("TestUnlistedReceiver", {}, {{"PerformAction", perform}, {"DataChanged", changed}});
  c.emptyReceiver = MakeClass("TestEmptyReceiver", {c.actionNotificationReceiver}, {});
  c.source = MakeClass("TestActionSource", {c.actionSource}, {{"addActionNotificationReceiver", add}});
  c.plainSource = MakeClass("TestPlainSource", {}, {{"addActionNotificationReceiver", add}});
  c.notifier = MakeClass("TestDataNotifier", {c.dataNotifier},
                         {{"addDataNotificationReceiver", reinterpret_cast<void*>(AddDataReceiver)},
                          {"removeDataNotificationReceiver", reinterpret_cast<void*>(RemoveDataReceiver)}});
  return c;
}

}  // namespace

const BindingClasses& TheBindingClasses() {
  static BindingClasses classes = MakeBindingClasses();
  return classes;
}

// Writes the tag behind the object header, so cls must be a class whose size is that of
// BindingObject.
RuntimeObject* NewBindingObject(RuntimeClass* cls, int32_t tag) {
  RuntimeObject* object = RuntimeNewObject(cls);
  AsBinding(object)->tag = tag;
  return object;
}

// The reference is to a process-wide hook: what one test assigns stays in force until it is
// replaced, so a lambda must not outlive the locals it captures.
std::function<void(RuntimeObject*, const char*)>& ReceiverHook() { return gHook; }

extern "C" {
void DataControlConstructor(RuntimeObject*);
void DataControlDestructor(RuntimeObject*);
void DataControlCreatePane(RuntimeObject*);
void DataControlActionPerformAction(RuntimeObject*);
void DataControlActionDestructor(RuntimeObject*);
}

namespace {

std::function<bool(RuntimeObject*, const char*, int32_t)> gDataControlHook;
// Null until MakeDataControlClasses has run; NewBoundField creates its objects from it.
RuntimeClass* gBoundFieldClass = nullptr;

// Without a hook each event is answered with 0.
uint8_t AskHook(RuntimeObject* dataControl, const char* event, int32_t argument) {
  return gDataControlHook && gDataControlHook(dataControl, event, argument);
}
// A handler isn't told which event it serves, so each name gets its own instantiation with the
// name built in.
template <const char* Event>
uint8_t OnEvent(RuntimeObject* dataControl) {
  return AskHook(dataControl, Event, 0);
}
template <const char* Event>
uint8_t OnArgumentEvent(RuntimeObject* dataControl, int32_t argument) {
  return AskHook(dataControl, Event, argument);
}

// Named arrays, because a string literal can't be a template argument. Their addresses also
// identify the events in MakeDataControlClasses.
constexpr char kMoveNext[] = "MoveNext", kMovePrevious[] = "MovePrevious", kMoveFirst[] = "MoveFirst",
               kMoveLast[] = "MoveLast", kReposition[] = "Reposition", kValidate[] = "Validate",
               kInsert[] = "Insert", kUpdate[] = "Update", kDelete[] = "Delete";

// New events go behind the inherited ones: with 3 in the base and 9 new, the names fill slots 3 to
// 11. The first slots aren't written here; they are left to RuntimeNewClass. The size must include
// the base's, since objects begin with the base's fields.
RuntimeClass* Subclass(const char* name, RuntimeClass* base, std::initializer_list<const char*> events,
                       uint32_t size) {
  uint32_t inherited = base ? base->events.count : 0;
  RuntimeClass* cls = RuntimeNewClass(base, base ? base->methods.count : 0, 0,
                                      inherited + static_cast<uint32_t>(events.size()), 0, 0, 0);
  cls->name = name;
  cls->size = size;
  for (const char* event : events) cls->events.items[inherited++].member.name = event;
  return cls;
}

// Compares text, not addresses, because an inherited name may be stored elsewhere than the
// caller's. A slot without a name counts as empty, and an unknown event changes nothing.
void SetEventHandler(RuntimeClass* cls, const char* event, void* handler) {
  for (uint32_t i = 0; i < cls->events.count; ++i)
    if (std::string(cls->events.items[i].member.name ? cls->events.items[i].member.name : "") == event)
      cls->events.items[i].handler = handler;
}

// Releases the two strings the field owns. The dataControl pointer is left alone because
// NewBoundField stores it without taking a reference.
void BoundFieldDestructor(RuntimeObject* field) {
  BoundFieldFields* own = BoundFieldFieldsOf(field);
  StringRelease(own->dataField);
  StringRelease(own->text);
  own->dataField = own->text = nullptr;
}

// A DataControl keeps a TextEncoding object; the program has the class.
void EnsureTextEncodingClass() {
  // Looks the name up first, so a TextEncoding class the process already has is used and no second
  // one is made.
  ClassRef probe{MORVstring("TextEncoding", kEncodingASCII)};
  if (ResolveClassRef(&probe)) return;
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "TextEncoding";
  cls->size = sizeof(RuntimeObject) + sizeof(EncodingObjectFields);
}

// The order matters: TestDataControl takes its event table and size from the finished DataControl.
// The logging handlers are set on the subclass alone.
DataControlClasses MakeDataControlClasses(RuntimeClass* controlBase) {
  EnsureTextEncodingClass();
  DataControlClasses c;
  c.dataControl = Subclass("DataControl", controlBase,
                           {kMoveNext, kMovePrevious, kMoveFirst, kMoveLast, kReposition, kValidate, kInsert,
                            kUpdate, kDelete},
                           controlBase->size + sizeof(DataControlFields));
  c.dataControl->initializer = DataControlConstructor;
  c.dataControl->destructor = DataControlDestructor;
  SetEventHandler(c.dataControl, "CreatePane", reinterpret_cast<void*>(DataControlCreatePane));
  c.testDataControl = Subclass("TestDataControl", c.dataControl, {}, c.dataControl->size);
  // Reposition and Validate are absent here because their handlers take an extra integer; they are
  // set after the loop.
  for (const char* event : {kMoveNext, kMovePrevious, kMoveFirst, kMoveLast, kInsert, kUpdate, kDelete}) {
    void* handler = nullptr;
    // Comparing addresses is enough, since the loop runs over these same arrays. The chain turns a
    // run-time name into the matching compile-time instantiation.
    if (event == kMoveNext) handler = reinterpret_cast<void*>(OnEvent<kMoveNext>);
    if (event == kMovePrevious) handler = reinterpret_cast<void*>(OnEvent<kMovePrevious>);
    if (event == kMoveFirst) handler = reinterpret_cast<void*>(OnEvent<kMoveFirst>);
    if (event == kMoveLast) handler = reinterpret_cast<void*>(OnEvent<kMoveLast>);
    if (event == kInsert) handler = reinterpret_cast<void*>(OnEvent<kInsert>);
    if (event == kUpdate) handler = reinterpret_cast<void*>(OnEvent<kUpdate>);
    if (event == kDelete) handler = reinterpret_cast<void*>(OnEvent<kDelete>);
    SetEventHandler(c.testDataControl, event, handler);
  }
  SetEventHandler(c.testDataControl, kReposition, reinterpret_cast<void*>(OnArgumentEvent<kReposition>));
  SetEventHandler(c.testDataControl, kValidate, reinterpret_cast<void*>(OnArgumentEvent<kValidate>));
  c.action = MakeClass("DataControlAction", {TheBindingClasses().actionNotificationReceiver},
                       {{"PerformAction", reinterpret_cast<void*>(DataControlActionPerformAction)}});
  // Replaces what MakeClass set for a BindingObject. With ClearReceivers left in place, the
  // action's own fields would be read as a receiver list.
  c.action->size = sizeof(RuntimeObject) + sizeof(DataControlActionFields);
  c.action->destructor = DataControlActionDestructor;
  c.boundField = Subclass("TestBoundField", controlBase, {}, controlBase->size + sizeof(BoundFieldFields));
  c.boundField->destructor = BoundFieldDestructor;
  gBoundFieldClass = c.boundField;
  return c;
}

// Passes the length explicitly, so a zero byte inside the string doesn't cut it short.
std::string Bytes(const MORVstring& s) { return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength()); }

std::vector<std::string>* gBoundLog = nullptr;

// An empty argument still leaves the separating space: clearing a field named City logs "City
// Clear " with a blank at the end.
void LogBound(RuntimeObject* control, const char* operation, const std::string& argument) {
  if (gBoundLog) gBoundLog->push_back(Bytes(MORVstring(ControlFieldsOf(control)->name)) + " " + operation + " " + argument);
}

// Edit fields turn read-only; the other kinds are enabled and disabled as
// the library does for them.
class TestKind : public BoundControlKind {
 public:
  explicit TestKind(bool readOnlyKind) : readOnlyKind_(readOnlyKind) {}
  MORVstring DataField(RuntimeObject* control) override { return MORVstring(BoundFieldFieldsOf(control)->dataField); }
  MORVstring Text(RuntimeObject* control) override { return MORVstring(BoundFieldFieldsOf(control)->text); }
  void ShowText(RuntimeObject* control, const MORVstring& text) override {
    StringRecord*& field = BoundFieldFieldsOf(control)->text;
    StringRecord* old = field;
    // Takes the new reference before releasing the old one, so showing the text the field already
    // holds can't free it in between.
    field = text.RetainGet();
    StringRelease(old);
    LogBound(control, "ShowText", Bytes(text));
  }
  bool Value(RuntimeObject* control) override { return BoundFieldFieldsOf(control)->value; }
  void ShowValue(RuntimeObject* control, bool value) override {
    BoundFieldFieldsOf(control)->value = value;
    LogBound(control, "ShowValue", value ? "true" : "false");
  }
  void SetEditable(RuntimeObject* control, bool editable) override {
    // Read before the change, so that just real transitions are logged. A new field starts
    // editable: SetEditable(true) adds no line, SetEditable(false) adds "Editable false" or
    // "Enabled false".
    bool was = readOnlyKind_ ? BoundFieldFieldsOf(control)->editable : ControlFieldsOf(control)->enabled;
    if (readOnlyKind_)
      BoundFieldFieldsOf(control)->editable = editable;
    else
      BoundControlKind::SetEditable(control, editable);
    if (was != editable) LogBound(control, readOnlyKind_ ? "Editable" : "Enabled", editable ? "true" : "false");
  }
  // Leaves two log lines, an empty ShowText and then Clear. The value is reset directly, so no
  // ShowValue line appears.
  void Clear(RuntimeObject* control) override {
    ShowText(control, MORVstring());
    BoundFieldFieldsOf(control)->value = 0;
    LogBound(control, "Clear", "");
  }
  void ForgetDataControl(RuntimeObject* control) override {
    BoundFieldFieldsOf(control)->dataControl = nullptr;
    LogBound(control, "Forget", "");
  }

 private:
  bool readOnlyKind_;
};

// Two instances serve all fields, as the state lives in the fields themselves. Static lifetime
// keeps the registered pointers valid.
TestKind gEditKind(true), gOtherKind(false);
std::vector<std::string> gTestKindLog;

}  // namespace

// Only the first call's controlBase counts; later calls get the same classes whatever they pass.
const DataControlClasses& TheDataControlClasses(RuntimeClass* controlBase) {
  static DataControlClasses classes = MakeDataControlClasses(controlBase);
  return classes;
}

std::function<bool(RuntimeObject*, const char*, int32_t)>& DataControlHook() { return gDataControlHook; }

// TheDataControlClasses must have been called before. With a null dataControl the field stays
// unbound and kind is unused.
RuntimeObject* NewBoundField(const char* name, const char* dataField, RuntimeObject* dataControl, BoundKind kind) {
  RuntimeObject* field = RuntimeNewObject(gBoundFieldClass);
  ControlFields* control = ControlFieldsOf(field);
  control->name = MORVstring(name, kEncodingUTF8).Detach();
  control->visible = control->enabled = 1;
  BoundFieldFields* own = BoundFieldFieldsOf(field);
  own->dataField = MORVstring(dataField, kEncodingUTF8).Detach();
  own->editable = 1;
  if (dataControl) {
    // The three-argument overload, which carries the kind; the two-argument one above would tell
    // ReceiverHook and treat the DataControl as a BindingObject.
    AddDataReceiver(dataControl, field, static_cast<int32_t>(kind));
    own->dataControl = dataControl;
  }
  return field;
}

// Changes the text without a log line, unlike ShowText, so a test's own edits don't mix with the
// library's calls.
void SetBoundText(RuntimeObject* field, const char* text) {
  StringRecord*& own = BoundFieldFieldsOf(field)->text;
  StringRelease(own);
  own = MORVstring(text, kEncodingUTF8).Detach();
}

std::string BoundText(RuntimeObject* field) { return Bytes(MORVstring(BoundFieldFieldsOf(field)->text)); }

// Starts with an empty log, shared by all instances. Kind 0 gets the read-only behaviour and the
// others the enabling one. Nested instances must end in reverse order, because each puts back what
// it found.
TestBoundKinds::TestBoundKinds(bool logging) {
  gTestKindLog.clear();
  gBoundLog = logging ? &gTestKindLog : nullptr;
  for (int32_t kind = 0; kind < kBoundKindCount; ++kind)
    previous_[kind] = RegisterBoundControlKind(static_cast<BoundKind>(kind), kind == 0 ? &gEditKind : &gOtherKind);
}

TestBoundKinds::~TestBoundKinds() {
  for (int32_t kind = 0; kind < kBoundKindCount; ++kind)
    RegisterBoundControlKind(static_cast<BoundKind>(kind), previous_[kind]);
  // Stops logging but keeps the lines, which stay readable until the next instance clears them.
  gBoundLog = nullptr;
}

std::vector<std::string>& TestBoundKinds::Log() { return gTestKindLog; }

// Each line ends in a newline, the last included; an empty log gives an empty string.
std::string TestBoundKinds::LogText() const {
  std::string text;
  for (const std::string& line : gTestKindLog) text += line + "\n";
  return text;
}
