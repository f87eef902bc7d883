#include "core/containers/StringMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

MORVstring Key(const std::string& text) { return MORVstring(text.c_str(), kEncodingASCII); }

std::vector<std::string> KeysInOrder(StringMap& map) {
  std::vector<std::string> keys;
  StringMapIterator it(&map);
  while (const StringMapEntry* entry = it.Next())
    keys.emplace_back(reinterpret_cast<const char*>(entry->key.DataPtr()));
  return keys;
}

TEST(StringMap, SameKeyInAnyCaseReplacesTheValueInPlace) {
  StringMap map;
  map.Set(Key("abc"), 1);
  map.Set(Key("other"), 2);
  map.Set(Key("ABC"), 3);
  EXPECT_EQ(map.Count(), 2u);
  uint32_t value = 0;
  ASSERT_TRUE(map.Lookup(Key("aBc"), &value));
  EXPECT_EQ(value, 3u);
  EXPECT_EQ(KeysInOrder(map), (std::vector<std::string>{"abc", "other"}));
  EXPECT_FALSE(map.Lookup(Key("ab"), &value));
  EXPECT_EQ(StringMapValueOrZero(map, Key("OTHER")), 2u);
  EXPECT_EQ(StringMapValueOrZero(map, Key("missing")), 0u);
}

TEST(StringMap, GrowthDoublesBucketsAndKeepsInsertionOrder) {
  StringMap map;
  std::vector<std::string> inserted;
  for (int i = 0; i < 192; ++i) {
    inserted.push_back("key" + std::to_string(i));
    map.Set(Key(inserted.back()), i);
  }
  EXPECT_EQ(map.BucketCount(), 256u);
  inserted.push_back("key192");
  map.Set(Key("KEY192"), 192);
  inserted.back() = "KEY192";
  EXPECT_EQ(map.BucketCount(), 512u);
  EXPECT_EQ(KeysInOrder(map), inserted);
  for (int i = 0; i <= 192; ++i) EXPECT_EQ(StringMapValueOrZero(map, Key(inserted[i])), uint32_t(i));
}

TEST(StringMap, RemovingThroughTheIteratorStepsToTheSuccessor) {
  StringMap map;
  for (const char* k : {"a", "b", "c", "d"}) map.Set(Key(k), 0);
  StringMapIterator it(&map);
  std::vector<std::string> seen;
  while (const StringMapEntry* entry = it.Next()) {
    std::string key = reinterpret_cast<const char*>(entry->key.DataPtr());
    seen.push_back(key);
    if (key == "b" || key == "d") it.RemoveCurrent();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(KeysInOrder(map), (std::vector<std::string>{"a", "c"}));
  map.Set(Key("e"), 0);  // the tail moved back to "c" when "d" went
  EXPECT_EQ(KeysInOrder(map), (std::vector<std::string>{"a", "c", "e"}));
}

TEST(StringMap, RemovingTheEntryAnotherIteratorStandsOnMovesThatIterator) {
  StringMap map;
  for (const char* k : {"a", "b", "c"}) map.Set(Key(k), 0);
  StringMapIterator fresh(&map);  // not started, standing on "a"
  StringMapIterator walking(&map);
  walking.Next();
  walking.Next();  // on "b"
  map.Remove(Key("A"));
  map.Remove(Key("b"));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(fresh.Next()->key.DataPtr())), "c");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(walking.Next()->key.DataPtr())), "c");
  EXPECT_EQ(walking.Next(), nullptr);
}

TEST(StringMap, RemovedKeysReleaseTheirRecords) {
  MORVstring key = Key("held");
  {
    StringMap map;
    map.Set(key, 1);
    EXPECT_EQ(key.Record()->usageCount, 2u);
    map.Remove(Key("HELD"));
    EXPECT_EQ(key.Record()->usageCount, 1u);
    map.Set(key, 2);
  }
  EXPECT_EQ(key.Record()->usageCount, 1u);
}

TEST(StringMap, IteratorOutlivingItsMapEndsQuietly) {
  auto* map = new StringMap;
  map->Set(Key("a"), 1);
  StringMapIterator* it = StringMapNewIterator(map);
  delete map;
  EXPECT_EQ(it->Next(), nullptr);
  delete it;
}

}  // namespace
