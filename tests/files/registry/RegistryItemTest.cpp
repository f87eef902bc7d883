/*
 * Calls the RegistryItem functions on runtime objects and checks values, folders, parents and
 * exceptions against a scratch registry key. ProgramClasses registers the classes first, the
 * fixture then opens item_ on the scratch key, and key_ looks at the stored types from outside.
 * Errors show up as the last raised exception, which Raised() names, so a test clears it before a
 * step whose own outcome it wants to see.
 */
#include "files/registry/RegistryItem.h"

#include <gtest/gtest.h>

#include <string>

#include "core/exceptions/Raise.h"
#include "core/objects/ObjectTypes.h"
#include "files/registry/TestRegistryKey.h"
#include "files/system/SystemRecords.h"
#include "support/VariantTestSupport.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

MORVstring Utf8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

RuntimeClass* MakeClass(const char* name, RuntimeClass* base, uint32_t fields, ObjectHook destructor,
                        ObjectHook init = nullptr, ObjectHook finalizer = nullptr) {
  RuntimeClass* cls = RuntimeNewClass(base, 0, 0, 0, 0, 0, 0);
  cls->name = name;
  // A subclass starts from the whole size of its base, object header included. MyRegistryItem is
  // therefore the size of RegistryItem plus 4, while a class without a base starts from
  // sizeof(RuntimeObject).
  cls->size = (base ? base->size : sizeof(RuntimeObject)) + fields;
  cls->destructor = destructor;
  cls->initializer = init;
  cls->finalizer = finalizer;
  return cls;
}

// The program's RegistryItem class with a subclass, MemoryBlock and the
// Variant boxes, made once for the process.
struct Classes {
  RuntimeClass* item;
  RuntimeClass* subclass;
};
const Classes& ProgramClasses() {
  static Classes classes = [] {
    InstallVariantClasses();
    // The result is not kept, because the class is found again by name, as the memory block test
    // does with BuiltinClassNamed.
    MakeClass(kMemoryBlockClassName, nullptr, sizeof(MemoryBlockFields), nullptr,
              MemoryBlockInitializer, MemoryBlockFinalizer);
    RuntimeClass* item =
        MakeClass("RegistryItem", nullptr, sizeof(RegistryItemFields), RegistryItemDestructor);
    // The extra 4 bytes make the subclass larger than its base, so an object made with the wrong
    // class would also have the wrong size.
    return Classes{item, MakeClass("MyRegistryItem", item, 4, nullptr)};
  }();
  return classes;
}

std::string TestName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

class RegistryItemTest : public VariantTest {
 protected:
  RegistryItemTest() : key_(TestName()) {}
  void SetUp() override {
    VariantTest::SetUp();
    item_ = Open(key_.Path());
    // A raise here means that the scratch key did not open, and the test body would then work on
    // an item without a key.
    ASSERT_EQ(Raised(), "");
  }

  // RuntimeNewObject only makes the object; the path constructor opens the key. An item comes back
  // even when that constructor raised, so the caller has to look at Raised() to learn whether the
  // key is open.
  static VariantRef Open(const std::string& path, bool create = false,
                         RuntimeClass* cls = ProgramClasses().item) {
    VariantRef item(RuntimeNewObject(cls));
    // The temporary string lives until the end of this statement, so its record is valid for the
    // length of the call.
    RegistryItemPathCtor(item.get(), Utf8(path).Record(), create);
    return item;
  }
  static std::string PathOf(RuntimeObject* item) { return TextOf(RegistryItemPathGetter(item)); }
  void Set(const char* name, Variant value) {
    RegistryItemValueSetter(item_.get(), Utf8(name).Record(), value);
  }
  VariantRef Get(const char* name) {
    return VariantRef(RegistryItemValueGetter(item_.get(), Utf8(name).Record()));
  }

  // Declared before item_ and so destroyed after it: the item is released before the key is
  // deleted.
  TestRegistryKey key_;
  VariantRef item_;
};

TEST_F(RegistryItemTest, OpeningAMissingKeyRaisesAndLeavesNothingBehind) {
  Open(key_.Path("missing\\deeper"));
  EXPECT_EQ(Raised(), "RegistryAccessErrorException");
  EXPECT_FALSE(key_.Exists("missing"));

  // Without this the exception of the first open would still be reported where none is expected.
  ClearLastRaisedException();
  VariantRef made = Open(key_.Path("missing\\deeper"), true);
  EXPECT_EQ(Raised(), "");
  EXPECT_TRUE(key_.Exists("missing\\deeper"));
  EXPECT_EQ(PathOf(made.get()), key_.Path("missing\\deeper"));

  Open("HKEY_NOWHERE\\Software", true);
  EXPECT_EQ(Raised(), "RegistryAccessErrorException");
  ClearLastRaisedException();
  VariantRef system = Open("HKEY_USERS\\.Default");
  EXPECT_EQ(Raised(), "");
  // The path reads back with the casing it was opened with, although the registry ignores case
  // when it looks up a key.
  EXPECT_EQ(PathOf(system.get()), "HKEY_USERS\\.Default");
}

// What each Variant type is stored as, and what reads back.
TEST_F(RegistryItemTest, VariantsAreStoredAsTheirRegistryKinds) {
  // The Variant type is not always kept. A double is stored as text and comes back as a string;
  // booleans and colors become DWORDs and come back as Int32, so 0x00112233 reads as 1122867.
  // Single, currency and nil store nothing, raise nothing and read back as nil.
  struct Case {
    const char* name;
    VariantRef value;
    DWORD stored;
    int32_t readType;
    std::string readText;  // Str of what is read back
  } cases[] = {
      {"double", VariantRef(DoubleToVariant(3.5)), REG_SZ, kVarString, "3.5"},
      {"string", StringVariant("caf\xC3\xA9"), REG_SZ, kVarString, "caf\xC3\xA9"},
      {"true", VariantRef(BooleanToVariant(1)), REG_DWORD, kVarInt32, "1"},
      {"color", VariantRef(ColorToVariant(0x00112233)), REG_DWORD, kVarInt32, "1122867"},
      {"int", VariantRef(Int32ToVariant(-5)), REG_DWORD, kVarInt32, "-5"},
      {"int64", VariantRef(Int64ToVariant(1ll << 40)), REG_QWORD, kVarInt64, "1099511627776"},
      {"single", VariantRef(SingleToVariant(1.5f)), REG_NONE, kVarNil, ""},
      {"currency", VariantRef(CurrencyToVariant(10000)), REG_NONE, kVarNil, ""},
      {"nil", VariantRef(), REG_NONE, kVarNil, ""},
  };
  for (const Case& c : cases) {
    Set(c.name, c.value.get());
    EXPECT_EQ(Raised(), "") << c.name;
    EXPECT_EQ(key_.RawType(c.name), c.stored) << c.name;
    VariantRef read = Get(c.name);
    EXPECT_EQ(VarType(read.get()), c.readType) << c.name;
    // Nil has no text to compare, so the types that were not stored stop at the type check.
    if (read) EXPECT_EQ(TextOf(StringStrVariant(read.get())), c.readText) << c.name;
  }
}

TEST_F(RegistryItemTest, TextsEndingInTwoNulsBecomeMultiStrings) {
  MORVstring multi = MORVstring::FromBytes("a\0b\0\0", 5, kEncodingUTF8);
  Set("multi", VariantRef(StringToVariant(multi.Record())).get());
  EXPECT_EQ(key_.RawType("multi"), DWORD(REG_MULTI_SZ));
  // The text is the only value in the key, so it sits at position 0.
  EXPECT_EQ(RegistryItemKeyTypeGetter(item_.get(), 0), 3);
  EXPECT_EQ(TextOf(VariantToString(Get("multi").get())), std::string("a\0b\0\0", 5));
  // Only a named value was set, so the key's default is still absent and reads as nil.
  EXPECT_EQ(RegistryItemDefaultValueGetter(item_.get()), nullptr);
}

TEST_F(RegistryItemTest, ValuesOtherProgramsStoredReadAsTheirKinds) {
  key_.SetRaw("ones", REG_DWORD, "\xFF\xFF\xFF\xFF", 4);
  // RegKey::GetDWORD answers these same bits when it fails, so this shows that a stored -1 is not
  // taken for a missing value.
  EXPECT_EQ(VariantToInt32(Get("ones").get()), -1);
  SetEnvironmentVariableA("QV_REGISTRY_ITEM", "here");
  // 19 characters and the terminator at two bytes each make 40. The item expands the text without
  // being asked to.
  key_.SetRaw("expand", REG_EXPAND_SZ, L"%QV_REGISTRY_ITEM%!", 40);
  EXPECT_EQ(TextOf(VariantToString(Get("expand").get())), "here!");
  key_.SetRaw("empty", REG_BINARY, "", 0);
  VariantRef empty = Get("empty");
  // RegKey::GetBinary answers false for an empty value, but the item still gives a block, of size
  // 0. Nil is the answer for the missing value and the REG_LINK one below.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(memoryBlockGetSize(empty.get()), 0);
  key_.SetRaw("link", REG_LINK, "x", 1);
  EXPECT_EQ(Get("link"), nullptr);
  EXPECT_EQ(Get("missing"), nullptr);
}

TEST_F(RegistryItemTest, MemoryBlocksAreBinaryValuesButNeverTheDefault) {
  VariantRef block(NewMemoryBlockWithBytes("\1\2\3", 3, true));
  Set("b", block.get());
  EXPECT_EQ(key_.RawType("b"), DWORD(REG_BINARY));
  VariantRef read = Get("b");
  ASSERT_TRUE(RuntimeObjectIsa(read.get(), BuiltinClassNamed(kMemoryBlockClassName)));
  ASSERT_EQ(memoryBlockGetSize(read.get()), 3);
  EXPECT_EQ(memoryGetUInt8(read.get(), 2), 3);
  // Reading makes a new block, so changes to it do not reach the block that was stored.
  EXPECT_NE(read.get(), block.get());

  // Setting a memory block as the default stores nothing. The raw write after it puts binary data
  // there anyway, and the getter still answers nil.
  RegistryItemDefaultValueSetter(item_.get(), 0, block.get());
  EXPECT_EQ(key_.RawType(""), DWORD(REG_NONE));
  key_.SetRaw("", REG_BINARY, "\1", 1);
  EXPECT_EQ(RegistryItemDefaultValueGetter(item_.get()), nullptr);
  RegistryItemDefaultValueSetter(item_.get(), 0, StringVariant("default").get());
  EXPECT_EQ(TextOf(VariantToString(VariantRef(RegistryItemDefaultValueGetter(item_.get())).get())),
            "default");
}

TEST_F(RegistryItemTest, AWriteTheRegistryRefusesRaises) {
  // A null sub-key empties the key but leaves it in place; the next call deletes the key itself
  // while item_ still has it open. Writing through a handle to a deleted key fails, which gives
  // the setter its error.
  RegDeleteTreeA(key_.Handle(), nullptr);
  RegDeleteKeyA(HKEY_CURRENT_USER, ("Software\\QVGUITests\\" + TestName()).c_str());
  Set("gone", VariantRef(Int32ToVariant(1)).get());
  EXPECT_EQ(Raised(), "RegistryAccessErrorException");
}

TEST_F(RegistryItemTest, PositionsAreCheckedAgainstTheCounts) {
  Set("only", VariantRef(Int32ToVariant(9)).get());
  ASSERT_EQ(RegistryItemKeyCountGetter(item_.get()), 1);
  EXPECT_EQ(VariantToInt32(VariantRef(RegistryItemNumValueGetter(item_.get(), 0)).get()), 9);
  RegistryItemNumValueSetter(item_.get(), 0, VariantRef(Int32ToVariant(10)).get());
  EXPECT_EQ(VariantToInt32(Get("only").get()), 10);
  EXPECT_EQ(TextOf(RegistryItemNameGetter(item_.get(), 0)), "only");
  EXPECT_EQ(Raised(), "");

  // With one value the only valid position is 0, so 1 is just past the end and -1 just below the
  // start. The key has no folders, so both are out of range for RegistryItemItem as well.
  for (int32_t index : {1, -1}) {
    ClearLastRaisedException();
    EXPECT_EQ(RegistryItemNumValueGetter(item_.get(), index), nullptr);
    EXPECT_EQ(Raised(), "OutOfBoundsException") << index;
    ClearLastRaisedException();
    RegistryItemNumValueSetter(item_.get(), index, VariantRef(Int32ToVariant(1)).get());
    EXPECT_EQ(Raised(), "OutOfBoundsException") << index;
    ClearLastRaisedException();
    EXPECT_EQ(RegistryItemItem(item_.get(), index), nullptr);
    EXPECT_EQ(Raised(), "OutOfBoundsException") << index;
  }
  ClearLastRaisedException();
  // Names and types are more lenient than values: a bad position gives an empty name or -1 and
  // raises nothing.
  EXPECT_EQ(TextOf(RegistryItemNameGetter(item_.get(), 1)), "");
  EXPECT_EQ(RegistryItemKeyTypeGetter(item_.get(), 1), -1);
  EXPECT_EQ(Raised(), "");
}

TEST_F(RegistryItemTest, FoldersAreSubKeysOfTheItemsOwnClass) {
  VariantRef sub = Open(key_.Path(), false, ProgramClasses().subclass);
  // A folder takes the class of the item it was asked from. sub and item_ are open on the same
  // key, yet sub gives MyRegistryItem objects and item_ gives plain RegistryItem ones.
  VariantRef folder(RegistryItemAddFolder(sub.get(), Utf8("folder").Record()));
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->classPtr, ProgramClasses().subclass);
  EXPECT_EQ(PathOf(folder.get()), key_.Path("folder"));
  // Counted through item_ although sub made the folder, so the count reflects the registry and not
  // what one object has done.
  EXPECT_EQ(RegistryItemFolderCountGetter(item_.get()), 1);
  VariantRef byIndex(RegistryItemItem(sub.get(), 0));
  ASSERT_NE(byIndex, nullptr);
  EXPECT_EQ(byIndex->classPtr, ProgramClasses().subclass);
  VariantRef child(RegistryItemChild(item_.get(), Utf8("folder").Record()));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->classPtr, ProgramClasses().item);

  VariantRef parent(RegistryParentGetter(child.get()));
  EXPECT_EQ(PathOf(parent.get()), key_.Path());
  // Child does not create what it can't find: the answer is nil together with an exception.
  EXPECT_EQ(RegistryItemChild(item_.get(), Utf8("absent").Record()), nullptr);
  EXPECT_EQ(Raised(), "RegistryAccessErrorException");

  VariantRef copy(RuntimeNewObject(ProgramClasses().item));
  RegistryItemCopyCtor(copy.get(), child.get());
  EXPECT_EQ(PathOf(copy.get()), key_.Path("folder"));
}

TEST_F(RegistryItemTest, ParentsEndAtTheRoot) {
  VariantRef software = Open("HKEY_CURRENT_USER\\Software");
  VariantRef root(RegistryParentGetter(software.get()));
  EXPECT_EQ(PathOf(root.get()), "HKEY_CURRENT_USER");
  EXPECT_EQ(Raised(), "");
  // RegKey::Parent just gives nullptr at the root; here an exception is raised as well.
  EXPECT_EQ(RegistryParentGetter(root.get()), nullptr);
  EXPECT_EQ(Raised(), "RegistryAccessErrorException");
}

TEST_F(RegistryItemTest, DeleteTakesAValueFirstAndElseTheSubTree) {
  VariantRef folder(RegistryItemAddFolder(item_.get(), Utf8("x").Record()));
  VariantRef below(RegistryItemAddFolder(folder.get(), Utf8("below").Record()));
  Set("x", VariantRef(Int32ToVariant(1)).get());

  // A value and a sub-key may share a name. The first call removes the value x and leaves the
  // folder, the second removes the folder with "below" inside it, and the third finds neither and
  // still raises nothing.
  RegistryItemDelete(item_.get(), Utf8("x").Record());
  EXPECT_EQ(key_.RawType("x"), DWORD(REG_NONE));
  EXPECT_TRUE(key_.Exists("x\\below"));
  RegistryItemDelete(item_.get(), Utf8("x").Record());
  EXPECT_FALSE(key_.Exists("x"));
  RegistryItemDelete(item_.get(), Utf8("x").Record());
  EXPECT_EQ(Raised(), "");
}

}  // namespace
