#include "controls/labels/LabelPane.h"

#include "app/keyboard/KeyTranslation.h"
#include "app/loop/Focus.h"
#include "app/panes/PaneHandlers.h"
#include "app/panes/PaneHold.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/views/EventCalls.h"
#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/TextStyles.h"
#include "controls/labels/LabelFields.h"
#include "core/objects/FrameworkClasses.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

namespace {

enum class LabelEvent : int32_t { AcceleratorKey, MouseDown, MouseDrag, MouseUp };
EventNameBinding gLabelEvents[] = {{"AcceleratorKey", 0}, {"MouseDown", 0}, {"MouseDrag", 0}, {"MouseUp", 0}};
ClassRef gLabelClass;

}  // namespace

ClassRef* LabelClassRef() { return BindFrameworkClassRef(&gLabelClass, "Label", gLabelEvents); }

LabelPane::LabelPane(RuntimeObject* label, SubPane* parent, int32_t panelIndex, PackedPoint topLeft,
                     PackedPoint bottomRight)
    : SubPane(parent, true, panelIndex, MORVstring(), kPaneClass, 0, 0, true, topLeft, bottomRight),
      label_(label),
      binding_(label, BoundKind::Label) {}

LabelPane::~LabelPane() {
  if (buffer_) buffer_->DropUse();
  RemoveShortcut(kShortcutLabel, reinterpret_cast<uint32_t>(this), 0);
}

void* LabelPane::Handler(int32_t event) const {
  if (!label_) return nullptr;
  LabelClassRef();
  return HandlerOfBinding(label_, gLabelEvents[event]);
}

void LabelPane::FireAcceleratorKey() {
  void* handler = Handler(static_cast<int32_t>(LabelEvent::AcceleratorKey));
  if (handler && IsEnabled()) ClosedAround(this, [&] { CallHandler(handler, label_); });
}

// The flag a MouseDown handler's answer leaves decides whether MouseDrag
// and MouseUp fire.
bool LabelPane::MouseDown(int32_t x, int32_t y, uint16_t) {
  LabelFields* own = LabelFieldsOf(label_);
  if (!own || !IsEnabled()) return false;
  void* handler = Handler(static_cast<int32_t>(LabelEvent::MouseDown));
  if (!handler) {
    own->mouseTaken = 0;
    return false;
  }
  bool taken = false;
  if (ClosedAround(this, [&] { taken = AskHandler(handler, label_, x - Left(), y - Top()); })) return true;
  own->mouseTaken = taken;
  if (taken) SetMouseCapturePane(this);
  return taken;
}

void LabelPane::MouseDrag(int32_t x, int32_t y) {
  LabelFields* own = LabelFieldsOf(label_);
  if (own && own->mouseTaken)
    CallMouseLocked(this, Handler(static_cast<int32_t>(LabelEvent::MouseDrag)), label_, x - Left(), y - Top());
}

void LabelPane::MouseUp(int32_t x, int32_t y) {
  LabelFields* own = LabelFieldsOf(label_);
  if (own && own->mouseTaken)
    CallMouseLocked(this, Handler(static_cast<int32_t>(LabelEvent::MouseUp)), label_, x - Left(), y - Top());
}

bool LabelPane::GetTextBaseline(int32_t* y) {
  GraphicsPort* port = NewGraphicsPort();
  if (!port) return false;
  port->SetTextStyle(style_);
  *y = port->TextAscent() + (Height() - port->TextHeight()) / 2;
  port->Release();
  return true;
}

void LabelPane::InvalidateWhole() {
  if (IsTransparent()) {
    Rect16 bounds = Bounds();
    InvalidateRect(&bounds, true);
  } else {
    Invalidate(true);
  }
}

void LabelPane::SetLabelAlign(int16_t align) {
  align_ = align;
  Invalidate(true);
}

void LabelPane::RegisterMnemonic() {
  uint32_t target = reinterpret_cast<uint32_t>(this);
  char key = MnemonicKey(text_);
  if (!key) return RemoveShortcut(kShortcutLabel, target, 0);
  char text[] = {'A', 'l', 't', '+', key};
  AddShortcut(kShortcutLabel, target, 0, MORVstring::FromBytes(text, sizeof text, kEncodingASCII));
}

void LabelPane::SetLabelText(const MORVstring& text) {
  bool same = text.CompareExact(text_) == 0;
  text_ = text;
  if (same) return;
  RegisterMnemonic();
  if (IsVisible()) InvalidateWhole();
}

void LabelPane::SetLabelStyle(const ControlTextStyle& style) {
  style_ = TextStyleFromControl(style);
  Invalidate(true);
}

void LabelPane::SetLabelMultiline(bool multiline) {
  multiline_ = multiline;
  Invalidate(true);
}

void LabelPane::SetLabelColor(uint32_t color) {
  if (color == color_) return;
  color_ = color;
  Invalidate(true);
}

void LabelPane::SetBounds(const Rect16& rect, bool repaint) {
  SubPane::SetBounds(rect, IsTransparent());
  if (!IsTransparent() && IsVisible() && Window()) ::InvalidateRect(Window(), nullptr, FALSE);
}

void LabelPane::SetBoundsAndLayout(const Rect16& rect, bool live) {
  SubPane::SetBoundsAndLayout(rect, live);
  if (IsTransparent()) Invalidate(true);
}

// A transparent label has the window redraw what lies under it, and then
// itself over that.
void LabelPane::InvalidateRect(const Rect16* rect, bool erase) {
  WindowPane* root = IsTransparent() ? RootWindowPane(this) : nullptr;
  if (!root) return SubPane::InvalidateRect(rect, erase);
  Rect16 bounds = rect ? *rect : Bounds();
  root->InvalidateRect(&bounds, erase);
  SubPane::InvalidateRect(rect, false);
}

void LabelPane::Update(const Rect16* rect) {
  WindowPane* root = IsTransparent() ? RootWindowPane(this) : nullptr;
  if (root) return root->Update(rect);
  if (!Closing() && Window()) UpdateWindow(Window());
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gLabelRow{"Label", LabelClassRef};

}  // namespace
