// The GDI+ port's text: a plain port (opaque colour, full opacity, an
// ordinary surface) runs the GDI port's code in GDI rendering, so its text
// looks exactly like the GDI port's; any other text goes through GDI+.
#include "graphics/gdiplus/GDIPlusGraphicsPort.h"
#include "strings/classic/StringDerivations.h"

namespace {

const wchar_t* Units(const MORVstring& wide) { return reinterpret_cast<const wchar_t*>(wide.Utf16Ptr()); }
// GDI+ counts UTF-16 units, not characters, so a surrogate pair counts as 2.
INT UnitCount(const MORVstring& wide) { return static_cast<INT>(wide.ByteLength() / 2); }

Gdiplus::StringAlignment Alignment(int32_t alignment) {
  // Any value other than centre or right falls back to near, the left side for left-to-right text.
  return alignment == kAlignCentre  ? Gdiplus::StringAlignmentCenter
         : alignment == kAlignRight ? Gdiplus::StringAlignmentFar
                                    : Gdiplus::StringAlignmentNear;
}

// A copy of the generic typographic format for one call, deleted with it.
class CallFormat {
 public:
  CallFormat() {
    Gdiplus::GpStringFormat* generic = nullptr;
    gdip::GdipStringFormatGetGenericTypographic(&generic);
    // GDI+ shares the generic format, so the changes go to a clone. If no clone is made, the
    // pointer stays nil and the setters below do nothing.
    if (generic) gdip::GdipCloneStringFormat(generic, &format_);
  }
  ~CallFormat() {
    if (format_) gdip::GdipDeleteStringFormat(format_);
  }
  CallFormat(const CallFormat&) = delete;
  CallFormat& operator=(const CallFormat&) = delete;
  Gdiplus::GpStringFormat* Get() const { return format_; }
  CallFormat& Align(int32_t alignment) {
    if (format_) gdip::GdipSetStringFormatAlign(format_, Alignment(alignment));
    return *this;
  }
  CallFormat& LineCentred(bool centred) {
    // False leaves the line alignment as the clone has it.
    if (format_ && centred) gdip::GdipSetStringFormatLineAlign(format_, Gdiplus::StringAlignmentCenter);
    return *this;
  }
  CallFormat& Prefix(Gdiplus::HotkeyPrefix prefix) {
    if (format_) gdip::GdipSetStringFormatHotkeyPrefix(format_, prefix);
    return *this;
  }
  CallFormat& Flags(INT flags) {
    // This replaces the whole set of flags, so those the clone brought with it are gone unless
    // they are passed again.
    if (format_) gdip::GdipSetStringFormatFlags(format_, flags);
    return *this;
  }

 private:
  Gdiplus::GpStringFormat* format_ = nullptr;
};

// Both values treat an ampersand as a prefix and do not print it; Show underlines the letter after
// it and Hide does not.
Gdiplus::HotkeyPrefix Hidden(bool hide) { return hide ? Gdiplus::HotkeyPrefixHide : Gdiplus::HotkeyPrefixShow; }

}  // namespace

void GDIPlusGraphicsPort::DrawText(const MORVstring& text, float x, float y, float width, float height,
                                   Gdiplus::GpStringFormat* format) {
  GpGraphics* graphics = DrawingGraphics();
  SelectFont();
  // Without a graphics or a font the text is dropped; there is no second try through GDI.
  if (!graphics || !plus_.font) return;
  // The converted string has to stay in a local, since Units returns a pointer into it.
  MORVstring wide = StringToUtf16(text);
  Gdiplus::RectF layout(x - OriginX(), y - OriginY(), width, height);
  gdip::GdipDrawString(graphics, Units(wide), UnitCount(wide), plus_.font, &layout, format, SolidBrush());
}

void GDIPlusGraphicsPort::DrawString(MORVstring text, int32_t x, int32_t y, int32_t reserved) {
  if (text.IsEmpty()) return;
  if (IsPlain()) return WithGDIRendering(this, [&] { GDIGraphicsPort::DrawString(text, x, y, reserved); });
  // The caller gives the baseline but GDI+ places text by its top, so the ascent comes off: y 100
  // with an ascent of 12 starts at 88. A layout of 0 by 0 sets no limit, so the text is not
  // wrapped.
  DrawText(text, static_cast<float>(x), static_cast<float>(y - TextAscent()), 0, 0, plus_.stringFormat);
}

void GDIPlusGraphicsPort::DrawStringInRect(MORVstring text, const Rect16& rect, bool prefix, int32_t alignment) {
  if (text.IsEmpty()) return;
  if (IsPlain()) return WithGDIRendering(this, [&] { GDIGraphicsPort::DrawStringInRect(text, rect, prefix, alignment); });
  CallFormat format;
  // Without the prefix option an ampersand is printed like any other character.
  format.Align(alignment).LineCentred(true).Prefix(prefix ? Gdiplus::HotkeyPrefixShow : Gdiplus::HotkeyPrefixNone);
  DrawText(text, rect.left, rect.top, rect.Width(), rect.Height(), format.Get());
}

void GDIPlusGraphicsPort::DrawStringWrapped(MORVstring text, const Rect16& rect, int32_t alignment) {
  if (text.IsEmpty()) return;
  if (IsPlain()) return WithGDIRendering(this, [&] { GDIGraphicsPort::DrawStringWrapped(text, rect, alignment); });
  CallFormat format;
  if (alignment == kAlignCentre || alignment == kAlignRight) format.Align(alignment);
  DrawText(text, rect.left, rect.top, rect.Width(), rect.Height(), format.Get());
}

void GDIPlusGraphicsPort::DrawTextInRect(MORVstring text, const Rect16& rect, bool centreVertically, bool hidePrefix) {
  if (text.IsEmpty()) return;
  if (IsPlain()) return WithGDIRendering(this, [&] { GDIGraphicsPort::DrawTextInRect(text, rect, centreVertically, hidePrefix); });
  CallFormat format;
  // NoWrap keeps text wider than the rectangle from being broken at its width.
  format.Flags(Gdiplus::StringFormatFlagsNoWrap).LineCentred(centreVertically).Prefix(Hidden(hidePrefix));
  DrawText(text, rect.left, rect.top, rect.Width(), rect.Height(), format.Get());
}

void GDIPlusGraphicsPort::DrawWrappedTextInRect(MORVstring text, const Rect16& rect, int32_t alignment,
                                                bool hidePrefix) {
  if (text.IsEmpty()) return;
  if (IsPlain()) return WithGDIRendering(this, [&] { GDIGraphicsPort::DrawWrappedTextInRect(text, rect, alignment, hidePrefix); });
  CallFormat format;
  format.Align(alignment).Prefix(Hidden(hidePrefix));
  DrawText(text, rect.left, rect.top, rect.Width(), rect.Height(), format.Get());
}

double GDIPlusGraphicsPort::StringWidth(MORVstring text, bool multiLine) {
  if (text.IsEmpty()) return 0.0;
  // Only the GDI code takes multiLine into account. It measures in the same mode that would draw
  // the text, so width and drawing agree.
  if (IsPlain()) return WithGDIRendering(this, [&] { return GDIGraphicsPort::StringWidth(text, multiLine); });
  GpGraphics* graphics = DrawingGraphics();
  SelectFont();
  if (!graphics || !plus_.font) return 0.0;
  MORVstring wide = StringToUtf16(text);
  // The empty layout lets the text run without wrapping, so the bounds give its natural width,
  // fractions included.
  Gdiplus::RectF layout(0, 0, 0, 0), bounds;
  gdip::GdipMeasureString(graphics, Units(wide), UnitCount(wide), plus_.font, &layout, plus_.stringFormat, &bounds,
                          nullptr, nullptr);
  return bounds.Width;
}

int32_t GDIPlusGraphicsPort::StringHeight(MORVstring text, int32_t width) {
  // Plain is tested before empty here, so the GDI code decides the height of an empty text on a
  // plain port, while any other port answers 0.
  if (IsPlain()) return WithGDIRendering(this, [&] { return GDIGraphicsPort::StringHeight(text, width); });
  if (text.IsEmpty()) return 0;
  GpGraphics* graphics = DrawingGraphics();
  SelectFont();
  if (!graphics || !plus_.font) return 0;
  MORVstring wide = StringToUtf16(text);
  // The width is where lines wrap, and the height of 0 leaves the number of lines open.
  Gdiplus::RectF layout(0, 0, static_cast<float>(width), 0), bounds;
  gdip::GdipMeasureString(graphics, Units(wide), UnitCount(wide), plus_.font, &layout, plus_.stringFormat, &bounds,
                          nullptr, nullptr);
  // The fraction is cut off, so 31.9 becomes 31.
  return static_cast<int32_t>(bounds.Height);
}

int32_t GDIPlusGraphicsPort::StringDirection(MORVstring text) {
  // The direction is asked of the GDI code for every port, plain or not.
  return WithGDIRendering(this, [&] { return GDIGraphicsPort::StringDirection(text); });
}

// A plain port reads the GDI font's metrics, any other the GDI+ font's.
int32_t GDIPlusGraphicsPort::TextAscent() {
  if (IsPlain()) return WithGDIRendering(this, [&] { return GDIGraphicsPort::TextAscent(); });
  // The metrics are brought up to date before the read. Since the source depends on IsPlain, a
  // change of colour or opacity alone can change the ascent, descent and height.
  UpdateMetrics();
  return plus_.ascent;
}

int32_t GDIPlusGraphicsPort::TextDescent() {
  if (IsPlain()) return WithGDIRendering(this, [&] { return GDIGraphicsPort::TextDescent(); });
  UpdateMetrics();
  return plus_.descent;
}

int32_t GDIPlusGraphicsPort::TextHeight() {
  if (IsPlain()) return WithGDIRendering(this, [&] { return GDIGraphicsPort::TextHeight(); });
  UpdateMetrics();
  return plus_.lineHeight;
}
