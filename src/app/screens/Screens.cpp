#include "app/screens/Screens.h"

#include <windows.h>

#include "core/containers/SimpleVector.h"
#include "core/events/SharedAccessors.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/FrameworkClasses.h"

namespace {

// What a monitor measures, and the Screen object made of it on the first
// request (one reference, nil until then); the primary monitor first.
struct CachedScreen {
  ScreenFields fields;
  RuntimeObject* object;
};
SimpleVector<CachedScreen> gScreens QV_STARTUP(SchedulerRecords);

CachedScreen Measured(const RECT& monitor, const RECT& work, HDC dc) {
  ScreenFields fields = {monitor.left,
                         monitor.top,
                         monitor.right - monitor.left,
                         monitor.bottom - monitor.top,
                         GetDeviceCaps(dc, PLANES) * GetDeviceCaps(dc, BITSPIXEL),
                         work.left,
                         work.top,
                         work.right - work.left,
                         work.bottom - work.top};
  return {fields, nullptr};
}

void InsertFirst(const CachedScreen& screen) {
  gScreens.Append(screen);
  for (uint32_t i = gScreens.Count() - 1; i > 0; --i) gScreens[i] = gScreens[i - 1];
  gScreens[0] = screen;
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC dc, LPRECT, LPARAM) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(monitor, &info)) return FALSE;
  CachedScreen screen = Measured(info.rcMonitor, info.rcWork, dc);
  if (info.dwFlags & MONITORINFOF_PRIMARY)
    InsertFirst(screen);
  else
    gScreens.Append(screen);
  return TRUE;
}

// Without any monitor reported, screen 0 comes from the system metrics.
void AddScreenFromMetrics() {
  RECT work = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT monitor = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  HDC dc = GetDC(nullptr);
  gScreens.Append(Measured(monitor, work, dc));
  ReleaseDC(nullptr, dc);
}

// The cached screen at the index, the monitors read first when the cache is
// empty; nil out of range.
CachedScreen* ScreenAt(int32_t index) {
  if (gScreens.Count() == 0) {
    HDC dc = GetDC(nullptr);
    EnumDisplayMonitors(dc, nullptr, AddMonitor, 0);
    ReleaseDC(nullptr, dc);
    if (gScreens.Count() == 0) AddScreenFromMetrics();
  }
  if (index < 0 || static_cast<uint32_t>(index) >= gScreens.Count()) return nullptr;
  return &gScreens[static_cast<uint32_t>(index)];
}

}  // namespace

ClassRef* ScreenClassRef() {
  static ClassRef ref = {MORVstring("Screen", kEncodingASCII), nullptr};
  return &ref;
}

ScreenFields* ScreenFieldsOf(RuntimeObject* screen) {
  return FieldOf<ScreenFields, FieldsAfterHeader, 0>(screen);
}

QV_EXPORT int32_t getScreenCount() {
  int32_t count = GetSystemMetrics(SM_CMONITORS);
  return count > 0 ? count : 1;
}

bool ScreenGeometry(int32_t index, ScreenFields* fields) {
  CachedScreen* screen = ScreenAt(index);
  if (screen) *fields = screen->fields;
  return screen != nullptr;
}

// A program without a Screen class gets nil, and the library places windows
// by the geometry alone.
QV_EXPORT RuntimeObject* getScreen(int32_t index) {
  CachedScreen* screen = ScreenAt(index);
  if (!screen) return nullptr;
  if (!screen->object) {
    RuntimeClass* cls = RequireFrameworkClass(ScreenClassRef());
    screen->object = cls ? RuntimeNewObject(cls) : nullptr;
    if (ScreenFields* fields = ScreenFieldsOf(screen->object)) *fields = screen->fields;
  }
  RuntimeLockObject(screen->object);
  return screen->object;
}

QV_EXPORT int32_t screenLeftGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, left)>(screen);
}
QV_EXPORT int32_t screenTopGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, top)>(screen);
}
QV_EXPORT int32_t screenWidthGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, width)>(screen);
}
QV_EXPORT int32_t screenHeightGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, height)>(screen);
}
QV_EXPORT int32_t screenDepthGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, depth)>(screen);
}
QV_EXPORT int32_t ScreenAvailableLeftGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, availableLeft)>(screen);
}
QV_EXPORT int32_t ScreenAvailableTopGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, availableTop)>(screen);
}
QV_EXPORT int32_t ScreenAvailableWidthGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, availableWidth)>(screen);
}
QV_EXPORT int32_t ScreenAvailableHeightGetter(RuntimeObject* screen) {
  return IntegerGetter<FieldsAfterHeader, offsetof(ScreenFields, availableHeight)>(screen);
}

QV_EXPORT void RemoveCachedScreenInfo() {
  while (gScreens.Count() > 0) {
    RuntimeObject* screen = gScreens[0].object;
    gScreens.RemoveAt(0);
    RuntimeUnlockObject(screen);
  }
}
