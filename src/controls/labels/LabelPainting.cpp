// How a label draws its caption: through its buffer over the background of
// the window or the tab panel it sits in, or straight onto the port.
#include <cmath>

#include "app/panes/SavedClip.h"
#include "app/panes/TabPageBackground.h"
#include "app/themes/PlatformTraits.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/labels/LabelPane.h"
#include "controls/native/PortDC.h"
#include "core/containers/SimpleVector.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "strings/functions/ClassicNativeFunctions.h"
#include "strings/functions/EndOfLine.h"
#include "strings/functions/StringFields.h"

namespace {

constexpr PortColor kWhite = 0xFFFFFF;

Rect16 Moved(const Rect16& r, int32_t dx, int32_t dy) {
  return MakeRect16(r.top + dy, r.left + dx, r.bottom + dy, r.right + dx);
}

// The lines of a caption, CR, LF and CR LF each one break.
SimpleVector<MORVstring> LinesOf(const MORVstring& text) {
  MORVstring cr("\r", kEncodingASCII);
  MORVstring single = MORVstring::Adopt(RuntimeReplaceLineEndings(text.Record(), cr.Record()));
  SimpleVector<MORVstring> lines;
  SplitOnCodePoint(13, lines, single);
  return lines;
}

void FillWith(GraphicsPort* port, const Rect16& rect, COLORREF color) {
  port->SetForeColor(color);
  port->FillRect(rect);
}

}  // namespace

Drawable* LabelPane::Buffer() {
  int32_t width = 0, height = 0;
  if (buffer_) buffer_->GetSize(&width, &height);
  if (buffer_ && width == Width() && height == Height()) return buffer_;
  if (buffer_) buffer_->DropUse();
  buffer_ = NewDrawableBitmap(32, Width(), Height());
  return buffer_;
}

void LabelPane::Paint(GraphicsPort* port, const Rect16*, int32_t) {
  if (Width() < 1 || Height() < 1 || !port) return;
  if (IsTransparent()) return DrawLabelText(port, Bounds());
  Drawable* buffer = Buffer();
  GraphicsPort* bufferPort = buffer ? buffer->NewGraphicsPort() : nullptr;
  if (!bufferPort) return;
  FillBackground(bufferPort);
  DrawLabelText(bufferPort, MakeRect16(0, 0, Height(), Width()));
  port->DrawPictureAt(Left(), Top(), buffer, 0, 0, Width(), Height(), false);
  bufferPort->Release();
}

// The window's background colour (COLOR_BTNFACE without one), or inside a
// tab panel its page: themed, or COLOR_BTNFACE.
void LabelPane::FillBackground(GraphicsPort* bufferPort) {
  PortColor previous = bufferPort->ForeColor();
  Rect16 all = MakeRect16(0, 0, Height(), Width());
  if (IsInsideTabPanel()) {
    if (!Platform().visualStyles || !DrawTabPanelBackground(bufferPort))
      FillWith(bufferPort, all, GetSysColor(COLOR_BTNFACE));
  } else {
    uint32_t color = GetSysColor(COLOR_BTNFACE);
    if (WindowPane* root = RootWindowPane(this)) root->GetBackgroundColor(&color);
    FillWith(bufferPort, all, color);
  }
  bufferPort->SetForeColor(previous);
}

bool LabelPane::DrawTabPanelBackground(GraphicsPort* bufferPort) {
  PortDC context(bufferPort);
  if (!context.Get()) return false;
  DrawTabPageBehind(this, context.Get());
  return true;
}

void LabelPane::DrawLabelText(GraphicsPort* port, const Rect16& rect) {
  if (!IsVisible() || text_.IsEmpty()) return;
  port->BeginDrawing();
  port->SetTextStyle(style_);
  PortColor previous = port->ForeColor();
  if (IsEnabled()) {
    port->SetForeColor(PortColorFromRGBA(color_));
    DrawLabelLines(port, rect);
  } else {
    port->SetForeColor(kWhite);
    DrawLabelLines(port, Moved(rect, 1, 1));
    port->SetForeColor(GetSysColor(COLOR_GRAYTEXT));
    DrawLabelLines(port, rect);
  }
  port->SetForeColor(previous);
}

// Without Multiline every line is centred in the label as the first is, each
// one a line's height and leading lower than the one before.
void LabelPane::DrawLabelLines(GraphicsPort* port, const Rect16& rect) {
  SavedClip saved(port);
  port->ClipToRect(rect);
  bool hidePrefix = Window() && (SendMessageW(Window(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) != 0;
  auto* gdi = dynamic_cast<GDIGraphicsPort*>(port);
  if (multiline_) {
    if (gdi)
      gdi->DrawWrappedTextInRect(text_, rect, align_, hidePrefix);
    else
      port->DrawStringWrapped(text_, rect, align_);
    return;
  }
  SimpleVector<MORVstring> lines = LinesOf(text_);
  int32_t offset = 0;
  for (uint32_t i = 0; i < lines.Count(); ++i) {
    if (i > 0) offset += port->TextHeight() + port->TextLeading();
    if (!lines[i].IsEmpty()) DrawLabelLine(port, Moved(rect, 0, offset), lines[i], hidePrefix);
  }
}

void LabelPane::DrawLabelLine(GraphicsPort* port, const Rect16& rect, const MORVstring& line, bool hidePrefix) {
  int32_t width = static_cast<int32_t>(std::ceil(port->StringWidth(CaptionWithoutMnemonics(line, nullptr), false)));
  int32_t left = rect.left;
  if (align_ == 1) left += (rect.right - rect.left - width) / 2;
  if (align_ == 2) left = rect.right - width;
  Rect16 placed = MakeRect16(rect.top, left, rect.bottom, rect.right);
  if (auto* gdi = dynamic_cast<GDIGraphicsPort*>(port))
    gdi->DrawTextInRect(line, placed, true, hidePrefix);
  else
    port->DrawStringInRect(line, placed, true, 0);
}
