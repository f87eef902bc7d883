#include "app/startup/FrameworkClasses.h"

#include "app/application/ApplicationClass.h"
#include "app/mdi/MdiWindowObject.h"
#include "app/menus/MenuItemClass.h"
#include "app/standard/StandardMenuItems.h"
#include "app/timers/TimerObject.h"
#include "app/tray/TrayItem.h"
#include "app/views/WindowFields.h"
#include "controls/canvas/Canvas.h"
#include "controls/control/ControlFields.h"
#include "controls/pushbutton/PushButton.h"
#include "core/AsciiCase.h"
#include "core/events/ObjectCursor.h"
#include "database/query/DatabaseQuery.h"
#include "net/NetClassRefs.h"
#include "ole/OLEClassRefs.h"

namespace {

// A class whose subsystem binds its events has a getter; the others are
// resolved by name only until their subsystems land.
struct FrameworkClassRow {
  const char* name;
  ClassRef* (*getter)();
};

constexpr FrameworkClassRow kRows[] = {
    {"Application", ApplicationClassRef},
    {"DatabaseQuery", DatabaseQueryClassRef},
    {"IPCSocket", IPCSocketClassRef},
    {"ObjectCursor", ObjectCursorClassRef},
    {"OLEObject", OLEObjectClassRef},
    {"Serial", SerialClassRef},
    {"ServerSocket", ServerSocketClassRef},
    {"SocketCore", SocketCoreClassRef},
    {"TCPSocket", TCPSocketClassRef},
    {"Timer", TimerClassRef},
    {"UDPSocket", UDPSocketClassRef},
    {"Canvas", CanvasClassRef},
    {"CheckBox", nullptr},
    {"ComboBox", nullptr},
    {"ContainerControl", ContainerControlClassRef},
    {"Control", ControlClassRef},
    {"DataControl", nullptr},
    {"EditField", nullptr},
    {"EmbeddedWindowControl", EmbeddedWindowControlClassRef},
    {"GroupBox", nullptr},
    {"Line", nullptr},
    {"Listbox", nullptr},
    {"MenuItem", MenuItemClassRef},
    {"MoviePlayer", nullptr},
    {"OLEContainer", nullptr},
    {"Oval", nullptr},
    {"PagePanel", nullptr},
    {"PopupMenu", nullptr},
    {"PrefsMenuItem", PrefsMenuItemClassRef},
    {"ProgressBar", nullptr},
    {"PushButton", PushButtonClassRef},
    {"QuitMenuItem", QuitMenuItemClassRef},
    {"RadioButton", nullptr},
    {"Rectangle", nullptr},
    {"RectControl", RectControlClassRef},
    {"RoundRectangle", nullptr},
    {"ScrollBar", nullptr},
    {"Slider", nullptr},
    {"Label", nullptr},
    {"TabPanel", nullptr},
    {"Toolbar", nullptr},
    {"TrayItem", TrayItemClassRef},
    {"Window", WindowClassRef},
    {"MDIWindow", MDIWindowClassRef},
};
constexpr int32_t kRowCount = sizeof kRows / sizeof kRows[0];
static_assert(kRowCount == 44);

ClassRef gNameOnly[kRowCount];

ClassRef* RowClassRef(int32_t i) {
  if (kRows[i].getter) return kRows[i].getter();
  if (gNameOnly[i].name.IsEmpty()) gNameOnly[i].name = MORVstring(kRows[i].name, kEncodingASCII);
  ResolveClassRef(&gNameOnly[i]);
  return &gNameOnly[i];
}

}  // namespace

ClassRef* BindFrameworkClassRef(ClassRef* ref, const char* name, EventNameBinding* events,
                                int32_t count) {
  if (ref->cls) return ref;
  if (ref->name.IsEmpty()) ref->name = MORVstring(name, kEncodingASCII);
  BindClassEvents(ref, events, count);
  return ref;
}

void BindFrameworkClasses() {
  for (int32_t i = 0; i < kRowCount; ++i) RowClassRef(i);
}

ClassRef* FrameworkClassRefNamed(const char* name) {
  for (int32_t i = 0; i < kRowCount; ++i)
    if (AsciiEqualIgnoringCase(kRows[i].name, name ? name : "")) return RowClassRef(i);
  return nullptr;
}

void ForEachFrameworkClassName(void (*visit)(const char* name, void* context), void* context) {
  for (int32_t i = 0; i < kRowCount; ++i) visit(kRows[i].name, context);
}
