/*
 * Implements the operation table for arrays whose elements are fixed-size records packed one after
 * another in a single byte block. An array that points at this table reaches the functions here
 * through its slots. Indexed access turns the index list into an element number and then into a
 * byte address, while resizing, insertion and removal hand the block and its geometry to the
 * shared geometry helpers.
 */
#include "values/arrays/StructureArray.h"

#include <cstdlib>
#include <cstring>

#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayGeometryOps.h"
#include "values/sorting/ArrayShuffle.h"

// Structure arrays hold raw records of `elementSize` bytes: Get hands out the
// element's address, Set and Insert copy a record in, nothing is counted.

namespace {

StructureArray* AsStructure(ArrayObject* array) {
  return reinterpret_cast<StructureArray*>(array);
}

uint8_t* ElementAddress(StructureArray* a, int32_t number) {
  // The product is taken in 64 bits because number times size can pass the 32-bit range. Element 3
  // of 12-byte records starts at byte 36.
  return static_cast<uint8_t*>(a->data) + int64_t(number) * a->elementSize;
}

// The element that the remaining arguments index, or null after raising.
uint8_t* IndexedElement(StructureArray* a, va_list indices) {
  int32_t number = ElementNumberN(a->geometry, indices);
  if (number < 0) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return ElementAddress(a, number);
}

// The result points into the array's own block, so it must not be kept across a resize or a
// release of the contents. It is null after an out-of-bounds index.
void* StructGet(ArrayObject* array, ...) {
  va_list args;
  va_start(args, array);
  uint8_t* element = IndexedElement(AsStructure(array), args);
  va_end(args);
  return element;
}

void StructSet(ArrayObject* array, const void* source, ...) {
  StructureArray* a = AsStructure(array);
  va_list args;
  va_start(args, source);
  uint8_t* element = IndexedElement(a, args);
  va_end(args);
  // A null element means the exception was already raised, so the source is left unread.
  if (element) memcpy(element, source, size_t(a->elementSize));
}

void StructRedim(ArrayObject* array, ...) {
  if (!array) {
    ReportArrayInvariant(__LINE__, "array");
    return;
  }
  StructureArray* a = AsStructure(array);
  va_list args;
  va_start(args, array);
  GeometryRedimFromArguments(a->data, a->geometry, a->elementSize, nullptr, args);
  va_end(args);
}

ArrayGeometry* StructureGeometryOrNull(ArrayObject* array) {
  return array ? &AsStructure(array)->geometry : nullptr;
}

void StructInsert(ArrayObject* array, int32_t index, const void* source) {
  // A null array yields a null geometry, and this check has to settle that case before the array
  // is dereferenced below.
  if (!InsertAllowed(StructureGeometryOrNull(array), index)) return;
  StructureArray* a = AsStructure(array);
  // The address is computed only after room was made, from the data pointer as it stands then.
  if (GeometryMakeRoom(a->data, a->geometry, a->elementSize, index))
    memcpy(ElementAddress(a, index), source, size_t(a->elementSize));
}

void StructRemove(ArrayObject* array, int32_t index) {
  if (!RemoveAllowed(StructureGeometryOrNull(array), index)) return;
  StructureArray* a = AsStructure(array);
  GeometryRemove(a->data, a->geometry, a->elementSize, index, nullptr);
}

void StructShuffle(ArrayObject* array) {
  if (!array) return;
  StructureArray* a = AsStructure(array);
  // With a first upper bound of 0 or -1 the array is left as it is.
  if (!a->data || a->geometry.upperBounds[0] < 1) return;
  // One record of scratch space serves the whole shuffle; if it cannot be allocated, the order
  // stays unchanged.
  uint8_t* spare = static_cast<uint8_t*>(malloc(size_t(a->elementSize)));
  if (!spare) return;
  ShuffleBlocks(static_cast<uint8_t*>(a->data), GeometryElementCount(a->geometry),
                a->elementSize, spare);
  free(spare);
}

int32_t StructUBound(ArrayObject* array, int32_t dimension) {
  return GeometryUBound(AsStructure(array)->geometry, dimension);
}

void StructFreeContents(ArrayObject* array) {
  if (!array) {
    ReportArrayInvariant(__LINE__, "array");
    return;
  }
  StructureArray* a = AsStructure(array);
  // The two blocks need different release calls: the name must come from malloc or strdup, the
  // data from new uint8_t[]. Clearing both pointers afterwards makes a second call harmless.
  free(a->structName);
  delete[] static_cast<uint8_t*>(a->data);
  a->structName = nullptr;
  a->data = nullptr;
}

int32_t StructElementSize(ArrayObject* array) { return AsStructure(array)->elementSize; }

int32_t StructElementType(ArrayObject*) { return RuntimeArray::kStructure; }

const void* StructName(ArrayObject* array) { return AsStructure(array)->structName; }

}  // namespace

const ArrayElementOps* StructureArrayOps() {
  // Entries are matched to slots by position, so their order must follow ArrayElementOps.
  // IsStructureArray compares the table's address, which is why there must be just one instance.
  static const ArrayElementOps kOps = {
      AsArrayProc(&StructGet),    AsArrayProc(&StructSet),
      AsArrayProc(&StructGet),    AsArrayProc(&StructSet),
      AsArrayProc(&StructRedim),  AsArrayProc(&StructInsert),
      &StructRemove,              nullptr,
      nullptr,                    nullptr,
      &StructShuffle,             &StructUBound,
      &StructFreeContents,        &StructElementSize,
      &StructElementType,         &StructName,
  };
  return &kOps;
}
