/*
 * Hands out shared GDI fonts, counted by reference in a linked list with the newest first.
 * AcquireFontHandle looks for an entry with an equal request and otherwise makes a font, which
 * means mapping the name, picking a character set for the mapped face and turning the size into
 * device pixels. ReleaseFontHandle finds the entry by its handle and drops it with the last
 * reference, so each acquired handle needs one release.
 */
#include "graphics/text/FontCache.h"

#include <cstring>
#include <new>

#include "core/containers/SimpleVector.h"
#include "core/win32/Win32Platform.h"
#include "graphics/text/FontList.h"
#include "strings/classic/StringDerivations.h"

namespace {

struct FontCacheEntry {
  FontCacheEntry* next;
  int32_t references;
  TextStyle style;  // the request as it was made
  HFONT font;
};

constexpr float kPointsPerInch = 72, kMillimetresPerInch = 25.4f;
// The system's dialog font, which a size of 0 asks for: Segoe UI at 9 points
// from Vista on, Tahoma at 8 before.
constexpr int32_t kDialogFontPoints = 9, kClassicDialogFontPoints = 8;

FontCacheEntry* gNewestEntry = nullptr;
uint32_t gFontsMade = 0;

// A size already resolved, keyed by its bit pattern so that lookup is an exact match.
struct SizeMemo {
  uint32_t sizeBits;
  float resolved;
};

int32_t ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  int32_t dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// Compares requests before they are resolved, so a size of 0 and the same size written out get
// separate entries, as do 12 in the default unit and 12 pixels.
bool SameRequest(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
         a.unit == b.unit && a.fontName.CompareNoCase(b.fontName) == 0;
}

// The size as GDI wants it: pixels of character height for pixels, points
// and the default unit (made negative below), the cell height for inches and
// millimetres, which therefore come out positive.
float DeviceSize(float size, uint8_t unit) {
  // At 96 pixels per inch, 12 points become 96 * 12 / 72 = 16, while 1 inch becomes -96. MakeFont
  // negates both, and CreateFontW reads -16 as a character height and 96 as a cell height.
  float dpi = static_cast<float>(ScreenPixelsPerInch());
  switch (unit) {
    case kTextUnitPoints: size = dpi * size / kPointsPerInch; break;
    case kTextUnitInches: size = dpi * -size; break;
    case kTextUnitMillimetres: size = dpi * -size / kMillimetresPerInch; break;
    default: break;
  }
  // A size of 0 in any unit ends up here or was resolved earlier; the default is already in pixels
  // and needs no conversion.
  return size == 0 ? ResolveFontSize(0) : size;
}

HFONT MakeFont(const TextStyle& style) {
  float size = style.unit == kTextUnitDefault ? ResolveFontSize(style.size) : style.size;
  MORVstring face = MapFontName(style.fontName);
  // The character set is looked up for the mapped face, since a name such as "System" stands for
  // another face.
  int32_t charSet = CharSetForFontName(face);
  size = DeviceSize(size, style.unit);
  wchar_t faceName[LF_FACESIZE] = {};
  MORVstring wide = StringToUtf16(face);
  // At most 31 units are copied, so the zeroed array keeps its terminator.
  uint32_t units = wide.ByteLength() / 2 < LF_FACESIZE - 1 ? wide.ByteLength() / 2 : LF_FACESIZE - 1;
  std::memcpy(faceName, wide.Utf16Ptr(), units * 2);
  ++gFontsMade;
  // The cast truncates: 10 points at 96 pixels per inch are 13.33 and ask for a height of -13.
  return CreateFontW(static_cast<int>(-size), 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, style.italic,
                     style.underline, FALSE, static_cast<DWORD>(charSet), OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, faceName);
}

}  // namespace

MORVstring MapFontName(const MORVstring& name) {
  if (name.IsEmpty() || name.EqualsCStringNoCase("System") || name.EqualsCStringNoCase("SmallSystem"))
    return MORVstring(IsWindowsVistaOrLater() ? "Segoe UI" : "Tahoma", kEncodingASCII);
  static const struct {
    const char* from;
    const char* to;
  } kClassicFaces[] = {{"Application", "MS Sans Serif"}, {"Geneva", "MS Sans Serif"},
                       {"Courier", "Courier New"},       {"Times", "Times New Roman"},
                       {"Helvetica", "Arial"},           {"Osaka", "MS UI Gothic"}};
  for (const auto& face : kClassicFaces)
    if (name.EqualsCStringNoCase(face.from)) return MORVstring(face.to, kEncodingASCII);
  return name;
}

float ResolveFontSize(float size) {
  static SimpleVector<SizeMemo> memo;
  uint32_t bits;
  std::memcpy(&bits, &size, sizeof bits);
  for (uint32_t i = 0; i < memo.Count(); ++i)
    if (memo[i].sizeBits == bits) return memo[i].resolved;
  float resolved = size;
  if (size == 0) {
    int32_t points = IsWindowsVistaOrLater() ? kDialogFontPoints : kClassicDialogFontPoints;
    // Segoe UI at 96 pixels per inch gives 9 * 96 / 72 = 12 pixels. Once remembered, the result no
    // longer follows the screen's resolution.
    resolved = static_cast<float>(MulDiv(points, ScreenPixelsPerInch(), static_cast<int>(kPointsPerInch)));
  }
  memo.Append({bits, resolved});
  return resolved;
}

HFONT AcquireFontHandle(const TextStyle* style) {
  if (!style) return nullptr;
  for (FontCacheEntry* entry = gNewestEntry; entry; entry = entry->next) {
    if (!SameRequest(entry->style, *style)) continue;
    ++entry->references;
    return entry->font;
  }
  // The entry comes before the font, so a failed allocation leaves no font handle behind.
  auto* entry = new (std::nothrow) FontCacheEntry{gNewestEntry, 1, *style, nullptr};
  if (!entry) return nullptr;
  entry->font = MakeFont(*style);
  gNewestEntry = entry;
  return entry->font;
}

void ReleaseFontHandle(HFONT font) {
  // Walking the links rather than the entries lets the first entry be unlinked in the same way as
  // a later one.
  for (FontCacheEntry** link = &gNewestEntry; *link; link = &(*link)->next) {
    FontCacheEntry* entry = *link;
    if (entry->font != font) continue;
    if (--entry->references > 0) return;
    *link = entry->next;
    if (font) DeleteObject(font);
    delete entry;
    return;
  }
}

uint32_t FontsMadeByCache() { return gFontsMade; }
