#include "app/screens/Screens.h"

#include <windows.h>

#include "core/containers/SimpleVector.h"
#include "core/events/SharedAccessors.h"
#include "core/loader/StartupRegistration.h"

namespace {

// One reference per entry; the primary monitor first.
SimpleVector<RuntimeObject*> gScreens QV_STARTUP(SchedulerRecords);

RuntimeObject* NewScreen(const RECT& monitor, const RECT& work, HDC dc) {
  RuntimeObject* screen = ClassRefNewObject(ScreenClassRef());
  if (ScreenFields* fields = ScreenFieldsOf(screen)) {
    *fields = {monitor.left,
               monitor.top,
               monitor.right - monitor.left,
               monitor.bottom - monitor.top,
               GetDeviceCaps(dc, PLANES) * GetDeviceCaps(dc, BITSPIXEL),
               work.left,
               work.top,
               work.right - work.left,
               work.bottom - work.top};
  }
  return screen;
}

void InsertFirst(RuntimeObject* screen) {
  gScreens.Append(screen);
  for (uint32_t i = gScreens.Count() - 1; i > 0; --i) gScreens[i] = gScreens[i - 1];
  gScreens[0] = screen;
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC dc, LPRECT, LPARAM) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(monitor, &info)) return FALSE;
  RuntimeObject* screen = NewScreen(info.rcMonitor, info.rcWork, dc);
  if (!screen) return FALSE;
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
  if (RuntimeObject* screen = NewScreen(monitor, work, dc)) gScreens.Append(screen);
  ReleaseDC(nullptr, dc);
}

void FillScreenCache(int32_t index) {
  HDC dc = GetDC(nullptr);
  EnumDisplayMonitors(dc, nullptr, AddMonitor, 0);
  ReleaseDC(nullptr, dc);
  if (gScreens.Count() == 0 && index == 0) AddScreenFromMetrics();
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

QV_EXPORT RuntimeObject* getScreen(int32_t index) {
  if (gScreens.Count() == 0) FillScreenCache(index);
  if (index < 0 || static_cast<uint32_t>(index) >= gScreens.Count()) return nullptr;
  RuntimeObject* screen = gScreens[index];
  RuntimeLockObject(screen);
  return screen;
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
    RuntimeObject* screen = gScreens[0];
    gScreens.RemoveAt(0);
    RuntimeUnlockObject(screen);
  }
}
