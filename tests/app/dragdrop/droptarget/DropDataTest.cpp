#include "app/dragdrop/droptarget/DropData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/dragdrop/DropTestSupport.h"
#include "app/panes/SubPane.h"
#include "support/CaseName.h"

namespace {

class DropDataTest : public testing::Test {
 protected:
  void SetUp() override { EnsureDragItemClass(); }
  TestFolder folder_;
};

TEST_F(DropDataTest, DroppedFilesGiveOneItemEachPlacedAtTheCursorTheFirstCurrent) {
  std::vector<std::wstring> paths = {folder_.Path(L"a.txt"), folder_.Path(L"b.txt"), folder_.Path(L"c d.txt")};
  ForeignDataObject data({{CF_HDROP, DropFiles(paths)}});
  RuntimeObject* item = DragItemFromDataObject(&data, 40, 50);
  ASSERT_NE(item, nullptr);
  for (size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(FolderPath(item), Utf8Of(paths[i]));
    EXPECT_EQ(dragItemDropLeft(item), 40);
    EXPECT_EQ(dragItemDropTop(item), 50);
    EXPECT_EQ(DragItemNextItem(item), i + 1 < paths.size());
  }
  RuntimeUnlockObject(item);
}

struct TextOrderCase {
  const char* name;
  std::vector<std::pair<CLIPFORMAT, std::string>> blocks;
  std::string text;
};

class DroppedText : public DropDataTest, public testing::WithParamInterface<TextOrderCase> {};

TEST_P(DroppedText, KeepsOneEntryFromTheFormatEnumeratedLast) {
  ForeignDataObject data(GetParam().blocks);
  RuntimeObject* item = DragItemFromDataObject(&data, 0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(DragItemFieldsOf(item)->firstItem->entries.count, 1u);
  EXPECT_EQ(Bytes(dragItemTextGetter(item)), GetParam().text);
  RuntimeUnlockObject(item);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DroppedText,
    testing::Values(TextOrderCase{"NarrowLast", {{CF_UNICODETEXT, Wide(L"wide")}, {CF_TEXT, "narrow"}}, "narrow"},
                    TextOrderCase{"WideLast", {{CF_TEXT, std::string("narrow\0", 7)}, {CF_UNICODETEXT, Wide(L"wide")}},
                                  "wide"},
                    TextOrderCase{"WideWithoutTerminator", {{CF_UNICODETEXT, std::string("o\0k\0!", 5)}}, "ok"}),
    CaseName());

TEST_F(DropDataTest, ADataObjectThatCannotEnumerateIsAskedForFilesThenText) {
  ForeignDataObject text({{CF_TEXT, std::string("plain\0junk", 10)}}, false);
  RuntimeObject* item = DragItemFromDataObject(&text, 0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(text.asked, (std::vector<CLIPFORMAT>{CF_HDROP, CF_TEXT}));
  MORVstring got = MORVstring::Adopt(dragItemTextGetter(item));
  EXPECT_EQ(got.Encoding(), kEncodingASCII);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(got.DataPtr()), got.ByteLength()), "plain");
  RuntimeUnlockObject(item);

  ForeignDataObject files({{CF_HDROP, DropFiles({folder_.Path(L"one")})}}, false);
  item = DragItemFromDataObject(&files, 0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(FolderPath(item), folder_.Utf8(L"one"));
  RuntimeUnlockObject(item);

  ForeignDataObject nothing({{CF_DIB, "x"}}, false);
  EXPECT_EQ(DragItemFromDataObject(&nothing, 0, 0), nullptr);
  ForeignDataObject noFiles({{CF_HDROP, DropFiles({})}}, false);
  EXPECT_EQ(DragItemFromDataObject(&noFiles, 0, 0), nullptr);
}

TEST_F(DropDataTest, MalformedBlocksDeliverWhatFitsOrNothing) {
  std::string badDrop = Word(400) + Word(0) + Word(0) + Word(0) + Word(1) + Wide(L"C:\\x");
  std::string shortDib = std::string(40, '\0').replace(0, 1, "\x28");
  ForeignDataObject bad({{CF_HDROP, badDrop}, {kMacDragFormat, "abc"}, {CF_DIB, shortDib}});
  RuntimeObject* item = DragItemFromDataObject(&bad, 0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(DragItemFieldsOf(item)->hasData, 0);
  EXPECT_EQ(DragItemFieldsOf(item)->firstItem->entries.count, 0u);
  RuntimeUnlockObject(item);

  ForeignDataObject mac({{kMacDragFormat, std::string("abcdX\0Y", 7)}, {kFolderDragFormat, ""}});
  item = DragItemFromDataObject(&mac, 0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Bytes(DragItemGetMacData(item, Utf8Text("ABCD").Record())), std::string("X\0Y", 3));
  EXPECT_TRUE(DragItemFolderItemAvailable(item));
  EXPECT_EQ(dragItemFolderItemGetter(item), nullptr);
  RuntimeUnlockObject(item);
}

// A pane that takes only the files it is told to.
class FilePane : public SubPane {
 public:
  FilePane() : SubPane(nullptr, false, 0, MORVstring(), "", 0, 0, true, PackPoint(0, 0), PackPoint(10, 10)) {}
  std::string accepted;
  bool AcceptsFile(const MORVstring& path) override {
    return std::string(reinterpret_cast<const char*>(path.DataPtr()), path.ByteLength()) == accepted;
  }
};

TEST_F(DropDataTest, DroppedFilesOfAMessageKeepOnlyThoseThePaneAccepts) {
  FilePane* pane = new FilePane;
  pane->accepted = folder_.Utf8(L"second");
  std::string block = DropFiles({folder_.Path(L"first"), folder_.Path(L"second")});
  HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE, block.size());
  memcpy(GlobalLock(drop), block.data(), block.size());
  GlobalUnlock(drop);
  RuntimeObject* item = DragItemFromDroppedFiles(pane, static_cast<HDROP>(drop));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(FolderPath(item), folder_.Utf8(L"second"));
  EXPECT_FALSE(DragItemNextItem(item));
  RuntimeUnlockObject(item);
  pane->accepted.clear();
  EXPECT_EQ(DragItemFromDroppedFiles(pane, static_cast<HDROP>(drop)), nullptr);
  GlobalFree(drop);
  pane->Release();
}

}  // namespace
