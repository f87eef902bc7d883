// The GDI+ port's life: its graphics object from BeginDrawing to EndDrawing,
// GDI rendering in between, clip, font, metrics and the cached brush and pen.
#include "graphics/gdiplus/GDIPlusGraphicsPort.h"

#include <cmath>
#include <string>

#include "core/exceptions/Assert.h"
#include "graphics/colors/Color.h"
#include "graphics/gdiplus/DrawableGDIPlus.h"
#include "graphics/panes/DrawablePane.h"
#include "graphics/port/ActivePort.h"
#include "graphics/text/FontCache.h"
#include "strings/classic/StringDerivations.h"

namespace {

constexpr AssertionSite kUnbalancedGraphicsUnlock = {"GraphicsGDIPlus", 1285};
constexpr AssertionSite kUnbalancedGdiRendering = {"GraphicsGDIPlus", 106};

// The generic typographic format, which GDI+ shares, copied for the port.
Gdiplus::GpStringFormat* NewPortFormat() {
  // The generic format is shared, so only the clone may be changed. Setting the flags replaces the
  // clone's whole set. Trailing spaces then count in measured widths, and with no hotkey prefix an
  // ampersand is drawn as itself.
  Gdiplus::GpStringFormat *generic = nullptr, *format = nullptr;
  gdip::GdipStringFormatGetGenericTypographic(&generic);
  if (!generic || gdip::GdipCloneStringFormat(generic, &format) != Gdiplus::Ok) return nullptr;
  gdip::GdipSetStringFormatLineAlign(format, Gdiplus::StringAlignmentNear);
  gdip::GdipSetStringFormatAlign(format, Gdiplus::StringAlignmentNear);
  gdip::GdipSetStringFormatFlags(format, Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
  gdip::GdipSetStringFormatHotkeyPrefix(format, Gdiplus::HotkeyPrefixNone);
  return format;
}

// A clone belongs to the port, which deletes it in its destructor; the generic family does not.
Gdiplus::GpFontFamily* NewGenericFamily() {
  Gdiplus::GpFontFamily *generic = nullptr, *family = nullptr;
  gdip::GdipGetGenericFontFamilySansSerif(&generic);
  if (generic) gdip::GdipCloneFontFamily(generic, &family);
  return family;
}

// GDI+ units and sizes of the port's text unit.
Gdiplus::Unit FontUnit(uint8_t unit) {
  switch (unit) {
    case kTextUnitPoints: return Gdiplus::UnitPoint;
    case kTextUnitInches: return Gdiplus::UnitInch;
    case kTextUnitMillimetres: return Gdiplus::UnitMillimeter;
    // Any other unit is treated as pixels, the one case where SelectFont resolves the size first.
    default: return Gdiplus::UnitPixel;
  }
}

}  // namespace

GDIPlusGraphicsPort::GDIPlusGraphicsPort(DrawablePane* surface) : GDIGraphicsPort(surface) {
  MutableState().gdiPlus = 1;
  EnsureGdiPlusStarted();
  plus_.gdiPlusSurface = AsGDIPlusSurface(surface) != nullptr;
  plus_.genericFamily = NewGenericFamily();
  plus_.stringFormat = NewPortFormat();
}

GDIPlusGraphicsPort::~GDIPlusGraphicsPort() {
  // Ending the drawing comes first, while the port is still whole. It keeps the graphics when
  // locked or in GDI rendering, so DeleteGraphics is called again below. The generic family goes
  // last because DeleteFont compares against it.
  if (ActiveGraphicsPort() == this) EndDrawing();
  if (plus_.stringFormat) gdip::GdipDeleteStringFormat(plus_.stringFormat);
  if (plus_.brush) gdip::GdipDeleteBrush(plus_.brush);
  DropPen();
  DeleteFont();
  DeleteGraphics();
  if (plus_.genericFamily) gdip::GdipDeleteFontFamily(plus_.genericFamily);
}

void GDIPlusGraphicsPort::DeleteGraphics() {
  if (plus_.graphics) gdip::GdipDeleteGraphics(plus_.graphics);
  plus_.graphics = nullptr;
}

void GDIPlusGraphicsPort::DeleteFont() {
  // The family may be the shared fallback set by SelectFont, which must survive until the
  // destructor.
  if (plus_.fontFamily && plus_.fontFamily != plus_.genericFamily) gdip::GdipDeleteFontFamily(plus_.fontFamily);
  plus_.fontFamily = nullptr;
  if (plus_.font) gdip::GdipDeleteFont(plus_.font);
  plus_.font = nullptr;
}

void GDIPlusGraphicsPort::ApplySmoothing() {
  if (!plus_.graphics) return;
  gdip::GdipSetSmoothingMode(plus_.graphics, AntiAlias() ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeNone);
  gdip::GdipSetTextRenderingHint(plus_.graphics, AntiAlias() ? Gdiplus::TextRenderingHintAntiAlias
                                                             : Gdiplus::TextRenderingHintSystemDefault);
}

void GDIPlusGraphicsPort::BeginDrawing() {
  // While GDI rendering is on, the port behaves as a plain GDI port and no GDI+ graphics is
  // created.
  if (plus_.gdiRenderingMode > 0) {
    GDIGraphicsPort::BeginDrawing();
    return;
  }
  // Drawing methods may call this freely: an active port returns at once. Otherwise the port that
  // was active is ended first, so only one draws at a time.
  if (ActiveGraphicsPort() == this) return;
  if (GraphicsPort* active = ActiveGraphicsPort()) active->EndDrawing();
  SetCurrentPane(Surface());
  SetActiveGraphicsPort(this);
  if (!Surface()) return;
  // A graphics that outlived EndDrawing is still being drawn with while it is locked.
  if (plus_.lockGraphicsCount > 0 && plus_.graphics) return;
  // A graphics may be left over, and a new one must match the surface or the device context just
  // obtained. A GDI+ surface gives a graphics on its own bitmap; any other goes through the port's
  // device context.
  DeleteGraphics();
  if (DrawableGDIPlus* pixels = AsGDIPlusSurface(Surface()))
    plus_.graphics = pixels->GraphicsContext();
  else if (HDC dc = GetPortDC())
    gdip::GdipCreateFromHDC(dc, &plus_.graphics);
  ApplySmoothing();
  // A printer's coordinates count in document units, 1/300 inch each.
  if (plus_.graphics) gdip::GdipSetPageUnit(plus_.graphics, IsPrinter() ? Gdiplus::UnitDocument : Gdiplus::UnitWorld);
  // A new graphics starts unclipped, so the port's clip has to be put on again.
  if (HasClipRegion()) UpdateClip();
}

// The graphics goes before the device context it draws on is given back.
void GDIPlusGraphicsPort::EndDrawing() {
  // The graphics survives while someone holds a lock, or while GDI rendering is on. AcquireHDC
  // relies on the second case.
  if (plus_.gdiRenderingMode == 0 && plus_.lockGraphicsCount == 0) DeleteGraphics();
  GDIGraphicsPort::EndDrawing();
}

// Nil during GDI rendering, even when a graphics has been kept, so callers have to check the
// result.
GpGraphics* GDIPlusGraphicsPort::DrawingGraphics() {
  BeginDrawing();
  return plus_.gdiRenderingMode > 0 ? nullptr : plus_.graphics;
}

void GDIPlusGraphicsPort::UnlockGraphics() {
  if (plus_.lockGraphicsCount <= 0) {
    AssertFailedAt(kUnbalancedGraphicsUnlock, "mLockGraphicsCount");
    return;
  }
  // If the port is no longer active, EndDrawing has already passed and spared the locked graphics,
  // so the last unlock deletes it. An active port keeps it for further drawing.
  if (--plus_.lockGraphicsCount == 0 && ActiveGraphicsPort() != this) DeleteGraphics();
}

void GDIPlusGraphicsPort::BeginGDIRendering() {
  // Only the outermost call switches. EndDrawing runs while the mode is still 0, so an unlocked
  // graphics is deleted before GDI draws; raising the count first would keep it. The font is
  // invalidated because GDI needs one of its own.
  if (plus_.gdiRenderingMode == 0) {
    InvalidateFont();
    EndDrawing();
  }
  ++plus_.gdiRenderingMode;
}

void GDIPlusGraphicsPort::EndGDIRendering() {
  if (plus_.gdiRenderingMode == 0) {
    AssertFailedAt(kUnbalancedGdiRendering, "mGDIRenderingMode > 0");
    return;
  }
  // The count is already 0 when EndDrawing runs, so an unlocked graphics goes too and the next
  // BeginDrawing builds a fresh one.
  if (--plus_.gdiRenderingMode > 0) return;
  InvalidateFont();
  EndDrawing();
}

// A GDI+ surface lends a device context of its own, so the graphics on its
// bitmap may stay while GDI draws.
HDC GDIPlusGraphicsPort::AcquireHDC() {
  if (plus_.gdiPlusSurface) {
    // Raised before EndDrawing, unlike in BeginGDIRendering, which is what keeps the graphics
    // alive.
    ++plus_.gdiRenderingMode;
    EndDrawing();
  } else {
    BeginGDIRendering();
  }
  return GetPortDC();
}

// Both branches of AcquireHDC raise the mode by one, so one EndGDIRendering undoes either.
void GDIPlusGraphicsPort::ReleaseHDC() { EndGDIRendering(); }

// Drawing begins first so that the handle exists. Kinds other than these two give nil, as does the
// graphics during GDI rendering.
void* GDIPlusGraphicsPort::Handle(int32_t kind) {
  BeginDrawing();
  if (kind == kHandleGdiPlusGraphics) return plus_.gdiRenderingMode > 0 ? nullptr : plus_.graphics;
  return kind == kHandleDC ? GetPortDC() : nullptr;
}

void GDIPlusGraphicsPort::UpdateClip() {
  if (plus_.gdiRenderingMode > 0) {
    GDIGraphicsPort::UpdateClip();
    return;
  }
  // An inactive port needs nothing here: BeginDrawing applies the clip when it builds a graphics.
  if (ActiveGraphicsPort() != this || !plus_.graphics) return;
  if (HRGN clip = GetClipRegion()) {
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(copy, clip, nullptr, RGN_COPY);
    // Replaces the old clip instead of intersecting with it, so the area can grow again. GDI+ is
    // given a copy, deleted afterwards, and the port's own region is left alone.
    gdip::GdipSetClipHrgn(plus_.graphics, copy, Gdiplus::CombineModeReplace);
    DeleteObject(copy);
  } else {
    gdip::GdipResetClip(plus_.graphics);
  }
}

void GDIPlusGraphicsPort::SetPrinter(bool printer) {
  GDIGraphicsPort::SetPrinter(printer);
  // A live graphics is switched at once; otherwise BeginDrawing picks the unit from the printer
  // flag.
  if (ActiveGraphicsPort() == this && plus_.graphics)
    gdip::GdipSetPageUnit(plus_.graphics, printer ? Gdiplus::UnitDocument : Gdiplus::UnitWorld);
}

void GDIPlusGraphicsPort::SetAntiAlias(bool on) {
  GDIGraphicsPort::SetAntiAlias(on);
  // BeginDrawing returns early on an active port without touching smoothing, so it is applied
  // explicitly afterwards.
  BeginDrawing();
  ApplySmoothing();
}

void GDIPlusGraphicsPort::SelectFont() {
  if (plus_.gdiRenderingMode > 0) {
    GDIGraphicsPort::SelectFont();
    return;
  }
  if (IsFontSelected()) return;
  InvalidateFont();
  SetFontSelected(true);
  DeleteFont();
  Gdiplus::Unit unit = FontUnit(TextUnit());
  // Points, inches and millimetres go to GDI+ as they are, with their unit; only pixel sizes are
  // resolved first.
  float size = unit == Gdiplus::UnitPixel ? ResolveFontSize(TextSize()) : TextSize();
  MORVstring mapped = MapFontName(TextFont());
  // MS Sans Serif is a bitmap font, which GDI+ cannot use, so its TrueType counterpart stands in.
  if (mapped.EqualsCStringNoCase("MS Sans Serif")) mapped = MORVstring("Microsoft Sans Serif", kEncodingASCII);
  MORVstring face = StringToUtf16(mapped);
  // The byte length is halved because wchar_t has two bytes on Windows: "Arial" has 10 bytes and 5
  // characters. The wstring also supplies the terminating zero GDI+ expects.
  std::wstring name(reinterpret_cast<const wchar_t*>(face.Utf16Ptr()), face.ByteLength() / 2);
  if (gdip::GdipCreateFontFamilyFromName(name.c_str(), nullptr, &plus_.fontFamily) != Gdiplus::Ok)
    plus_.fontFamily = plus_.genericFamily;
  // The style bits are passed on unconverted. If this fails the font stays nil, and UpdateMetrics
  // then reports zeros.
  if (plus_.fontFamily) gdip::GdipCreateFont(plus_.fontFamily, size, static_cast<INT>(StyleBits()), unit, &plus_.font);
}

void GDIPlusGraphicsPort::UpdateMetrics() {
  // Drawing begins first because the font height is measured against the graphics.
  BeginDrawing();
  SelectFont();
  if (AreMetricsValid()) return;
  // Marked valid before measuring, so a missing font leaves zeros and is not tried again until the
  // metrics are invalidated.
  SetMetricsValid(true);
  plus_.ascent = plus_.descent = plus_.lineHeight = 0;
  if (!plus_.fontFamily || !plus_.font) return;
  Gdiplus::REAL height = 0;
  gdip::GdipGetFontHeight(plus_.font, plus_.graphics, &height);
  UINT16 cellAscent = 0, cellDescent = 0, em = 0;
  auto style = static_cast<INT>(StyleBits());
  gdip::GdipGetCellAscent(plus_.fontFamily, style, &cellAscent);
  gdip::GdipGetCellDescent(plus_.fontFamily, style, &cellDescent);
  gdip::GdipGetEmHeight(plus_.fontFamily, style, &em);
  plus_.emHeight = em;
  plus_.lineHeight = static_cast<uint16_t>(std::ceil(height));
  // The height is shared out by the font's design cells. With height 18.4, cell ascent 1800 and
  // descent 400, the line height rounds up to 19, the descent is 400 * 18.4 / 2200 = 3.3, cut to
  // 3, and the ascent takes the remaining 16. Ascent and descent thus add up to the line height
  // exactly. Zero cells would divide by zero, hence the check.
  int32_t cells = cellAscent + cellDescent;
  plus_.descent = cells ? static_cast<uint16_t>(cellDescent * height / cells) : 0;
  plus_.ascent = static_cast<uint16_t>(plus_.lineHeight - plus_.descent);
}

// True only with full opacity, a fore colour whose top byte is 0 and a surface that is not GDI+.
bool GDIPlusGraphicsPort::IsPlain() {
  return !(Opacity() < 1.0f) && (ForeColor() >> 24) == 0 && !plus_.gdiPlusSurface;
}

uint32_t GDIPlusGraphicsPort::Argb() {
  PortColor color = ForeColor();
  // The colour's top byte and the port's opacity are merged into one alpha, and the mask keeps
  // that byte out of the colour part.
  uint32_t alpha = EffectiveAlpha(static_cast<uint8_t>(color >> 24), Opacity());
  return alpha << 24 | RGBAFromPortColor(color & 0xFFFFFF);
}

// The brush is cached by its final ARGB, so a change of colour or opacity rebuilds it on the next
// call. The port owns it, and a later call may delete it. After a failed creation it is nil, so
// the next call tries again.
Gdiplus::GpSolidFill* GDIPlusGraphicsPort::SolidBrush() {
  uint32_t argb = Argb();
  if (plus_.brush && plus_.brushColor == argb) return plus_.brush;
  if (plus_.brush) gdip::GdipDeleteBrush(plus_.brush);
  plus_.brush = nullptr;
  gdip::GdipCreateSolidFill(argb, &plus_.brush);
  plus_.brushColor = argb;
  return plus_.brush;
}

Gdiplus::GpPen* GDIPlusGraphicsPort::Pen() {
  uint32_t argb = Argb();
  // The cache checks the colour alone. Whatever else shapes the pen, its size or pattern, must
  // therefore call DropPen when it changes.
  if (plus_.pen && plus_.penColor == argb) return plus_.pen;
  DropPen();
  // GDI+ pens have one width, so the two dimensions are averaged: 1 by 4 gives 2.5.
  gdip::GdipCreatePen1(argb, (PenWidth() + PenHeight()) * 0.5f, Gdiplus::UnitPixel, &plus_.pen);
  if (plus_.pen && plus_.penKind == kPatternChecker) gdip::GdipSetPenDashStyle(plus_.pen, Gdiplus::DashStyleDot);
  plus_.penColor = argb;
  return plus_.pen;
}

void GDIPlusGraphicsPort::DropPen() {
  if (plus_.pen) gdip::GdipDeletePen(plus_.pen);
  plus_.pen = nullptr;
}

void GDIPlusGraphicsPort::SetPenPattern(int32_t kind) {
  GDIGraphicsPort::SetPenPattern(kind);
  plus_.penKind = kind;
  DropPen();
}

void GDIPlusGraphicsPort::SetPenSize(int32_t width, int32_t height) {
  GDIGraphicsPort::SetPenSize(width, height);
  DropPen();
}

void GDIPlusGraphicsPort::ResetPen() {
  GDIGraphicsPort::ResetPen();
  plus_.penKind = kPatternSolid;
  DropPen();
}

CopyGraphics::CopyGraphics(GraphicsPort* port, bool ownWhenNone) {
  if (GDIPlusGraphicsPort* plus = AsGDIPlusPort(port)) {
    // Handle has already begun drawing. The lock keeps this graphics alive if another port becomes
    // active during the copy.
    if ((graphics_ = static_cast<GpGraphics*>(plus->Handle(kHandleGdiPlusGraphics)))) {
      locked_ = plus;
      plus->LockGraphics();
      plus->BeginDrawing();
      return;
    }
  }
  if (!ownWhenNone || !port || !EnsureGdiPlusStarted()) return;
  GDIPlusGraphicsPort* plus = AsGDIPlusPort(port);
  // Reached by a GDI+ port only when it had no graphics to give, for example during GDI rendering.
  // Its AcquireHDC raises the rendering mode, so dcPort_ is recorded even if no context came back.
  // Another kind of port lends its context without a release here.
  HDC dc = plus ? plus->AcquireHDC() : static_cast<HDC>(port->Handle(kHandleDC));
  dcPort_ = plus;
  if (dc) gdip::GdipCreateFromHDC(dc, &graphics_);
  own_ = graphics_ != nullptr;
}

CopyGraphics::~CopyGraphics() {
  // The graphics made here is deleted before the device context it draws on is given back.
  if (own_) gdip::GdipDeleteGraphics(graphics_);
  if (dcPort_) dcPort_->ReleaseHDC();
  if (locked_) locked_->UnlockGraphics();
}
