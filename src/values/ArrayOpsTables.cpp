#include <type_traits>

#include "core/Assert.h"
#include "values/ArrayElementBodies.h"
#include "values/ArrayShuffle.h"
#include "values/ArraySortSlots.h"

// The 54 constant tables of plain arrays: one per element type and rank class
// (one, two, three or more dimensions).

int32_t PlainUBound(ArrayObject* array, int32_t dimension) {
  return GeometryUBound(AsPlain(array)->geometry, dimension);
}

namespace {

template <typename S>
void ShuffleSlot(ArrayObject* array) {
  if (!array) return;
  RuntimeArray* a = AsPlain(array);
  if (!a->data || a->geometry.upperBounds[0] < 1) return;
  ShuffleElements(static_cast<S*>(a->data), GeometryElementCount(a->geometry));
}

// Element type `kCode` stored as E; sorted by Order; found by Find's equality.
template <int32_t kCode, typename E, typename Order, typename Find = E>
struct PlainTables {
  using B = typename E::Bits;  // storage-only bodies shared by the width
  using SortStorage =
      std::conditional_t<E::kCounted, uint32_t, typename E::Storage>;  // references by word
  using ShuffleStorage = typename B::Storage;

  static constexpr auto kUBound = &PlainUBound;
  static constexpr auto kSize = &ElementSizeOf<int32_t(sizeof(typename E::Storage))>;
  static constexpr auto kType = &ElementTypeOf<kCode>;

  static const ArrayElementOps kOne;
  static const ArrayElementOps kTwo;
  static const ArrayElementOps kMany;
};

template <int32_t kCode, typename E, typename Order, typename Find>
const ArrayElementOps PlainTables<kCode, E, Order, Find>::kOne = {
    AsArrayProc(&Get1<E>),          AsArrayProc(&Set1<E>),
    AsArrayProc(&Get1<E>),          AsArrayProc(&Set1<E>),
    AsArrayProc(&Redim1<B>),        AsArrayProc(&Insert1<E>),
    &Remove1<B>,                    &SortSlot<SortStorage, Order>,
    &SortWithSlot<SortStorage, Order>, AsArrayProc(&IndexOf1<Find>),
    &ShuffleSlot<ShuffleStorage>,   kUBound,
    &FreeContents<B>,               kSize,
    kType,                          nullptr,
};

template <int32_t kCode, typename E, typename Order, typename Find>
const ArrayElementOps PlainTables<kCode, E, Order, Find>::kTwo = {
    AsArrayProc(&Get2<E>),        AsArrayProc(&Set2<E>),
    AsArrayProc(&Get2<E>),        AsArrayProc(&Set2<E>),
    AsArrayProc(&RedimN<B>),      nullptr,
    nullptr,                      nullptr,
    nullptr,                      nullptr,
    &ShuffleSlot<ShuffleStorage>, kUBound,
    &FreeContents<B>,             kSize,
    kType,                        nullptr,
};

template <int32_t kCode, typename E, typename Order, typename Find>
const ArrayElementOps PlainTables<kCode, E, Order, Find>::kMany = {
    AsArrayProc(&GetN<E>),        AsArrayProc(&SetN<E>),
    AsArrayProc(&GetN<E>),        AsArrayProc(&SetN<E>),
    AsArrayProc(&RedimN<B>),      nullptr,
    nullptr,                      nullptr,
    nullptr,                      nullptr,
    &ShuffleSlot<ShuffleStorage>, kUBound,
    &FreeContents<B>,             kSize,
    kType,                        nullptr,
};

template <typename T>
struct Ranks {
  static constexpr const ArrayElementOps* kAll[3] = {&T::kOne, &T::kTwo, &T::kMany};
};

using R = RuntimeArray;

// Indexed by type code; Structure (12) has its own table.
const ArrayElementOps* const* const kTables[R::kTypeCount] = {
    Ranks<PlainTables<R::kInteger, Word4Element, NumericOrder<int32_t>>>::kAll,
    Ranks<PlainTables<R::kSingle, SingleElement, NumericOrder<float>>>::kAll,
    Ranks<PlainTables<R::kDouble, DoubleElement, NumericOrder<double>>>::kAll,
    Ranks<PlainTables<R::kString, StringElement, StringOrder>>::kAll,
    Ranks<PlainTables<R::kObject, ObjectElement, NumericOrder<uint32_t>, Word4Element>>::kAll,
    Ranks<PlainTables<R::kUInt8, Byte1Element, NumericOrder<uint8_t>>>::kAll,
    Ranks<PlainTables<R::kInt8, Byte1Element, NumericOrder<int8_t>>>::kAll,
    Ranks<PlainTables<R::kUInt16, Byte2Element, NumericOrder<uint16_t>>>::kAll,
    Ranks<PlainTables<R::kInt16, Byte2Element, NumericOrder<int16_t>>>::kAll,
    Ranks<PlainTables<R::kUInt32, Word4Element, NumericOrder<uint32_t>>>::kAll,
    Ranks<PlainTables<R::kUInt64, Word8Element, NumericOrder<uint64_t>>>::kAll,
    Ranks<PlainTables<R::kInt64, Word8Element, NumericOrder<int64_t>>>::kAll,
    nullptr,
    Ranks<PlainTables<R::kPtr, Word4Element, NumericOrder<uint32_t>>>::kAll,
    Ranks<PlainTables<R::kColor, Word4Element, NumericOrder<uint32_t>>>::kAll,
    Ranks<PlainTables<R::kCurrency, Word8Element, NumericOrder<int64_t>>>::kAll,
    Ranks<PlainTables<R::kBoolean, Byte1Element, NumericOrder<uint8_t>>>::kAll,
    Ranks<PlainTables<R::kText, TextElement, TextOrder>>::kAll,
    Ranks<PlainTables<R::kAuto, AutoElement, NumericOrder<uint32_t>, Word4Element>>::kAll,
};

}  // namespace

const ArrayElementOps* ArrayOpsTableFor(int32_t dimensions, int32_t typeCode) {
  if (typeCode < 0 || typeCode >= R::kTypeCount || !kTables[typeCode]) {
    AssertFailedFormat(QV_ARRAY_SOURCE, __LINE__, "false", "", "Unknown array type %i", typeCode);
    return nullptr;
  }
  int32_t rank = dimensions == 1 ? 0 : (dimensions == 2 ? 1 : 2);
  return kTables[typeCode][rank];
}
