#include "debugger/platform/DebuggerPlatformWin32.h"

#include <windows.h>

#include <cstdio>
#include <new>

#include "app/mdi/MdiFrame.h"
#include "app/startup/StartupEntries.h"
#include "app/timers/Pollables.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/containers/ByteKeyMap.h"
#include "core/loader/ImageLoaderWindows.h"
#include "core/loader/ShutdownHook.h"
#include "core/plugins/EntryPointTables.h"
#include "debugger/DebuggerLink.h"
#include "debugger/breaks/DebuggerBreaks.h"
#include "debugger/inspection/DebuggerGetters.h"
#include "debugger/platform/GuardedRead.h"
#include "debugger/protocol/DebuggerMessage.h"
#include "debugger/transport/DebuggerSupport.h"
#include "net/sockets/IPCPort.h"
#include "pluginservices/PluginServices.h"

namespace {

constexpr char kCannotConnectCaption[] = "Cannot connect to the debugger";
// Frame types whose windows never come to the front for the debugger.
constexpr int32_t kSkippedFrameTypes[] = {1, 9};

// The one-shot poller that lets a requested break happen while the program
// sits in its event loop.
class IdleBreakPoller : public PollableWrapper {
 public:
  IdleBreakPoller() = default;
  void Poll() override {
    UnregisterPollable(this);
    registered = false;
    if (BreakIsPending()) RuntimeDebuggerBreak();
  }
  bool registered = false;
};

bool ComesToFront(HWND window) {
  WindowPane* pane = WindowPaneForHandle(window);
  if (!pane || !IsWindowVisible(window)) return false;
  for (int32_t skipped : kSkippedFrameTypes)
    if (pane->FrameType() == skipped) return false;
  return true;
}

BOOL CALLBACK FindFrontWindow(HWND window, LPARAM found) {
  if (!ComesToFront(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// In MDI mode the frame; otherwise the first of the application's windows in
// the system's z-order that may come to the front.
HWND ApplicationWindow() {
  if (HWND frame = MDIFrameWindow()) return frame;
  HWND found = nullptr;
  EnumWindows(FindFrontWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The firewall text names the port the local link computes from its path.
void CannotConnectLocally(char* text, size_t size) {
  int32_t port = IPCPortOfBytes(reinterpret_cast<const uint8_t*>(kLocalDebuggerPath),
                                sizeof kLocalDebuggerPath - 1);
  std::snprintf(text, size,
            "The debug application cannot connect back to the Pelm IDE.  This is mostly likely due "
            "to a software firewall or packet filter not allowing localhost network traffic on ports "
            "13897 or %d.  You should reconfigure your software firewall or packet filter to allow the "
            "debug application to connect to Pelm.\r\n\r\nWould you like to retry the connection?",
            static_cast<int>(port));
}

class DebuggerPlatformWin32 : public DebuggerPlatform {
 public:
  ~DebuggerPlatformWin32() override {
    if (idle_.registered) UnregisterPollable(&idle_);
  }
  uint32_t CodeRange(uint32_t* length) override {
    ImageLoaderWindows* loader = TheLoader();
    *length = loader ? loader->CodeSize() : 0;
    return loader ? reinterpret_cast<uint32_t>(loader->CodeBase()) : 0;
  }
  uint32_t DataBase() override {
    ImageLoaderWindows* loader = TheLoader();
    return loader ? reinterpret_cast<uint32_t>(loader->DataBase()) : 0;
  }
  bool ShowCannotConnect(ByteSpan address) override {
    if (address.length) {
      MessageBoxA(nullptr,
                  "Since we could not locate the target IDE to start a debug session, this "
                  "application will now exit.",
                  kCannotConnectCaption, MB_OK);
      return false;
    }
    char text[512];
    CannotConnectLocally(text, sizeof text);
    return MessageBoxA(nullptr, text, kCannotConnectCaption, MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY;
  }
  void BringApplicationToFront() override {
    if (HWND window = ApplicationWindow()) SetForegroundWindow(window);
  }
  bool ReadMemory(uint32_t address, uint32_t count, GrowableBytes* out) override {
    uint8_t* place = out->Extend(count);
    return place && ReadOwnMemory(address, place, count);
  }
  void ScheduleIdleBreak() override {
    if (idle_.registered) return;
    RegisterPollable(&idle_);
    idle_.registered = true;
  }
  uint32_t ProcessID() override { return GetCurrentProcessId(); }
  void FillFunctionMap(ByteKeyMap* map) override {
    for (uint32_t i = 0; i < kDebuggerHelperRows; ++i) {
      const EntryPointRecord& row = DebuggerHelperTable[i];
      // Rows of functions that are not built yet stay out: no call through null.
      if (row.function)
        map->Insert(reinterpret_cast<const uint8_t*>(row.name), static_cast<uint32_t>(lstrlenA(row.name)),
                    const_cast<void*>(row.function));
    }
  }
  void DeleteShutdownHooks() override { RunShutdownHooks(); }
  DebuggerMessage* HandleCommand(ByteSpan line) override {
    PlatformCommand command = ParsePlatformCommand(line);
    if (command.kind == PlatformCommand::kSwitchToWindow)
      SetForegroundWindow(reinterpret_cast<HWND>(command.window));
    if (command.kind != PlatformCommand::kGetWindow) return nullptr;
    auto* reply = new (std::nothrow) DebuggerMessage("HWND");
    if (reply) reply->AddDecimal(reinterpret_cast<uint32_t>(ApplicationWindow()));
    return reply;
  }

 private:
  IdleBreakPoller idle_;
};

DebuggerPlatform* gPlatform = nullptr;
bool gPlatformOwned = false;

}  // namespace

DebuggerPlatform* TheDebuggerPlatform() { return gPlatform; }

void SetDebuggerPlatform(DebuggerPlatform* platform) {
  if (gPlatformOwned) delete gPlatform;
  gPlatform = platform;
  gPlatformOwned = false;
}

QV_EXPORT void DebugRuntimeInit() {
  auto* platform = new (std::nothrow) DebuggerPlatformWin32;
  if (!platform) return;
  AllowSetForegroundWindow(ASFW_ANY);
  SetDebuggerPlatform(platform);
  gPlatformOwned = true;
  platform->FillFunctionMap(&DebuggerFunctionMap());
  DebuggerSetLinkActive(true);
  MarkDebugRuntimeStarted();
  // Start-up has made the frame already when the program asked for MDI mode.
  if (!MDIFrameWindow()) CreateRequestedMdiFrame();
}
