#include "controls/radiobutton/RadioButtonNative.h"

#include <initializer_list>

#include <vsstyle.h>

#include "app/panes/PaneGroups.h"

namespace {

constexpr uint32_t kRadioStyle = BS_RADIOBUTTON | BS_NOTIFY;

// The parent pane of the button checked last; only compared, never followed,
// so it may outlive its pane.
SubPane* gRadioGroupParent = nullptr;
// Non-zero while a click is being turned into a check.
int32_t gRadioClickDepth = 0;

bool AnArrowKeyIsDown() {
  for (int key : {VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT})
    if (GetKeyState(key) & 0x8000) return true;
  return false;
}

}  // namespace

RadioButtonNative::RadioButtonNative(RadioButtonListener* listener, const TextStyle& style, SubPane* wrapper,
                                     int32_t panelIndex, const MORVstring& caption, bool value, PackedPoint topLeft,
                                     PackedPoint bottomRight)
    : ButtonNative(listener, style, wrapper, panelIndex, caption, kRadioStyle, topLeft, bottomRight) {
  if (value) SendMessageW(Window(), BM_SETCHECK, BST_CHECKED, 0);
}

bool RadioButtonNative::Checked() { return SendMessageW(Window(), BM_GETCHECK, 0, 0) != 0; }

void RadioButtonNative::SetValue(bool checked) {
  SendMessageW(Window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (checked) {
    gRadioGroupParent = GetParent();
    GroupUncheckSiblings(GetOwner());
  }
  if (!RadioListener()) return;
  if (Checked())
    RadioListener()->Action(GetOwner());
  else
    RadioListener()->Unchecked(GetOwner());
}

bool RadioButtonNative::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (!IsEnabled()) return false;
  return TakePress(Listener() && AskMouseDown(x, y), x, y, modifiers);
}

bool RadioButtonNative::AcceptsFocus() {
  if (!IsEnabled() || !IsVisible()) return false;
  if (AnArrowKeyIsDown()) return GetParent() == gRadioGroupParent;
  return Checked() || gRadioClickDepth != 0;
}

// A click checks the button again even when it is checked already: the
// group is unchecked and Action fires once more.
bool RadioButtonNative::OnCommand(uint16_t notifyCode, uint16_t, LPARAM) {
  if (notifyCode != BN_CLICKED) return false;
  if (!TakeSwallowedClick() && gRadioClickDepth == 0) {
    gRadioClickDepth = 1;
    SetValue(true);
    --gRadioClickDepth;
  }
  return false;
}

bool RadioButtonNative::InGroupCheckedLast(SubPane* parent) { return parent == gRadioGroupParent; }

void RadioButtonNative::DrawNativeInto(GraphicsPort* port) {
  bool checked = Checked();
  int32_t state = checked ? RBS_CHECKEDNORMAL : RBS_UNCHECKEDNORMAL;
  DrawGlyphInto(port, BP_RADIOBUTTON, IsEnabled() ? state : state + 3,
                DFCS_BUTTONRADIO | (checked ? DFCS_CHECKED : 0));
}
