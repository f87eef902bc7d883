#include <functional>
#include <set>
#include <vector>

#include "support/Framework.h"
#include "support/VariantTestSupport.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/dictionary/ClassicDictionary.h"
#include "values/dictionary/DictionaryBins.h"

namespace {

RuntimeClass* DictionaryClass() {
  static RuntimeClass* cls = [] {
    RuntimeClass* made = TestClassNamed("Dictionary");
    made->size = sizeof(RuntimeObject) + sizeof(DictionaryFields);
    made->destructor = dictionaryDestructor;
    return made;
  }();
  return cls;
}

class ClassicDictionary : public VariantTest {
 protected:
  void SetUp() override {
    VariantTest::SetUp();
    dict_.reset(RuntimeNewObject(DictionaryClass()));
    dictionaryConstructor(dict_.get());
  }
  DictionaryFields* Fields() { return DictionaryFieldsOf(dict_.get()); }
  void Set(RuntimeObject* key, RuntimeObject* value) {
    dictionaryValueSetter(dict_.get(), key, value);
    RuntimeUnlockObject(key);
    RuntimeUnlockObject(value);
  }
  void SetInt(int32_t key, int32_t value) { Set(Int32ToVariant(key), Int32ToVariant(value)); }
  int32_t KeyAt(int32_t index) {
    VariantRef key(dictionaryKey(dict_.get(), index));
    return VariantToInt32(key.get());
  }
  VariantRef dict_;
};

// The bin of a hash is its remainder, for every bin count a dictionary can
// have, whichever counts alternate, up to the largest hashes.
TEST(DictionaryBins, TheBinIsTheRemainder) {
  const uint32_t counts[] = {1, 2, 3, 7, 61, 1024, 32749, 65521, 65536, 0x7FFFFFFF, 0x80000000,
                             0xFFFFFFFE, 0xFFFFFFFF};
  const uint32_t hashes[] = {0, 1, 2, 60, 61, 62, 65520, 65521, 65535, 65536, 0x7FFFFFFF,
                             0x80000000, 0xFFFF0000, 0xFFFFFFFE, 0xFFFFFFFF};
  for (uint32_t count : counts)
    for (uint32_t hash : hashes) ASSERT_EQ(DictionaryBinOf(hash, count), hash % count) << hash << " " << count;
  for (uint32_t hash = 0, step = 0; step < 200000; ++step, hash = hash * 2654435761u + 40503u)
    ASSERT_EQ(DictionaryBinOf(hash, 61 + step % 3 * 4032), hash % (61 + step % 3 * 4032)) << hash;
}

TEST_F(ClassicDictionary, GrowsThroughEveryPrimeAndFindsEveryKey) {
  std::vector<uint32_t> binCounts = {Fields()->binCount};
  for (int32_t i = 0; i < 25000; ++i) {
    SetInt(i, i * 2);
    if (Fields()->binCount != binCounts.back()) binCounts.push_back(Fields()->binCount);
    if (i == 45) EXPECT_EQ(Fields()->binCount, 61u) << "46 keys still fit 61 bins";
    if (i == 46) EXPECT_EQ(Fields()->binCount, 127u);
  }
  EXPECT_EQ(binCounts, (std::vector<uint32_t>{61, 127, 251, 509, 1021, 2039, 4093, 8191, 16381,
                                               32749, 65521}));
  for (int32_t i = 0; i < 25000; i += 997) {
    VariantRef key(Int32ToVariant(i));
    VariantRef value(dictionaryValueGetter(dict_.get(), key.get()));
    EXPECT_EQ(VariantToInt32(value.get()), i * 2);
    EXPECT_EQ(KeyAt(i), i) << "entries keep insertion order";
  }
}

TEST_F(ClassicDictionary, CountAndBinsReadThroughTheDll) {
  using Getter = int32_t (*)(RuntimeObject*);
  auto count = Framework::Export<Getter>("dictionaryCount");
  auto bins = Framework::Export<Getter>("dictionaryGetBins");
  ASSERT_TRUE(count && bins);
  EXPECT_EQ(count(dict_.get()), 0);
  for (int32_t i = 0; i < 5; ++i) SetInt(i, i);
  EXPECT_EQ(count(dict_.get()), 5);
  EXPECT_EQ(uint32_t(bins(dict_.get())), Fields()->binCount);
  dictionarySetBins(dict_.get(), 0, 97);
  EXPECT_EQ(bins(dict_.get()), 97);
  dictionaryRemove(dict_.get(), VariantRef(Int32ToVariant(2)).get());
  EXPECT_EQ(count(dict_.get()), 4);
  EXPECT_EQ(count(nullptr), 0);
  EXPECT_EQ(bins(nullptr), 0);
}

TEST_F(ClassicDictionary, RemovalMovesTheLastEntryIntoTheGap) {
  Set(StringVariant("a").release(), Int32ToVariant(1));
  Set(StringVariant("b").release(), Int32ToVariant(2));
  Set(StringVariant("c").release(), Int32ToVariant(3));
  VariantRef a = StringVariant("A");
  dictionaryRemove(dict_.get(), a.get());
  ASSERT_EQ(Fields()->count, 2u);
  VariantRef first(dictionaryKey(dict_.get(), 0)), second(dictionaryKey(dict_.get(), 1));
  EXPECT_EQ(TextOf(VariantToString(first.get())), "c");
  EXPECT_EQ(TextOf(VariantToString(second.get())), "b");
  EXPECT_FALSE(dictionaryHasKey(dict_.get(), a.get()));
  dictionaryRemove(dict_.get(), a.get());
  EXPECT_EQ(Raised(), "KeyNotFoundException");
}

TEST_F(ClassicDictionary, SettingAnExistingKeyKeepsItsPlaceAndDropsTheOldValue) {
  SetInt(7, 1);
  SetInt(8, 2);
  MORVstring old("old value", kEncodingUTF8);
  Set(Int32ToVariant(7), StringToVariant(old.Record()));
  EXPECT_NE(old.Record()->variantBox, nullptr);
  SetInt(7, 3);
  EXPECT_EQ(old.Record()->variantBox, nullptr) << "the replaced value was released";
  EXPECT_EQ(Fields()->count, 2u);
  EXPECT_EQ(KeyAt(0), 7);
}

TEST_F(ClassicDictionary, KeysThatCompareAndHashAlikeAreOneKey) {
  Set(StringVariant("Key").release(), Int32ToVariant(1));
  Set(StringVariant("KEY").release(), Int32ToVariant(2));
  Set(Int32ToVariant(5), Int32ToVariant(3));
  Set(Int64ToVariant(5), Int32ToVariant(4));
  EXPECT_EQ(Fields()->count, 2u);
  VariantRef key(dictionaryKey(dict_.get(), 0)), value(dictionaryValueByIndex(dict_.get(), 0));
  EXPECT_EQ(TextOf(VariantToString(key.get())), "Key") << "the first key object stays";
  EXPECT_EQ(VariantToInt32(value.get()), 2);
  VariantRef five(Int64ToVariant(5));
  VariantRef found(dictionaryValueGetter(dict_.get(), five.get()));
  EXPECT_EQ(VariantToInt32(found.get()), 4);
}

// Int64 keys of one class compare by their eight bytes: two whose hashes
// collide (the high words differ by what the rotated low words make up) stay
// two keys.
TEST_F(ClassicDictionary, Int64KeysWithOneHashAreToldApartByAllTheirBytes) {
  int64_t first = 0x1234, second = (int64_t{1} << 32) | (0x1234 ^ 0x10000);
  ASSERT_EQ(VariantHash(VariantRef(Int64ToVariant(first)).get()),
            VariantHash(VariantRef(Int64ToVariant(second)).get()));
  Set(Int64ToVariant(first), Int32ToVariant(1));
  Set(Int64ToVariant(second), Int32ToVariant(2));
  EXPECT_EQ(Fields()->count, 2u);
  VariantRef key(Int64ToVariant(second));
  VariantRef found(dictionaryValueGetter(dict_.get(), key.get()));
  EXPECT_EQ(VariantToInt32(found.get()), 2);
}

TEST_F(ClassicDictionary, FixedBinsStopGrowthUntilReleased) {
  dictionarySetBins(dict_.get(), 0, 10);
  for (int32_t i = 0; i < 20; ++i) SetInt(i, i);
  EXPECT_EQ(Fields()->binCount, 10u);
  dictionarySetBins(dict_.get(), 0, 0);
  EXPECT_EQ(Fields()->binCount, 61u);
  for (int32_t i = 20; i < 50; ++i) SetInt(i, i);
  EXPECT_EQ(Fields()->binCount, 127u);
  VariantRef key(Int32ToVariant(3));
  EXPECT_TRUE(dictionaryHasKey(dict_.get(), key.get()));
}

TEST_F(ClassicDictionary, MissingKeysAndPositions) {
  VariantRef missing(Int32ToVariant(99)), fallback(Int32ToVariant(-1));
  VariantRef looked(DictionaryLookup(dict_.get(), missing.get(), fallback.get()));
  EXPECT_EQ(looked.get(), fallback.get());
  EXPECT_EQ(Raised(), "");
  EXPECT_EQ(dictionaryValueGetter(dict_.get(), missing.get()), nullptr);
  EXPECT_EQ(Raised(), "KeyNotFoundException");
  ClearLastRaisedException();
  EXPECT_EQ(dictionaryKey(dict_.get(), -1), nullptr);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  VariantRef keys(&dictionaryKeys(dict_.get())->header);
  EXPECT_EQ(RuntimeUBound(reinterpret_cast<ArrayObject*>(keys.get())), -1);
}

TEST_F(ClassicDictionary, ANilDictionaryRaisesNilObjectExceptionAndGivesNothing) {
  VariantRef key(Int32ToVariant(1)), fallback(Int32ToVariant(-1));
  const std::vector<std::function<bool()>> calls = {
      [&] { return dictionaryValueGetter(nullptr, key.get()) == nullptr; },
      [&] { return DictionaryLookup(nullptr, key.get(), fallback.get()) == nullptr; },
      [&] { return !dictionaryHasKey(nullptr, key.get()); },
      [&] { return dictionaryKey(nullptr, 0) == nullptr; },
      [&] { return dictionaryKeys(nullptr) == nullptr; },
      [&] { return dictionaryValues(nullptr) == nullptr; },
      [&] { return dictionaryValueSetter(nullptr, key.get(), key.get()), true; },
      [&] { return dictionaryRemove(nullptr, key.get()), true; },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    ClearLastRaisedException();
    EXPECT_TRUE(calls[i]()) << i;
    EXPECT_EQ(Raised(), "NilObjectException") << i;
  }
  ClearLastRaisedException();
  dictionaryConstructor(nullptr);
  dictionaryDestructor(nullptr);
  EXPECT_EQ(Raised(), "") << "only the library calls these, on live objects";
}

TEST_F(ClassicDictionary, KeysAndValuesComeAsArraysInEntryOrder) {
  SetInt(4, 40);
  Set(Int32ToVariant(5), nullptr);
  VariantRef keys(&dictionaryKeys(dict_.get())->header);
  VariantRef values(&dictionaryValues(dict_.get())->header);
  auto* keyArray = reinterpret_cast<ArrayObject*>(keys.get());
  auto* valueArray = reinterpret_cast<ArrayObject*>(values.get());
  EXPECT_EQ(RuntimeUBound(keyArray), 1);
  auto get = ArraySlotAs<RuntimeObject*(ArrayObject*, int32_t)>(keyArray->ops->get);
  VariantRef second(get(keyArray, 1)), nilValue(get(valueArray, 1));
  EXPECT_EQ(VariantToInt32(second.get()), 5);
  EXPECT_EQ(nilValue.get(), nullptr);
}

// A key whose hash method changes the dictionary it is being stored in.
RuntimeObject* gReentered = nullptr;
uint32_t ReenteringHash(RuntimeObject*) {
  VariantRef key(Int32ToVariant(2));
  dictionaryValueSetter(gReentered, key.get(), key.get());
  return 1;
}

TEST_F(ClassicDictionary, AChangeFromInsideAChangeIsRefusedNotWaitedOn) {
  RuntimeClass* withHash = RuntimeNewClass(nullptr, 0, 1, 0, 0, 0, 0);
  withHash->name = "ReenteringKey";
  withHash->size = sizeof(RuntimeObject);
  withHash->Interfaces()[0].interface = InstallVariantClasses();
  withHash->Interfaces()[0].methods.count = 1;
  static void* table[] = {reinterpret_cast<void*>(&ReenteringHash)};
  withHash->Interfaces()[0].methods.table = table;
  gReentered = dict_.get();
  Set(RuntimeNewObject(withHash), Int32ToVariant(1));
  EXPECT_EQ(Raised(), "UnsupportedOperationException");
  EXPECT_EQ(Fields()->count, 1u) << "the outer change went on";
  EXPECT_EQ(Fields()->busy, 0u);
}

}  // namespace
