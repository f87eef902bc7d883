/*
 * Draws packed DIBs and bitmap handles with GDI, copying one to one when source and destination
 * have the same size and stretching otherwise. A packed DIB is locked, and DibBits checks its
 * claimed sizes against the block before GDI gets a pointer to its rows. A bitmap handle is drawn
 * from a temporary memory context. Both paths select and realize the optional palette first and
 * put the earlier one back after the blit.
 */
#include "graphics/surfaces/DibDrawing.h"

namespace {

bool SameSize(const RECT& a, const RECT& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// Returns the palette to select back later, or null when none was given, in which case callers
// skip the restore.
HPALETTE ApplyPalette(HDC dc, HPALETTE palette) {
  if (!palette) return nullptr;
  HPALETTE old = SelectPalette(dc, palette, TRUE);
  RealizePalette(dc);
  return old;
}

// The bytes of the colour table that follows a packed DIB's header, wide
// enough for any colours-used count a header can claim.
uint64_t ColorTableBytes(const BITMAPINFOHEADER* header) {
  if (header->biSize == sizeof(BITMAPCOREHEADER)) {
    auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(header);
    // Core headers use three-byte entries: 8 bits a pixel gives 3 << 8 = 768 bytes.
    return core->bcBitCount <= 8 ? 3u << core->bcBitCount : 0;
  }
  // A count of 0 means the full table at 8 bits or fewer. The 64-bit type keeps a huge claimed
  // count from wrapping when multiplied by the entry size.
  uint64_t entries = header->biClrUsed;
  if (!entries && header->biBitCount <= 8) entries = 1u << header->biBitCount;
  uint64_t masks = header->biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
  return entries * sizeof(RGBQUAD) + masks;
}

}  // namespace

int32_t DibHeight(const BITMAPINFOHEADER* header) {
  if (header->biSize == sizeof(BITMAPCOREHEADER))
    return reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcHeight;
  // A negative height marks rows stored top down; callers want the row count.
  return header->biHeight < 0 ? -header->biHeight : header->biHeight;
}

const uint8_t* DibBits(const BITMAPINFOHEADER* header, SIZE_T blockSize) {
  // The block must hold at least a core header before the fields that follow are read, and the
  // claimed header must fit in it too.
  if (blockSize < sizeof(BITMAPCOREHEADER) || header->biSize > blockSize) return nullptr;
  bool core = header->biSize == sizeof(BITMAPCOREHEADER);
  if (!core && header->biSize < sizeof(BITMAPINFOHEADER)) return nullptr;
  uint64_t width = core ? reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcWidth
                        : static_cast<uint64_t>(header->biWidth < 0 ? 0 : header->biWidth);
  uint32_t bits = core ? reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcBitCount : header->biBitCount;
  // Rows are padded to four bytes: 5 pixels at 24 bits are 120 bits, which take 16 bytes.
  uint64_t stride = (width * bits + 31) / 32 * 4;
  uint64_t offset = uint64_t{header->biSize} + ColorTableBytes(header);
  // Compressed rows have no fixed length, so the header's image size stands in for stride times
  // height.
  bool compressed = !core && header->biCompression != BI_RGB && header->biCompression != BI_BITFIELDS;
  uint64_t needed = offset + (compressed ? header->biSizeImage : stride * DibHeight(header));
  if (needed > blockSize) return nullptr;
  return reinterpret_cast<const uint8_t*>(header) + offset;
}


int32_t DrawPackedDIB(HDC dc, const RECT& destination, HGLOBAL dib, const RECT& source, HPALETTE palette) {
  if (!dib) return 0;
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  if (!header) return 0;
  const uint8_t* bits = DibBits(header, GlobalSize(dib));
  int32_t result = 0;
  if (bits) {
    HPALETTE old = ApplyPalette(dc, palette);
    SetStretchBltMode(dc, COLORONCOLOR);
    auto* info = reinterpret_cast<BITMAPINFO*>(header);
    int32_t height = DibHeight(header);
    // SetDIBitsToDevice counts the source y from the bottom of a bottom-up DIB, hence height -
    // source.bottom: with 100 rows and a source bottom of 30 it starts at 70.
    if (SameSize(source, destination))
      result = SetDIBitsToDevice(dc, destination.left, destination.top, destination.right - destination.left,
                                 destination.bottom - destination.top, source.left, height - source.bottom, 0,
                                 height, bits, info, DIB_RGB_COLORS);
    else
      result = StretchDIBits(dc, destination.left, destination.top, destination.right - destination.left,
                             destination.bottom - destination.top, source.left, source.top,
                             source.right - source.left, source.bottom - source.top, bits, info,
                             DIB_RGB_COLORS, SRCCOPY);
    if (old) SelectPalette(dc, old, TRUE);
  }
  // The header and rows lie inside the locked block, so the unlock has to wait until the blit is
  // done.
  GlobalUnlock(dib);
  return result;
}

int32_t DrawBitmapHandle(HDC dc, const RECT& destination, HBITMAP bitmap, const RECT& source, HPALETTE palette) {
  HDC memory = bitmap ? CreateCompatibleDC(dc) : nullptr;
  if (!memory) return 0;
  HGDIOBJ previous = SelectObject(memory, bitmap);
  // The palette goes into both contexts so that source and target colours are read through the
  // same one.
  HPALETTE oldSource = palette ? SelectPalette(memory, palette, TRUE) : nullptr;
  HPALETTE oldTarget = ApplyPalette(dc, palette);
  SetStretchBltMode(dc, COLORONCOLOR);
  int32_t result =
      SameSize(source, destination)
          ? BitBlt(dc, destination.left, destination.top, destination.right - destination.left,
                   destination.bottom - destination.top, memory, source.left, source.top, SRCCOPY)
          : StretchBlt(dc, destination.left, destination.top, destination.right - destination.left,
                       destination.bottom - destination.top, memory, source.left, source.top,
                       source.right - source.left, source.bottom - source.top, SRCCOPY);
  if (oldTarget) SelectPalette(dc, oldTarget, TRUE);
  if (oldSource) SelectPalette(memory, oldSource, TRUE);
  // The caller's bitmap must leave the memory context before that is deleted; GDI lets a bitmap be
  // selected into only one context at a time.
  SelectObject(memory, previous);
  DeleteDC(memory);
  return result;
}
