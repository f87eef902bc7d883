#include <gtest/gtest.h>

#include "values/arrays/ArrayTestSupport.h"
#include "support/Framework.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

namespace {

TEST(ArrayDirectAccess, ProceduresAreTheTableSlots) {
  ArrayObject* line = CreateArray(1, RuntimeArray::kInteger, 2);
  ArrayObject* square = CreateArray(2, RuntimeArray::kInteger, 1, 1);
  EXPECT_EQ(RuntimeArrayDirectGetGetProc(line), line->ops->get);
  EXPECT_EQ(RuntimeArrayDirectGetSetProc(square), square->ops->set);
  EXPECT_EQ(RuntimeArrayDirectGetInsertProc(line), line->ops->insert);
  EXPECT_EQ(RuntimeArrayDirectGetInsertProc(square), nullptr);

  RuntimeDirectWriteObjectArray(line, 2, 42);
  EXPECT_EQ(static_cast<int32_t*>(line->data)[2], 42);
  EXPECT_EQ(RuntimeDirectReadIntArray(line, 2), 42u);
  RaiseLog raises;
  EXPECT_EQ(RuntimeDirectReadIntArray(line, 3), 0u);
  EXPECT_EQ(raises.Last(), "OutOfBoundsException");
  Release(line);
  Release(square);
}

TEST(ArrayDirectAccess, ANilArrayRaisesNilObjectExceptionAndIsNotTouched) {
  RaiseLog raises;
  EXPECT_EQ(RuntimeArrayDirectGetGetProc(nullptr), nullptr);
  EXPECT_EQ(RuntimeArrayDirectGetInsertProc(nullptr), nullptr);
  EXPECT_EQ(RuntimeDirectReadIntArray(nullptr, 0), 0u);
  RuntimeDirectWriteObjectArray(nullptr, 0, 42);
  uint8_t structure[4] = {1, 2, 3, 4};
  RuntimeDirectReadStructureArray(nullptr, 0, structure);
  EXPECT_EQ(structure[0], 1);
  EXPECT_EQ(raises.Count(), 5u);
  EXPECT_EQ(raises.Last(), "NilObjectException");
}

TEST(ArrayDirectAccess, AppendGrowsOneDimensionalArrays) {
  ArrayObject* array = CreateArray(1, RuntimeArray::kInteger, -1);
  RuntimeIntArrayAppend(array, 7);
  RuntimeIntArrayAppend(array, 8);
  EXPECT_EQ(RuntimeUBound(array), 1);
  EXPECT_EQ(static_cast<int32_t*>(array->data)[0], 7);
  RaiseLog raises;
  RuntimeIntArrayAppend(nullptr, 1);
  EXPECT_EQ(raises.Last(), "NilObjectException");
  Release(array);
}

// Compiled code reaches the same operations through the DLL's exports.
TEST(ArrayDirectAccess, ExportsServeCompiledCode) {
  using Create = ArrayObject* (*)(int32_t, int32_t, ...);
  using GetProc = ArrayProc (*)(ArrayObject*);
  using Append = void (*)(ArrayObject*, uint32_t);
  using UBound = int32_t (*)(ArrayObject*);
  using Unlock = void (*)(ArrayObject*);
  ArrayObject* array = Framework::Export<Create>("CreateArray")(1, RuntimeArray::kInteger, -1);
  ASSERT_NE(array, nullptr);
  auto append = Framework::Export<Append>("RuntimeIntArrayAppend");
  for (uint32_t k = 0; k < 100; ++k) append(array, k * 3);
  EXPECT_EQ(Framework::Export<UBound>("RuntimeUBound")(array), 99);
  ArrayProc get = Framework::Export<GetProc>("RuntimeArrayDirectGetGetProc")(array);
  ArrayProc set = Framework::Export<GetProc>("RuntimeArrayDirectGetSetProc")(array);
  CallSlot<void>(set, array, 5, 10);
  EXPECT_EQ((CallSlot<int32_t>(get, array, 10)), 5);
  EXPECT_EQ((CallSlot<int32_t>(get, array, 99)), 297);
  using Read = uint32_t (*)(ArrayObject*, int32_t);
  for (const char* name : {"RuntimeDirectReadIntArray", "RuntimeDirectReadObjectArray",
                           "RuntimeDirectReadStringArray"})
    EXPECT_EQ(Framework::Export<Read>(name)(array, 99), 297u) << name;
  Framework::Export<Unlock>("RuntimeUnlockArray")(array);
}

}  // namespace
