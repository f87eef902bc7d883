#include "app/keyboard/KeyTranslation.h"
#include "app/panes/SubPane.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "controls/plugins/services/ControlPluginServices.h"
#include "core/exceptions/Assert.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/port/GDIGraphicsPort.h"

namespace {

// A Graphics on a new port of the pane; nil when the Graphics class is
// missing or no port can be made.
RuntimeObject* NewPaneGraphics(SubPane* pane) {
  if (!QV_CHECK_TEXT(ResolveClassRef(GraphicsClassRef()), "defn")) return nullptr;
  GraphicsPort* port = pane->NewGraphicsPort();
  return port ? NewGraphicsObject(port) : nullptr;
}

}  // namespace

QV_EXPORT StringRecord* MORVGetControlName(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  return fields ? StringRetain(fields->name) : nullptr;
}

QV_EXPORT void GetControlBounds(RuntimeObject* control, Rect16* bounds) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields || !bounds) return;
  if (fields->pane)
    fields->pane->GetBounds(bounds);
  else
    *bounds = fields->bounds;
}

QV_EXPORT bool GetControlVisible(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!fields) return false;
  return fields->pane ? fields->pane->VisibleFlag() : fields->visible != 0;
}

// As the Visible setter: the pane and the controls inside it hear of it.
QV_EXPORT void SetControlVisible(RuntimeObject* control, bool visible) {
  ControlVisibleSetter(control, 0, visible ? 1 : 0);
}

QV_EXPORT uint8_t GetTabPanelVisible(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane && pane->ParentVisibleFlag() ? 1 : 0;
}

QV_EXPORT HWND GetControlHWND(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane ? pane->GetNativeHandle() : nullptr;
}

QV_EXPORT RuntimeObject* MORVGetControlGraphics(RuntimeObject* control) {
  SubPane* pane = ControlPane(control);
  return pane ? NewPaneGraphics(pane) : nullptr;
}

QV_EXPORT RuntimeObject* MORVGetControlGraphicsWithDC(RuntimeObject* control, HDC dc) {
  RuntimeObject* graphics = MORVGetControlGraphics(control);
  if (!graphics) return nullptr;
  GraphicsPort* port = GraphicsFieldsOf(graphics)->port;
  if (auto* gdi = dynamic_cast<GDIGraphicsPort*>(port)) gdi->SetSuppliedDC(dc);
  const Rect16& bounds = ControlFieldsOf(control)->bounds;
  port->SetOrigin(bounds.left, bounds.top);
  port->AlignPattern();
  return graphics;
}

QV_EXPORT void MORVSetSpecialBackground(RuntimeObject* control, uint32_t* color) {
  if (!color) return;
  *color = GetSysColor(COLOR_BTNFACE);
  SubPane* pane = ControlPane(control);
  if (!pane) return;
  SubPane* parent = pane->GetParent();
  if (parent && parent->GetBackgroundColor(color)) return;
  WindowPane* window = RootWindowPane(pane);
  if (window && window->HasBackColor()) *color = window->BackColorRef();
}

// A caption without a mnemonic leaves an earlier registration in place.
QV_EXPORT void MORVSetAccelerator(int32_t target, StringRecord* caption) {
  char key = MnemonicKey(MORVstring(caption));
  if (!key) return;
  char text[] = {'A', 'l', 't', '+', key};
  AddShortcut(kShortcutPlugin, static_cast<uint32_t>(target), 0,
              MORVstring::FromBytes(text, sizeof text, kEncodingASCII));
}
