#include "graphics/media/IndexedPixels.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>

namespace {

constexpr size_t kPaletteSize = 256;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int32_t kBins = 1 << 15;

bool IsTransparent(uint32_t pixel) { return (pixel >> 24) < 128; }

// The 5-bit levels of red, green and blue, one bin of the colour cube.
int32_t BinOf(uint32_t pixel) { return int32_t((pixel >> 9 & 0x7C00) | (pixel >> 6 & 0x03E0) | (pixel >> 3 & 0x001F)); }
int32_t Level(int32_t bin, int32_t channel) { return bin >> (10 - 5 * channel) & 0x1F; }

// The colours that fall into one bin, and their sums for the average.
struct Bin {
  uint32_t count = 0;
  uint64_t red = 0, green = 0, blue = 0;
};

// A run of the occupied bins that one palette entry stands for.
struct Box {
  size_t first, last;  // [first, last) of the occupied bins
};

class PixelWalk {
 public:
  PixelWalk(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride)
      : pixels_(pixels), width_(width), height_(height), stride_(stride) {}
  template <typename Visit>
  void Each(Visit visit) const {
    for (int32_t y = 0; y < height_; ++y)
      for (int32_t x = 0; x < width_; ++x) visit(x, y, pixels_[size_t(y) * size_t(stride_) + size_t(x)]);
  }

 private:
  const uint32_t* pixels_;
  int32_t width_, height_, stride_;
};

// The widest channel of the box's bins and its extent.
int32_t WidestChannel(const std::vector<int32_t>& occupied, const Box& box, int32_t* extent) {
  int32_t best = 0;
  *extent = -1;
  for (int32_t channel = 0; channel < 3; ++channel) {
    int32_t low = 31, high = 0;
    for (size_t i = box.first; i < box.last; ++i) {
      low = std::min(low, Level(occupied[i], channel));
      high = std::max(high, Level(occupied[i], channel));
    }
    if (high - low > *extent) *extent = high - low, best = channel;
  }
  return best;
}

// Splits the widest box of more than one bin at the median of its counts
// along its widest channel; false when no box can be split.
bool SplitWidest(std::vector<int32_t>& occupied, const std::vector<Bin>& bins, std::vector<Box>& boxes) {
  size_t widest = boxes.size();
  int32_t widestExtent = 0, channel = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].last - boxes[i].first < 2) continue;
    int32_t extent, widestChannel = WidestChannel(occupied, boxes[i], &extent);
    if (extent > widestExtent || widest == boxes.size())
      widest = i, widestExtent = extent, channel = widestChannel;
  }
  if (widest == boxes.size()) return false;
  Box box = boxes[widest];
  std::sort(occupied.begin() + ptrdiff_t(box.first), occupied.begin() + ptrdiff_t(box.last),
            [channel](int32_t a, int32_t b) { return Level(a, channel) < Level(b, channel); });
  uint64_t total = 0, below = 0;
  for (size_t i = box.first; i < box.last; ++i) total += bins[size_t(occupied[i])].count;
  size_t split = box.first + 1;
  for (size_t i = box.first; i + 1 < box.last; ++i) {
    below += bins[size_t(occupied[i])].count;
    split = i + 1;
    if (below * 2 >= total) break;
  }
  boxes[widest].last = split;
  boxes.push_back({split, box.last});
  return true;
}

uint32_t AverageColour(const std::vector<int32_t>& occupied, const std::vector<Bin>& bins, const Box& box) {
  uint64_t count = 0, red = 0, green = 0, blue = 0;
  for (size_t i = box.first; i < box.last; ++i) {
    const Bin& bin = bins[size_t(occupied[i])];
    count += bin.count, red += bin.red, green += bin.green, blue += bin.blue;
  }
  return kOpaque | uint32_t(red / count) << 16 | uint32_t(green / count) << 8 | uint32_t(blue / count);
}

// The pixels' own opaque colours, each at its index; false when more than
// `limit` of them.
bool OwnColours(const PixelWalk& walk, size_t limit, std::vector<uint32_t>* palette,
                std::unordered_map<uint32_t, uint8_t>* index) {
  bool fits = true;
  walk.Each([&](int32_t, int32_t, uint32_t pixel) {
    uint32_t colour = kOpaque | pixel;
    if (!fits || IsTransparent(pixel) || index->count(colour)) return;
    if (palette->size() == limit) {
      fits = false;
      return;
    }
    index->emplace(colour, uint8_t(palette->size()));
    palette->push_back(colour);
  });
  return fits;
}

// At most `limit` colours cut from the cube of the opaque pixels' bins, and
// the palette index of every bin.
void CutColours(const PixelWalk& walk, size_t limit, std::vector<uint32_t>* palette, std::vector<uint8_t>* binIndex) {
  std::vector<Bin> bins(kBins);
  walk.Each([&](int32_t, int32_t, uint32_t pixel) {
    if (IsTransparent(pixel)) return;
    Bin& bin = bins[size_t(BinOf(pixel))];
    ++bin.count, bin.red += pixel >> 16 & 0xFF, bin.green += pixel >> 8 & 0xFF, bin.blue += pixel & 0xFF;
  });
  std::vector<int32_t> occupied;
  for (int32_t i = 0; i < kBins; ++i)
    if (bins[size_t(i)].count) occupied.push_back(i);
  std::vector<Box> boxes{{0, occupied.size()}};
  while (boxes.size() < limit && SplitWidest(occupied, bins, boxes)) continue;
  palette->clear();
  binIndex->assign(kBins, 0);
  for (const Box& box : boxes) {
    for (size_t i = box.first; i < box.last; ++i) (*binIndex)[size_t(occupied[i])] = uint8_t(palette->size());
    palette->push_back(AverageColour(occupied, bins, box));
  }
}

}  // namespace

IndexedPixels::IndexedPixels(const uint32_t* pixels, int32_t width, int32_t height, int32_t stride) {
  if (!pixels || width < 1 || height < 1 || stride < width) return;
  PixelWalk walk(pixels, width, height, stride);
  bool anyTransparent = false;
  walk.Each([&](int32_t, int32_t, uint32_t pixel) { anyTransparent |= IsTransparent(pixel); });
  const size_t limit = kPaletteSize - (anyTransparent ? 1 : 0);
  std::unordered_map<uint32_t, uint8_t> own;
  std::vector<uint8_t> binIndex;
  bool fits = OwnColours(walk, limit, &palette_, &own);
  if (!fits) CutColours(walk, limit, &palette_, &binIndex);
  if (anyTransparent) {
    transparent_ = int32_t(palette_.size());
    palette_.push_back(0);
  }
  rowBytes_ = (width + 3) / 4 * 4;
  const size_t bytes = size_t(rowBytes_) * size_t(height);
  indices_.reset(new (std::nothrow) uint8_t[bytes]);
  if (!indices_) {
    palette_.clear();
    return;
  }
  std::memset(indices_.get(), 0, bytes);
  walk.Each([&](int32_t x, int32_t y, uint32_t pixel) {
    uint8_t& index = indices_[size_t(y) * size_t(rowBytes_) + size_t(x)];
    if (IsTransparent(pixel))
      index = uint8_t(transparent_);
    else if (fits)
      index = own[kOpaque | pixel];
    else
      index = binIndex[size_t(BinOf(pixel))];
  });
}
