// A pane's look drawn into a port without its window: frame, fill, text and
// scroll bars, for DrawInto and printing.
#include <string>

#include "app/themes/ThemedParts.h"
#include "controls/values/Scrollers.h"
#include "graphics/port/GraphicsPort.h"
#include "strings/encodings/Utf8.h"
#include "textedit/panes/RichEditPane.h"

namespace {

constexpr PortColor kDisabledText = 0x888888;
constexpr int32_t kScrollBarWidth = 16;

// A copy of the port's clip region, given back when the drawing is done.
class KeptClip {
 public:
  // Copies the region, as narrowing the clip later may alter the port's own. With no clip set
  // kept_ stays null, and null is what is given back.
  explicit KeptClip(GraphicsPort* port) : port_(port) {
    if (HRGN current = port->GetClipRegion()) {
      kept_ = CreateRectRgn(0, 0, 0, 0);
      CombineRgn(kept_, current, nullptr, RGN_COPY);
    }
  }
  ~KeptClip() {
    // The handle is deleted right afterwards, so the port must not hold on to it.
    port_->SetClipRegion(kept_);
    if (kept_) DeleteObject(kept_);
  }
  KeptClip(const KeptClip&) = delete;
  KeptClip& operator=(const KeptClip&) = delete;

 private:
  GraphicsPort* port_;
  HRGN kept_ = nullptr;
};

void FillWith(GraphicsPort* port, const Rect16& rect, PortColor color) {
  PortColor previous = port->ForeColor();
  port->SetForeColor(color);
  port->FillRect(rect);
  port->SetForeColor(previous);
}

Rect16 Inset(const Rect16& r, int32_t by) { return MakeRect16(r.top + by, r.left + by, r.bottom - by, r.right - by); }

// One "*" per character.
MORVstring Masked(const MORVstring& text) {
  // Counts characters, not bytes, so a two-byte "é" shows one star.
  size_t count = Utf8CountChars(text.DataPtr(), text.ByteLength());
  std::string stars(count, '*');
  return MORVstring::FromBytes(stars.data(), static_cast<uint32_t>(stars.size()), kEncodingASCII);
}

}  // namespace

void RichEditPane::DrawNativeInto(GraphicsPort* port) {
  if (!port) return;
  port->SetTextStyle(Style());
  const Rect16 bounds = Bounds();
  if (bordered_) {
    if (HDC dc = static_cast<HDC>(port->Handle(kHandleDC))) {
      // The frame is drawn straight onto the device context, so the port's origin is taken off:
      // left 110 with origin 10 becomes 100. The fill goes through the port and keeps port
      // coordinates.
      RECT frame = {bounds.left - port->OriginX(), bounds.top - port->OriginY(), bounds.right - port->OriginX(),
                    bounds.bottom - port->OriginY()};
      DrawEditFrame(dc, IsEnabled(), frame, false);
    }
    // Stays 2 inside the bounds to spare the frame just drawn.
    FillWith(port, Inset(bounds, 2), backColor_);
  } else {
    FillWith(port, bounds, backColor_);
  }
  // The order matters: the fill would cover the text, and the scroll bars go on top.
  DrawTextInto(port, bounds);
  DrawScrollBarsInto(port, bounds);
}

void RichEditPane::DrawTextInto(GraphicsPort* port, const Rect16& bounds) {
  PortColor previous = port->ForeColor();
  port->SetForeColor(IsEnabled() ? textColor_ : kDisabledText);
  Rect16 area = bounds;
  // For multiline bordered bounds 200 wide and 100 high at 0, 0, the clip runs from 1 to 184
  // across, and the text from 4 to 181 and from 3 down to 99.
  if (IsMultiline()) area.right = static_cast<int16_t>(area.right - 15);
  if (bordered_) area = Inset(area, 1);
  {
    // The inner block ends the clip before the scroll bars are drawn.
    KeptClip kept(port);
    port->ClipToRect(area);
    Rect16 text = area;
    if (bordered_) text = MakeRect16(bounds.top + 3, bounds.left + 4, area.bottom, area.right - 3);
    MORVstring shown = password_ ? Masked(GetText(kEncodingUTF8)) : GetText(kEncodingUTF8);
    // Turns codes 1 to 3 into the port's 0 to 2; code 0, the default, draws left.
    int32_t alignment = Alignment() > 0 ? Alignment() - 1 : kAlignLeft;
    if (IsMultiline())
      port->DrawStringWrapped(shown, text, alignment);
    else
      port->DrawStringInRect(shown, text, false, alignment);
  }
  port->SetForeColor(previous);
}

void RichEditPane::DrawScrollBarsInto(GraphicsPort* port, const Rect16& b) {
  if (hScroll_) {
    // With both bars shown each stops short of the shared corner: at width 200 the horizontal one
    // ends at 184.
    int32_t right = vScroll_ ? b.right - kScrollBarWidth : b.right;
    DrawScrollBarInto(port, false, IsEnabled(), MakeRect16(b.bottom - kScrollBarWidth, b.left, b.bottom, right));
  }
  if (vScroll_) {
    int32_t bottom = hScroll_ ? b.bottom - kScrollBarWidth : b.bottom;
    DrawScrollBarInto(port, true, IsEnabled(), MakeRect16(b.top, b.right - kScrollBarWidth, bottom, b.right));
  }
}
