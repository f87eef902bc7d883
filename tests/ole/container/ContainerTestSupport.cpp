/*
 * Builds the runtime classes for a scripted OLE container and the fixture that opens one in a test
 * window. The classes are made once per process, while the script, the logs and the COM
 * registrations are renewed for each test. Their event handlers write to the view script's log and
 * take their answers from gScript, so a test fills in the script before OpenHost, during which the
 * control is created. OpenHost sets the container up from within the window's createControls
 * callback and then lets the pending layout and messages run.
 */
#include "ole/container/ContainerTestSupport.h"

#include <cstring>

#include "app/views/WindowAccessors.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "app/views/WindowObject.h"
#include "controls/control/ControlFields.h"
#include "ole/container/OLEContainer.h"
#include "ole/container/OLEContainerFields.h"

namespace {

// Shared by the handlers, which are plain functions without a fixture to reach; SetUp replaces it
// so that no answer or callback outlives its test.
ContainerScript gScript;

std::string NameOf(RuntimeObject* control) {
  MORVstring name(ControlFieldsOf(control)->name);
  return std::string(reinterpret_cast<const char*>(name.DataPtr()), name.ByteLength());
}

void Log(RuntimeObject* control, const std::string& event) { Script().log.push_back(NameOf(control) + " " + event); }

void OnShowObject(RuntimeObject* control) { Log(control, "ShowObject"); }
void OnGotFocus(RuntimeObject* control) { Log(control, "GotFocus"); }
void OnLostFocus(RuntimeObject* control) { Log(control, "LostFocus"); }
uint8_t OnEnableWindowlessMode(RuntimeObject* control) {
  Log(control, "EnableWindowlessMode");
  return gScript.windowless;
}
Variant OnEventTriggered(RuntimeObject* control, StringRecord* name, ArrayObject* parameters) {
  MORVstring text(name);
  Log(control, "EventTriggered " + std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength()));
  return gScript.eventTriggered ? gScript.eventTriggered(control, name, parameters) : nullptr;
}

// Finds the slot by comparing names, so a slot must be named before its handler is set. Slots
// without a name are passed over, and an unknown event changes nothing.
void SetHandler(RuntimeClass* cls, const char* event, void* handler) {
  for (uint32_t i = 0; i < cls->events.count; ++i)
    if (cls->events.items[i].member.name && std::strcmp(cls->events.items[i].member.name, event) == 0)
      cls->events.items[i].handler = handler;
}

// Adds no events or fields of its own: the event count and instance size are those of the base,
// and only handlers will differ.
RuntimeClass* MakeSubclass(RuntimeClass* base, const char* name) {
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, base->events.count, 0, 0, 0);
  cls->name = name;
  cls->size = base->size;
  return cls;
}

struct Classes {
  RuntimeClass* container;
  RuntimeClass* test;
  RuntimeClass* plain;
};

const Classes& TheClasses() {
  static Classes classes = [] {
    RuntimeClass* rect = TheViewClasses().rectControl;
    const char* events[] = {"ShowObject", "EventTriggered", "GotFocus", "LostFocus", "EnableWindowlessMode"};
    // The 5 is the length of the events array above and must change with it, as must the loop that
    // names the new slots after the inherited ones.
    RuntimeClass* container = RuntimeNewClass(rect, 0, 0, rect->events.count + 5, 0, 0, 0);
    container->name = "OLEContainer";
    // The container's own fields are stored behind those of the rect control, so the instance
    // grows by exactly their size.
    container->size = rect->size + sizeof(OLEContainerFields);
    container->destructor = OLEContainerDestructor;
    for (uint32_t i = 0; i < 5; ++i) container->events.items[rect->events.count + i].member.name = events[i];
    SetHandler(container, "CreatePane", reinterpret_cast<void*>(OLEContainerCreatePane));
    Classes made{container, MakeSubclass(container, "TestOLEContainer"),
                 MakeSubclass(container, "PlainOLEContainer")};
    for (RuntimeClass* cls : {made.test, made.plain}) {
      SetHandler(cls, "ShowObject", reinterpret_cast<void*>(OnShowObject));
      SetHandler(cls, "EventTriggered", reinterpret_cast<void*>(OnEventTriggered));
      SetHandler(cls, "GotFocus", reinterpret_cast<void*>(OnGotFocus));
      SetHandler(cls, "LostFocus", reinterpret_cast<void*>(OnLostFocus));
    }
    // Only the test class gets this handler; the plain class leaves the event unanswered, which is
    // the one difference between the two.
    SetHandler(made.test, "EnableWindowlessMode", reinterpret_cast<void*>(OnEnableWindowlessMode));
    return made;
  }();
  return classes;
}

}  // namespace

ContainerScript& TheContainerScript() { return gScript; }
RuntimeClass* OLEContainerTestClass() { return TheClasses().test; }
RuntimeClass* OLEContainerPlainTestClass() { return TheClasses().plain; }

void ContainerTest::SetUp() {
  OleTest::SetUp();
  TheViewClasses();
  TheClasses();
  ResetScript();
  gScript = ContainerScript();
  ControlLog().clear();
  registration_ = std::make_unique<ClassRegistration>(kTestControlClass, &factory_);
  pageRegistration_ = std::make_unique<ClassRegistration>(kTestPageClass, TestPageFactory());
  ASSERT_TRUE(registration_->Registered());
  // The process id keeps test processes that run at the same time from sharing one ProgID key.
  programId_ = "QVTest.Control." + std::to_string(GetCurrentProcessId());
  programIdKey_ = std::make_unique<ProgramIdKey>(programId_, kTestControlClassText);
}

// The window is closed and the queue drained while the classes are still registered; the
// registrations go last.
void ContainerTest::TearDown() {
  if (window_) {
    RuntimeCloseWindow(window_);
    RuntimeUnlockObject(window_);
  }
  DeliverQueued();
  registration_.reset();
  pageRegistration_.reset();
  programIdKey_.reset();
}

RuntimeObject* ContainerTest::OpenHost(const char* programID, bool designMode, RuntimeClass* cls) {
  // Static, so that the callback below can use them without a capture and still finds them valid
  // after this call has returned.
  static std::string gProgramID;
  static bool gDesignMode;
  static RuntimeClass* gClass;
  gProgramID = programID;
  gDesignMode = designMode;
  gClass = cls ? cls : OLEContainerTestClass();
  Script().createControls = [](RuntimeObject* window) {
    RuntimeObject* host = NewTestControl(gClass, "Host", 20, 30, 80, 40);
    // ProgramID and DesignMode are in place before the control joins the window, because they
    // decide what is created and how.
    OLEContainerProgramIDSetter(host, MORVstring(gProgramID.c_str(), kEncodingASCII).Record());
    OLEContainerDesignModeSetter(host, gDesignMode);
    WindowAddControl(window, Text("Host").Record(), host);
    // Gives up the creating reference once the window has been handed the control; host_ is
    // fetched from the window later.
    RuntimeUnlockObject(host);
  };
  window_ = NewTestWindow("Hosts", 100, 100, 240, 160);
  ApplyAllPendingBounds();
  DeliverQueued();
  host_ = RuntimeControlFetch(window_, Text("Host").Record());
  return host_;
}

OLEContainerPane* ContainerTest::Pane() const {
  return host_ ? static_cast<OLEContainerPane*>(ControlFieldsOf(host_)->pane) : nullptr;
}

std::string ContainerTest::TakeLog(bool withFocus) {
  DeliverQueued();
  return TakeControlLog(withFocus);
}
