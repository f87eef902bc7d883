#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/windows/WindowTestSupport.h"
#include "ole/OleTestSupport.h"
#include "ole/container/OLEContainerPane.h"
#include "ole/server/TestControl.h"
#include "support/ViewClasses.h"

// The program's OLEContainer class and a subclass whose handlers log
// "<Name> <Event>" into the view script's log and follow these.
struct ContainerScript {
  std::function<Variant(RuntimeObject* control, StringRecord* name, ArrayObject* parameters)> eventTriggered;
  bool windowless = false;      // what EnableWindowlessMode answers
  bool handlesWindowless = true;  // false: the subclass has no EnableWindowlessMode handler
};
ContainerScript& TheContainerScript();
RuntimeClass* OLEContainerTestClass();
RuntimeClass* OLEContainerPlainTestClass();  // without an EnableWindowlessMode handler

// A window with one OLEContainer "Host" at (20, 30), 80 by 40, hosting the
// test control, registered for the test with its ProgID, and the control
// ready to inspect.
class ContainerTest : public OleTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens the window with the container of that ProgramID (the test
  // control's braced CLSID by default), its DesignMode as given.
  RuntimeObject* OpenHost(const char* programID = kTestControlClassText, bool designMode = false,
                          RuntimeClass* cls = nullptr);
  OLEContainerPane* Pane() const;
  // The control's log since the last call (TakeControlLog), once the display
  // delivered what it had queued.
  std::string TakeLog(bool withFocus = false);

  Watchdog watchdog_{60000};
  TestControl control_;
  TestFactory factory_{[](void* control) -> IUnknown* {
                         auto* made = static_cast<TestControl*>(control);
                         made->AddRef();
                         return static_cast<IDispatch*>(made);
                       },
                       &control_};
  std::unique_ptr<ClassRegistration> registration_;
  std::unique_ptr<ClassRegistration> pageRegistration_;
  std::string programId_;
  std::unique_ptr<ProgramIdKey> programIdKey_;
  RuntimeObject* window_ = nullptr;
  RuntimeObject* host_ = nullptr;
};
