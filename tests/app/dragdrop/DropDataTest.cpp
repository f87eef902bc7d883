/*
 * Tests how dropped data becomes a drag item, from an IDataObject and from the HDROP of a drop
 * message. ForeignDataObject plays the source program: it serves prepared memory blocks by format
 * and notes which formats it was asked for. The helpers build those blocks byte by byte, so the
 * tests can also offer cut or malformed ones. The resulting item is read through the drag item
 * getters and released by the test.
 */
#include "app/dragdrop/DropData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/dragdrop/DragItem.h"
#include "controls/panes/SubPane.h"
#include "files/objects/FolderItemTestSupport.h"
#include "graphics/GraphicsTestClasses.h"
#include "support/CaseName.h"

#include <shlobj.h>
#undef interface

QV_EXPORT StringRecord* fileAbsolutePathGetter(RuntimeObject* item);

namespace {

void EnsureDragItemClass() {
  // Made once and never deleted, so the registered class stays valid for later tests in the same
  // process.
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* item = classes->Make("DragItem");
    // An instance is the object header followed directly by the drag item's fields, so the size
    // must cover both.
    item->size = sizeof(RuntimeObject) + sizeof(DragItemFields);
    item->initializer = DragItemInitializer;
    item->destructor = DragItemFinalizer;
    return true;
  }();
  (void)made;
  EnsureGraphicsClasses();
  TestFolderItemClasses();
}

// Another program's data object: blocks by format, enumerated in order when it can.
class ForeignDataObject : public IDataObject {
 public:
  // With enumerates false, EnumFormatEtc fails and the reader has to ask for formats by itself.
  explicit ForeignDataObject(std::vector<std::pair<CLIPFORMAT, std::string>> blocks, bool enumerates = true)
      : blocks_(std::move(blocks)), enumerates_(enumerates) {}
  // Every GetData request is noted in order, including those that are refused.
  std::vector<CLIPFORMAT> asked;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    *out = iid == IID_IUnknown || iid == IID_IDataObject ? this : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  // The counts are fixed because the tests keep these objects on the stack: a Release must not
  // delete them, and they have to outlive their use.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  // Matches the clipboard format alone and ignores the medium and aspect asked for. If a format is
  // listed twice, the first block is served.
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    asked.push_back(format->cfFormat);
    for (const auto& [cf, bytes] : blocks_) {
      if (cf != format->cfFormat) continue;
      // A movable block of size 0 is created discarded and cannot be locked, so an empty entry
      // still gets one byte.
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
      memcpy(GlobalLock(block), bytes.data(), bytes.size());
      GlobalUnlock(block);
      *medium = {};
      medium->tymed = TYMED_HGLOBAL;
      // The medium was cleared, so it names no releasing object and the receiver frees the block.
      // Each call therefore allocates a new one.
      medium->hGlobal = block;
      return S_OK;
    }
    return DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    *out = nullptr;
    if (!enumerates_ || direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    // The formats keep the order of the blocks, which the text tests rely on: the format listed
    // last decides the text.
    for (const auto& block : blocks_) formats.push_back({block.first, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), out);
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  std::vector<std::pair<CLIPFORMAT, std::string>> blocks_;
  bool enumerates_;
};

// The value's four bytes in memory order, as the Windows headers hold them.
std::string Word(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// A DROPFILES block with wide paths.
std::string DropFiles(const std::vector<std::wstring>& paths) {
  // The DROPFILES header: the path list starts at byte 20, right after these five words, then come
  // the point's x and y, the non-client flag, and 1 for wide characters.
  std::string block = Word(20) + Word(0) + Word(0) + Word(0) + Word(1);
  for (const std::wstring& path : paths)
    block += std::string(reinterpret_cast<const char*>(path.c_str()), (path.size() + 1) * 2);
  // Each path brought its own terminator; this further wide NUL ends the list. With no paths, the
  // block is the header and this NUL.
  return block + std::string(2, '\0');
}

std::string Wide(const std::wstring& text) {
  return std::string(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * 2);
}

// Adopt takes over the reference that the getter returned, so the record is released when the
// local string ends.
std::string Bytes(StringRecord* record) {
  MORVstring text = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

std::string FolderPath(RuntimeObject* item) {
  RuntimeObject* folderItem = dragItemFolderItemGetter(item);
  std::string path = folderItem ? Bytes(fileAbsolutePathGetter(folderItem)) : "";
  RuntimeUnlockObject(folderItem);
  return path;
}

class DropDataTest : public testing::Test {
 protected:
  void SetUp() override { EnsureDragItemClass(); }
  // The tests use the folder for its paths and write no files, so a dropped path need not exist.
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
    // Checked last in the pass because it moves the current item on. With three paths it answers
    // true, true, false.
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
  // Both text formats were offered, yet one entry remains: the later format replaces the earlier
  // one's text.
  EXPECT_EQ(DragItemFieldsOf(item)->firstItem->entries.count, 1u);
  EXPECT_EQ(Bytes(dragItemTextGetter(item)), GetParam().text);
  RuntimeUnlockObject(item);
}

// NarrowLast has no terminator, so its block size must end the text. The last case has 5 bytes:
// two whole units, o and k, and an odd byte that is dropped.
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
  // Files are asked for first, and text after they are refused. CF_UNICODETEXT is not tried on
  // this path.
  EXPECT_EQ(text.asked, (std::vector<CLIPFORMAT>{CF_HDROP, CF_TEXT}));
  // Adopted here instead of through Bytes, because the encoding is checked too. The text ends at
  // the NUL, so junk is left out.
  MORVstring got = MORVstring::Adopt(dragItemTextGetter(item));
  EXPECT_EQ(got.Encoding(), kEncodingASCII);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(got.DataPtr()), got.ByteLength()), "plain");
  RuntimeUnlockObject(item);

  ForeignDataObject files({{CF_HDROP, DropFiles({folder_.Path(L"one")})}}, false);
  item = DragItemFromDataObject(&files, 0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(FolderPath(item), folder_.Utf8(L"one"));
  RuntimeUnlockObject(item);

  // A picture alone is not asked for on this path, so no item is made. A file list without paths
  // gives none either.
  ForeignDataObject nothing({{CF_DIB, "x"}}, false);
  EXPECT_EQ(DragItemFromDataObject(&nothing, 0, 0), nullptr);
  ForeignDataObject noFiles({{CF_HDROP, DropFiles({})}}, false);
  EXPECT_EQ(DragItemFromDataObject(&noFiles, 0, 0), nullptr);
}

TEST_F(DropDataTest, MalformedBlocksDeliverWhatFitsOrNothing) {
  // The list is said to start at byte 400, but the block is 30 bytes long: 20 of header and 10 for
  // the path with its terminator.
  std::string badDrop = Word(400) + Word(0) + Word(0) + Word(0) + Word(1) + Wide(L"C:\\x");
  // 0x28 is 40, the size of a BITMAPINFOHEADER. The header is complete, but its width and height
  // are 0 and no pixels follow.
  std::string shortDib = std::string(40, '\0').replace(0, 1, "\x28");
  ForeignDataObject bad({{CF_HDROP, badDrop}, {kMacDragFormat, "abc"}, {CF_DIB, shortDib}});
  RuntimeObject* item = DragItemFromDataObject(&bad, 0, 0);
  ASSERT_NE(item, nullptr);
  // When formats can be enumerated, blocks that yield nothing still give an item, but an empty
  // one. The three bytes abc are too few for a four-byte code.
  EXPECT_EQ(DragItemFieldsOf(item)->hasData, 0);
  EXPECT_EQ(DragItemFieldsOf(item)->firstItem->entries.count, 0u);
  RuntimeUnlockObject(item);

  // The first four bytes are the code and the rest is the data, kept with its NUL: abcd and X,
  // NUL, Y. The code is found again as ABCD.
  ForeignDataObject mac({{kMacDragFormat, std::string("abcdX\0Y", 7)}, {kFolderDragFormat, ""}});
  item = DragItemFromDataObject(&mac, 0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Bytes(DragItemGetMacData(item, Utf8Text("ABCD").Record())), std::string("X\0Y", 3));
  // The empty folder block leaves an entry that counts as available, although its getter answers
  // null.
  EXPECT_TRUE(DragItemFolderItemAvailable(item));
  EXPECT_EQ(dragItemFolderItemGetter(item), nullptr);
  RuntimeUnlockObject(item);
}

// A pane that takes only the files it is told to.
class FilePane : public SubPane {
 public:
  FilePane() : SubPane(nullptr, false, 0, MORVstring(), "", 0, 0, true, PackPoint(0, 0), PackPoint(10, 10)) {}
  std::string accepted;
  // Compares the whole path byte for byte, so an empty accepted refuses every real path.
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
  // The first path is refused and gets no item of its own, so the second stands alone in the
  // chain.
  RuntimeObject* item = DragItemFromDroppedFiles(pane, static_cast<HDROP>(drop));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(FolderPath(item), folder_.Utf8(L"second"));
  EXPECT_FALSE(DragItemNextItem(item));
  RuntimeUnlockObject(item);
  pane->accepted.clear();
  // The same handle is used again, so the call above must not have freed it; the test frees it
  // below. With each path refused, no item is made.
  EXPECT_EQ(DragItemFromDroppedFiles(pane, static_cast<HDROP>(drop)), nullptr);
  GlobalFree(drop);
  pane->Release();
}

}  // namespace
