/*
 * Runs RegKey against the live registry. Each fixture test gets a scratch key named after the
 * running test and reaches it from two sides: key_ stores raw values and reads stored types
 * through Win32 calls, while open_ is the RegKey being tested. Comparing the two shows what is
 * really stored, not just that RegKey agrees with itself. The root name test needs no key and runs
 * without the fixture.
 */
#include "files/registry/RegKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "files/registry/RegistryValue.h"
#include "files/registry/TestRegistryKey.h"

namespace {

// Takes the pointer together with the byte length, so NULs inside or at the end of a text take
// part in the comparison.
std::string Text(const MORVstring& s) {
  return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength());
}

MORVstring Utf8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

std::string TestName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

class RegKeyTest : public testing::Test {
 protected:
  RegKeyTest() : key_(TestName()) {}
  // Opens without create, since key_ has already made the key in the constructor. A failure here
  // keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(open_.Open(Utf8(key_.Path()), false)); }

  // Members are destroyed in reverse order, so open_ goes before key_ deletes the key.
  TestRegistryKey key_;
  RegKey open_;
};

// A root name matches in either case and as a prefix, and the one character after it is skipped
// whatever it is: the X of HKEY_CURRENT_USERX goes, which leaves "\A". A name that ends the path
// leaves an empty rest.
TEST(RegistryPaths, RootNamesTakeTheirLengthAndOneCharacter) {
  struct Case {
    const wchar_t* path;
    bool found;
    uint32_t root;
    const wchar_t* rest;
  } cases[] = {
      {L"HKEY_USERS\\S-1-5-18", true, 0x80000003u, L"S-1-5-18"},
      {L"hkey_current_user", true, 0x80000001u, L""},
      {L"HKEY_CURRENT_USERX\\A", true, 0x80000001u, L"\\A"},
      {L"HKEY_LOCAL_MACHINE\\SYSTEM", true, 0x80000002u, L"SYSTEM"},
      {L"HKEY_PERFORMANCE_NLSTEXT\\x", true, 0x80000060u, L"x"},
      {L"HKEY_CURRENT", false, 0, L""},
      {L"Software\\HKEY_USERS", false, 0, L""},
  };
  for (const Case& c : cases) {
    // Neither start value is an expected result, so a miss has to store 0 in root itself; consumed
    // is looked at only on a hit.
    uint32_t root = 1, consumed = 99;
    // wchar_t is 16 bits wide on Windows, so the literal can be viewed as UTF-16 units.
    auto* units = reinterpret_cast<const uint16_t*>(c.path);
    uint32_t length = static_cast<uint32_t>(wcslen(c.path));
    EXPECT_EQ(RootKeyFromName(units, length, &root, &consumed), c.found);
    EXPECT_EQ(root, c.root);
    if (c.found) EXPECT_EQ(std::wstring(c.path + consumed), c.rest);
  }
}

TEST_F(RegKeyTest, OpeningAMissingKeyWithoutCreateWritesNothing) {
  RegKey key;
  EXPECT_FALSE(key.Open(Utf8(key_.Path("missing\\deeper")), false));
  EXPECT_FALSE(key_.Exists("missing"));
  EXPECT_TRUE(key.Open(Utf8(key_.Path("missing\\deeper")), true));
  EXPECT_TRUE(key_.Exists("missing\\deeper"));
  EXPECT_EQ(Text(key.FullPath()), key_.Path("missing\\deeper"));
  EXPECT_EQ(Text(key.ParentPath()), key_.Path("missing"));
  // Create is no help here: no root has this name, so there is nothing to make a key under.
  EXPECT_FALSE(key.Open(Utf8("HKEY_NOWHERE\\Software"), true));
}

TEST_F(RegKeyTest, ParentsWalkUpToTheRootWhichHasNone) {
  RegKey software;
  ASSERT_TRUE(software.Open(Utf8("HKEY_CURRENT_USER\\Software"), false));
  // Parent and CreateSubkey hand over a key that the caller owns; nullptr stands for none.
  std::unique_ptr<RegKey> root(software.Parent());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Text(root->FullPath()), "HKEY_CURRENT_USER");
  EXPECT_EQ(root->Parent(), nullptr);

  std::unique_ptr<RegKey> child(open_.CreateSubkey(Utf8("child")));
  ASSERT_NE(child, nullptr);
  std::unique_ptr<RegKey> back(child->Parent());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Text(back->FullPath()), key_.Path());
  EXPECT_EQ(open_.SubkeyCount(), 1u);
  EXPECT_EQ(Text(open_.SubkeyName(0)), "child");
  // A position past the last sub-key gives an empty name.
  EXPECT_EQ(Text(open_.SubkeyName(1)), "");
}

// Values other programs stored: odd sizes, no terminator, a single byte.
TEST_F(RegKeyTest, TextOfAnySizeAndTerminatorReadsWithinItsBytes) {
  // Sizes are in bytes and the text is UTF-16. "odd" has 5 bytes, so the half unit at the end is
  // dropped and "ab" remains. A single final NUL is removed: "multi" holds the five units a, 0, b,
  // 0, 0 and reads as the four bytes a, 0, b, 0. A type that is not text reads as empty.
  struct Case {
    const char* name;
    DWORD type;
    const char* bytes;
    DWORD size;
    std::string expected;
  } cases[] = {
      {"terminated", REG_SZ, "a\0b\0\0\0", 6, "ab"},
      {"unterminated", REG_SZ, "a\0b\0", 4, "ab"},
      {"odd", REG_SZ, "a\0b\0c", 5, "ab"},
      {"one byte", REG_SZ, "x", 1, ""},
      {"empty", REG_SZ, "", 0, ""},
      {"multi", REG_MULTI_SZ, "a\0\0\0b\0\0\0\0\0", 10, std::string("a\0b\0", 4)},
      {"multi unterminated", REG_MULTI_SZ, "a\0\0\0b\0", 6, std::string("a\0b", 3)},
      {"binary", REG_BINARY, "a\0", 2, ""},
  };
  for (const Case& c : cases) {
    key_.SetRaw(c.name, c.type, c.bytes, c.size);
    EXPECT_EQ(Text(open_.GetString(Utf8(c.name), false)), c.expected) << c.name;
  }
}

TEST_F(RegKeyTest, TextEndingInTwoNulsIsAMultiStringAndReadsBackTheSame) {
  // The length is given because a plain C string would end at the first NUL.
  std::string multi("one\0two\0\0", 9);
  ASSERT_TRUE(open_.SetString(Utf8("list"), Utf8(multi), false));
  EXPECT_EQ(key_.RawType("list"), DWORD(REG_MULTI_SZ));
  EXPECT_EQ(open_.ValueType(Utf8("list")), kKindMultiText);
  // Reading drops one final NUL, as the multi case above shows, so both of the text's own NULs can
  // return only if the write adds another.
  EXPECT_EQ(Text(open_.GetString(Utf8("list"), false)), multi);

  ASSERT_TRUE(open_.SetString(Utf8("plain"), Utf8("caf\xC3\xA9"), false));
  EXPECT_EQ(key_.RawType("plain"), DWORD(REG_SZ));
  // Asking for expansion changes nothing in a plain REG_SZ.
  EXPECT_EQ(Text(open_.GetString(Utf8("plain"), true)), "caf\xC3\xA9");
}

TEST_F(RegKeyTest, ExpandableTextExpandsOnlyWhenAskedAndWhateverItsLength) {
  SetEnvironmentVariableA("QV_REGKEY_TEST", "value");
  ASSERT_TRUE(open_.SetString(Utf8("path"), Utf8("%QV_REGKEY_TEST%\\Temp"), true));
  EXPECT_EQ(key_.RawType("path"), DWORD(REG_EXPAND_SZ));
  EXPECT_EQ(Text(open_.GetString(Utf8("path"), true)), "value\\Temp");
  EXPECT_EQ(Text(open_.GetString(Utf8("path"), false)), "%QV_REGKEY_TEST%\\Temp");

  // The expanded text has 405 characters against the 21 stored, so a buffer sized from the stored
  // value would be too small.
  std::string long_value(400, 'x');
  SetEnvironmentVariableA("QV_REGKEY_TEST", long_value.c_str());
  EXPECT_EQ(Text(open_.GetString(Utf8("path"), true)), long_value + "\\Temp");
  // A null value removes the variable from the process, so later tests don't see it.
  SetEnvironmentVariableA("QV_REGKEY_TEST", nullptr);
}

TEST_F(RegKeyTest, IntegersReadOnlyAsTheirOwnTypeAndSize) {
  ASSERT_TRUE(open_.SetQWORD(Utf8("q"), 0x0102030405060708ull));
  // A read whose type or size does not fit answers all bits set, so the result alone can't tell a
  // failure from a stored 0xFFFFFFFF.
  EXPECT_EQ(open_.GetDWORD(Utf8("q")), 0xFFFFFFFFu);
  EXPECT_EQ(open_.ValueType(Utf8("q")), kKindQword);
  EXPECT_EQ(open_.GetQWORD(Utf8("q")), 0x0102030405060708ull);

  ASSERT_TRUE(open_.SetDWORD(Utf8(""), 7));
  EXPECT_EQ(open_.GetDWORD(Utf8("")), 7u);
  EXPECT_EQ(open_.GetQWORD(Utf8("")), ~0ull);
  key_.SetRaw("short", REG_DWORD, "\1\0", 2);
  EXPECT_EQ(open_.GetDWORD(Utf8("short")), 0xFFFFFFFFu);
  EXPECT_EQ(open_.ValueType(Utf8("missing")), kKindNone);
  EXPECT_FALSE(open_.ValueExists(Utf8("missing")));
  // REG_LINK has no kind of its own here and reports the same as a missing value.
  key_.SetRaw("link", REG_LINK, "", 0);
  EXPECT_EQ(open_.ValueType(Utf8("link")), kKindNone);
}

TEST_F(RegKeyTest, BinaryValuesAreCopiedOut) {
  ASSERT_TRUE(open_.SetBinary(Utf8("b"), "\1\2\3", 3));
  uint8_t* bytes = nullptr;
  uint32_t count = 0;
  ASSERT_TRUE(open_.GetBinary(Utf8("b"), &bytes, &count));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), count), "\1\2\3");
  // The copy belongs to the caller and is released with std::free.
  std::free(bytes);
  ASSERT_TRUE(open_.SetBinary(Utf8("empty"), "", 0));
  // An empty value answers false although it exists. bytes still holds the freed address at this
  // point, so the check below also shows that a failed read resets the pointer.
  EXPECT_FALSE(open_.GetBinary(Utf8("empty"), &bytes, &count));
  EXPECT_EQ(bytes, nullptr);
}

TEST_F(RegKeyTest, ValueNamesByPositionAndDeletion) {
  open_.SetDWORD(Utf8("a"), 1);
  open_.SetDWORD(Utf8("b"), 2);
  EXPECT_EQ(open_.ValueCount(), 2u);
  EXPECT_EQ(Text(open_.ValueName(-1)), "");
  EXPECT_EQ(Text(open_.ValueName(2)), "");
  // The registry promises no order for its values, so either one passes.
  std::string names = Text(open_.ValueName(0)) + Text(open_.ValueName(1));
  EXPECT_TRUE(names == "ab" || names == "ba") << names;
  EXPECT_TRUE(open_.DeleteValue(Utf8("a")));
  EXPECT_FALSE(open_.DeleteValue(Utf8("a")));
  EXPECT_EQ(open_.ValueCount(), 1u);

  RegKey deep;
  ASSERT_TRUE(deep.Open(Utf8(key_.Path("tree\\below")), true));
  deep.SetDWORD(Utf8("v"), 1);
  // Closed first, so the test holds no handle to a key in the tree being deleted.
  deep.Close();
  EXPECT_TRUE(open_.DeleteTree(Utf8("tree")));
  EXPECT_FALSE(key_.Exists("tree"));
}

// Values copied from one key to another keep their kind and bytes.
TEST_F(RegKeyTest, RecordsCopyValuesBetweenKeys) {
  open_.SetString(Utf8("text"), Utf8("words"), false);
  open_.SetString(Utf8("expand"), Utf8("%SystemRoot%"), true);
  open_.SetDWORD(Utf8("dword"), 0x11223344);
  open_.SetQWORD(Utf8("qword"), 0x5566778899AABBCCull);
  open_.SetBinary(Utf8("binary"), "\0\1", 2);
  key_.SetRaw("link", REG_LINK, "ab", 2);
  std::unique_ptr<RegKey> copy(open_.CreateSubkey(Utf8("copy")));
  ASSERT_NE(copy, nullptr);
  for (const char* name : {"text", "expand", "dword", "qword", "binary"}) {
    // Read without expansion, so %SystemRoot% is copied as written and not as this machine's
    // folder.
    std::unique_ptr<RegValueRecord> record(open_.ReadValue(Utf8(name), false));
    ASSERT_NE(record, nullptr) << name;
    EXPECT_TRUE(copy->WriteValue(*record)) << name;
    EXPECT_EQ(copy->ValueType(Utf8(name)), open_.ValueType(Utf8(name))) << name;
  }
  EXPECT_EQ(Text(copy->GetString(Utf8("expand"), false)), "%SystemRoot%");
  EXPECT_EQ(copy->GetQWORD(Utf8("qword")), 0x5566778899AABBCCull);
  EXPECT_EQ(open_.ReadValue(Utf8("link"), false), nullptr);
  EXPECT_EQ(open_.ReadValue(Utf8("missing"), false), nullptr);

  // WriteValue refuses kind 3, so code that copies values through records has to check its result.
  RegValueRecord multi;
  multi.mValueKind = 3;
  EXPECT_FALSE(copy->WriteValue(multi));
}

TEST_F(RegKeyTest, ACopyHasAHandleOfItsOwn) {
  std::unique_ptr<RegKey> copy(RegKey::Copy(open_));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Handle(), open_.Handle());
  // With a shared handle, closing the source would make the write through the copy fail.
  open_.Close();
  EXPECT_TRUE(copy->SetDWORD(Utf8("after"), 1));
  EXPECT_EQ(Text(copy->FullPath()), key_.Path());
  // open_ is closed by now, so the value just written reads as the failure number through it.
  EXPECT_EQ(open_.GetDWORD(Utf8("after")), 0xFFFFFFFFu);
}

}  // namespace
