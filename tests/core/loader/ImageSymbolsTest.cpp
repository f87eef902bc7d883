#include <gtest/gtest.h>

#include "core/loader/LoaderFixture.h"
#include "core/loader/ImageSymbol.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

// Entries {code offset, name offset} then the names.
Bytes SymbolTable(const std::vector<std::pair<uint32_t, std::string>>& symbols) {
  Bytes table, names;
  table.U32(static_cast<uint32_t>(symbols.size()));
  for (const auto& [offset, name] : symbols) {
    table.U32(offset).U32(names.Size());
    names.Raw(name).U8(0);
  }
  table.Vector().insert(table.Vector().end(), names.Vector().begin(), names.Vector().end());
  return table;
}

class ImageSymbols : public testing::Test {
 protected:
  std::vector<uint8_t> code = std::vector<uint8_t>(100, 0x90);
  std::vector<uint8_t> data;
  TestLoader loader{code, data};
  Bytes table = SymbolTable({{0, "QVMain"}, {40, "Helper"}, {60, "Last"}});
  void SetUp() override { loader.SetSymbols(table); }
  const uint8_t* At(uint32_t offset) const { return code.data() + offset; }
};

struct Lookup {
  uint32_t address;
  bool inside;
  const char* name;
  uint32_t offset;
};

TEST_F(ImageSymbols, FindTheLastSymbolAtOrBeforeTheAddressInsideTheCode) {
  for (const Lookup& c : {Lookup{0, true, "QVMain", 0}, Lookup{39, true, "QVMain", 39},
                          Lookup{40, true, "Helper", 0}, Lookup{59, true, "Helper", 19},
                          Lookup{99, true, "Last", 39}, Lookup{100, false, "", 0}}) {
    const char* name = "unset";
    uint32_t offset = 77;
    EXPECT_EQ(loader.LookupSymbol(At(c.address), &name, &offset), c.inside) << c.address;
    EXPECT_STREQ(name, c.name) << c.address;
    EXPECT_EQ(offset, c.offset) << c.address;
  }
  const char* name;
  EXPECT_FALSE(loader.LookupSymbol(code.data() - 1, &name, nullptr));
  EXPECT_STREQ(loader.SymbolNameAt(At(45)), "Helper");
  EXPECT_EQ(loader.SymbolNameAt(At(100)), nullptr);
}

TEST_F(ImageSymbols, TableIsBuiltOnceWithAsciiNames) {
  uint32_t count;
  const ImageSymbol* table = loader.SymbolTable(&count);
  ASSERT_EQ(count, 3u);
  EXPECT_EQ(table[1].codeOffset, 40u);
  EXPECT_TRUE(table[1].name.EqualsCStringNoCase("Helper"));
  EXPECT_EQ(table[1].name.Encoding(), kEncodingASCII);
  EXPECT_EQ(loader.SymbolTable(&count), table);
  Bytes none;
  loader.SetSymbols(none);
  EXPECT_EQ(loader.SymbolTable(&count), nullptr);
  EXPECT_EQ(count, 0u);
}

TEST_F(ImageSymbols, AnAddressBeforeTheFirstSymbolHasAnEmptyName) {
  table = SymbolTable({{10, "Later"}});
  loader.SetSymbols(table);
  const char* name;
  uint32_t offset;
  EXPECT_TRUE(loader.LookupSymbol(At(5), &name, &offset));
  EXPECT_STREQ(name, "");
  EXPECT_STREQ(loader.SymbolNameAt(At(5)), "");
}

struct BadTable {
  const char* name;
  std::vector<uint8_t> bytes;
};

class BadSymbolTables : public ImageSymbols, public testing::WithParamInterface<BadTable> {};

TEST_P(BadSymbolTables, AreReportedOnceAndTreatedAsAbsent) {
  AssertionWatcher watcher;
  Bytes bad;
  bad.Vector() = GetParam().bytes;
  loader.SetSymbols(bad);
  const char* name;
  EXPECT_FALSE(loader.LookupSymbol(At(1), &name, nullptr));
  EXPECT_EQ(loader.SymbolNameAt(At(1)), nullptr);
  EXPECT_EQ(watcher.Reports().size(), 1u);
}

Bytes Unterminated() {
  Bytes b = SymbolTable({{0, "Main"}});
  b.Vector().pop_back();
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadSymbolTables,
    testing::Values(BadTable{"CountPastTheSection", Bytes().U32(1000).U32(0).Vector()},
                    BadTable{"NameOutside", Bytes().U32(1).U32(0).U32(5).U8(0).Vector()},
                    BadTable{"NameUnterminated", Unterminated().Vector()},
                    BadTable{"Descending", SymbolTable({{20, "B"}, {10, "A"}}).Vector()},
                    BadTable{"ShorterThanTheCount", Bytes().U16(1).Vector()}),
    CaseName());

}  // namespace
