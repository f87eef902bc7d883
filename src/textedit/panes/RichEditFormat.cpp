// The panes' character and paragraph formatting, in twips at the control.
#include <cstring>

#include "graphics/text/FontCache.h"
#include "graphics/text/FontList.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/EncodingConversion.h"
#include "textedit/panes/RichEditPane.h"

namespace {

constexpr uint32_t kStyleMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;

int32_t ScreenPixelsPerInch() {
  // The screen's device context is borrowed and must be released again.
  HDC screen = GetDC(nullptr);
  int32_t dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// A size in a text unit (1 pixels, 2 points, 3 inches, 4 millimetres, any
// other the default unit) in twips, and back.
double ToTwips(double size, uint8_t unit) {
  // An inch is 1440 twips, so 12 points give 240, and so do 16 pixels at 96 per inch.
  switch (unit) {
    case kTextUnitPixels: return size * 1440 / ScreenPixelsPerInch();
    case kTextUnitPoints: return size * 1440 / 72;
    case kTextUnitInches: return size * 1440;
    case kTextUnitMillimetres: return size * 1440 / 25.4;
    // The default unit is a fixed 15 twips, whatever the screen's resolution.
    default: return size * 15;
  }
}

float FromTwips(int32_t twips, uint8_t unit) {
  switch (unit) {
    case kTextUnitPixels: return static_cast<float>(double(twips) * ScreenPixelsPerInch() / 1440);
    case kTextUnitPoints: return static_cast<float>(double(twips) * 72 / 1440);
    case kTextUnitInches: return static_cast<float>(double(twips) / 1440);
    case kTextUnitMillimetres: return static_cast<float>(double(twips) * 25.4 / 1440);
    // Whole-number division drops the remainder: 250 twips give 16.
    default: return static_cast<float>(twips / 15);
  }
}

CHARFORMATW NewFormat(uint32_t mask) {
  CHARFORMATW format = {};
  // The control tells the structure's version by its size, and applies only the fields named in
  // the mask.
  format.cbSize = sizeof format;
  format.dwMask = mask;
  return format;
}

void CopyFace(wchar_t (&face)[LF_FACESIZE], const MORVstring& name) {
  MORVstring wide = StringToUtf16(name);
  size_t units = wide.ByteLength() / 2;
  // Cuts a long name to 31 units, leaving room for the closing zero.
  if (units > LF_FACESIZE - 1) units = LF_FACESIZE - 1;
  std::memcpy(face, wide.Utf16Ptr(), units * 2);
  face[units] = 0;
}

}  // namespace

int32_t RichEditPane::TextSizeToTwips(float size) const {
  // Size 0 means the default font size, which ResolveFontSize supplies, at 15 twips to the unit.
  if (size == 0) return static_cast<int32_t>(ResolveFontSize(0) * 15);
  // The fraction is cut off, not rounded: 10.33 points are 206.6 twips and become 206.
  return static_cast<int32_t>(ToTwips(size, Style().unit));
}

float RichEditPane::TwipsToTextSize(int32_t twips) const { return FromTwips(twips, Style().unit); }

// The answer's dwMask tells which attributes are uniform over the selection; the getters below
// test it before they trust a value.
CHARFORMATW RichEditPane::SelectionFormat() {
  CHARFORMATW format = NewFormat(0);
  Send(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format;
}

// Values outside the mask are ignored by the control, so callers pass 0 for them. The suppression
// must be ended again after the send, or the pane's events would stay off.
void RichEditPane::SetCharFormat(UINT scope, uint32_t mask, uint32_t effects, COLORREF color, int32_t twips) {
  NoteFormatChange(scope);
  CHARFORMATW format = NewFormat(mask);
  format.dwEffects = effects;
  format.crTextColor = color;
  format.yHeight = twips;
  BeginSuppressEvents();
  Send(EM_SETCHARFORMAT, scope, reinterpret_cast<LPARAM>(&format));
  EndSuppressEvents();
}

void RichEditPane::SetSelBold(bool on) { SetCharFormat(SCF_SELECTION, CFM_BOLD, on ? CFE_BOLD : 0); }
void RichEditPane::SetSelItalic(bool on) { SetCharFormat(SCF_SELECTION, CFM_ITALIC, on ? CFE_ITALIC : 0); }
void RichEditPane::SetSelUnderline(bool on) { SetCharFormat(SCF_SELECTION, CFM_UNDERLINE, on ? CFE_UNDERLINE : 0); }
// Naming the three styles in the mask with no effects turns them off; font, size and colour stay.
void RichEditPane::SetSelPlain() { SetCharFormat(SCF_SELECTION, kStyleMask, 0); }

void RichEditPane::SetSelTextFont(const MORVstring& name) {
  NoteFormatChange(FormatScope());
  CHARFORMATW format = NewFormat(CFM_FACE | CFM_CHARSET);
  // The character set travels with the face, so that the control does not pair the new font with
  // the old font's set.
  format.bCharSet = static_cast<BYTE>(CharSetForFontName(name));
  CopyFace(format.szFaceName, name);
  BeginSuppressEvents();
  Send(EM_SETCHARFORMAT, FormatScope(), reinterpret_cast<LPARAM>(&format));
  EndSuppressEvents();
}

void RichEditPane::SetSelTextSize(float size) { SetCharFormat(FormatScope(), CFM_SIZE, 0, 0, TextSizeToTwips(size)); }
// Passing no effects also clears the automatic-colour flag, which shares its bit with CFM_COLOR
// and would override the given colour.
void RichEditPane::SetSelTextColor(COLORREF color) { SetCharFormat(FormatScope(), CFM_COLOR, 0, color); }

// An attribute counts only where the whole selection has it.
bool RichEditPane::SelBold() {
  CHARFORMATW f = SelectionFormat();
  return (f.dwMask & CFM_BOLD) && (f.dwEffects & CFE_BOLD);
}
bool RichEditPane::SelItalic() {
  CHARFORMATW f = SelectionFormat();
  return (f.dwMask & CFM_ITALIC) && (f.dwEffects & CFE_ITALIC);
}
bool RichEditPane::SelUnderline() {
  CHARFORMATW f = SelectionFormat();
  return (f.dwMask & CFM_UNDERLINE) && (f.dwEffects & CFE_UNDERLINE);
}
bool RichEditPane::SelAllStyles() {
  CHARFORMATW f = SelectionFormat();
  // Both tests need all three bits: a selection that is bold and italic but not underlined answers
  // false.
  return (f.dwMask & kStyleMask) == kStyleMask && (f.dwEffects & kStyleMask) == kStyleMask;
}

MORVstring RichEditPane::SelTextFont() {
  CHARFORMATW f = SelectionFormat();
  // A selection of several fonts answers with an empty name.
  if (!(f.dwMask & CFM_FACE)) return MORVstring();
  MORVstring wide;
  wide.AssignUtf16(reinterpret_cast<const uint16_t*>(f.szFaceName), static_cast<uint32_t>(wcsnlen(f.szFaceName, LF_FACESIZE)));
  return ConvertStringEncoding(kEncodingUTF8, wide);
}

double RichEditPane::SelTextSize() {
  CHARFORMATW f = SelectionFormat();
  // Sizes that differ within the selection answer 0.
  return (f.dwMask & CFM_SIZE) ? TwipsToTextSize(f.yHeight) : 0;
}

COLORREF RichEditPane::SelTextColor() {
  CHARFORMATW f = SelectionFormat();
  // Mixed colours answer 0, which is also the value of black.
  return (f.dwMask & CFM_COLOR) ? (f.crTextColor & 0xFFFFFF) : 0;
}

// Each getter queries the control afresh, so the selection must stay put meanwhile. Attributes
// that are mixed come out as false, an empty name or size 0.
TextStyle RichEditPane::GetSelTextStyle() {
  TextStyle style;
  style.fontName = SelTextFont();
  style.bold = SelBold();
  style.italic = SelItalic();
  style.underline = SelUnderline();
  style.unit = Style().unit;
  style.size = static_cast<float>(SelTextSize());
  return style;
}

// Text set later takes the control's default format, which starts as the
// bold "System" face; so the whole text's format becomes the default too.
void RichEditPane::SetWholeFormat(CHARFORMATW& format) {
  BeginSuppressEvents();
  Send(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  Send(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  EndSuppressEvents();
}

// The whole control's font: the window font, and for the rich control the
// character format of the whole text.
void RichEditPane::SetTextStyle(const TextStyle& style) {
  Win32Control::SetFont(style);
  runsStale_ = true;
  // A plain edit control has no character formats; the window font is all it needs.
  if (!rich_) return;
  const TextStyle& kept = Style();
  // The styles are in the mask even when off, so that an earlier bold or italic is cleared from
  // the text.
  CHARFORMATW format = NewFormat(CFM_SIZE | CFM_FACE | CFM_CHARSET | kStyleMask);
  MORVstring face = MapFontName(kept.fontName);
  format.bCharSet = static_cast<BYTE>(CharSetForFontName(face));
  CopyFace(format.szFaceName, face);
  format.dwEffects = (kept.bold ? CFE_BOLD : 0) | (kept.italic ? CFE_ITALIC : 0) | (kept.underline ? CFE_UNDERLINE : 0);
  format.yHeight = TextSizeToTwips(kept.size);
  SetWholeFormat(format);
}

void RichEditPane::SetTextColor(COLORREF color) {
  runsStale_ = true;
  // Keeps the 24 colour bits and drops the high byte.
  textColor_ = color & 0xFFFFFF;
  if (rich_) {
    CHARFORMATW format = NewFormat(CFM_COLOR);
    format.crTextColor = textColor_;
    SetWholeFormat(format);
  } else {
    ::InvalidateRect(Window(), nullptr, FALSE);
  }
}

void RichEditPane::SetBackColor(COLORREF color) {
  backColor_ = color & 0xFFFFFF;
  // The rich control paints its own background; the plain one needs a brush kept for it.
  if (rich_) {
    Send(EM_SETBKGNDCOLOR, 0, backColor_);
    return;
  }
  // The old brush is deleted before its handle is overwritten, or each colour change would leak
  // one.
  if (brush_) DeleteObject(brush_);
  brush_ = CreateSolidBrush(backColor_);
  ::InvalidateRect(Window(), nullptr, FALSE);
}

// Codes outside 0 to 3 change nothing.
void RichEditPane::SetSelAlignment(int32_t code) {
  NoteFormatChange(SCF_SELECTION);
  // Code 0 stands for the control's own alignment. If that is 0 as well, it passes the range check
  // and ends up left.
  if (code == 0) code = Alignment();
  if (code < 0 || code > 3) return;
  PARAFORMAT format = {};
  format.cbSize = sizeof format;
  format.dwMask = PFM_ALIGNMENT;
  format.wAlignment = code == 2 ? PFA_CENTER : code == 3 ? PFA_RIGHT : PFA_LEFT;
  Send(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}

int32_t RichEditPane::SelAlignment() {
  PARAFORMAT format = {};
  format.cbSize = sizeof format;
  Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  // Paragraphs that differ answer -1, and an alignment outside these three, such as justified,
  // answers 0.
  if (!(format.dwMask & PFM_ALIGNMENT)) return -1;
  switch (format.wAlignment) {
    case PFA_LEFT: return 1;
    case PFA_CENTER: return 2;
    case PFA_RIGHT: return 3;
    default: return 0;
  }
}

void RichEditPane::SetAlignment(int32_t code) {
  if (code == Alignment()) return;
  // Stored before the text is realigned, because SetSelAlignment looks up Alignment() for code 0
  // and would otherwise apply the old one again.
  SetAlignmentField(code);
  if (!rich_) {
    // Both bits are cleared first, since left alignment is the absence of either.
    LONG style = GetWindowLongW(Window(), GWL_STYLE) & ~(ES_CENTER | ES_RIGHT);
    if (code == 2) style |= ES_CENTER;
    if (code == 3) style |= ES_RIGHT;
    SetWindowLongW(Window(), GWL_STYLE, style);
    Invalidate(true);
    return;
  }
  BeginSuppressEvents();
  // The control aligns the paragraphs of the selection, so the user's selection is noted,
  // everything is selected (0 to -1), and the old one is put back. Hiding it meanwhile avoids a
  // visible flash.
  int32_t start = SelStart(), end = SelEnd();
  Send(EM_HIDESELECTION, 1, 0);
  SetSelection(0, -1);
  SetSelAlignment(code);
  SetSelection(start, end);
  Send(EM_HIDESELECTION, 0, 0);
  EndSuppressEvents();
}

// Height and spacing are stored separately and applied together, so either may be set first.
void RichEditPane::SetLineHeight(double height) {
  lineHeight_ = height;
  ApplyLineSpacing();
}

void RichEditPane::SetLineSpacing(double spacing) {
  lineSpacing_ = spacing;
  ApplyLineSpacing();
}

// Exact spacing in twips when a line height is set, else in twentieths of a line.
void RichEditPane::ApplyLineSpacing() {
  // On a plain control the values are kept but have no effect.
  if (!rich_) return;
  BeginSuppressEvents();
  Send(EM_HIDESELECTION, 1, 0);
  // Must be read before everything is selected below, or the user's selection would be lost.
  int32_t start = SelStart(), end = SelEnd();
  SetSelection(0, -1);
  PARAFORMAT2 format = {};
  format.cbSize = sizeof format;
  format.dwMask = PFM_LINESPACING;
  if (lineHeight_ > 0) {
    format.bLineSpacingRule = 4;
    // The spacing multiplies the height: 12 points at 1.5 are 240 * 1.5 = 360 twips. Rule 4 takes
    // this as exact, even where taller text is cut.
    format.dyLineSpacing = static_cast<LONG>(static_cast<int32_t>(ToTwips(lineHeight_, Style().unit)) * lineSpacing_);
  } else {
    format.bLineSpacingRule = 5;
    // Rule 5 counts in twentieths of a line, so 1.5 becomes 30, one and a half lines.
    format.dyLineSpacing = static_cast<LONG>(lineSpacing_ * 20);
  }
  Send(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  SetSelection(start, end);
  Send(EM_HIDESELECTION, 0, 0);
  EndSuppressEvents();
}
