/*
 * Checks the introspection calls that describe auto values, arrays and class records. Values are
 * wrapped in autos held by AutoRef, then asked for their type number, rank, element type or
 * structure name; a question that does not fit the value must raise and answer 0 or null. The
 * later tests go through class records, comparing them by pointer, and create objects whose single
 * reference the caller must release.
 */
#include <gtest/gtest.h>

#include "pelm/PelmTestSupport.h"
#include "pelm/core/AutoRef.h"
#include "pelm/introspection/Introspection.h"
#include "values/arrays/RuntimeArray.h"

namespace {

class Introspection : public LayerTest {
 protected:
  // Takes over the caller's reference to the array. The unlock must come after the wrapping, since
  // until then that reference is what keeps the array alive; afterwards the auto does.
  static AutoRef ArrayAuto(ArrayObject* array) {
    AutoRef value = AutoRef::Adopt(RuntimeCreateAutoFromObject(&array->header));
    RuntimeUnlockObject(&array->header);
    return value;
  }
};

struct Point {
  int32_t x, y;
};

TEST_F(Introspection, TypesRanksAndElementTypes) {
  Point point{1, 2};
  AutoRef structure = AutoRef::Adopt(RuntimeCreateAutoFromStruct(sizeof point, &point, "Point"));
  AutoRef grid = ArrayAuto(CreateArray(2, RuntimeArray::kDouble, 2, 3));
  AutoRef numbers = ArrayAuto(CreateArray(1, RuntimeArray::kInteger, 4));
  AutoRef points = ArrayAuto(RuntimeCreateStructureArray("Point", 1, sizeof(Point), 2));
  LayerObject object("Pelm.Core.Dictionary");
  AutoRef objectAuto = AutoRef::Adopt(RuntimeCreateAutoFromObject(object.Get()));
  struct Case {
    AutoWord value;
    int32_t type;
  } cases[] = {{0, 0}, {AutoRef::Adopt(RuntimeCreateAutoFromInt32(7)).Get(), 3},
               {objectAuto.Get(), 13}, {structure.Get(), 24}, {grid.Get(), 25}};
  for (const Case& c : cases) EXPECT_EQ(Introspection_Auto_Type(c.value), c.type);
  EXPECT_EQ(Introspection_Auto_ArrayRank(grid.Get()), 2);
  EXPECT_EQ(Introspection_Auto_ArrayElementType(grid.Get()), RuntimeArray::kDouble);
  EXPECT_EQ(Introspection_Auto_ArrayElementType(points.Get()), RuntimeArray::kStructure);
  EXPECT_EQ(Utf8Adopted(Introspection_Auto_StructName(structure.Get())), "Point");
  EXPECT_EQ(Utf8Adopted(Introspection_Auto_ArrayStructName(points.Get())), "Point");
  ExpectNothingRaised();

  // The byte FF can never occur in UTF-8, so it is replaced by U+FFFD, which is EF BF BD in UTF-8,
  // and the letters around it are kept.
  AutoRef odd = AutoRef::Adopt(RuntimeCreateAutoFromStruct(sizeof point, &point, "P\xFFt"));
  EXPECT_EQ(Utf8Adopted(Introspection_Auto_StructName(odd.Get())), "P\xEF\xBF\xBDt")
      << "bytes that are not UTF-8 still give a name";
  // Each row fills one of the two function pointers and leaves the other null, so the loop can run
  // both result types.
  struct Refusal {
    int32_t (*number)(AutoWord);
    TextBuffer* (*text)(AutoWord);
    AutoWord value;
  } refusals[] = {{Introspection_Auto_ArrayRank, nullptr, structure.Get()},
                  {Introspection_Auto_ArrayElementType, nullptr, 0},
                  {nullptr, Introspection_Auto_StructName, numbers.Get()},
                  {nullptr, Introspection_Auto_ArrayStructName, numbers.Get()}};
  for (const Refusal& r : refusals) {
    if (r.number) EXPECT_EQ(r.number(r.value), 0);
    if (r.text) EXPECT_EQ(r.text(r.value), nullptr);
    ExpectRaised("TypeMismatchException");
  }
  // The element type is valid here, but integers have no class to answer.
  EXPECT_EQ(Introspection_Auto_ArrayClass(numbers.Get()), nullptr);
  ExpectRaised("TypeMismatchException");
}

TEST_F(Introspection, ArraysKnowTheirElementClass) {
  RuntimeClass* cls = LayerClass("Pelm.Core.Dictionary");
  ArrayObject* objects = CreateArray(1, RuntimeArray::kObject, 1);
  // The array was created with an element kind only; the cast wrapper is what adds the class. The
  // plain reference can then be dropped, as the wrapper keeps the array.
  AutoRef wrapped = ArrayAuto(RuntimeCreateArrayCastWrapper(objects, cls));
  RuntimeUnlockObject(&objects->header);
  EXPECT_EQ(Introspection_Auto_ArrayClass(wrapped.Get()), cls);
  ExpectNothingRaised();
}

TEST_F(Introspection, ObjectsThroughClassRecords) {
  RuntimeClass* cls = LayerClass("Pelm.Core.Dictionary");
  RuntimeObject* made = Introspection_NewObject(cls);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->classPtr, cls);
  // A count of 1 means the caller owns the new object, hence the unlock below.
  EXPECT_EQ(made->refCount, 1);
  EXPECT_TRUE(Introspection_ObjectIsA(made, cls));
  EXPECT_FALSE(Introspection_ObjectIsA(made, LayerClass("pelm.Core.WeakRef")));
  // A nil object is simply not an instance and raises nothing, whereas a nil class record is an
  // error.
  EXPECT_FALSE(Introspection_ObjectIsA(nullptr, cls));
  ExpectNothingRaised();
  RuntimeUnlockObject(made);
  EXPECT_EQ(Introspection_NewObject(nullptr), nullptr);
  ExpectRaised("NilObjectException", "classPtr is Nil");
  EXPECT_FALSE(Introspection_ObjectIsA(made, nullptr));
  ExpectRaised("NilObjectException", "classPtr is Nil");
}

}  // namespace
