#include <type_traits>

#include "core/exceptions/Assert.h"
#include "values/arrays/ArrayElementBodies.h"
#include "values/sorting/ArrayShuffle.h"
#include "values/sorting/ArraySortSlots.h"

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
// The tables are built on first use, so arrays made while the library starts
// never meet an unfilled table.
template <int32_t kCode, typename E, typename Order, typename Find = E>
struct PlainTables {
  using B = typename E::Bits;  // storage-only bodies shared by the width
  using SortStorage =
      std::conditional_t<E::kCounted, uint32_t, typename E::Storage>;  // references by word
  using ShuffleStorage = typename B::Storage;

  // Two and more dimensions: no Insert, Remove, Sort, SortWith or IndexOf.
  static ArrayElementOps Multi(ArrayProc get, ArrayProc set) {
    return {get,     set,     get,     set,     AsArrayProc(&RedimN<B>),
            nullptr, nullptr, nullptr, nullptr, nullptr,
            &ShuffleSlot<ShuffleStorage>, &PlainUBound, &FreeContents<B>,
            &ElementSizeOf<int32_t(sizeof(typename E::Storage))>, &ElementTypeOf<kCode>,
            nullptr};
  }

  static const ArrayElementOps* ForRank(int32_t rank) {
    static const ArrayElementOps kTwo = Multi(AsArrayProc(&Get2<E>), AsArrayProc(&Set2<E>));
    static const ArrayElementOps kMany = Multi(AsArrayProc(&GetN<E>), AsArrayProc(&SetN<E>));
    static const ArrayElementOps kOne = [] {
      ArrayElementOps one = kTwo;
      one.get = one.get2 = AsArrayProc(&Get1<E>);
      one.set = one.set2 = AsArrayProc(&Set1<E>);
      one.redim = AsArrayProc(&Redim1<B>);
      one.insert = AsArrayProc(&Insert1<E>);
      one.remove = &Remove1<B>;
      one.sort = &SortSlot<SortStorage, Order>;
      one.sortWith = &SortWithSlot<SortStorage, Order>;
      one.indexOf = AsArrayProc(&IndexOf1<Find>);
      return one;
    }();
    return rank == 1 ? &kOne : (rank == 2 ? &kTwo : &kMany);
  }
};

using R = RuntimeArray;

// Indexed by type code; Structure (12) has its own table.
const ArrayElementOps* (*const kTables[R::kTypeCount])(int32_t rank) = {
    &PlainTables<R::kInteger, Word4Element, NumericOrder<int32_t>>::ForRank,
    &PlainTables<R::kSingle, SingleElement, NumericOrder<float>>::ForRank,
    &PlainTables<R::kDouble, DoubleElement, NumericOrder<double>>::ForRank,
    &PlainTables<R::kString, StringElement, StringOrder>::ForRank,
    &PlainTables<R::kObject, ObjectElement, NumericOrder<uint32_t>, Word4Element>::ForRank,
    &PlainTables<R::kUInt8, Byte1Element, NumericOrder<uint8_t>>::ForRank,
    &PlainTables<R::kInt8, Byte1Element, NumericOrder<int8_t>>::ForRank,
    &PlainTables<R::kUInt16, Byte2Element, NumericOrder<uint16_t>>::ForRank,
    &PlainTables<R::kInt16, Byte2Element, NumericOrder<int16_t>>::ForRank,
    &PlainTables<R::kUInt32, Word4Element, NumericOrder<uint32_t>>::ForRank,
    &PlainTables<R::kUInt64, Word8Element, NumericOrder<uint64_t>>::ForRank,
    &PlainTables<R::kInt64, Word8Element, NumericOrder<int64_t>>::ForRank,
    nullptr,
    &PlainTables<R::kPtr, Word4Element, NumericOrder<uint32_t>>::ForRank,
    &PlainTables<R::kColor, Word4Element, NumericOrder<uint32_t>>::ForRank,
    &PlainTables<R::kCurrency, Word8Element, NumericOrder<int64_t>>::ForRank,
    &PlainTables<R::kBoolean, Byte1Element, NumericOrder<uint8_t>>::ForRank,
    &PlainTables<R::kText, TextElement, TextOrder>::ForRank,
    &PlainTables<R::kAuto, AutoElement, NumericOrder<uint32_t>, Word4Element>::ForRank,
};

}  // namespace

const ArrayElementOps* ArrayOpsTableFor(int32_t dimensions, int32_t typeCode) {
  if (typeCode < 0 || typeCode >= R::kTypeCount || !kTables[typeCode]) {
    AssertFailedFormat(QV_ARRAY_SOURCE, __LINE__, "false", "", "Unknown array type %i", typeCode);
    return nullptr;
  }
  return kTables[typeCode](dimensions);
}
