// The hooks of plugin-defined control classes and the services through which
// plugins act on their controls.
#include <new>

#include "app/loop/Focus.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "controls/plugins/CustomControlPane.h"
#include "core/exceptions/Assert.h"
#include "graphics/port/ActivePort.h"

namespace {

// The first class of the chain, the object's own first, that a plugin
// registered a control for.
const PluginControlRegistration* FindDefinition(const RuntimeClass* cls) {
  // The search goes from the object's class towards its bases, so the nearest registration wins.
  // If both a class and its base are registered, the class's own is used. Classes without a name
  // are passed over.
  for (; cls; cls = cls->base)
    if (cls->name)
      if (const PluginControlRegistration* found = FindPluginControl(MORVstring(cls->name, kEncodingUTF8)))
        return found;
  return nullptr;
}

PluginBehaviour BehaviourOf(RuntimeObject* control) {
  return PluginBehaviour(CustomControlFieldsOf(control)->definition);
}

}  // namespace

QV_EXPORT void CustomControlConstructor(RuntimeObject* control) {
  if (!control) return;
  // Enabled is set before the plugin's constructor runs, so the plugin finds the default in place
  // and its own change stays.
  ControlFieldsOf(control)->enabled = 1;
  const PluginControlRegistration* definition = FindDefinition(control->classPtr);
  // The definition is stored before any callback is looked up, because BehaviourOf reads it from
  // this field.
  CustomControlFieldsOf(control)->definition = definition;
  if (!definition) {
    AssertFailed("PluginControlExports", __LINE__, "loadedctl", "", "");
    return;
  }
  if (auto constructor = BehaviourOf(control).Get(&PluginBehaviourTable::constructor)) constructor(control);
}

// The pane closes first, so no callback of it runs on a destroyed control,
// and no shortcut of the plugin reaches the control afterwards.
QV_EXPORT void CustomControlDestructor(RuntimeObject* control) {
  if (!control) return;
  SubPane* pane = ControlPane(control);
  // A pane that is already closing is left alone, as when the control's last reference goes during
  // its own close.
  if (pane && !pane->Closing()) pane->Close();
  // The control's address is the key under which the plugin's shortcuts are removed.
  RemoveShortcut(kShortcutPlugin, reinterpret_cast<uint32_t>(control), 0);
  if (auto destructor = BehaviourOf(control).Get(&PluginBehaviourTable::destructor)) destructor(control);
  CustomControlFields* fields = CustomControlFieldsOf(control);
  // The field is read again because closing may have destroyed the pane, whose destructor clears
  // it. A pane that is still locked survives the close, and it must forget the control before the
  // control's memory goes.
  if (CustomControlPane* still = fields->pane; still && still->Control() == control) still->ForgetControl();
  fields->pane = nullptr;
}

QV_EXPORT void CustomControlCreatePane(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return;
  SubPane* parent = ParentPaneOf(control);
  // A plugin control is transparent unless its plugin declares it opaque.
  bool transparent = !BehaviourOf(control).Has(kPluginOpaque);
  auto* pane = new (std::nothrow) CustomControlPane(control, parent, fields->panelIndex, transparent, fields->bounds);
  fields->pane = pane;
  if (!pane) return;
  if (parent) pane->SetParent(parent);
  // The plugin's open comes last, when the control's fields already name the pane and the parent
  // is set, so the plugin can use the services below from inside it.
  if (auto open = BehaviourOf(control).Get(&PluginBehaviourTable::open)) {
    SetCurrentPane(pane);
    open(control);
  }
}

QV_EXPORT void MORVInvalidateControl(RuntimeObject* control) {
  if (SubPane* pane = ControlPane(control)) pane->Invalidate(true);
}

QV_EXPORT void MORVInvalidateControlRect(RuntimeObject* control, int32_t left, int32_t top, int32_t right,
                                         int32_t bottom) {
  // Plugins pass left before top, while MakeRect16 takes top before left.
  Rect16 rect = MakeRect16(top, left, bottom, right);
  if (SubPane* pane = ControlPane(control)) pane->InvalidateRect(&rect, true);
}

QV_EXPORT uint32_t MORVGetControlEnabled(RuntimeObject* control) {
  if (!control) return 0;
  SubPane* pane = ControlPane(control);
  // An open pane answers with its own flag; the stored field counts only while there is none.
  return pane ? pane->EnabledFlag() : ControlFieldsOf(control)->enabled != 0;
}

QV_EXPORT uint32_t MORVGetControlFocus(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane && FocusedPane() == pane;
}

// Setting the focus where it already is does nothing, and taking it from a control that lacks it
// leaves the focused one alone.
QV_EXPORT void MORVSetControlFocus(RuntimeObject* control, uint32_t focus) {
  SubPane* pane = ControlPane(control);
  if (!pane) return;
  bool focused = FocusedPane() == pane;
  if (focus && !focused) {
    ::SetFocus(nullptr);
    SetWindowFocusPane(pane);
  } else if (!focus && focused) {
    clearFocus();
  }
}

QV_EXPORT RuntimeObject* MORVGetControlParent(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  RuntimeObject* window = control ? ControlFieldsOf(control)->window : nullptr;
  SubPane* parent = pane ? pane->Parent() : nullptr;
  // A control that lies directly on the window has the root pane as parent and gets nil, as does
  // one without a pane.
  if (!parent || !window || parent == RootWindowPane(pane)) return nullptr;
  // A pane does not lead back to its control here, so the window's objects are searched for the
  // control that owns the parent pane.
  for (RuntimeObject* object : MapObjects(window))
    if (IsControl(object) && ControlPane(object) == parent) return object;
  return nullptr;
}

QV_EXPORT HWND MORVGetWindowHandle(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  // The pane is checked first, so a window that is not open gives nil.
  return fields && fields->pane ? WindowToWindowPtr(window) : nullptr;
}

QV_EXPORT HWND MORVGetControlHandle(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  // This is the pane's own window, not a handle that the plugin reports through controlHandle.
  return pane ? pane->Window() : nullptr;
}
