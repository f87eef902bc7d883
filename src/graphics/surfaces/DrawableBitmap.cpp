/*
 * Keeps a surface's pixels in a top-down DIB section that GDI draws into through a memory DC and
 * that code here also reads and writes directly through bits_. LockDC and UnlockDC count the
 * takers of the one DC, and GdiFlush comes before direct access so that batched drawing has
 * reached the memory. Pixels leave as packed DIBs, as a loan of the bitmap or as a bottom-up copy
 * with alpha, and come back through ImportPackedDIB or a returned loan. Alpha is kept apart in a
 * 32-bit mask surface that holds 255 minus alpha.
 */
#include "graphics/surfaces/DrawableBitmap.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "core/exceptions/RuntimeException.h"
#include "core/objects/ObjectGlue.h"
#include "graphics/port/ActivePort.h"
#include "graphics/surfaces/DibDrawing.h"
#include "graphics/surfaces/DibReader.h"
#include "graphics/surfaces/PackedDib.h"
#include "graphics/surfaces/PixelBuffer.h"

namespace {

constexpr double kInchesPerMetre = 39.37007874015748;

// Listed as red, green, blue; white is entry 0, black entry 15.
constexpr uint8_t kSixteenColours[16][3] = {
    {255, 255, 255}, {252, 243, 5},  {255, 100, 2},  {221, 8, 6},    {242, 8, 132},  {70, 0, 165},
    {0, 0, 212},     {2, 171, 234},  {31, 183, 20},  {0, 100, 17},   {86, 44, 5},    {144, 113, 58},
    {192, 192, 192}, {128, 128, 128}, {64, 64, 64},  {0, 0, 0}};

// RGBQUAD stores blue first, so the arguments are turned round here.
RGBQUAD Quad(uint8_t red, uint8_t green, uint8_t blue) { return RGBQUAD{blue, green, red, 0}; }

// The colour table of a depth: white then black at 1 bit, sixteen colours
// at 4, the 6x6x6 cube (then black) at 8.
void FillColourTable(int32_t depth, RGBQUAD* table) {
  if (depth == 1) {
    table[0] = Quad(255, 255, 255);
    table[1] = Quad(0, 0, 0);
  } else if (depth == 4) {
    for (int i = 0; i < 16; ++i) table[i] = Quad(kSixteenColours[i][0], kSixteenColours[i][1], kSixteenColours[i][2]);
  } else if (depth == 8) {
    // The index is 36 * red + 6 * green + blue, each 0 to 5 in steps of 51: entry 100 has levels
    // 2, 4, 4 and so the colour 102, 204, 204. Entries 216 to 255 are not written; they are black
    // because the caller's table comes zeroed from calloc.
    for (int i = 0; i < 216; ++i)
      table[i] = Quad(static_cast<uint8_t>(i / 36 * 51), static_cast<uint8_t>(i / 6 % 6 * 51),
                      static_cast<uint8_t>(i % 6 * 51));
  }
}

int32_t TableEntries(int32_t depth) { return depth <= 8 ? 1 << depth : 0; }

// A global block locked while it lives.
class LockedGlobal {
 public:
  // Bytes() is null and Size() is 0 for a null block or one that cannot be locked, so callers test
  // Bytes() rather than the handle.
  explicit LockedGlobal(HGLOBAL block)
      : block_(block), bytes_(block ? static_cast<uint8_t*>(GlobalLock(block)) : nullptr) {}
  // Unlocks but does not free: the block stays with whoever holds the handle, so an export can
  // return it while this object goes out of scope.
  ~LockedGlobal() {
    if (bytes_) GlobalUnlock(block_);
  }
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;
  uint8_t* Bytes() const { return bytes_; }
  size_t Size() const { return bytes_ ? GlobalSize(block_) : 0; }

 private:
  HGLOBAL block_;
  uint8_t* bytes_;
};

// The kind is checked before the static_cast, as surfaces of other kinds are not DrawableBitmaps.
// Null gives null.
DrawableBitmap* AsBitmapSurface(Drawable* surface) {
  return surface && surface->Kind() == kDrawableBitmapKind ? static_cast<DrawableBitmap*>(surface) : nullptr;
}

// The red bytes of a 32-bit mask of the size, or null when it has none.
const uint8_t* MaskPixels(Drawable* mask, int32_t width, int32_t height) {
  DrawableBitmap* bitmap = AsBitmapSurface(mask);
  // With equal width and 32 bits the mask has the same row length as the surface, so callers index
  // both with the same offsets.
  if (!bitmap || bitmap->Depth() != 32 || bitmap->Width() != width || bitmap->Height() != height) return nullptr;
  GdiFlush();
  return bitmap->Bits();
}

// Where the alpha of a copy comes from: a 32-bit mask's red bytes (alpha
// 255 minus them), else pure white with `transparent`, else opaque.
struct AlphaRule {
  const uint8_t* mask;
  bool transparent, premultiply, clearTransparent;
};

void ApplyAlpha(uint8_t* pixel, uint8_t alpha, const AlphaRule& rule) {
  // Without clearTransparent or premultiply, a pixel of alpha 0 keeps its colour and only its
  // fourth byte becomes 0.
  if (alpha == 0 && rule.clearTransparent) {
    std::memset(pixel, 0, 4);
    return;
  }
  // The product is cut, not rounded: 200 at alpha 128 gives 100. Alpha 255 would change nothing
  // and is skipped.
  if (rule.premultiply && alpha != 255)
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(pixel[c] * (alpha / 255.0));
  pixel[3] = alpha;
}

uint8_t AlphaOf(const uint8_t* pixel, const uint8_t* maskPixel, bool transparent) {
  if (maskPixel) return static_cast<uint8_t>(255 - maskPixel[2]);
  // The integer division gives 255 only for a sum of 765, so 255, 255, 254 (764 / 3 = 254) is not
  // white.
  bool white = (pixel[0] + pixel[1] + pixel[2]) / 3 == 255;
  return transparent && white ? 0 : 255;
}

// A new bottom-up 32-bit DIB section of the 32-bit rows, alpha as the rule says.
HBITMAP BottomUpAlphaCopy(HBITMAP source, const uint8_t* rows, int32_t rowBytes, const AlphaRule& rule) {
  BITMAP shape = {};
  if (!QV_CHECK_TEXT(GetObject(source, sizeof shape, &shape) != 0,
                     "GetObject( bmpHandle, sizeof(BITMAP), &bmp ) != 0") ||
      !QV_CHECK_TEXT(shape.bmHeight >= 0, "bmp.bmHeight >= 0"))
    return nullptr;
  int32_t width = shape.bmWidth, height = shape.bmHeight;
  BITMAPINFO info = TopDownBitmapInfo(32, width, -height);
  void* pixels = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP made = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!made) return nullptr;
  auto* out = static_cast<uint8_t*>(pixels);
  for (int32_t y = 0; y < height; ++y) {
    // Source rows run top-down and the new ones bottom-up: with a height of 3, source row 0 lands
    // in row 2. Rows of 32-bit pixels need no padding, so width * 4 is the row length.
    uint8_t* row = out + size_t(height - 1 - y) * width * 4;
    std::memcpy(row, rows + size_t(y) * rowBytes, size_t(width) * 4);
    for (int32_t x = 0; x < width; ++x) {
      const uint8_t* maskPixel = rule.mask ? rule.mask + (size_t(y) * width + x) * 4 : nullptr;
      ApplyAlpha(row + x * 4, AlphaOf(row + x * 4, maskPixel, rule.transparent), rule);
    }
  }
  return made;
}

}  // namespace

// Rounds the bits of a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31)
// / 32 = 4 words, 16 bytes.
int32_t DibRowBytes(int32_t depth, int32_t width) { return (width * depth + 31) / 32 * 4; }

// On success the caller owns both the bitmap (DeleteObject) and the info block (free). On failure
// the three outputs are left untouched. Refused sizes and a failed calloc set the last error
// themselves, because the constructor raises with its text.
HBITMAP NewDIBSection(int32_t width, int32_t height, int32_t depth, BITMAPINFO** info, int32_t* infoSize,
                      uint8_t** bits) {
  if (!IsDrawableDepth(depth) || width < 1 || height < 1 || width > kLargestSurfaceSide ||
      height > kLargestSurfaceSide) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  int32_t tableBytes = TableEntries(depth) * static_cast<int32_t>(sizeof(RGBQUAD));
  // BITMAPINFO declares one colour entry, so there is room for one even without a table. That
  // filler is not counted in infoSize: 40 bytes at 24 bits, 40 + 1024 at 8 bits.
  auto* made = static_cast<BITMAPINFO*>(calloc(1, sizeof(BITMAPINFOHEADER) + (tableBytes ? tableBytes : 4)));
  if (!made) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  made->bmiHeader = TopDownBitmapInfo(depth, width, height).bmiHeader;
  FillColourTable(depth, made->bmiColors);
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, made, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (!bitmap) {
    free(made);
    return nullptr;
  }
  *info = made;
  *infoSize = static_cast<int32_t>(sizeof(BITMAPINFOHEADER)) + tableBytes;
  *bits = static_cast<uint8_t*>(pixels);
  return bitmap;
}

// Null means there was no memory for the object itself; a surface whose pixels could not be made
// still comes back, so callers test IsValid too.
Drawable* NewDrawableBitmap(int32_t depth, PackedPoint topLeft, PackedPoint bottomRight) {
  return new (std::nothrow) DrawableBitmap(depth, topLeft, bottomRight);
}

// Sides a corner point cannot hold make an empty, and so invalid, surface
// rather than one of the wrapped size.
Drawable* NewDrawableBitmap(int32_t depth, int32_t width, int32_t height) {
  bool fits = width >= 0 && height >= 0 && width <= kLargestSurfaceSide && height <= kLargestSurfaceSide;
  return NewDrawableBitmap(depth, PackPoint(0, 0), fits ? PackPoint(height, width) : PackPoint(0, 0));
}

// A depth of 2 is stored as 4, since there is no 2-bit DIB section here. Depth() therefore gives
// the depth really made, and the calls below use it instead of the argument.
DrawableBitmap::DrawableBitmap(int32_t depth, PackedPoint topLeft, PackedPoint bottomRight)
    : Drawable(topLeft, bottomRight, kDrawableBitmapKind, depth == 2 ? 4 : depth, false) {
  bitmap_ = NewDIBSection(Width(), Height(), Depth(), &info_, &infoSize_, &bits_);
  if (!bitmap_) {
    RaiseOutOfMemoryWithSystemText();
    return;
  }
  rowBytes_ = DibRowBytes(Depth(), Width());
  FillWhite();
}

DrawableBitmap::~DrawableBitmap() {
  // The base destructor makes the same check, but it runs after this one has deleted the DC and
  // bitmap that a port may still be using.
  if (CurrentPane() == this) EndCurrentGraphicsPort();
  if (memoryDC_) {
    // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
    // first.
    SelectObject(memoryDC_, previousBitmap_);
    DeleteDC(memoryDC_);
  }
  for (HBITMAP bitmap : {bitmap_, transparencyMask_, transparencyCopy_})
    if (bitmap) DeleteObject(bitmap);
  free(info_);
  if (lentDib_) GlobalFree(lentDib_);
}

void DrawableBitmap::FillWhite() {
  HDC dc = LockDC(false);
  RECT all = {0, 0, Width(), Height()};
  if (dc) FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  UnlockDC(false);
}

// The first lock creates the DC and selects the bitmap; nested locks share that DC and its state.
// A null result adds no lock.
HDC DrawableBitmap::LockDC(bool touch) {
  if (!bitmap_) return nullptr;
  if (dcLocks_ == 0) {
    memoryDC_ = CreateCompatibleDC(nullptr);
    if (!memoryDC_) return nullptr;
    previousBitmap_ = SelectObject(memoryDC_, bitmap_);
    SetTextAlign(memoryDC_, TA_BASELINE);
  }
  ++dcLocks_;
  if (touch) Touch();
  return memoryDC_;
}

void DrawableBitmap::UnlockDC(bool touch) {
  // Lets callers unlock even when their LockDC gave null with no other lock held.
  if (dcLocks_ <= 0) return;
  // Flushes at nested unlocks too, so the pixels are complete for direct reading although the DC
  // lives on.
  GdiFlush();
  if (--dcLocks_ == 0) {
    SelectObject(memoryDC_, previousBitmap_);
    DeleteDC(memoryDC_);
    memoryDC_ = nullptr;
  }
  if (touch) Touch();
}

// Whoever takes the DC may draw, so taking and giving it back both count as
// changes: a picture redrawn after it was drawn transparent gets a new mask.
HDC DrawableBitmap::AcquireDC(bool* mustRelease) {
  *mustRelease = true;
  return LockDC(true);
}

void DrawableBitmap::ReleaseDC(bool) { UnlockDC(true); }

// The bitmap kind lends the surface's own pixels, while the packed kind lends a copy. That copy
// comes from ExportOwnRows, not ExportPackedDIB, because ReturnLoan needs the same depth and row
// layout to copy it back; a widened 16-bit export would not fit.
bool DrawableBitmap::GetNativeImageOfKind(NativeImage* image, uint32_t kind) {
  if (kind == kNativeBitmap) {
    image->handle = bitmap_;
  } else if (kind == kNativePackedDib) {
    // A second loan before the first comes back shares its block.
    if (!lentDib_) lentDib_ = ExportOwnRows(false);
    image->handle = lentDib_;
  } else {
    return false;
  }
  // A failed loan adds no use, so it must not be followed by ReleaseNativeImage.
  if (!image->handle) return false;
  AddUse();
  image->kind = kind;
  GetSize(&image->width, &image->height);
  return true;
}

void* DrawableBitmap::GetNativeImage(NativeImage* image) {
  return GetNativeImageOfKind(image, kNativePackedDib) ? image->handle : nullptr;
}

// Edits made through a lent DIB are kept.
void DrawableBitmap::ReturnLoan() {
  if (!lentDib_) return;
  {
    // The inner scope unlocks the block before GlobalFree below.
    LockedGlobal block(lentDib_);
    size_t pixels = size_t(rowBytes_) * Height();
    // The borrower had the handle and may have changed the block's size, so one too short for
    // header, table and pixels is not copied back.
    if (block.Bytes() && block.Size() >= size_t(infoSize_) + pixels) {
      GdiFlush();
      std::memcpy(bits_, block.Bytes() + infoSize_, pixels);
      Touch();
    }
  }
  GlobalFree(lentDib_);
  lentDib_ = nullptr;
}

void DrawableBitmap::ReleaseNativeImage() {
  // The edits are copied back first, as DropUse may destroy the surface.
  ReturnLoan();
  DropUse();
}

// The depth asked for is ignored: MaskPixels accepts 32-bit masks only, and a mask of another
// depth would not count in exports.
Drawable* DrawableBitmap::GetMask(int32_t) { return Drawable::GetMask(32); }

bool DrawableBitmap::GetBits(int32_t* depth, uint8_t** bits, int32_t* rowBytes) {
  if (!bits_) return false;
  GdiFlush();
  *depth = Depth();
  *bits = bits_;
  *rowBytes = rowBytes_;
  return true;
}

HGLOBAL DrawableBitmap::ExportPackedDIB(bool maskToAlpha) {
  // maskToAlpha has no effect at 16 bits, where the pixels are widened to 24 bits and have no
  // fourth byte.
  return Depth() == 16 ? ExportWidened() : ExportOwnRows(maskToAlpha);
}

// The widened DIB carries the surface's resolution as its own exports do.
HGLOBAL DrawableBitmap::ExportWidened() {
  if (!bits_) return nullptr;
  GdiFlush();
  HGLOBAL dib = Dib16ToPackedDib24(Width(), -Height(), bits_);
  LockedGlobal block(dib);
  if (auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.Bytes())) SetPelsPerMetre(header);
  return dib;
}

void DrawableBitmap::SetPelsPerMetre(BITMAPINFOHEADER* header) {
  // The cast drops the fraction: 72 dots per inch is 2834.6 per metre and is stored as 2834.
  header->biXPelsPerMeter = static_cast<LONG>(HorizontalResolution() * kInchesPerMetre);
  header->biYPelsPerMeter = static_cast<LONG>(VerticalResolution() * kInchesPerMetre);
}

// Copies header, colour table and rows into a new block that the caller must free; it is null when
// there are no pixels or no memory.
HGLOBAL DrawableBitmap::ExportOwnRows(bool maskToAlpha) {
  if (!bits_) return nullptr;
  size_t pixels = size_t(rowBytes_) * Height();
  HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, infoSize_ + pixels);
  LockedGlobal block(dib);
  if (!block.Bytes()) {
    if (dib) GlobalFree(dib);
    return nullptr;
  }
  std::memcpy(block.Bytes(), info_, infoSize_);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.Bytes());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biPlanes = 1;
  header->biCompression = BI_RGB;
  header->biSizeImage = static_cast<DWORD>(pixels);
  SetPelsPerMetre(header);
  GdiFlush();
  uint8_t* rows = block.Bytes() + infoSize_;
  std::memcpy(rows, bits_, pixels);
  // Only 32-bit rows have a fourth byte to fill. It becomes 255 (opaque) without a usable mask,
  // else 255 minus the mask's red: a mask level of 200 gives alpha 55.
  if (Depth() != 32) return dib;
  const uint8_t* mask = maskToAlpha ? MaskPixels(Mask(), Width(), Height()) : nullptr;
  for (int32_t y = 0; y < Height(); ++y)
    for (int32_t x = 0; x < Width(); ++x)
      rows[y * rowBytes_ + x * 4 + 3] = mask ? static_cast<uint8_t>(255 - mask[y * rowBytes_ + x * 4 + 2]) : 255;
  return dib;
}

void DrawableBitmap::ImportPackedDIB(HGLOBAL block) {
  LockedGlobal locked(block);
  DibLayout layout;
  // An unreadable DIB or one of another depth leaves the surface as it was.
  if (!ReadDibLayout(locked.Bytes(), locked.Size(), false, &layout) || layout.bitCount != Depth()) return;
  const uint8_t* pixels = locked.Bytes() + layout.bitsOffset;
  // GDI draws the shallower depths, so the DIB's own colour table is matched to the surface's. The
  // mask stays as it is on this path.
  if (Depth() < 32) {
    HDC dc = LockDC(true);
    if (dc)
      StretchDIBits(dc, 0, 0, layout.width, layout.height, 0, 0, layout.width, layout.height, pixels,
                    reinterpret_cast<const BITMAPINFO*>(locked.Bytes()), DIB_RGB_COLORS, SRCCOPY);
    UnlockDC(true);
    return;
  }
  // Only the part common to both is copied, from the top-left corner; surface pixels beyond it
  // keep their values.
  int32_t width = layout.width < Width() ? layout.width : Width();
  int32_t height = layout.height < Height() ? layout.height : Height();
  GdiFlush();
  for (int32_t y = 0; y < height; ++y) {
    // Counts from the DIB's full height, not the clipped one, so that a taller bottom-up DIB still
    // gives its top rows: with 10 rows, y 0 reads row 9.
    int32_t row = layout.topDown ? y : layout.height - 1 - y;
    std::memcpy(bits_ + y * rowBytes_, pixels + size_t(row) * layout.rowBytes, size_t(width) * 4);
  }
  Touch();
  MaskFromFourthBytes(width, height);
}

// Rows whose fourth bytes are all 0 carry no alpha (most programs write
// 32-bit DIBs so), so they are opaque rather than wholly transparent.
bool DrawableBitmap::FourthBytesCarryAlpha(int32_t width, int32_t height) const {
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      if (bits_[y * rowBytes_ + x * 4 + 3] != 0) return true;
  return false;
}

void DrawableBitmap::MaskFromFourthBytes(int32_t width, int32_t height) {
  AdoptMask(nullptr);
  if (!FourthBytesCarryAlpha(width, height)) return;
  AdoptMask(NewDrawableBitmap(32, Width(), Height()));
  uint8_t* mask = nullptr;
  int32_t depth, maskRowBytes;
  // The new mask can be null or have no pixels; either way the surface ends with no mask.
  if (!Mask() || !Mask()->GetBits(&depth, &mask, &maskRowBytes)) {
    AdoptMask(nullptr);
    return;
  }
  // A new mask is white, which means transparent. Black makes all of it opaque first, including
  // what lies outside the imported pixels.
  std::memset(mask, 0, size_t(maskRowBytes) * Height());
  bool translucent = false;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint8_t alpha = bits_[y * rowBytes_ + x * 4 + 3];
      if (alpha == 255) continue;
      // Sets blue, green and red to the same grey: alpha 64 gives 191. The fourth byte stays 0.
      std::memset(mask + y * maskRowBytes + x * 4, 255 - alpha, 3);
      translucent = true;
    }
  // When the fourth bytes are all 255 the mask would be wholly black, so none is kept.
  if (!translucent) AdoptMask(nullptr);
}

// Draws through a packed copy of the source, scaled to fill this surface. A source of another
// kind, or one that cannot be exported, draws nothing.
void DrawableBitmap::DrawSurface(Drawable* source) {
  DrawableBitmap* bitmap = AsBitmapSurface(source);
  HGLOBAL dib = bitmap ? bitmap->ExportPackedDIB(false) : nullptr;
  if (!dib) return;
  if (HDC dc = LockDC(true)) {
    RECT whole = {0, 0, Width(), Height()};
    RECT from = {0, 0, source->Width(), source->Height()};
    DrawPackedDIB(dc, whole, dib, from, CreateSystemPalette());
  }
  UnlockDC(true);
  GlobalFree(dib);
}

// The caller owns the bitmap returned. A mask that is null, not 32 bits or of another size is
// passed over, and `transparent` then decides whether white pixels get alpha 0. Shallower surfaces
// are first drawn into a temporary 32-bit one.
HBITMAP DrawableBitmap::MakeAlphaBitmap(Drawable* mask, bool transparent, bool premultiply, bool clearTransparent) {
  DrawableBitmap* work = this;
  if (Depth() != 32) {
    work = AsBitmapSurface(NewDrawableBitmap(32, Width(), Height()));
    if (!work || !work->IsValid()) {
      if (work) work->DropUse();
      return nullptr;
    }
    work->DrawSurface(this);  // no port: a port would end the drawing of the caller's
  }
  HBITMAP made = nullptr;
  NativeImage loan = {};
  if (work->GetNativeImageOfKind(&loan, kNativeBitmap)) {
    AlphaRule rule = {MaskPixels(mask, Width(), Height()), transparent, premultiply, clearTransparent};
    made = BottomUpAlphaCopy(static_cast<HBITMAP>(loan.handle), work->Bits(), work->RowBytes(), rule);
    work->ReleaseNativeImage();
  }
  // Drops the temporary surface's first use, the one it was created with; the loan's own use has
  // gone already.
  if (work != this) work->DropUse();
  return made;
}
