#include <gtest/gtest.h>

#include "core/loader/LoaderFixture.h"
#include "support/AssertionWatcher.h"
#include "support/CaseName.h"

namespace {

int gExport, gLibraryFunction;

class ImageLink : public testing::Test {
 protected:
  std::vector<uint8_t> code = std::vector<uint8_t>(64, 0);
  std::vector<uint8_t> data = std::vector<uint8_t>(64, 0);
  TestLoader loader{code, data};

  void SetUp() override {
    loader.exports["RuntimeThing"] = &gExport;
    loader.libraries["kernel32.dll"] = {{"GetThing", &gLibraryFunction}};
  }
  uint32_t Base() const { return AddressOf(code.data()); }
  // A relative slot at k holds the target minus the address after the slot.
  uint32_t Relative(const void* target, uint32_t k) const { return AddressOf(target) - (Base() + k) - 4; }
  void Link(Bytes& imports) { loader.Link(imports.Data(), imports.Size()); }
};

TEST_F(ImageLink, RelativeAndAbsoluteChainsBindEverySlot) {
  PutWord(code, 8, 20);  // relative chain 8 -> 20 -> end
  PutWord(code, 20, 0);
  PutWord(code, 12, 32);  // absolute chain 12 -> 32 -> end
  PutWord(code, 32, 0);
  Bytes imports;
  imports.U8(1).U8(1).U32(8).Name("RuntimeThing");
  imports.U8(1).U8(0).U32(12).Name("RuntimeThing");
  Link(imports);
  EXPECT_EQ(WordAt(code, 8), Relative(&gExport, 8));
  EXPECT_EQ(WordAt(code, 20), Relative(&gExport, 20));
  EXPECT_EQ(WordAt(code, 12), AddressOf(&gExport));
  EXPECT_EQ(WordAt(code, 32), AddressOf(&gExport));
}

TEST_F(ImageLink, SectionBasesAreAddedToTheSlot) {
  PutWord(code, 4, 16);  // kind 2: data + 16
  PutWord(code, 8, 40);  // kind 3: code + 40
  PutWord(code, 12, 3);  // kind 7: data + 3
  Bytes imports;
  imports.U8(2).U32(4).U8(3).U32(8).U8(7).U32(12);
  Link(imports);
  EXPECT_EQ(WordAt(code, 4), AddressOf(data.data()) + 16);
  EXPECT_EQ(WordAt(code, 8), Base() + 40);
  EXPECT_EQ(WordAt(code, 12), AddressOf(data.data()) + 3);
}

TEST_F(ImageLink, LibraryFunctionsBindRelativelyAndEachLibraryOpensOnce) {
  PutWord(code, 4, 0);
  PutWord(code, 24, 0);
  Bytes imports;
  imports.U8(4).U32(4).Name("GetThing").Name("kernel32.dll");
  imports.U8(4).U32(24).Name("GetThing").Name("KERNEL32.DLL");
  Link(imports);
  EXPECT_EQ(WordAt(code, 4), Relative(&gLibraryFunction, 4));
  EXPECT_EQ(WordAt(code, 24), Relative(&gLibraryFunction, 24));
  EXPECT_EQ(loader.opened, std::vector<std::string>{"kernel32.dll"});
}

TEST_F(ImageLink, AFailedLibraryIsTriedAgainByTheNextRecord) {
  AssertionWatcher watcher;
  Bytes imports;
  imports.U8(4).U32(0).Name("F").Name("nosuch.dll").U8(4).U32(0).Name("F").Name("nosuch.dll");
  Link(imports);
  EXPECT_EQ(loader.opened.size(), 2u);
  ASSERT_EQ(watcher.Reports().size(), 2u);
  EXPECT_NE(watcher.Reports()[0].find("Common\\Loaders\\Loader: 173\nFailure Condition: 0\n"
                                      "Failed to load library nosuch.dll\r\nnot here"),
            std::string::npos);
}

TEST_F(ImageLink, AMissingExportIsReportedEvenWithoutFixupsAndLinkingGoesOn) {
  AssertionWatcher watcher;
  PutWord(code, 8, 0);
  Bytes imports;
  imports.U8(1).U8(1).U32(0).Name("NoSuchExport").U8(3).U32(8);
  Link(imports);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Function 'NoSuchExport' was not exported"), std::string::npos);
  EXPECT_EQ(WordAt(code, 8), Base());
}

TEST_F(ImageLink, StringConstantGetsItsBufferOnlyWhenItHasNone) {
  PutWord(code, 4, 0);   // record at data + 0, buffer word 0
  PutWord(code, 8, 32);  // record at data + 32, buffer word already set
  PutWord(data, 32 + 4, 0x1234);
  Bytes imports;
  imports.U8(5).U32(4).U8(5).U32(8);
  Link(imports);
  EXPECT_EQ(WordAt(code, 4), AddressOf(data.data()));
  EXPECT_EQ(WordAt(data, 4), AddressOf(data.data()) + 24);
  EXPECT_EQ(WordAt(data, 36), 0x1234u);
}

TEST_F(ImageLink, TextConstantGetsItsDataAndAMisalignedOneIsReported) {
  AssertionWatcher watcher;
  PutWord(code, 4, 8);   // text buffer at data + 8
  PutWord(code, 8, 33);  // misaligned
  Bytes imports;
  imports.U8(6).U32(4).U8(6).U32(8);
  Link(imports);
  EXPECT_EQ(WordAt(data, 8 + 4), AddressOf(data.data()) + 8 + 20);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find("Failure Condition: result % sizeof(void *) == 0"),
            std::string::npos);
}

// Malformed imports: each is reported, nothing outside the buffers is
// touched, and the code keeps its bytes where a chain is broken.
struct BadImport {
  const char* name;
  std::vector<uint8_t> record;
  const char* condition;
};

class BadImports : public ImageLink, public testing::WithParamInterface<BadImport> {};

TEST_P(BadImports, AreReportedAndLeaveTheCodeAlone) {
  AssertionWatcher watcher;
  PutWord(code, 16, 16);  // a slot that names itself: a loop
  PutWord(code, 20, 4000);  // a chain that leaves the code
  PutWord(code, 24, 28);  // 24 -> 28 -> 16 -> 16 ...
  PutWord(code, 28, 16);
  PutWord(code, 36, 38);  // 36 -> 38, two slots that share two bytes
  PutWord(code, 38, 0);
  std::vector<uint8_t> before = code;
  Bytes imports;
  imports.Vector() = GetParam().record;
  Link(imports);
  ASSERT_EQ(watcher.Reports().size(), 1u);
  EXPECT_NE(watcher.Reports()[0].find(std::string("Failure Condition: ") + GetParam().condition),
            std::string::npos)
      << watcher.Reports()[0];
  EXPECT_EQ(code, before);
}

std::vector<uint8_t> Record(Bytes bytes) { return bytes.Vector(); }

INSTANTIATE_TEST_SUITE_P(
    Table, BadImports,
    testing::Values(
        BadImport{"LoopingChain", Record(Bytes().U8(1).U8(0).U32(16).Name("RuntimeThing")),
                  "chain stays in the code"},
        BadImport{"LoopAfterTwoSlots", Record(Bytes().U8(1).U8(1).U32(24).Name("RuntimeThing")),
                  "chain stays in the code"},
        BadImport{"OverlappingSlots", Record(Bytes().U8(1).U8(0).U32(36).Name("RuntimeThing")),
                  "chain stays in the code"},
        BadImport{"ChainLeavingTheCode", Record(Bytes().U8(1).U8(1).U32(20).Name("RuntimeThing")),
                  "chain stays in the code"},
        BadImport{"FirstFixupPastTheEnd", Record(Bytes().U8(4).U32(61).Name("GetThing").Name("kernel32.dll")),
                  "chain stays in the code"},
        BadImport{"DataFixupPastTheEnd", Record(Bytes().U8(2).U32(0xFFFFFFFE)), "fixup inside the code"},
        BadImport{"ConstantRecordPastTheData", Record(Bytes().U8(5).U32(20)), "constant inside the data"},
        BadImport{"TruncatedOffset", Record(Bytes().U8(3).U8(1).U8(2)), "record fits the import section"},
        BadImport{"NameRunsPastTheSection", Record(Bytes().U8(1).U8(1).U32(0).U8(40).Raw("Runtime")),
                  "record fits the import section"},
        BadImport{"NameWithoutTerminator",
                  Record(Bytes().U8(1).U8(1).U32(0).U8(3).Raw("abcd")), "record fits the import section"},
        BadImport{"UnknownKind", Record(Bytes().U8(9)), "false"}),
    CaseName());

TEST_F(ImageLink, TwoChainsThroughOneSlotBindOnlyTheFirst) {
  AssertionWatcher watcher;
  PutWord(code, 8, 0);
  Bytes imports;
  imports.U8(1).U8(0).U32(8).Name("RuntimeThing").U8(4).U32(8).Name("GetThing").Name("kernel32.dll");
  Link(imports);
  EXPECT_EQ(WordAt(code, 8), AddressOf(&gExport));
  EXPECT_EQ(watcher.Reports().size(), 1u);
}

}  // namespace
