#include "app/mdi/MdiWindowObject.h"

#include <string>

#include "app/mdi/MdiFrame.h"
#include "app/mdi/MdiWindowFields.h"
#include "core/Export.h"
#include "core/events/Events.h"
#include "core/objects/FrameworkClasses.h"
#include "strings/classic/StringDerivations.h"
#include "strings/classic/StringRecord.h"
#include "strings/encodings/WideText.h"

namespace {

EventNameBinding gMdiEvents[] = {{"Open", 0},     {"Resized", 0},  {"Moved", 0},
                                 {"Minimize", 0}, {"Maximize", 0}, {"Restore", 0}};
ClassRef gMdiClass;

constexpr int16_t kDefaultMin = 64, kDefaultMax = 32000;

HWND FrameOf(const MdiWindowFields& fields) { return static_cast<HWND>(fields.frame); }

void ReadFrameBounds(MdiWindowFields* fields) {
  RECT client;
  GetClientRect(FrameOf(*fields), &client);
  MapWindowPoints(FrameOf(*fields), nullptr, reinterpret_cast<POINT*>(&client), 2);
  fields->top = static_cast<int16_t>(client.top);
  fields->left = static_cast<int16_t>(client.left);
  fields->bottom = static_cast<int16_t>(client.bottom);
  fields->right = static_cast<int16_t>(client.right);
}

// The frame moves so that its client area has the stored bounds.
void MoveFrameToBounds(const MdiWindowFields& f) {
  int32_t fx = GetSystemMetrics(SM_CXSIZEFRAME), fy = GetSystemMetrics(SM_CYSIZEFRAME);
  int32_t caption = GetSystemMetrics(SM_CYCAPTION), menu = GetMenu(FrameOf(f)) ? GetSystemMetrics(SM_CYMENU) : 0;
  MoveWindow(FrameOf(f), f.left - fx, f.top - menu - caption - fy, f.right + 2 * fx - f.left,
             f.bottom + 2 * fy - f.top + menu + caption, TRUE);
}

template <int16_t MdiWindowFields::*Limit>
int16_t LimitGetter(RuntimeObject* object) {
  MdiWindowFields* fields = MdiWindowFieldsOf(object);
  return fields ? fields->*Limit : 0;
}
template <int16_t MdiWindowFields::*Limit>
void LimitSetter(RuntimeObject* object, int16_t value) {
  if (MdiWindowFields* fields = MdiWindowFieldsOf(object)) fields->*Limit = value;
}

void ShowFrame(RuntimeObject* object, int command) {
  MdiWindowFields* fields = MdiWindowFieldsOf(object);
  if (fields && fields->frame) ShowWindow(FrameOf(*fields), command);
}

}  // namespace

ClassRef* MDIWindowClassRef() { return BindFrameworkClassRef(&gMdiClass, "MDIWindow", gMdiEvents); }

void FireMdiWindowEvent(RuntimeObject* mdiWindow, MdiWindowEvent event) {
  MDIWindowClassRef();
  int32_t hook = gMdiEvents[static_cast<int32_t>(event)].hook;
  if (auto handler = hook > 0 ? reinterpret_cast<void (*)(RuntimeObject*)>(EventHandlerForHook(mdiWindow, hook))
                              : nullptr)
    handler(mdiWindow);
}

void MDIFrameMoved(RuntimeObject* mdiWindow) {
  MdiWindowFields* fields = MdiWindowFieldsOf(mdiWindow);
  if (!fields || !fields->frame) return;
  ReadFrameBounds(fields);
  FireMdiWindowEvent(mdiWindow, MdiWindowEvent::Moved);
}

void MDIFrameResized(RuntimeObject* mdiWindow) {
  MdiWindowFields* fields = MdiWindowFieldsOf(mdiWindow);
  if (!fields || !fields->frame) return;
  ReadFrameBounds(fields);
  FireMdiWindowEvent(mdiWindow, MdiWindowEvent::Resized);
}

QV_EXPORT void MDIWindowConstructor(RuntimeObject* object) {
  MdiWindowFields* fields = MdiWindowFieldsOf(object);
  if (!fields) return;
  *fields = {0, 0, 0, 0, kDefaultMin, kDefaultMin, kDefaultMax, kDefaultMax, 1, MDIFrameWindow()};
  if (!fields->frame) return;
  ReadFrameBounds(fields);
  FireMdiWindowEvent(object, MdiWindowEvent::Open);
}

QV_EXPORT int16_t MDIWindowMinWidthGetter(RuntimeObject* o) { return LimitGetter<&MdiWindowFields::minWidth>(o); }
QV_EXPORT int16_t MDIWindowMinHeightGetter(RuntimeObject* o) { return LimitGetter<&MdiWindowFields::minHeight>(o); }
QV_EXPORT int16_t MDIWindowMaxWidthGetter(RuntimeObject* o) { return LimitGetter<&MdiWindowFields::maxWidth>(o); }
QV_EXPORT int16_t MDIWindowMaxHeightGetter(RuntimeObject* o) { return LimitGetter<&MdiWindowFields::maxHeight>(o); }
QV_EXPORT void MDIWindowMinWidthSetter(RuntimeObject* o, int16_t v) { LimitSetter<&MdiWindowFields::minWidth>(o, v); }
QV_EXPORT void MDIWindowMinHeightSetter(RuntimeObject* o, int16_t v) { LimitSetter<&MdiWindowFields::minHeight>(o, v); }
QV_EXPORT void MDIWindowMaxWidthSetter(RuntimeObject* o, int16_t v) { LimitSetter<&MdiWindowFields::maxWidth>(o, v); }
QV_EXPORT void MDIWindowMaxHeightSetter(RuntimeObject* o, int16_t v) { LimitSetter<&MdiWindowFields::maxHeight>(o, v); }

// 0 Left, 1 Top, 2 Width, 3 Height.
QV_EXPORT int32_t MDIWindowPosGetter(RuntimeObject* object, int32_t which) {
  MdiWindowFields* f = MdiWindowFieldsOf(object);
  if (!f) return 0;
  switch (which) {
    case 0: return f->left;
    case 1: return f->top;
    case 2: return f->right - f->left;
    case 3: return f->bottom - f->top;
    default: return 0;
  }
}

// Left and Top keep the size; Width and Height keep Left and Top.
QV_EXPORT void MDIWindowPosSetter(RuntimeObject* object, int32_t which, int32_t value) {
  MdiWindowFields* f = MdiWindowFieldsOf(object);
  if (!f || which < 0 || which > 3) return;
  int16_t v = static_cast<int16_t>(value);
  if (which == 0) f->right = static_cast<int16_t>(f->right + (v - f->left)), f->left = v;
  if (which == 1) f->bottom = static_cast<int16_t>(f->bottom + (v - f->top)), f->top = v;
  if (which == 2) f->right = static_cast<int16_t>(f->left + v);
  if (which == 3) f->bottom = static_cast<int16_t>(f->top + v);
  if (f->frame) MoveFrameToBounds(*f);
}

QV_EXPORT void MDIWindowMaximize(RuntimeObject* object) { ShowFrame(object, SW_MAXIMIZE); }
QV_EXPORT void MDIWindowMinimize(RuntimeObject* object) { ShowFrame(object, SW_MINIMIZE); }
QV_EXPORT void MDIWindowRestore(RuntimeObject* object) { ShowFrame(object, SW_RESTORE); }

QV_EXPORT StringRecord* MDIWindowTitleGetter(RuntimeObject* object) {
  MdiWindowFields* fields = MdiWindowFieldsOf(object);
  MORVstring title;
  if (fields && fields->frame) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthA(FrameOf(*fields))) + 1, L'\0');
    int length = GetWindowTextW(FrameOf(*fields), text.data(), static_cast<int>(text.size()));
    if (length > 0) title.AssignUtf16(reinterpret_cast<const uint16_t*>(text.data()), static_cast<uint32_t>(length));
  }
  return StringToUtf8(title).Detach();
}

// The title is not stored: without a frame it goes nowhere.
QV_EXPORT void MDIWindowTitleSetter(RuntimeObject* object, int32_t, StringRecord* title) {
  MdiWindowFields* fields = MdiWindowFieldsOf(object);
  if (fields && fields->frame) SetWindowTextW(FrameOf(*fields), WideOf(MORVstring(title)).c_str());
}

QV_EXPORT uint8_t MDIWindowVisibleGetter(RuntimeObject* object) {
  MdiWindowFields* fields = MdiWindowFieldsOf(object);
  return fields ? fields->visible : 0;
}

QV_EXPORT void MDIWindowVisibleSetter(RuntimeObject* object, int32_t, uint8_t visible) {
  MdiWindowFields* fields = MdiWindowFieldsOf(object);
  if (!fields) return;
  fields->visible = visible;
  if (fields->frame) ShowWindow(FrameOf(*fields), visible ? SW_SHOW : SW_HIDE);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gMDIWindowRow{"MDIWindow", MDIWindowClassRef};

}  // namespace
