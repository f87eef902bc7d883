// A plugin that offers the test control, its property page and the stand-ins
// of the two media-player controls as in-process classes of the program it
// is loaded into, echoing what they are told to standard output.
#include <windows.h>

#include "ole/server/StandInPlayers.h"
#include "ole/server/TestControl.h"

namespace {

IUnknown* MakeControl(void*) { return static_cast<IDispatch*>(new TestControl(true)); }

TestFactory gControlFactory(MakeControl, nullptr);

}  // namespace

extern "C" __declspec(dllexport) void MORVPluginMain(void* (*)(const char*)) {
  SetControlLogEcho(true);
  // Registered for the rest of the process.
  new ClassRegistration(kTestControlClass, &gControlFactory);
  new ClassRegistration(kTestPageClass, TestPageFactory());
  new ClassRegistration(kCurrentPlayerClass, StandInPlayerFactory());
  new ClassRegistration(kLegacyPlayerClass, StandInLegacyPlayerFactory());
}
