#include <cstring>

#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayCastWrapper.h"
#include "values/arrays/ArrayGeometryOps.h"
#include "values/arrays/RuntimeArray.h"
#include "values/arrays/StructureArray.h"

namespace {

// The geometry behind an array of any kind.
const ArrayGeometry& GeometryOf(ArrayObject* array) {
  ArrayObject* storage = ArrayStorageOf(array);
  if (IsStructureArray(storage)) return reinterpret_cast<StructureArray*>(storage)->geometry;
  return reinterpret_cast<RuntimeArray*>(storage)->geometry;
}

}  // namespace

ArrayObject* RuntimeCreateByteArrayFromBuffer(const void* buffer, int32_t length) {
  if (length < 0) length = 0;
  ArrayObject* array = RuntimeArrayCreateSingleDimBoundedArray(RuntimeArray::kUInt8, length - 1);
  if (array && length > 0) memcpy(array->data, buffer, size_t(length));
  return array;
}

void RuntimeCopyByteArrayToBuffer(void* destination, int32_t length, ArrayObject* array) {
  if (!array) {
    RaiseNilObjectException();
    return;
  }
  const ArrayGeometry& g = GeometryOf(array);
  if (g.dimensions != 1) {
    ReportArrayInvariant(__LINE__, "1 == src->dimensions");
    return;
  }
  int32_t sourceBytes = g.upperBounds[0] + 1;
  if (g.bufferLength < sourceBytes) {
    ReportArrayInvariant(__LINE__, "src->bufferLength >= srcBytes");
    return;
  }
  if (length <= 0) return;
  auto* out = static_cast<uint8_t*>(destination);
  int32_t copied = sourceBytes < length ? sourceBytes : length;
  if (copied > 0) memcpy(out, ArrayStorageOf(array)->data, size_t(copied));
  memset(out + copied, 0, size_t(length - copied));
}
