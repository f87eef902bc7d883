#pragma once
// Pictures, masks, decoded images and off-screen buffers are DIB sections through this header.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "graphics/surfaces/Drawable.h"

// The ordinary pixel surface: a top-down DIB section of 1, 4, 8, 16, 24 or
// 32 bits (2 is made 4) with a fixed colour table below 16 bits. A new one
// is white. Its transparency bitmaps, which make pure white transparent,
// are rebuilt when the change count has moved since they were made.
class DrawableBitmap : public Drawable {
 public:
  // Raises OutOfMemoryException with the system's error text, and stays
  // invalid, when the DIB section cannot be made: a depth outside the list,
  // a side below 1 or above the 16 bits of a corner point, or no memory.
  DrawableBitmap(int32_t depth, PackedPoint topLeft, PackedPoint bottomRight);
  ~DrawableBitmap() override;

  HDC AcquireDC(bool* mustRelease) override;
  void ReleaseDC(bool mustRelease) override;
  bool GetNativeImageOfKind(NativeImage* image, uint32_t kind) override;
  void* GetNativeImage(NativeImage* image) override;
  void ReleaseNativeImage() override;
  // Masks of this surface are 32-bit, whatever depth is asked.
  Drawable* GetMask(int32_t depth) override;
  bool IsValid() override { return bitmap_ != nullptr; }
  bool GetBits(int32_t* depth, uint8_t** bits, int32_t* rowBytes) override;
  void CopyToPort(GraphicsPort* port, const Rect16& source, const Rect16& destination,
                  bool transparent) override;

  // Its own operations, in their order.
  virtual void Touch() { AdvanceChangeCount(); }
  // A new bottom-up 32-bit DIB section of the pixels whose fourth bytes
  // carry alpha from the mask, or from pure white with `transparent`; the
  // caller owns it. 0 when the pixels cannot be borrowed.
  virtual HBITMAP MakeAlphaBitmap(Drawable* mask, bool transparent, bool premultiply,
                                  bool clearTransparent);
  virtual void UpdateTransparencyMask();
  // Draws the source stretched over the whole surface.
  virtual void DrawSurface(Drawable* source);
  // Takes the pixels of a packed DIB of the same depth; a 32-bit one's alpha
  // below 255 becomes the mask, unless every fourth byte is 0 (no alpha).
  virtual void ImportPackedDIB(HGLOBAL block);
  // A new moveable packed DIB of the pixels (top-down), for the caller; at
  // 32 bits with `maskToAlpha` the fourth bytes carry the mask's alpha. A
  // 16-bit surface gives a bottom-up 24-bit one (Dib16ToPackedDib24), so that
  // every surface drawn from it widens its channels as the masked blend
  // does; a pixel loan, whose bytes come back, lends the 16-bit rows.
  virtual HGLOBAL ExportPackedDIB(bool maskToAlpha);

  HBITMAP Bitmap() const { return bitmap_; }
  const uint8_t* Bits() const { return bits_; }
  int32_t RowBytes() const { return rowBytes_; }

 private:
  // The memory DC with the DIB section selected, counted; `touch` marks a
  // possible change of the pixels.
  HDC LockDC(bool touch);
  void UnlockDC(bool touch);
  void FillWhite();
  void CopyThroughDC(HDC target, const Rect16& source, const Rect16& destination, bool transparent);
  void CopyTransparent(HDC target, const Rect16& source, const Rect16& destination);
  // The mask a copy blends through: a 32-bit DIB-section mask of this size;
  // else nil.
  DrawableBitmap* BlendingMask();
  // The pixels as top-down 32-bit rows of 4 x width bytes (blue, green, red,
  // 255); null without memory.
  std::unique_ptr<uint8_t[]> NewWideRows();
  // The premultiplied blend onto a printer, which takes no software blend.
  void CopyAlphaBlended(GraphicsPort* port, const Rect16& source, const Rect16& destination, bool transparent);
  // The copy through a GDI+ port when it draws translucent or onto a
  // surface with alpha; false when the DC path copies instead.
  bool CopyWithGdiPlus(GraphicsPort* port, const Rect16& source, const Rect16& destination, bool transparent);
  // 32-bit straight-alpha rows of the pixels with alpha from the mask, or
  // from pure white with `transparent`; null without memory.
  std::unique_ptr<uint8_t[]> NewArgbRows(bool transparent);
  void ReturnLoan();
  bool FourthBytesCarryAlpha(int32_t width, int32_t height) const;
  // The mask of the first rows' fourth bytes: 255 minus alpha, none when
  // every pixel is opaque.
  void MaskFromFourthBytes(int32_t width, int32_t height);
  // A packed DIB of the surface's own rows, at its depth.
  HGLOBAL ExportOwnRows(bool maskToAlpha);
  HGLOBAL ExportWidened();
  void SetPelsPerMetre(BITMAPINFOHEADER* header);

  HBITMAP bitmap_ = nullptr;
  HBITMAP transparencyMask_ = nullptr;
  HBITMAP transparencyCopy_ = nullptr;
  BITMAPINFO* info_ = nullptr;
  int32_t infoSize_ = 0;
  int32_t maskSnapshot_ = 0;
  uint8_t* copyBits_ = nullptr;
  uint8_t* maskBits_ = nullptr;
  uint8_t* bits_ = nullptr;
  int32_t rowBytes_ = 0;
  HDC memoryDC_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  int32_t dcLocks_ = 0;
  HGLOBAL lentDib_ = nullptr;
};

// Bytes per row of a DIB of the depth and width, padded to four.
int32_t DibRowBytes(int32_t depth, int32_t width);
// A top-down DIB section of the size and depth with the colour table of a
// DrawableBitmap; 0 when it cannot be made. `info` (freed with `free`) and
// `bits` are set on success.
HBITMAP NewDIBSection(int32_t width, int32_t height, int32_t depth, BITMAPINFO** info, int32_t* infoSize,
                      uint8_t** bits);
// Blends the source rectangle of a 24- or 32-bit surface, scaled, through a
// 32-bit mask (white keeps the target, black takes the source) onto the
// destination rectangle of the device context, in software.
void MaskedBlit(HDC dc, const Rect16& destination, const uint8_t* sourceBits, int32_t sourceDepth,
                int32_t sourceRowBytes, const Rect16& source, const uint8_t* maskBits, int32_t maskRowBytes);
