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

// h = 31 h + b over the signed bytes, lower-case ASCII letters as capitals.
uint32_t BytewiseHash(const std::string& text) {
  uint32_t h = 0;
  for (char c : text) h = h * 31 + uint32_t(int32_t(int8_t(c >= 'a' && c <= 'z' ? c - 32 : c)));
  return h;
}

// Keys are hashed and compared four bytes at a time: the hash is the bytewise
// one, and only ASCII letters fold, at every position of a word and in a short
// tail, while their neighbours in the code table ('@' and '`', '[' and '{')
// and non-ASCII bytes stay apart.
TEST(StringMap, OnlyAsciiLettersFoldAtEveryPosition) {
  StringMap map;
  const std::string base = "Key@[z\xC9_0123456789ABCDEFGHIJ";
  for (size_t length = 1; length <= base.size(); ++length) {
    std::string key = base.substr(0, length);
    map.Set(Key(key), uint32_t(length));
    EXPECT_EQ(map.Hash(Key(key)), BytewiseHash(key)) << key;
  }
  auto swapCase = [](char c) {
    return char(c >= 'A' && c <= 'Z' ? c + 32 : c >= 'a' && c <= 'z' ? c - 32 : c);
  };
  for (size_t length = 1; length <= base.size(); ++length) {
    std::string swapped = base.substr(0, length);
    for (char& c : swapped) c = swapCase(c);
    EXPECT_EQ(StringMapValueOrZero(map, Key(swapped)), length) << swapped;
  }
  uint32_t value = 0;
  EXPECT_FALSE(map.Lookup(Key("Key`"), &value));
  EXPECT_FALSE(map.Lookup(Key("Key@{"), &value));
  EXPECT_FALSE(map.Lookup(Key("Key@[z\xE9"), &value));
  EXPECT_EQ(StringMapValueOrZero(map, Key("KEY@[Z\xC9")), 7u);
}

// Bytes from 0x80 up count as negative in the hash, in every lane of a word;
// keys that differ only in their last byte are told apart once their hashes
// agree in the bucket, and a copy of a key in another record finds it.
TEST(StringMap, HashAndLookUpOfArbitraryBytes) {
  StringMap map;
  uint32_t state = 12345;
  auto nextByte = [&state] {
    state = state * 1103515245u + 12345u;
    return char(state >> 23);  // the top bits: often 0x80 and up
  };
  std::vector<std::string> keys;
  for (int round = 0; round < 400; ++round) {
    std::string key;
    for (size_t n = round % 41; n > 0; --n) key += nextByte();
    if (key.empty()) continue;
    EXPECT_EQ(map.Hash(MORVstring::FromBytes(key.data(), uint32_t(key.size()), kEncodingUTF8)),
              BytewiseHash(key));
    keys.push_back(key);
    keys.push_back(key.substr(0, key.size() - 1) + char(key.back() ^ 0x01));
  }
  for (size_t i = 0; i < keys.size(); ++i)
    map.Set(MORVstring::FromBytes(keys[i].data(), uint32_t(keys[i].size()), kEncodingUTF8),
            uint32_t(i + 1));
  auto folded = [](std::string text) {
    for (char& c : text) c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
    return text;
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    // The last key equal ignoring ASCII case holds the value.
    size_t last = i;
    for (size_t j = i + 1; j < keys.size(); ++j)
      if (folded(keys[j]) == folded(keys[i])) last = j;
    uint32_t value = 0;
    ASSERT_TRUE(map.Lookup(
        MORVstring::FromBytes(keys[i].data(), uint32_t(keys[i].size()), kEncodingUTF8), &value));
    EXPECT_EQ(value, last + 1);
  }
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
