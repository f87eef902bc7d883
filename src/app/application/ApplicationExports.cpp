#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <new>

#include "app/AppState.h"
#include "app/application/ApplicationClass.h"
#include "app/application/ApplicationFields.h"
#include "app/application/ApplicationMenuBar.h"
#include "app/application/ApplicationPollables.h"
#include "app/application/VersionInfo.h"
#include "app/cursors/MouseCursorHandle.h"
#include "app/mdi/MdiFrame.h"
#include "app/threads/Scheduler.h"
#include "core/containers/StringMap.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/FrameworkClasses.h"
#include "files/objects/FolderItem.h"
#include "graphics/gdiplus/UseGDIPlus.h"
#include "strings/classic/StringDerivations.h"
// Last: the shell's headers define a macro named "interface".
#include <shlobj.h>

namespace {

constexpr uint32_t FieldOffset(size_t offset) {
  return static_cast<uint32_t>(offset - sizeof(RuntimeObject));
}
constexpr uint32_t kMdiWindowField = FieldOffset(offsetof(ApplicationFields, mdiWindow));
constexpr uint32_t kAutoCloseField = FieldOffset(offsetof(ApplicationFields, autoClose));
constexpr uint32_t kUseGDIPlusField = FieldOffset(offsetof(ApplicationFields, useGDIPlus));

// The graphics layer reads and switches UseGDIPlus in the application's own field.
uint8_t* UseGDIPlusField() {
  RuntimeObject* app = ApplicationObject();
  return app ? &AsApplication(app)->useGDIPlus : nullptr;
}

const StartupRegistration gUseGDIPlusField{[] { SetUseGDIPlusField(UseGDIPlusField); }};

// Replaces a held reference: the new one is added before the old is dropped.
void StoreObject(RuntimeObject** slot, RuntimeObject* value) {
  RuntimeLockObject(value);
  RuntimeObject* old = *slot;
  *slot = value;
  RuntimeUnlockObject(old);
}

void ReleaseObject(RuntimeObject** slot) { StoreObject(slot, nullptr); }

bool ReportNilSelf(RuntimeObject* app, const char* condition = "self") {
  return QV_CHECK_TEXT(app, condition);
}

int32_t ReleaseNumber(const MORVstring& release) {
  static const char* const kReleases[] = {"Development", "Alpha", "Beta", "Final"};
  for (int32_t i = 0; i < 4; ++i)
    if (release.EqualsCStringNoCase(kReleases[i])) return i;
  return -1;
}

}  // namespace

QV_EXPORT void ApplicationInitializer(RuntimeObject* object) {
  if (!object) return;
  ApplicationFields* app = AsApplication(object);
  RuntimeClass* mdiWindow = RequireFrameworkClass(FrameworkClassRefNamed("MDIWindow"));
  app->mdiWindow = mdiWindow ? RuntimeNewObject(mdiWindow) : nullptr;
  app->menuHandlers = nullptr;
  app->quitting = 0;
  app->useGDIPlus = 0;
  app->autoClose = MdiActive() ? 0 : 1;
}

QV_EXPORT void ApplicationFinalizer(RuntimeObject* object) {
  if (!object) return;
  ApplicationFields* app = AsApplication(object);
  RemoveApplicationPollables(object);
  ReleaseObject(&app->mdiWindow);
  delete app->menuHandlers;
  app->menuHandlers = nullptr;
  ReleaseObject(&app->menuBar);
  ReleaseObject(&app->mouseCursor);
  if (ApplicationObject() == object) SetApplicationObject(nullptr);
}

QV_EXPORT RuntimeObject* ApplicationMouseCursorGetter(RuntimeObject* object) {
  return ObjectGetter<FieldsAfterHeader, FieldOffset(offsetof(ApplicationFields, mouseCursor))>(object);
}

QV_EXPORT void appMouseCursorSetter(RuntimeObject* object, int32_t, RuntimeObject* cursor) {
  if (!object) return;
  StoreObject(&AsApplication(object)->mouseCursor, cursor);
  HCURSOR native = cursor ? MouseCursorHandle(cursor) : LoadCursorA(nullptr, IDC_ARROW);
  SetCursor(native);
}

QV_EXPORT RuntimeObject* ApplicationMDIWindowGetter(RuntimeObject* object) {
  return ObjectGetter<FieldsAfterHeader, kMdiWindowField>(object);
}

QV_EXPORT void ApplicationMDIWindowSetter(RuntimeObject* object, RuntimeObject* window) {
  if (object) StoreObject(&AsApplication(object)->mdiWindow, window);
}

QV_EXPORT RuntimeObject* AppMenuBarGetter(RuntimeObject* object) {
  if (!ReportNilSelf(object, "app")) return nullptr;
  return ObjectGetter<FieldsAfterHeader, FieldOffset(offsetof(ApplicationFields, menuBar))>(object);
}

QV_EXPORT void AppMenuBarSetter(RuntimeObject* object, int32_t, RuntimeObject* bar) {
  if (!ReportNilSelf(object, "app")) return;
  StoreObject(&AsApplication(object)->menuBar, bar);
  if (MdiActive()) InstallMDIMenuBar(bar);
}

QV_EXPORT uint8_t AppAutoCloseGetter(RuntimeObject* object) {
  if (!ReportNilSelf(object)) return 0;
  return BooleanGetter<FieldsAfterHeader, kAutoCloseField>(object);
}

QV_EXPORT void AppAutoCloseSetter(RuntimeObject* object, int32_t unread, uint8_t value) {
  if (ReportNilSelf(object)) BooleanSetter<FieldsAfterHeader, kAutoCloseField>(object, unread, value);
}

QV_EXPORT uint8_t ApplicationUseGDIPlusGetter(RuntimeObject* object) {
  return BooleanGetter<FieldsAfterHeader, kUseGDIPlusField>(object);
}

QV_EXPORT void ApplicationUseGDIPlusSetter(RuntimeObject* object, uint8_t value) {
  PlainFieldSetter<uint8_t, FieldsAfterHeader, kUseGDIPlusField>(object, 0, value);
}

QV_EXPORT void AppSleepCurrentThread(RuntimeObject* object, int32_t milliseconds) {
  ReportNilSelf(object);
  ThreadSleepCurrent(milliseconds > 0 ? static_cast<uint32_t>(milliseconds) : 0);
}

QV_EXPORT int32_t AppGetCurrentEventTime(RuntimeObject* object) {
  ReportNilSelf(object);
  return static_cast<int32_t>(static_cast<double>(GetMessageTime()) / 1000.0 * 60.0);
}

QV_EXPORT int32_t AppIntegerVersionStuffGetter(RuntimeObject*, int32_t which) {
  if (which >= 0 && which <= 2) return VersionField(VersionString(L"FileVersion"), which + 1);
  if (which == 4) return VersionField(VersionString(L"FileVersion"), 4);
  if (which == 3) return ReleaseNumber(VersionString(L"Release"));
  return -1;
}

QV_EXPORT StringRecord* AppStringVersionStuffGetter(RuntimeObject*, int32_t which) {
  static const wchar_t* const kKeys[] = {L"ProductVersion", L"LongVersion", L"PackageInfo"};
  if (which < 0 || which > 2) return nullptr;
  return VersionString(kKeys[which]).Detach();
}

QV_EXPORT void ApplicationNewDocument(RuntimeObject* object) {
  FireAppEvent(object, AppEvent::NewDocument);
}

QV_EXPORT void ApplicationOpenDocument(RuntimeObject* object, RuntimeObject* item) {
  using Handler = void (*)(RuntimeObject* app, RuntimeObject* item);
  if (auto handler = reinterpret_cast<Handler>(AppEventHandler(object, AppEvent::OpenDocument)))
    handler(object, item);
  FolderItemImp* imp = item ? FolderItemImpOf(item) : nullptr;
  if (!imp) return;
  MORVstring path = StringToUtf16(imp->AbsolutePath());
  if (!path.IsEmpty()) SHAddToRecentDocs(SHARD_PATHW, path.Utf16Ptr());
}

QV_EXPORT void ApplicationAddMenuHandler(RuntimeObject* object, StringRecord* name, void* handler) {
  if (!ReportNilSelf(object) || !QV_CHECK_TEXT(name, "name") || !handler) return;
  ApplicationFields* app = AsApplication(object);
  if (!app->menuHandlers) app->menuHandlers = new (std::nothrow) StringMap;
  if (!QV_CHECK_TEXT(app->menuHandlers, "self->mMenuHandlers")) return;
  app->menuHandlers->Set(MORVstring(name), reinterpret_cast<uint32_t>(handler));
}
