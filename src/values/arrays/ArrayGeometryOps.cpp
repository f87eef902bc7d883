/*
 * Checks indices, numbers elements and swaps element buffers knowing only the byte size of an
 * element, so the same bodies serve plain and structure arrays. Redim and remove share one order:
 * work out the new byte length, allocate, copy, store the new buffer and geometry in the array,
 * and only then drop the elements that went and delete the old buffer. A refusal comes before the
 * array is touched, and has by then raised or reported. Insertion drops nothing, and finishes in
 * place while the buffer has spare capacity.
 */
#include "values/arrays/ArrayGeometryOps.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

constexpr int32_t kInitialGrowthStep = 16;
constexpr int32_t kMaxGrowthStep = 0x20000;

void RaiseOutOfMemory() { RaiseExceptionNamed("OutOfMemoryException", 0, ""); }

// Byte count of `count` elements of `size`, or -1 past the 32-bit range.
int64_t ByteCount(int64_t count, int32_t size) {
  // Lets the -1 of ArrayElementCount64 pass straight through, so GeometryRedimN tests once for
  // both kinds of overflow.
  if (count < 0) return -1;
  int64_t bytes = count * size;
  return bytes > INT32_MAX ? -1 : bytes;
}

// Every negative bound means an empty dimension. Storing -5 as -1 keeps bound + 1 at zero, which
// the strides and counts rely on.
int32_t ClampBound(int32_t bound) { return bound < -1 ? -1 : bound; }

}  // namespace

void ReportArrayInvariant(int32_t line, const char* condition) {
  AssertFailed(QV_ARRAY_SOURCE, line, condition, "", "");
}

bool GeometryIsOneDimensional(const ArrayGeometry& g) {
  if (g.dimensions == 1) return true;
  ReportArrayInvariant(__LINE__, "1 == array->dimensions");
  return false;
}

bool InsertAllowed(const ArrayGeometry* g, int32_t index) {
  if (!g) {
    RaiseNilObjectException();
    return false;
  }
  if (!GeometryIsOneDimensional(*g)) return false;
  // With an upper bound of 4 the indices 0 to 5 pass, 5 being an append; an empty array (-1) takes
  // only 0.
  if (IndexInBounds(index, g->upperBounds[0] + 1)) return true;
  RaiseOutOfBoundsException();
  return false;
}

bool RemoveAllowed(const ArrayGeometry* g, int32_t index) {
  // A null geometry skips this test and falls through to the out-of-bounds exception.
  if (g && !GeometryIsOneDimensional(*g)) return false;
  if (g && IndexInBounds(index, g->upperBounds[0])) return true;
  RaiseOutOfBoundsException();
  return false;
}

uint8_t* NewZeroedBuffer(int64_t n) {
  if (n <= 0) return nullptr;
  uint8_t* buffer = new (std::nothrow) uint8_t[static_cast<size_t>(n)];
  if (buffer) memset(buffer, 0, static_cast<size_t>(n));
  return buffer;
}

// Each index counts by the product of the extents before it: under bounds (2, 3) the indices (1,
// 2) give 1 + 2 * 3 = 7. Once an index fails, `inside` stays false and the sum stops growing.
int32_t ElementNumberN(const ArrayGeometry& g, va_list indices) {
  int32_t number = 0;
  int32_t stride = 1;
  bool inside = true;
  for (int32_t k = 0; k < g.dimensions; ++k) {
    int32_t index = va_arg(indices, int32_t);
    inside = inside && IndexInBounds(index, g.upperBounds[k]);
    if (inside) number += index * stride;
    stride *= g.upperBounds[k] + 1;
  }
  return inside ? number : -1;
}

// The 32-bit product fits for bounds that creation and GeometryRedimN accepted, because
// ArrayElementCount64 refuses larger ones.
int32_t GeometryElementCount(const ArrayGeometry& g) {
  int32_t count = 1;
  for (int32_t k = 0; k < g.dimensions; ++k) {
    if (g.upperBounds[k] < 0) return 0;
    count *= g.upperBounds[k] + 1;
  }
  return count;
}

int32_t GeometryUBound(const ArrayGeometry& g, int32_t dimension) {
  if (dimension == -1) return g.dimensions;
  if (dimension < 1 || dimension > g.dimensions) {
    RaiseOutOfBoundsException();
    return -1;
  }
  return g.upperBounds[dimension - 1];
}

BoundList::BoundList(int32_t dimensions)
    : count_(dimensions < 0 ? 0 : dimensions), bounds_(inline_) {}

BoundList::~BoundList() {
  if (bounds_ != inline_) free(bounds_);
}

bool BoundList::Read(va_list args) {
  if (count_ > kInline) {
    bounds_ = static_cast<int32_t*>(malloc(sizeof(int32_t) * size_t(count_)));
    if (!bounds_) {
      // Back to the inline storage, so the destructor has nothing to free and Bounds() is never
      // null.
      bounds_ = inline_;
      RaiseOutOfMemory();
      return false;
    }
  }
  for (int32_t k = 0; k < count_; ++k) bounds_[k] = va_arg(args, int32_t);
  return true;
}

namespace {

// Drops elements first..last of an old buffer. Callers drop only once the array
// describes its new buffer, so whatever a released object's finaliser does to
// the array finds it whole.
void DropRange(uint8_t* bytes, int32_t size, int32_t first, int32_t last, ElementDrop drop) {
  // An empty range (first > last) does nothing, which is what a growing GeometryRedim1 passes.
  if (drop && bytes)
    for (int32_t k = first; k <= last; ++k) drop(bytes + int64_t(k) * size);
}

}  // namespace

// Elements move as raw bytes and keep the references they hold, so only those past the new bound
// are dropped. A new bound of -1 leaves a null buffer; one below -1 is refused as out of memory.
bool GeometryRedim1(void*& data, ArrayGeometry& g, int32_t size, int32_t newBound,
                    ElementDrop drop) {
  int64_t newLength = ByteCount(int64_t(newBound) + 1, size);
  if (newLength < 0) {
    RaiseOutOfMemory();
    return false;
  }
  uint8_t* fresh = nullptr;
  if (newLength > 0) {
    fresh = new (std::nothrow) uint8_t[newLength];
    if (!fresh) {
      RaiseOutOfMemory();
      return false;
    }
  }
  int32_t oldBound = g.upperBounds[0];
  uint8_t* old = static_cast<uint8_t*>(data);
  // The old capacity may reach past the last element, so `kept` can include unused bytes that were
  // never cleared. The memset below starts at the old element count for that reason: with 4-byte
  // elements, an old bound of 2, a capacity of 76 and a new bound of 9, 40 bytes are copied and
  // bytes 12 to 39 then zeroed.
  int32_t kept = g.bufferLength < newLength ? g.bufferLength : int32_t(newLength);
  if (old && fresh && kept > 0) memcpy(fresh, old, kept);
  if (newBound > oldBound && fresh) {
    int32_t from = (oldBound + 1) * size;
    memset(fresh + from, 0, size_t(newLength - from));
  }
  data = fresh;
  g.bufferLength = int32_t(newLength);
  g.growthStep = kInitialGrowthStep;
  g.upperBounds[0] = newBound;
  DropRange(old, size, newBound + 1, oldBound, drop);
  delete[] old;
  return true;
}

// The gap is not cleared: after a shift it still holds the bytes of the element that moved up, and
// in a new buffer it is uninitialised. The caller must store there without releasing what it
// finds.
bool GeometryMakeRoom(void*& data, ArrayGeometry& g, int32_t size, int32_t index) {
  int32_t count = g.upperBounds[0] + 1;
  uint8_t* bytes = static_cast<uint8_t*>(data);
  int64_t needed = ByteCount(int64_t(count) + 1, size);
  if (needed < 0) {
    RaiseOutOfMemory();
    return false;
  }
  if (needed <= g.bufferLength) {
    // An append, the common insertion, has nothing to move.
    if (index < count)
      memmove(bytes + (index + 1) * size, bytes + index * size, size_t(count - index) * size);
    g.upperBounds[0] = count;
    return true;
  }
  // The step stops doubling at its limit; past it a large array still grows
  // by half its size, so a run of appends stays linear in its length.
  int64_t step = int64_t(g.growthStep) * size, half = int64_t(g.bufferLength) / 2;
  // A full buffer of ten 4-byte elements grows by max(16 * 4, 20) = 64 to 104 bytes. The half need
  // not be a whole number of elements, since capacity is compared in bytes.
  int64_t grown = ByteCount(int64_t(g.bufferLength) + (step > half ? step : half), 1);
  if (grown < 0) grown = needed;  // the step would pass the 32-bit range: grow by one
  if (grown < needed) {
    ReportArrayInvariant(__LINE__, "array->bufferLength >= minimumBufferSize");
    return false;
  }
  uint8_t* fresh = new (std::nothrow) uint8_t[grown];
  if (!fresh) {
    RaiseOutOfMemory();
    return false;
  }
  if (bytes) {
    memcpy(fresh, bytes, size_t(index) * size);
    memcpy(fresh + (index + 1) * size, bytes + index * size, size_t(count - index) * size);
  }
  delete[] bytes;
  data = fresh;
  g.bufferLength = int32_t(grown);
  // Doubling from 16 lands exactly on the limit after 13 steps.
  if (g.growthStep < kMaxGrowthStep) g.growthStep *= 2;
  g.upperBounds[0] = count;
  return true;
}

// Expects an index that RemoveAllowed passed. The new buffer is cut to the exact size, so spare
// capacity is given up: with an upper bound of 4, removing index 1 copies one element before it
// and three after.
bool GeometryRemove(void*& data, ArrayGeometry& g, int32_t size, int32_t index,
                    ElementDrop drop) {
  int32_t remaining = g.upperBounds[0];  // the element count after removal
  // Removing the last element asks for zero bytes; array new still gives a non-null pointer then,
  // so null means failure alone.
  uint8_t* fresh = new (std::nothrow) uint8_t[size_t(remaining) * size];
  if (!fresh) {
    RaiseOutOfMemory();
    return false;
  }
  uint8_t* old = static_cast<uint8_t*>(data);
  memcpy(fresh, old, size_t(index) * size);
  memcpy(fresh + index * size, old + (index + 1) * size, size_t(remaining - index) * size);
  data = fresh;
  g.bufferLength = remaining * size;
  g.growthStep = kInitialGrowthStep;
  g.upperBounds[0] = remaining - 1;
  DropRange(old, size, index, index, drop);
  delete[] old;
  return true;
}

namespace {

// Linear position of `tuple` under `bounds`, or -1 when it lies outside them.
int64_t PositionUnder(const int32_t* tuple, const int32_t* bounds, int32_t dimensions) {
  // Under bounds (1, 3) the tuple (1, 1) gives 1 + 1 * 2 = 3, while (2, 0) exceeds the first bound
  // and gives -1.
  int64_t position = 0;
  int64_t stride = 1;
  for (int32_t k = 0; k < dimensions; ++k) {
    if (tuple[k] > bounds[k]) return -1;
    position += tuple[k] * stride;
    stride *= bounds[k] + 1;
  }
  return position;
}

// Advances `tuple` to the next index tuple under `bounds`, first index fastest.
void NextTuple(int32_t* tuple, const int32_t* bounds, int32_t dimensions) {
  // Works like an odometer: under (1, 2) it runs (0, 0), (1, 0), (0, 1). After the last tuple it
  // wraps to all zeros.
  for (int32_t k = 0; k < dimensions; ++k) {
    if (++tuple[k] <= bounds[k]) return;
    tuple[k] = 0;
  }
}

}  // namespace

bool GeometryRedimN(void*& data, ArrayGeometry& g, int32_t size, const int32_t* newBounds,
                    ElementDrop drop) {
  int32_t n = g.dimensions;
  // One block holds both the clamped new bounds and, behind them, the running index tuple.
  int32_t* bounds = static_cast<int32_t*>(malloc(sizeof(int32_t) * 2 * size_t(n)));
  if (!bounds) {
    RaiseOutOfMemory();
    return false;
  }
  int32_t* tuple = bounds + n;
  for (int32_t k = 0; k < n; ++k) bounds[k] = ClampBound(newBounds[k]);
  int64_t bytes = ByteCount(ArrayElementCount64(n, bounds), size);
  uint8_t* fresh = bytes < 0 ? nullptr : NewZeroedBuffer(bytes);
  // A null buffer is a failure only when bytes were asked for. For an empty shape it is the right
  // result, and no tuple then finds a target to copy to.
  if (bytes < 0 || (bytes > 0 && !fresh)) {
    free(bounds);
    RaiseOutOfMemory();
    return false;
  }
  uint8_t* old = static_cast<uint8_t*>(data);
  int32_t oldCount = old ? GeometryElementCount(g) : 0;
  memset(tuple, 0, sizeof(int32_t) * size_t(n));
  for (int32_t position = 0; position < oldCount; ++position) {
    int64_t target = PositionUnder(tuple, bounds, n);
    if (target >= 0) {
      uint8_t* element = old + int64_t(position) * size;
      memcpy(fresh + target * size, element, size);
      if (drop) memset(element, 0, size);  // moved: the old buffer no longer owns it
    }
    NextTuple(tuple, g.upperBounds, n);
  }
  data = fresh;
  g.bufferLength = int32_t(bytes);
  g.growthStep = kInitialGrowthStep;
  // The old bounds must last until here, because NextTuple walks the old buffer under them.
  memcpy(g.upperBounds, bounds, sizeof(int32_t) * size_t(n));
  free(bounds);
  DropRange(old, size, 0, oldCount - 1, drop);  // what is left did not fit
  delete[] old;
  return true;
}

void GeometryRedimFromArguments(void*& data, ArrayGeometry& g, int32_t size, ElementDrop drop,
                                va_list bounds) {
  BoundList list(g.dimensions);
  if (list.Read(bounds)) GeometryRedimN(data, g, size, list.Bounds(), drop);
}
