#pragma once
#include <cstdarg>
#include <cstdint>

#include "values/arrays/RuntimeArray.h"

// Shape operations shared by plain and structure arrays: index tests, element
// numbering (first index fastest) and the one-dimensional buffer changes.

inline bool IndexInBounds(int32_t index, int32_t upperBound) {
  return index >= 0 && index <= upperBound;
}

// Element number of (i, j) in a two-dimensional array, or -1 when out of range.
inline int32_t ElementNumber2(const ArrayGeometry& g, int32_t i, int32_t j) {
  if (!IndexInBounds(i, g.upperBounds[0]) || !IndexInBounds(j, g.upperBounds[1])) return -1;
  return (g.upperBounds[0] + 1) * j + i;
}

// Element number of the `dimensions` indices read from the argument list, or
// -1 when any is out of range. Every index is read even after a failure.
int32_t ElementNumberN(const ArrayGeometry& g, va_list indices);

// The element count of the geometry's bounds (0 for any empty dimension).
int32_t GeometryElementCount(const ArrayGeometry& g);

// UBound of the geometry: -1 gives the rank; 1..rank the bound; anything else
// raises OutOfBoundsException and gives -1.
int32_t GeometryUBound(const ArrayGeometry& g, int32_t dimension);

// Reports a broken invariant of the array operations.
void ReportArrayInvariant(int32_t line, const char* condition);

// Reports a one-dimensional operation on an array of another rank.
bool GeometryIsOneDimensional(const ArrayGeometry& g);

// The tests Insert and Remove make before touching a one-dimensional array
// (null geometry: a nil array). Insert raises NilObjectException for nil and
// takes indices 0 to upper bound + 1; Remove raises OutOfBoundsException for
// nil and takes 0 to the upper bound.
bool InsertAllowed(const ArrayGeometry* g, int32_t index);
bool RemoveAllowed(const ArrayGeometry* g, int32_t index);

// Called on each element that a buffer change drops, once the new buffer is
// had and before the old one is freed; null when elements hold nothing.
using ElementDrop = void (*)(void* element);

// One-dimensional buffer changes, in bytes of `size` per element. MakeRoom
// opens a gap at the index and raises the upper bound; the caller stores the
// value there. Each returns false (array unchanged) when it refused.
bool GeometryRedim1(void*& data, ArrayGeometry& g, int32_t size, int32_t newBound,
                    ElementDrop drop);
bool GeometryMakeRoom(void*& data, ArrayGeometry& g, int32_t size, int32_t index);
bool GeometryRemove(void*& data, ArrayGeometry& g, int32_t size, int32_t index,
                    ElementDrop drop);

// Multi-dimensional redim: keeps every element whose index tuple still fits,
// zero-fills the rest; `drop` (may be null) is called on each element that no
// longer fits, before the old storage is freed. False when no storage could be
// had (array unchanged).
bool GeometryRedimN(void*& data, ArrayGeometry& g, int32_t size, const int32_t* newBounds,
                    ElementDrop drop);

// GeometryRedimN to the `dimensions` bounds that the argument list carries.
void GeometryRedimFromArguments(void*& data, ArrayGeometry& g, int32_t size, ElementDrop drop,
                                va_list bounds);

// The `dimensions` upper bounds that a variable argument list carries.
class BoundList {
 public:
  explicit BoundList(int32_t dimensions);
  ~BoundList();
  BoundList(const BoundList&) = delete;
  BoundList& operator=(const BoundList&) = delete;

  // False (after raising OutOfMemoryException) when no room could be had.
  bool Read(va_list args);
  const int32_t* Bounds() const { return bounds_; }

 private:
  static constexpr int32_t kInline = 8;
  int32_t count_;
  int32_t inline_[kInline];
  int32_t* bounds_;
};

// A new zero-filled element buffer (array new) of n bytes, or null when n is 0
// or no memory can be had.
uint8_t* NewZeroedBuffer(int64_t n);
