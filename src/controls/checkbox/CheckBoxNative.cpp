/*
 * Wraps a Windows button whose check is changed by this code and not by Windows. The button itself
 * holds the check state: the constructor sets it, a click reads and reverses it before telling the
 * listener, and drawing reads it again to pick a glyph.
 */
#include "controls/checkbox/CheckBoxNative.h"

#include <vsstyle.h>

namespace {

// BS_3STATE, unlike the automatic style, leaves the check alone on a click; BS_NOTIFY makes the
// button send the focus and double-click codes OnCommand handles.
constexpr uint32_t kCheckBoxStyle = BS_3STATE | BS_NOTIFY;

}  // namespace

WPARAM CheckOfState(int32_t state) {
  return state == kIndeterminate ? BST_INDETERMINATE : state == kChecked ? BST_CHECKED : BST_UNCHECKED;
}

CheckBoxNative::CheckBoxNative(ControlListener* listener, const TextStyle& style, SubPane* wrapper, int32_t panelIndex,
                               const MORVstring& caption, int32_t state, PackedPoint topLeft, PackedPoint bottomRight)
    : ButtonNative(listener, style, wrapper, panelIndex, caption, kCheckBoxStyle, topLeft, bottomRight) {
  // A new button is already unchecked, so only the other two states need a message.
  if (state == kChecked || state == kIndeterminate) SendMessageW(Window(), BM_SETCHECK, CheckOfState(state), 0);
}

bool CheckBoxNative::MouseDown(int32_t x, int32_t y, uint16_t modifiers) {
  if (!IsEnabled()) return false;
  return TakePress(Listener() && AskMouseDown(x, y), x, y, modifiers);
}

bool CheckBoxNative::OnCommand(uint16_t notifyCode, uint16_t, LPARAM) {
  if (notifyCode == BN_SETFOCUS) {
    SetWindowFocusPane(this);
  } else if (notifyCode == BN_CLICKED || notifyCode == BN_DBLCLK) {
    LRESULT check = SendMessageW(Window(), BM_GETCHECK, 0, 0);
    // The check must change before Action fires, because the listener reads it back through the
    // pane. Any nonzero check, 1 or 2, becomes 0.
    SendMessageW(Window(), BM_SETCHECK, check ? BST_UNCHECKED : BST_CHECKED, 0);
    if (Listener()) Listener()->Action(GetOwner());
  }
  return false;
}

// Unchecked, checked, mixed; their disabled states are three higher.
void CheckBoxNative::DrawNativeInto(GraphicsPort* port) {
  LRESULT check = SendMessageW(Window(), BM_GETCHECK, 0, 0);
  int32_t state = check == BST_INDETERMINATE ? CBS_MIXEDNORMAL : check == BST_CHECKED ? CBS_CHECKEDNORMAL
                                                                                      : CBS_UNCHECKEDNORMAL;
  UINT classic = check == BST_INDETERMINATE ? DFCS_BUTTON3STATE | DFCS_CHECKED
                 : check == BST_CHECKED     ? DFCS_BUTTONCHECK | DFCS_CHECKED
                                            : DFCS_BUTTONCHECK;
  // A disabled checked box uses 5 + 3 = 8, the theme's checked and disabled state.
  DrawGlyphInto(port, BP_CHECKBOX, IsEnabled() ? state : state + 3, classic);
}
