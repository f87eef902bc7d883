/*
 * Reads, writes, flood-fills and remaps the pixels of a surface in place, in the memory the caller
 * describes. The depth picks the path: it sets the pixel's byte size, how a colour is stored and,
 * for a fill, which access type and writer the templates are built with. Bounds are checked at the
 * public entry points, and the helpers rely on that. A fill works from a fixed stack of row
 * segments and allocates nothing.
 */
#include "graphics/pictures/SurfaceBits.h"

#include <cstring>

namespace {

uint8_t* PixelAt(const SurfaceBits& surface, int32_t x, int32_t y) {
  return surface.bits + static_cast<intptr_t>(surface.rowBytes) * y + x * (surface.depth / 8);
}

bool Inside(const SurfaceBits& surface, int32_t x, int32_t y) {
  return x >= 0 && x < surface.width && y >= 0 && y < surface.height;
}

// Keeps the top five bits of each component and leaves bit 15 clear: 0xFF8040 gives 31, 16 and 8,
// packed as 0x7E08.
uint16_t Pack555(uint32_t color) {
  return static_cast<uint16_t>(((color >> 19) & 0x1F) << 10 | ((color >> 11) & 0x1F) << 5 | ((color >> 3) & 0x1F));
}

uint32_t Unpack555(uint16_t word) {
  return uint32_t((word >> 10) & 0x1F) << 19 | uint32_t((word >> 5) & 0x1F) << 11 | uint32_t(word & 0x1F) << 3;
}

uint16_t LoadWord(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void StoreWord(uint8_t* p, uint16_t word) {
  p[0] = static_cast<uint8_t>(word);
  p[1] = static_cast<uint8_t>(word >> 8);
}

void StoreBGR(uint8_t* p, uint32_t color) {
  p[0] = static_cast<uint8_t>(color);
  p[1] = static_cast<uint8_t>(color >> 8);
  p[2] = static_cast<uint8_t>(color >> 16);
}

uint32_t LoadBGR(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16; }

// Pixel access for one depth, as the fill reads and writes: 24 and 32 bits
// compare red, green and blue; 16 bits the raw word, sign-extended.
struct AccessBGR {
  static int32_t Read(const uint8_t* p) { return static_cast<int32_t>(LoadBGR(p)); }
};
struct Access16 {
  // A word with bit 15 set reads as a negative number, so 0xFFFF and 0x7FFF count as different
  // colours here although Unpack555 gives the same for both.
  static int32_t Read(const uint8_t* p) { return static_cast<int16_t>(LoadWord(p)); }
};

// One filled run that waits for the row above or below it to be explored.
struct Segment {
  int16_t y, left, right, dy;
};

template <typename Access, typename Write>
class SeedFiller {
 public:
  SeedFiller(const SurfaceBits& surface, int32_t old, Write write) : s_(surface), old_(old), write_(write) {}

  void Run(int32_t x, int32_t y) {
    // The second push is popped first and explores the seed's own row. The first one covers the
    // pixel straight below the seed, which the overhang pushes of that row leave out.
    Push(y, x, x, 1);
    Push(y + 1, x, x, -1);
    while (count_ > 0) ExploreRow(stack_[--count_]);
  }

 private:
  bool Matches(int32_t x, int32_t y) const { return Access::Read(PixelAt(s_, x, y)) == old_; }
  void Paint(int32_t x, int32_t y) { write_(PixelAt(s_, x, y)); }

  void Push(int32_t y, int32_t left, int32_t right, int32_t dy) {
    // Segments whose next row is off the surface are dropped here, so ExploreRow needs no check of
    // y.
    if (count_ >= kSeedFillStackSegments || y + dy < 0 || y + dy >= s_.height) return;
    stack_[count_++] = {static_cast<int16_t>(y), static_cast<int16_t>(left), static_cast<int16_t>(right),
                        static_cast<int16_t>(dy)};
  }

  // The segment x1..x2 of row y - dy is filled; fills what joins it on row y.
  void ExploreRow(const Segment& segment) {
    int32_t dy = segment.dy, y = segment.y + dy, x1 = segment.left, x2 = segment.right;
    int32_t x = x1;
    for (; x >= 0 && Matches(x, y); --x) Paint(x, y);
    int32_t left = x + 1;
    bool skip = x >= x1;
    if (!skip) {
      // The run reaches left of the segment, so the row the search came from may go on there and
      // is explored again. With segment 4..6 and a run of 2..9 this pushes 2..3, and the right end
      // further down pushes 7..9.
      if (left < x1) Push(y, left, x1 - 1, -dy);
      x = x1 + 1;
    }
    do {
      if (!skip) {
        for (; x < s_.width && Matches(x, y); ++x) Paint(x, y);
        Push(y, left, x - 1, dy);
        if (x > x2 + 1) Push(y, x2 + 1, x - 1, -dy);
      }
      skip = false;
      // Steps over the pixel that ended the run, then looks for the next run that still starts
      // within the segment's columns.
      for (++x; x <= x2 && !Matches(x, y); ++x) {
      }
      left = x;
    } while (x <= x2);
  }

  const SurfaceBits& s_;
  int32_t old_;
  Write write_;
  // At 8 bytes a segment this takes 80,000 bytes, and Fill holds the filler as a local, so they
  // lie on the call stack.
  Segment stack_[kSeedFillStackSegments];
  int count_ = 0;
};

template <typename Access, typename Write>
void Fill(const SurfaceBits& surface, int32_t x, int32_t y, int32_t fill, Write write) {
  int32_t old = Access::Read(PixelAt(surface, x, y));
  // The search tells visited pixels by their no longer reading as the old colour. A seed that
  // already has the new one must stop here, or painted pixels would go on matching.
  if (old == fill) return;
  SeedFiller<Access, Write> filler(surface, old, write);
  filler.Run(x, y);
}

// Eight-bit lookup tables from the low bytes of 32-bit maps.
struct ByteTables {
  uint8_t red[256], green[256], blue[256];
  ByteTables(const int32_t* r, const int32_t* g, const int32_t* b) {
    for (int i = 0; i < 256; ++i) {
      // The cast wraps and does not clamp: 300 gives 44 and -1 gives 255.
      red[i] = static_cast<uint8_t>(r[i]);
      green[i] = static_cast<uint8_t>(g[i]);
      blue[i] = static_cast<uint8_t>(b[i]);
    }
  }
};

template <int kBytesPerPixel>
void TransformRows(const SurfaceBits& surface, const ByteTables& tables) {
  for (int32_t y = 0; y < surface.height; ++y) {
    uint8_t* p = surface.bits + static_cast<intptr_t>(surface.rowBytes) * y;
    uint8_t* end = p + surface.width * kBytesPerPixel;
    for (; p != end; p += kBytesPerPixel) {
      p[0] = tables.blue[p[0]];
      p[1] = tables.green[p[1]];
      p[2] = tables.red[p[2]];
    }
  }
}

}  // namespace

uint32_t SurfaceGetPixel(const SurfaceBits& surface, int32_t x, int32_t y) {
  if (!surface.bits || !Inside(surface, x, y)) return 0;
  const uint8_t* p = PixelAt(surface, x, y);
  switch (surface.depth) {
    // The stored byte runs against the alpha component: 255 reads as 0, opaque, and 0 as 255.
    case 32: return LoadBGR(p) | (surface.alpha ? uint32_t(255 - p[3]) << 24 : 0);
    case 24: return LoadBGR(p);
    case 16: return Unpack555(LoadWord(p));
  }
  return 0;
}

void SurfaceSetPixel(const SurfaceBits& surface, int32_t x, int32_t y, uint32_t color) {
  if (!surface.bits || !Inside(surface, x, y)) return;
  uint8_t* p = PixelAt(surface, x, y);
  switch (surface.depth) {
    case 32:
      StoreBGR(p, color);
      p[3] = static_cast<uint8_t>(surface.alpha ? 255 - (color >> 24) : 255);
      break;
    case 24: StoreBGR(p, color); break;
    case 16: StoreWord(p, Pack555(color)); break;
  }
}

bool SurfaceSeedFill(const SurfaceBits& surface, int32_t x, int32_t y, uint32_t color) {
  if (!surface.bits || (surface.depth != 16 && surface.depth != 24 && surface.depth != 32)) return true;
  if (!Inside(surface, x, y)) return false;
  // The alpha component is masked off because AccessBGR reads only 24 bits; left in, it would keep
  // Fill from seeing that the seed already has the colour.
  int32_t rgb = static_cast<int32_t>(color & 0xFFFFFF);
  if (surface.depth == 32 && surface.alpha) {
    uint8_t fourth = static_cast<uint8_t>(255 - (color >> 24));
    Fill<AccessBGR>(surface, x, y, rgb, [color, fourth](uint8_t* p) {
      StoreBGR(p, color);
      p[3] = fourth;
    });
  } else if (surface.depth == 32) {
    Fill<AccessBGR>(surface, x, y, rgb, [color](uint8_t* p) { std::memcpy(p, &color, 4); });
  } else if (surface.depth == 24) {
    Fill<AccessBGR>(surface, x, y, rgb, [color](uint8_t* p) { StoreBGR(p, color); });
  } else {
    // Fill compares this with the raw word, so a seed whose colour differs just in the low three
    // bits of a component counts as already filled.
    uint16_t packed = Pack555(color);
    Fill<Access16>(surface, x, y, packed, [packed](uint8_t* p) { StoreWord(p, packed); });
  }
  return true;
}

void SurfaceTransformRGB(const SurfaceBits& surface, const int32_t* redMap, const int32_t* greenMap,
                         const int32_t* blueMap) {
  if (!surface.bits || !redMap || !greenMap || !blueMap) return;
  ByteTables tables(redMap, greenMap, blueMap);
  if (surface.depth == 32) TransformRows<4>(surface, tables);
  if (surface.depth == 24) TransformRows<3>(surface, tables);
}
