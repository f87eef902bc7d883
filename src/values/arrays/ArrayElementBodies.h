#pragma once
#include <cstdarg>
#include <cstring>
#include <type_traits>

#include "core/exceptions/Raise.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/arrays/ArrayElementTraits.h"
#include "values/arrays/ArrayGeometryOps.h"

// The bodies of the element operations of plain arrays, one instance per
// element width or reference kind (see ArrayElementTraits.h).

inline RuntimeArray* AsPlain(ArrayObject* array) { return reinterpret_cast<RuntimeArray*>(array); }

template <typename E>
typename E::Storage* ElementsOf(RuntimeArray* array) {
  return static_cast<typename E::Storage*>(array->data);
}

// A value read from a variable argument list as compiled code passes it: in
// its own width, narrow values and Singles in one 32-bit slot.
template <typename E>
typename E::Value ReadValueArgument(va_list& args) {
  using V = typename E::Value;
  if constexpr (sizeof(V) == 8) {
    return va_arg(args, V);
  } else {
    uint32_t word = va_arg(args, uint32_t);
    V value;
    memcpy(&value, &word, sizeof(V));
    return value;
  }
}

template <typename E>
typename E::Value LoadAt(RuntimeArray* array, int32_t number) {
  if (number < 0) {
    RaiseOutOfBoundsException();
    return typename E::Value();
  }
  typename E::Storage element = ElementsOf<E>(array)[number];
  E::Retain(element);
  return E::Load(element);
}

template <typename E>
void StoreAt(RuntimeArray* array, int32_t number, typename E::Value value) {
  if (number < 0) {
    RaiseOutOfBoundsException();
    return;
  }
  typename E::Storage fresh = E::Store(value);
  E::Retain(fresh);  // first, so storing the held value keeps its count
  typename E::Storage& slot = ElementsOf<E>(array)[number];
  typename E::Storage old = slot;
  slot = fresh;  // before the release, whose finaliser may read the array
  E::Release(old);
}

inline int32_t ElementNumber1(RuntimeArray* array, int32_t index) {
  return IndexInBounds(index, array->geometry.upperBounds[0]) ? index : -1;
}

template <typename E>
typename E::Value Get1(ArrayObject* array, int32_t index) {
  RuntimeArray* a = AsPlain(array);
  return LoadAt<E>(a, ElementNumber1(a, index));
}

template <typename E>
typename E::Value Get2(ArrayObject* array, int32_t i, int32_t j) {
  RuntimeArray* a = AsPlain(array);
  return LoadAt<E>(a, ElementNumber2(a->geometry, i, j));
}

template <typename E>
typename E::Value GetN(ArrayObject* array, ...) {
  RuntimeArray* a = AsPlain(array);
  va_list args;
  va_start(args, array);
  int32_t number = ElementNumberN(a->geometry, args);
  va_end(args);
  return LoadAt<E>(a, number);
}

template <typename E>
void Set1(ArrayObject* array, typename E::Value value, int32_t index) {
  RuntimeArray* a = AsPlain(array);
  StoreAt<E>(a, ElementNumber1(a, index), value);
}

template <typename E>
void Set2(ArrayObject* array, typename E::Value value, int32_t i, int32_t j) {
  RuntimeArray* a = AsPlain(array);
  StoreAt<E>(a, ElementNumber2(a->geometry, i, j), value);
}

// (array, value, i1, ..., iN); the value is read from the list so that every
// width arrives as compiled code pushed it.
template <typename E>
void SetN(ArrayObject* array, ...) {
  RuntimeArray* a = AsPlain(array);
  va_list args;
  va_start(args, array);
  typename E::Value value = ReadValueArgument<E>(args);
  int32_t number = ElementNumberN(a->geometry, args);
  va_end(args);
  StoreAt<E>(a, number, value);
}

template <typename E>
void DropElement(void* element) {
  E::Release(*static_cast<typename E::Storage*>(element));
}

template <typename E>
constexpr ElementDrop DropFor() {
  return E::kCounted ? &DropElement<E> : nullptr;
}

inline bool IsOneDimensional(RuntimeArray* array) {
  return GeometryIsOneDimensional(array->geometry);
}

template <typename E>
void Redim1(ArrayObject* array, int32_t newBound) {
  if (!array) {
    ReportArrayInvariant(__LINE__, "array");
    return;
  }
  RuntimeArray* a = AsPlain(array);
  if (!IsOneDimensional(a) || newBound == a->geometry.upperBounds[0]) return;
  if (newBound < -1) {
    RaiseOutOfBoundsException();
    return;
  }
  GeometryRedim1(a->data, a->geometry, sizeof(typename E::Storage), newBound, DropFor<E>());
}

template <typename E>
void RedimN(ArrayObject* array, ...) {
  if (!array) {
    ReportArrayInvariant(__LINE__, "array");
    return;
  }
  RuntimeArray* a = AsPlain(array);
  va_list args;
  va_start(args, array);
  GeometryRedimFromArguments(a->data, a->geometry, sizeof(typename E::Storage), DropFor<E>(),
                             args);
  va_end(args);
}

inline ArrayGeometry* GeometryOrNull(ArrayObject* array) {
  return array ? &AsPlain(array)->geometry : nullptr;
}

template <typename E>
void Insert1(ArrayObject* array, int32_t index, typename E::Value value) {
  if (!InsertAllowed(GeometryOrNull(array), index)) return;
  RuntimeArray* a = AsPlain(array);
  if (!GeometryMakeRoom(a->data, a->geometry, sizeof(typename E::Storage), index)) return;
  typename E::Storage fresh = E::Store(value);
  E::Retain(fresh);
  ElementsOf<E>(a)[index] = fresh;
}

template <typename E>
void Remove1(ArrayObject* array, int32_t index) {
  if (!RemoveAllowed(GeometryOrNull(array), index)) return;
  RuntimeArray* a = AsPlain(array);
  GeometryRemove(a->data, a->geometry, sizeof(typename E::Storage), index, DropFor<E>());
}

template <typename E>
int32_t IndexOf1(ArrayObject* array, typename E::Value value, int32_t start) {
  if (!array) return -1;
  RuntimeArray* a = AsPlain(array);
  int32_t upper = a->geometry.upperBounds[0];
  if (!a->data || upper < 0) return -1;
  if (start < -1 || start > upper) {
    RaiseOutOfBoundsException();
    return -1;
  }
  typename E::Storage wanted = E::Store(value);
  E::Retain(wanted);  // the caller's reference stays untouched
  const typename E::Storage* elements = ElementsOf<E>(a);
  int32_t found = -1;
  for (int32_t k = start < 0 ? 0 : start; k <= upper && found < 0; ++k)
    if (E::Matches(elements[k], wanted)) found = k;
  E::Release(wanted);
  return found;
}

template <typename E>
void FreeContents(ArrayObject* array) {
  if (!array) {
    ReportArrayInvariant(__LINE__, "array");
    return;
  }
  RuntimeArray* a = AsPlain(array);
  if (!a->data) return;
  int32_t count = GeometryElementCount(a->geometry);
  auto* elements = ElementsOf<E>(a);
  a->data = nullptr;
  for (int32_t k = 0; k < a->geometry.dimensions; ++k) a->geometry.upperBounds[k] = -1;
  if (E::kCounted)
    for (int32_t k = 0; k < count; ++k) E::Release(elements[k]);
  delete[] reinterpret_cast<uint8_t*>(elements);
}

int32_t PlainUBound(ArrayObject* array, int32_t dimension);

template <int32_t kSize>
int32_t ElementSizeOf(ArrayObject*) {
  return kSize;
}

template <int32_t kCode>
int32_t ElementTypeOf(ArrayObject*) {
  return kCode;
}
