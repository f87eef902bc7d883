// The picture of a popup menu or combo box for DrawInto: an edit frame, the
// text, and the drop-down arrow against the right edge.
#include "app/panes/SavedClip.h"
#include "app/themes/PlatformTraits.h"
#include "app/themes/ThemedParts.h"
#include "controls/lists/PopupComboPane.h"
#include "controls/native/PortDC.h"
#include "graphics/port/GraphicsPort.h"

namespace {

constexpr int32_t kFrame = 2;       // the edit frame's width
constexpr int32_t kTextInset = 4;   // the text's left and top inset
constexpr int32_t kDropDownButton = 1;  // CP_DROPDOWNBUTTON

}  // namespace

void PopupComboPane::DrawNativeInto(GraphicsPort* port) {
  if (!port) return;
  SavedClip saved(port);
  const Rect16& b = Bounds();
  RECT box = {b.left - port->OriginX(), b.top - port->OriginY(), b.right - port->OriginX(),
              b.bottom - port->OriginY()};
  {
    PortDC context(port);
    if (!context.Get()) return;
    RECT frame = {box.left, box.top, box.right, box.bottom + 1};
    if (Platform().visualStyles)
      DrawThemedEditFrame(context.Get(), IsEnabled(), frame);
    else
      DrawClassicEditFrame(context.Get(), frame);
  }
  PortColor previous = port->ForeColor();
  port->SetTextStyle(Style());
  port->SetForeColor(GetSysColor(COLOR_BTNTEXT));
  port->DrawString(EditText(), b.left + kTextInset, b.top + kTextInset + port->TextAscent(), 0);
  port->SetForeColor(previous);
  PortDC context(port);
  if (!context.Get()) return;
  RECT arrow = {box.right - kFrame - GetSystemMetrics(SM_CXHTHUMB), box.top + kFrame, box.right - kFrame,
                box.bottom - kFrame};
  if (Platform().visualStyles &&
      DrawThemedPart(Window(), L"ComboBox", context.Get(), kDropDownButton, 1, arrow) == ThemedDraw::kDrawn)
    return;
  DrawFrameControl(context.Get(), &arrow, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (IsEnabled() ? 0 : DFCS_INACTIVE));
}
