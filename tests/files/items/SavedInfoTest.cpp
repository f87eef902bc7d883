/*
 * Checks the binary form in which an item's location is saved and read back. One test fixes the
 * absolute form byte for byte, the tree tests save real files relative to a base folder in modes
 * 0, 1 and 2, and the last one feeds hand-built data to the reader. The data is a six-byte header,
 * whose last byte is the mode, followed by tagged records.
 */
#include "files/items/FolderItemFactories.h"
#include "files/items/ItemTestSupport.h"

namespace {

std::string Bytes(const MORVstring& s) { return Text(s); }
// Saved info is binary, so its bytes are given no text encoding.
MORVstring Data(const std::string& bytes) {
  return MORVstring::FromBytes(bytes.data(), uint32_t(bytes.size()), kEncodingUndetermined);
}
std::string PathOf(FolderItemImp* imp) {
  return imp ? Text(static_cast<FolderItemImpWin32*>(imp)->StoredPath()) : "<nil>";
}
// Takes ownership of the result; a null pointer means that the data was refused.
std::unique_ptr<FolderItemImpWin32> Read(FolderItemImp* base, const std::string& data) {
  return std::unique_ptr<FolderItemImpWin32>(FolderItemImpWin32FromSaveInfo(base, Data(data)));
}

TEST(SavedInfo, TheAbsoluteFormByteForByte) {
  Imp file = ItemAt("C:\\a.txt");
  // After the header come tag 1 with the path, tags 3 and 4 with a one-byte flag each, and an
  // empty record of tag 0 at the end: 6 + 14 + 7 + 7 + 6 = 40 bytes. The lengths are passed
  // explicitly because the literals contain zero bytes.
  const std::string expected = std::string("\x00\xF1\xD1\x73\x01\x02", 6) +
                               std::string("\x01\x00\x00\x00\x00\x08", 6) + "C:\\a.txt" +
                               std::string("\x03\x00\x00\x00\x00\x01\x00", 7) +
                               std::string("\x04\x00\x00\x00\x00\x01\x00", 7) +
                               std::string(6, '\0');
  ASSERT_EQ(expected.size(), 40u);
  EXPECT_EQ(Bytes(file->GetSaveInfo(nullptr, 0)), expected) << "no base: always mode 2";
  EXPECT_EQ(Bytes(file->GetSaveInfo(nullptr, 2)), expected);
  EXPECT_TRUE(IsSavedInfo(Data(expected)));
  Imp back(FolderItemImpFromSaveInfo(Data(expected)));
  EXPECT_EQ(PathOf(back.get()), "C:\\a.txt");
}

class SavedInfoTree : public testing::Test {
 protected:
  void SetUp() override {
    folder_.MakeFolder(L"base");
    folder_.MakeFolder(L"base\\sub");
    folder_.Write(L"base\\sub\\doc.txt", "doc");
    folder_.Write(L"outside.txt", "out");
  }
  TestFolder folder_;
};

TEST_F(SavedInfoTree, RoundTripsInEveryMode) {
  Imp base = ItemAt(folder_.Utf8(L"base"));
  // Covers an item below the base, one beside it, a folder, and the base itself.
  for (const wchar_t* name : {L"base\\sub\\doc.txt", L"outside.txt", L"base\\sub", L"base"}) {
    Imp item = ItemAt(folder_.Utf8(name));
    for (int32_t mode : {0, 1, 2}) {
      std::unique_ptr<FolderItemImpWin32> back =
          Read(base.get(), Bytes(item->GetSaveInfo(base.get(), mode)));
      EXPECT_EQ(PathOf(back.get()), folder_.Utf8(name)) << Utf8Of(name) << " mode " << mode;
    }
  }
}

TEST_F(SavedInfoTree, BothFormsFollowAMovedTree) {
  Imp base = ItemAt(folder_.Utf8(L"base"));
  Imp doc = ItemAt(folder_.Utf8(L"base\\sub\\doc.txt"));
  Imp outside = ItemAt(folder_.Utf8(L"outside.txt"));
  std::string docInfo = Bytes(doc->GetSaveInfo(base.get(), 0));
  std::string outsideInfo = Bytes(outside->GetSaveInfo(base.get(), 0));
  // The info was saved before this rename, so the absolute path in docInfo no longer leads to a
  // file. Finding moved\sub\doc.txt takes the path relative to the base.
  ASSERT_TRUE(MoveFileW(folder_.Path(L"base").c_str(), folder_.Path(L"moved").c_str()));
  Imp movedBase = ItemAt(folder_.Utf8(L"moved"));
  EXPECT_EQ(PathOf(Read(movedBase.get(), docInfo).get()), folder_.Utf8(L"moved\\sub\\doc.txt"));
  EXPECT_EQ(PathOf(Read(movedBase.get(), outsideInfo).get()), folder_.Utf8(L"outside.txt"))
      << "an item that stayed is found at its absolute path";
  // The old path comes back although nothing is there any more: reading does not ask for the file
  // to exist.
  EXPECT_EQ(PathOf(Read(nullptr, docInfo).get()), folder_.Utf8(L"base\\sub\\doc.txt"))
      << "without a base the absolute path";
}

TEST(SavedInfo, MalformedAndUnusualData) {
  const std::string header = std::string("\x00\xF1\xD1\x73\x01", 5);
  // Builds one record: the tag with its low byte first, then the value's length in four bytes with
  // the high byte first, then the value. record(1, "C:\\x") gives 01 00, 00 00 00 04 and the four
  // path bytes.
  auto record = [](uint16_t tag, const std::string& value) {
    uint32_t n = uint32_t(value.size());
    return std::string{char(tag), char(tag >> 8), char(n >> 24), char(n >> 16), char(n >> 8),
                       char(n)} +
           value;
  };
  EXPECT_EQ(Read(nullptr, ""), nullptr);
  EXPECT_EQ(Read(nullptr, header), nullptr) << "shorter than the header";
  EXPECT_EQ(Read(nullptr, "\x01\xF1\xD1\x73\x01\x02"), nullptr) << "no magic";
  EXPECT_FALSE(IsSavedInfo(Data("\x00\xF1\xD1")));

  std::string skipped = header + '\x02' + record(9, "junk") + record(1, "C:\\x") +
                        record(3, std::string(1, '\1')) + record(0, "");
  // Tag 3 holds the volume flag. It is set here for "C:\x", which is a plain folder path, and the
  // reader keeps it.
  std::unique_ptr<FolderItemImpWin32> volume = Read(nullptr, skipped);
  EXPECT_EQ(PathOf(volume.get()), "C:\\x") << "unknown tags are skipped";
  EXPECT_TRUE(volume->IsVolume()) << "taken as saved, without the constructor's tests";

  std::string truncated = header + '\x02' + record(1, "C:\\first") + record(1, "C:\\second");
  // The second record still announces nine bytes but has six left, so the path of the first one
  // stands.
  truncated.resize(truncated.size() - 3);
  EXPECT_EQ(PathOf(Read(nullptr, truncated).get()), "C:\\first") << "a cut record is not used";

  // Tag 4 marks a recycle bin entry, which reports no children.
  std::string recycled = header + '\x02' + record(1, "C:\\bin") + record(4, std::string(1, '\1'));
  std::unique_ptr<FolderItemImpWin32> entry = Read(nullptr, recycled);
  EXPECT_TRUE(entry->IsRecycleBinEntry());
  EXPECT_EQ(entry->Count(), 0);
  EXPECT_EQ(entry->Item(0, 0), nullptr);

  Imp base = ItemAt("C:\\work");
  // From C:\work the first ".." reaches the volume and the second has nowhere to go, so no item is
  // made.
  std::string climbing = header + '\x01' + record(2, "..\\..\\..\\x");
  EXPECT_EQ(Read(base.get(), climbing), nullptr) << "climbs above the volume";
  EXPECT_EQ(Read(base.get(), header + '\x00'), nullptr) << "mode 0 with no path at all";
}

}  // namespace
