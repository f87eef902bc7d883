/*
 * Tests the generator as a runtime object whose native fields are a RandomState. Each test gets
 * its own class, and NewRandom allocates an instance and runs the constructor by hand. Most tests
 * then set a seed and draw, comparing two objects or checking ranges.
 */
#include "values/NumbersTestSupport.h"
#include "values/numbers/Random.h"

namespace {

class RandomTest : public testing::Test {
 protected:
  void SetUp() override {
    cls_ = MakeBuiltinClass<RandomState>("Random", nullptr, nullptr);
    ClearLastRaisedException();
  }
  // The objects are locals of the test body, so they are released before their class is destroyed
  // here.
  void TearDown() override { RuntimeDestroyClass(cls_); }

  ObjectRef NewRandom() {
    ObjectRef random(RuntimeNewObject(cls_));
    RandomConstructor(random.get());
    return random;
  }

  RuntimeClass* cls_ = nullptr;
};

TEST_F(RandomTest, TwoObjectsWithOneSeedGiveOneSequence) {
  ObjectRef one = NewRandom(), two = NewRandom();
  RandomSeedSetter(one.get(), 0, 777);
  RandomSeedSetter(two.get(), 0, 777);
  for (int i = 0; i < 100; ++i) {
    // Both objects must make the same kinds of draw in the same order, since each draw moves its
    // object's sequence on.
    ASSERT_EQ(RandomNumber(one.get()), RandomNumber(two.get()));
    ASSERT_EQ(RandomGaussian(one.get()), RandomGaussian(two.get()));
    ASSERT_EQ(RandomNumberInRangeMinMax(one.get(), 1, 6),
              RandomNumberInRangeMinMax(two.get(), 1, 6));
  }
}

TEST_F(RandomTest, SeedPropertyKeepsTheFraction) {
  ObjectRef random = NewRandom();
  RandomSeedSetter(random.get(), 0, 12345.7);
  EXPECT_EQ(RandomSeedGetter(random.get()), 12345.7);
  EXPECT_EQ(NativeFieldsOf<RandomState>(random.get())->a[0], 12345u);
}

TEST_F(RandomTest, RangesStayInside) {
  ObjectRef random = NewRandom();
  // Seven entries let a die value from 1 to 6 index directly; entry 0 stays unused.
  bool seen[7] = {};
  for (int i = 0; i < 1000; ++i) {
    int32_t below = RandomNumberLessThan(random.get(), 10);
    ASSERT_GE(below, 0);
    ASSERT_LE(below, 9);
    int32_t die = RandomNumberInRangeMinMax(random.get(), 1, 6);
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
    seen[die] = true;
    ASSERT_EQ(RandomNumberLessThan(random.get(), 0), 0);
  }
  for (int face = 1; face <= 6; ++face) EXPECT_TRUE(seen[face]) << face;
  int32_t wide = RandomNumberInRangeMinMax(random.get(), INT32_MIN, INT32_MAX);
  (void)wide;  // a span beyond Int32 must not fault
}

TEST_F(RandomTest, RandomizeSeedChangesOnlyTheSeed) {
  ObjectRef random = NewRandom(), twin = NewRandom();
  RandomSeedSetter(random.get(), 0, 5);
  RandomSeedSetter(twin.get(), 0, 5);
  // Only the stored seed is replaced; the table filled from seed 5 remains, so the twin still
  // matches.
  RandomizeSeed(random.get());
  EXPECT_NE(RandomSeedGetter(random.get()), 5.0);
  EXPECT_EQ(RandomNumber(random.get()), RandomNumber(twin.get())) << "the sequence goes on";
}

TEST_F(RandomTest, ConstructorSeedsFromTheClock) {
  ObjectRef random = NewRandom();
  RandomState* state = NativeFieldsOf<RandomState>(random.get());
  EXPECT_EQ(state->j, 55);
  // The conversion goes through int64_t because a negative or large double cast straight to
  // uint32_t is undefined; the second cast keeps the low 32 bits.
  EXPECT_EQ(state->a[0], static_cast<uint32_t>(static_cast<int64_t>(state->seed)));
}

TEST_F(RandomTest, NilObjectRaises) {
  EXPECT_EQ(RandomNumber(nullptr), 0.0);
  EXPECT_EQ(std::string(LastRaisedException().className), "NilObjectException");
}

}  // namespace
