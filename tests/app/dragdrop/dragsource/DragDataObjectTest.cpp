// The data object of a drag as drop targets and other programs see it.
#include "app/dragdrop/dragsource/DragDataObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dragdrop/DropTestSupport.h"
#include "app/dragdrop/OwnDrag.h"
#include "app/dragdrop/clipboard/ClipboardPeer.h"
#include "app/dragdrop/droptarget/DropData.h"
#include "app/windows/WindowTestSupport.h"
#include "core/win32/Com.h"
#include "graphics/pictures/Picture.h"
#include "strings/encodings/EncodingConversion.h"
#include "support/TestFolder.h"
#include "support/ViewClasses.h"

#include <shlobj.h>
#undef interface

namespace {

MORVstring Utf8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

const std::string kCafe = "caf\xC3\xA9";  // café

FORMATETC Asked(CLIPFORMAT format, DWORD tymed = TYMED_HGLOBAL) {
  return {format, nullptr, DVASPECT_CONTENT, -1, tymed};
}

// The whole block of a medium, released afterwards.
std::string TakeBlock(STGMEDIUM* medium) {
  std::string bytes;
  if (medium->tymed == TYMED_HGLOBAL && medium->hGlobal) {
    bytes.assign(static_cast<const char*>(GlobalLock(medium->hGlobal)), GlobalSize(medium->hGlobal));
    GlobalUnlock(medium->hGlobal);
  }
  ReleaseStgMedium(medium);
  return bytes;
}

// The block of one format, or "" after a failed request; the result in *result.
std::string BlockOf(IDataObject* data, CLIPFORMAT format, HRESULT* result = nullptr) {
  FORMATETC asked = Asked(format);
  STGMEDIUM medium = {};
  HRESULT got = data->GetData(&asked, &medium);
  if (result) *result = got;
  return got == S_OK ? TakeBlock(&medium) : "";
}

std::string Ansi(const std::wstring& text) {
  std::string out(text.size() * 2 + 1, '\0');
  int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &out[0], static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(n > 0 ? n - 1 : 0);
  return out;
}

std::vector<CLIPFORMAT> Enumerated(IDataObject* data) {
  IEnumFORMATETC* formats = nullptr;
  std::vector<CLIPFORMAT> found;
  if (data->EnumFormatEtc(DATADIR_GET, &formats) != S_OK) return found;
  FORMATETC format;
  while (formats->Next(1, &format, nullptr) == S_OK) found.push_back(format.cfFormat);
  formats->Release();
  return found;
}

class DragDataObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_.Write(L"drag me.txt", "kept");
  }
  // The current item holds the accented text and the file.
  void FillTextAndFile() {
    dragItemTextSetter(item_.get(), 0, Utf8(kCafe).Record());
    RuntimeObject* file = NewFolderItemForPath(Utf8(folder_.Utf8(L"drag me.txt")), 0, false);
    dragItemFolderItemSetter(item_.get(), 0, file);
    RuntimeUnlockObject(file);
  }
  // The class is made before the fixture's item.
  bool classes_ = (EnsureDragItemClass(), true);
  TestFolder folder_;
  Item item_;
};

TEST_F(DragDataObjectTest, TextAndAFileEnumerateInEntryOrderAndAnswerEveryTextQuery) {
  FillTextAndFile();
  DragDataObject* data = new DragDataObject(item_.get());
  EXPECT_EQ(Enumerated(data), (std::vector<CLIPFORMAT>{CF_TEXT, CF_HDROP}));
  const struct {
    CLIPFORMAT format;
    HRESULT answer;
  } queries[] = {{CF_TEXT, S_OK}, {CF_UNICODETEXT, S_OK}, {CF_HDROP, S_OK}, {CF_DIB, DV_E_FORMATETC},
                 {kMacDragFormat, DV_E_FORMATETC}, {CF_RIFF, DV_E_FORMATETC}};
  for (const auto& query : queries) {
    FORMATETC asked = Asked(query.format);
    EXPECT_EQ(data->QueryGetData(&asked), query.answer) << query.format;
  }
  EXPECT_EQ(BlockOf(data, CF_UNICODETEXT), Wide(L"caf\u00E9"));
  EXPECT_EQ(BlockOf(data, CF_TEXT), Ansi(L"caf\u00E9") + std::string(1, '\0'));
  EXPECT_EQ(data->Release(), 0u);
}

TEST_F(DragDataObjectTest, TheEnumeratorCountsEveryItemsDataAndKeepsToItsCountRules) {
  FillTextAndFile();
  DragItemAddItem(item_.get(), 0, 0, 4, 4);
  DragItemFindOrAddEntry(item_.get(), kDragNoData, DragEntryNoName());
  DragItemSetMacData(item_.get(), Utf8("abcd").Record(), Utf8("x").Record());
  DragDataObject* data = new DragDataObject(item_.get());
  IEnumFORMATETC* formats = nullptr;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &formats), S_OK);
  data->Release();  // the enumerator keeps the item

  FORMATETC got[3] = {};
  ULONG fetched = 99;
  EXPECT_EQ(formats->Next(2, got, nullptr), S_FALSE);
  EXPECT_EQ(got[0].cfFormat, 0);
  EXPECT_EQ(formats->Next(1, got, nullptr), S_OK);
  EXPECT_EQ(got[0].cfFormat, CF_TEXT);
  EXPECT_EQ(got[0].ptd, nullptr);
  EXPECT_EQ(got[0].dwAspect, static_cast<DWORD>(DVASPECT_CONTENT));
  EXPECT_EQ(got[0].lindex, -1);
  EXPECT_EQ(got[0].tymed, static_cast<DWORD>(TYMED_HGLOBAL));
  // Two of the three left, then one more than there is.
  IEnumFORMATETC* clone = nullptr;
  ASSERT_EQ(formats->Clone(&clone), S_OK);
  EXPECT_EQ(formats->Next(3, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(got[0].cfFormat, CF_HDROP);
  EXPECT_EQ(got[1].cfFormat, kMacDragFormat);
  EXPECT_EQ(formats->Next(1, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  // The clone went on from where it was made.
  EXPECT_EQ(clone->Next(1, got, nullptr), S_OK);
  EXPECT_EQ(got[0].cfFormat, CF_HDROP);
  EXPECT_EQ(clone->Release(), 0u);
  EXPECT_EQ(formats->Reset(), S_OK);
  EXPECT_EQ(formats->Skip(3), S_OK);
  EXPECT_EQ(formats->Skip(1), S_FALSE);
  EXPECT_EQ(formats->Reset(), S_OK);
  EXPECT_EQ(formats->Skip(5), S_FALSE);
  EXPECT_EQ(formats->Next(1, got, nullptr), S_FALSE);
  EXPECT_EQ(formats->Release(), 0u);
}

TEST_F(DragDataObjectTest, TheFileGoesAsOneWidePathBlockOrAsAFileThatTheReceiverCannotDelete) {
  FillTextAndFile();
  DragDataObject* data = new DragDataObject(item_.get());
  std::string block = BlockOf(data, CF_HDROP);
  ASSERT_GE(block.size(), sizeof(DROPFILES));
  auto* header = reinterpret_cast<const DROPFILES*>(block.data());
  EXPECT_EQ(header->pFiles, 20u);
  EXPECT_TRUE(header->fWide);
  EXPECT_EQ(header->pt.x | header->pt.y | header->fNC, 0);
  std::wstring path = folder_.Path(L"drag me.txt");
  EXPECT_EQ(block.substr(20), Wide(path) + std::string(2, '\0'));

  FORMATETC asked = Asked(CF_HDROP, TYMED_FILE | TYMED_HGLOBAL);
  STGMEDIUM medium = {};
  ASSERT_EQ(data->GetData(&asked, &medium), S_OK);
  ASSERT_EQ(medium.tymed, static_cast<DWORD>(TYMED_FILE));
  EXPECT_EQ(std::wstring(medium.lpszFileName), path);
  ReleaseStgMedium(&medium);
  EXPECT_TRUE(folder_.Exists(L"drag me.txt"));
  data->Release();
}

TEST_F(DragDataObjectTest, PicturesAndMacDataGoInTheirFormats) {
  RuntimeObject* picture = newPicture(5, 3, 24);
  dragItemPictureSetter(item_.get(), 0, picture);
  RuntimeUnlockObject(picture);
  DragItemSetMacData(item_.get(), Utf8("ab").Record(), MORVstring::FromBytes("X\0Y", 3, kEncodingUndetermined).Record());
  DragDataObject* data = new DragDataObject(item_.get());
  EXPECT_EQ(Enumerated(data), (std::vector<CLIPFORMAT>{CF_DIB, kMacDragFormat}));
  std::string dib = BlockOf(data, CF_DIB);
  ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
  auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
  EXPECT_EQ(header->biWidth, 5);
  EXPECT_EQ(header->biHeight, 3);
  // A short type is padded to four bytes; this process reads it from the private drag string too.
  EXPECT_EQ(BlockOf(data, kMacDragFormat), std::string("ab  X\0Y", 7));
  MORVstring slot = GetPrivateDragString();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(slot.DataPtr()), slot.ByteLength()), std::string("ab  X\0Y", 7));
  data->Release();
}

TEST_F(DragDataObjectTest, UnservedRequestsAnswerTheirCodes) {
  dragItemTextSetter(item_.get(), 0, Utf8("t").Record());
  DragDataObject* data = new DragDataObject(item_.get());
  HRESULT result = S_OK;
  for (CLIPFORMAT format : {CLIPFORMAT{CF_HDROP}, CLIPFORMAT{CF_DIB}, CLIPFORMAT{kMacDragFormat}, CLIPFORMAT{CF_RIFF}}) {
    BlockOf(data, format, &result);
    EXPECT_EQ(result, E_NOTIMPL) << format;
  }
  IEnumFORMATETC* formats = reinterpret_cast<IEnumFORMATETC*>(1);
  EXPECT_EQ(data->EnumFormatEtc(DATADIR_SET, &formats), E_NOTIMPL);
  EXPECT_EQ(formats, nullptr);
  void* other = nullptr;
  EXPECT_EQ(data->QueryInterface(IID_IDropTarget, &other), E_NOINTERFACE);
  EXPECT_EQ(data->QueryInterface(IID_IDataObject, &other), S_OK);
  EXPECT_EQ(other, static_cast<IDataObject*>(data));
  EXPECT_EQ(data->Release(), 1u);
  FORMATETC asked = Asked(CF_TEXT);
  STGMEDIUM medium = {};
  EXPECT_EQ(data->GetDataHere(&asked, &medium), E_NOTIMPL);
  EXPECT_EQ(data->GetCanonicalFormatEtc(&asked, &asked), E_NOTIMPL);
  EXPECT_EQ(data->DUnadvise(0), E_NOTIMPL);
  EXPECT_EQ(data->Release(), 0u);
}

HGLOBAL Block(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

TEST_F(DragDataObjectTest, StoredDataIsServedAsACopyAndReplacedByFormat) {
  dragItemTextSetter(item_.get(), 0, Utf8("own").Record());
  DragDataObject* data = new DragDataObject(item_.get());
  const CLIPFORMAT effect = static_cast<CLIPFORMAT>(RegisterClipboardFormatA(CFSTR_PERFORMEDDROPEFFECT));
  FORMATETC asked = Asked(effect);
  EXPECT_EQ(data->QueryGetData(&asked), DV_E_FORMATETC);
  STGMEDIUM given = {TYMED_HGLOBAL, {nullptr}, nullptr};
  given.hGlobal = Block("one");
  ASSERT_EQ(data->SetData(&asked, &given, FALSE), S_OK);  // copied: still ours
  EXPECT_EQ(TakeBlock(&given), "one");
  EXPECT_EQ(data->QueryGetData(&asked), S_OK);
  EXPECT_EQ(BlockOf(data, effect), "one");
  EXPECT_EQ(BlockOf(data, effect), "one");  // each request gets its own copy
  given = {TYMED_HGLOBAL, {nullptr}, nullptr};
  given.hGlobal = Block("two");
  ASSERT_EQ(data->SetData(&asked, &given, TRUE), S_OK);  // taken over
  EXPECT_EQ(BlockOf(data, effect), "two");
  // What a target stores wins over the item's own text.
  FORMATETC text = Asked(CF_TEXT);
  given = {TYMED_HGLOBAL, {nullptr}, nullptr};
  given.hGlobal = Block(std::string("stored", 7));
  ASSERT_EQ(data->SetData(&text, &given, TRUE), S_OK);
  EXPECT_EQ(BlockOf(data, CF_TEXT), std::string("stored", 7));
  EXPECT_EQ(data->Release(), 0u);
}

// The reader of other programs' data objects takes back what the data object offers.
TEST_F(DragDataObjectTest, TheDropReaderTakesBackTextFileAndMacData) {
  FillTextAndFile();
  DragItemSetMacData(item_.get(), Utf8("WXYZ").Record(), Utf8("bytes").Record());
  DragDataObject* data = new DragDataObject(item_.get());
  RuntimeObject* back = DragItemFromDataObject(data, 0, 0);
  ASSERT_NE(back, nullptr);
  MORVstring text = MORVstring::Adopt(dragItemTextGetter(back));
  EXPECT_EQ(Bytes(ConvertStringEncoding(kEncodingUTF8, text).RetainGet()), kCafe);
  EXPECT_EQ(FolderPath(back), folder_.Utf8(L"drag me.txt"));
  EXPECT_EQ(Bytes(DragItemGetMacData(back, Utf8("wxyz").Record())), "bytes");
  RuntimeUnlockObject(back);
  data->Release();
}

TEST_F(DragDataObjectTest, AnotherProcessReadsTheOfferedTextAndFileOffTheClipboard) {
  Watchdog watchdog(90000);
  ClipboardTurn turn;
  ASSERT_TRUE(turn.Held());
  FillTextAndFile();
  EnsureOleInitialized();
  DragDataObject* data = new DragDataObject(item_.get());
  ASSERT_EQ(OleSetClipboard(data), S_OK);
  // Flushing asks the data object for every enumerated format and lets go of it.
  ASSERT_EQ(OleFlushClipboard(), S_OK);
  EXPECT_EQ(data->Release(), 0u);
  std::string text, files;
  EXPECT_TRUE(ReadInPeer("1", &text));
  EXPECT_EQ(text.substr(0, text.find('\0')), Ansi(L"caf\u00E9"));
  ASSERT_TRUE(ReadInPeer("15", &files));
  ASSERT_GE(files.size(), 20u);
  std::string path = Wide(folder_.Path(L"drag me.txt"));
  EXPECT_EQ(files.substr(20, path.size() + 2), path + std::string(2, '\0'));
}

}  // namespace
