/*
 * Exercises the exported FolderItem functions that the runtime calls for properties, dates,
 * permissions, streams, copies, saved info and media. Most tests use real files in a temporary
 * folder. Where a Win32 item has nothing to store, RecordingImp takes the place of the
 * implementation and shows what arrived. Exceptions and assertion reports are shared state, so
 * tests clear the last exception or start a watcher just before the calls they judge.
 */
#include "files/objects/FolderItemTestSupport.h"

#include <memory>

#include "app/cursors/MouseCursorObject.h"
#include "core/resources/TempFileList.h"
#include "files/filetypes/FileTypes.h"
#include "files/items/FolderItemFactories.h"
#include "files/objects/FolderItemExports.h"
#include "graphics/media/FolderItemPictures.h"
#include "media/movies/MovieFiles.h"
#include "media/sound/SoundFiles.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/EncodingConversion.h"
#include "values/date/ClassicDate.h"

namespace {

// An implementation that keeps what it is given, for the exports whose
// Win32 counterparts have nothing to store.
class RecordingImp : public FolderItemImp {
 public:
  // The copy starts with the default values; the recorded ones are not carried over.
  FolderItemImp* Clone() override { return new RecordingImp; }
  // The comma operator stores the code first and then yields true, so the caller sees a successful
  // setting.
  bool SetMacType(uint32_t code) override { return macType = code, true; }
  uint32_t MacType() override { return macType; }
  bool SetPermissions(int32_t mask) override { return permissions = mask, true; }
  int32_t Permissions() override { return permissions; }
  uint32_t macType = kUnknownCode;
  int32_t permissions = 0;
};

class FolderItemExports : public FolderItemTest {
 protected:
  // Writes the file first, so that the item refers to something that exists.
  ObjectRef File(const std::wstring& name, const std::string& bytes) {
    folder_.Write(name, bytes);
    return ItemAt(folder_.Utf8(name));
  }
  static std::string Text(StringRecord* record) { return TextOf(record); }
  static ObjectRef Stream(RuntimeObject* stream) { return ObjectRef(stream); }
};

TEST_F(FolderItemExports, PropertiesOfARealFile) {
  ObjectRef file = File(L"a.txt", "hello");
  EXPECT_EQ(Text(fileNameGetter(file.get())), "a.txt");
  EXPECT_EQ(Text(FileDisplayNameGetter(file.get())), "a.txt");
  EXPECT_EQ(Text(fileAbsolutePathGetter(file.get())), folder_.Utf8(L"a.txt"));
  EXPECT_EQ(Text(FolderItemPathGetter(file.get())), folder_.Utf8(L"a.txt"));
  EXPECT_EQ(Text(FileURLGetter(file.get())).rfind("file:///", 0), 0u);
  EXPECT_FALSE(Text(FileShellPathGetter(file.get())).empty());
  EXPECT_EQ(fileSizeGetter(file.get()), 5);
  EXPECT_TRUE(fileExistsGetter(file.get()));
  EXPECT_FALSE(fileDirectoryGetter(file.get()));
  EXPECT_TRUE(fileVisibleGetter(file.get()));
  EXPECT_TRUE(FolderItemIsCurrentlyReadable(file.get()));
  // A Win32 file has no Mac type to give, so the getter answers with four question marks.
  EXPECT_EQ(Text(fileMacTypeGetter(file.get())), "????");

  fileLockedSetter(file.get(), 0, 1);
  EXPECT_TRUE(fileLockedGetter(file.get()));
  fileLockedSetter(file.get(), 0, 0);
  EXPECT_FALSE(fileLockedGetter(file.get()));

  ObjectRef parent(folderParentGetter(file.get()));
  // The parent is a folder, and its absolute path therefore ends with a backslash.
  EXPECT_EQ(PathOf(parent.get()), folder_.Utf8() + "\\");
  EXPECT_TRUE(fileDirectoryGetter(parent.get()));
  EXPECT_EQ(fileCountGetter(parent.get()), 1);

  // Setting the name renames the file on disk, and the item refers to the new name afterwards.
  fileNameSetter(file.get(), 0, Utf8Text("b.txt").Record());
  EXPECT_TRUE(folder_.Exists(L"b.txt"));
  EXPECT_EQ(Text(fileNameGetter(file.get())), "b.txt");
}

TEST_F(FolderItemExports, DatesAreDateObjects) {
  ObjectRef file = File(L"dated.txt", "x");
  ObjectRef modified(folderGetModified(file.get()));
  ASSERT_NE(DateImpOf(modified.get()), nullptr);
  // The Date carries the same count of seconds as the implementation, without rounding.
  EXPECT_EQ(dateTotalSecondsGetter(modified.get()), FolderItemImpOf(file.get())->ModificationDate());

  // Three days back, 259200 seconds, is far more than the tolerance below, so a date that was not
  // set cannot pass.
  double earlier = dateTotalSecondsGetter(modified.get()) - 86400.0 * 3;
  dateTotalSecondsSetter(modified.get(), 0, earlier);
  folderSetModified(file.get(), 0, modified.get());
  ObjectRef back(folderGetModified(file.get()));
  // File systems store times in steps, up to two seconds on FAT, so the date read back may differ
  // slightly.
  EXPECT_NEAR(dateTotalSecondsGetter(back.get()), earlier, 2.0);
  folderSetModified(file.get(), 0, nullptr);
  ObjectRef unchanged(folderGetModified(file.get()));
  EXPECT_NEAR(dateTotalSecondsGetter(unchanged.get()), earlier, 2.0) << "a nil Date changes nothing";
  ObjectRef created(folderGetCreation(file.get()));
  EXPECT_NE(DateImpOf(created.get()), nullptr);
}

TEST_F(FolderItemExports, FourCharacterCodesArePaddedAndCut) {
  // The item owns this object; the raw pointer is kept to look inside and is valid as long as the
  // item lives.
  auto* imp = new RecordingImp;
  ObjectRef item = Holding(imp);
  struct Case {
    const char* text;
    uint32_t stored;
  } cases[] = {{"AB", 0x41422020}, {"ABCDEF", 0x41424344}, {"TEXT", 0x54455854}};
  for (const Case& c : cases) {
    fileMacTypeSetter(item.get(), 0, Utf8Text(c.text).Record());
    EXPECT_EQ(imp->macType, c.stored) << c.text;
  }
  fileMacTypeSetter(item.get(), 0, nullptr);
  EXPECT_EQ(imp->macType, 0x54455854u) << "nil sets nothing";
  MORVstring code = MORVstring::Adopt(fileMacTypeGetter(item.get()));
  EXPECT_EQ(BytesOf(code), "TEXT");
  EXPECT_EQ(code.Encoding(), kEncodingMacRoman);
  imp->macType = 0x41420000;
  // The getter gives back all four bytes, zeros included, so the expected text needs an explicit
  // length.
  EXPECT_EQ(BytesOf(MORVstring::Adopt(fileMacTypeGetter(item.get()))), std::string("AB\0\0", 4));
}

TEST_F(FolderItemExports, FileTypesNameTheBestType) {
  // A type without extensions serves as the fallback: picture.png matches no list and becomes
  // "AnyFile".
  RuntimeRegisterFileType(Utf8Text("AnyFile").Record(), nullptr, nullptr, nullptr);
  RuntimeRegisterFileType(Utf8Text("Text").Record(), Utf8Text("ttxt").Record(),
                          Utf8Text("TEXT").Record(), Utf8Text(".txt;.text").Record());
  // The extension is matched without regard to case, as .TXT finds the type registered for .txt.
  EXPECT_EQ(Text(fileTypeGetter(File(L"notes.TXT", "").get())), "Text");
  EXPECT_EQ(Text(fileTypeGetter(File(L"picture.png", "").get())), "AnyFile");
  // Types are registered for the whole process, so they have to be removed again for later tests.
  // The lower-case names show that removal ignores case too.
  RuntimeDeregisterFileType(Utf8Text("text").Record());
  RuntimeDeregisterFileType(Utf8Text("anyfile").Record());
  EXPECT_EQ(Text(fileTypeGetter(File(L"notes.txt", "").get())), "");
}

TEST_F(FolderItemExports, PermissionsObjects) {
  ObjectRef permissions(RuntimeNewObject(TestFolderItemClasses().permissions));
  EXPECT_FALSE(PermissionsGetter(permissions.get(), 1)) << "starts at 0";
  PermissionsCtor(permissions.get(), 0644);
  // 0600 is contained in 0644, so the answer is true; 0700 also asks for 0100, which is missing.
  EXPECT_TRUE(PermissionsGetter(permissions.get(), 0600));
  EXPECT_FALSE(PermissionsGetter(permissions.get(), 0700)) << "every bit asked must be set";
  // Setting 0100 turns 0644 into 0744, and clearing 0004 leaves 0740, the mask expected in the
  // implementation below.
  PermissionsSetter(permissions.get(), 0100, 1);
  PermissionsSetter(permissions.get(), 0004, 0);
  auto* imp = new RecordingImp;
  ObjectRef item = Holding(imp);
  FolderItemSetPermissionsClass(item.get(), permissions.get());
  EXPECT_EQ(imp->permissions, 0740);
  FolderItemSetPermissionsInteger(item.get(), 0755);
  EXPECT_EQ(FolderItemGetPermissions(item.get()), 0755);
  FolderItemSetPermissionsClass(item.get(), nullptr);
  EXPECT_EQ(imp->permissions, 0755) << "a nil object sets nothing";
}

TEST_F(FolderItemExports, LockedItemsGiveNoWritingStreams) {
  ObjectRef file = File(L"locked.txt", "keep");
  fileLockedSetter(file.get(), 0, 1);
  // Creating would empty the file, so the lock has to be noticed before it is opened; the content
  // is checked at the end.
  EXPECT_EQ(FolderItemCreateTextFile(file.get()), nullptr);
  EXPECT_EQ(FolderItemAppendTextFile(file.get()), nullptr);
  EXPECT_EQ(FolderItemCreateBinaryFile(file.get(), nullptr), nullptr);
  fileLockedSetter(file.get(), 0, 0);
  EXPECT_EQ(folder_.Read(L"locked.txt"), "keep");
}

TEST_F(FolderItemExports, AppendingCreatesThenAppends) {
  ObjectRef item = ItemAt(folder_.Utf8(L"log.txt"));
  // The first round finds no file and creates it, the second adds to it. Each stream is closed
  // before the next one opens.
  for (const char* line : {"one", "two"}) {
    ObjectRef out(FolderItemAppendTextFile(item.get()));
    ASSERT_TRUE(out) << line;
    TextOutputStreamWriteLine(out.get(), Utf8Text(line).Record());
    TextOutputStreamClose(out.get());
  }
  // WriteLine ends each line with a carriage return and a line feed.
  EXPECT_EQ(folder_.Read(L"log.txt"), "one\r\ntwo\r\n");

  // Held open without sharing, the file cannot be opened to append to.
  HANDLE held = CreateFileW(folder_.Path(L"log.txt").c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(FolderItemAppendTextFile(item.get()), nullptr);
  // The handle shares nothing, so it must be closed before the content can be read back.
  CloseHandle(held);
  EXPECT_EQ(folder_.Read(L"log.txt"), "one\r\ntwo\r\n");
}

TEST_F(FolderItemExports, TextAndBinaryStreamsInEveryEncoding) {
  ObjectRef item = ItemAt(folder_.Utf8(L"text.txt"));
  ObjectRef utf16(GetEncodingObjectFromCode(kEncodingUTF16));
  // The first line has a two-byte UTF-8 character, the second has two of three bytes each, so a
  // reader that took bytes for characters would fail.
  const char* lines[] = {"caf\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC"};
  // The null round leaves the reader's encoding alone and expects UTF-8; the other names UTF-16.
  for (RuntimeObject* encoding : {static_cast<RuntimeObject*>(nullptr), utf16.get()}) {
    TextEncodingCode code = encoding ? kEncodingUTF16 : kEncodingUTF8;
    // Both rounds use the same file, and creating it again drops the text of the round before.
    ObjectRef out(FolderItemCreateTextFile(item.get()));
    ASSERT_TRUE(out);
    for (const char* line : lines)
      TextOutputStreamWriteLine(out.get(), ConvertStringEncoding(code, Utf8Text(line)).Record());
    TextOutputStreamClose(out.get());
    ObjectRef in(FolderItemOpenTextFile(item.get()));
    ASSERT_TRUE(in);
    // Set before the first read, because the reader needs the encoding to find the line ends and
    // decode the text.
    if (encoding) TextInputStreamEncodingSetter(in.get(), encoding);
    for (const char* line : lines) {
      MORVstring read = MORVstring::Adopt(TextInputStreamReadLine(in.get(), encoding));
      // Both rounds are converted to UTF-8, so they can be compared with the same literals.
      EXPECT_EQ(BytesOf(StringToUtf8(read)), line) << code;
    }
    EXPECT_TRUE(TextInputStreamEOF(in.get()));
  }

  ObjectRef data = ItemAt(folder_.Utf8(L"data.bin"));
  ObjectRef binary(FolderItemCreateBinaryFile(data.get(), Utf8Text("bin").Record()));
  ASSERT_TRUE(binary);
  BinaryStreamWriteUInt32(binary.get(), 0x01020304);
  BinaryStreamClose(binary.get());
  ObjectRef reading(FolderItemOpenBinaryFile(data.get(), 0));
  EXPECT_EQ(BinaryStreamReadUInt32(reading.get()), 0x01020304u);
  // The stream was opened with 0, for reading. The write is refused and shows up as the stream's
  // last error.
  BinaryStreamWriteUInt32(reading.get(), 5);
  EXPECT_NE(BinaryStreamLastErrorGetter(reading.get()), 0) << "opened to read only";
  BinaryStreamClose(reading.get());
  ObjectRef writing(FolderItemOpenBinaryFile(data.get(), 1));
  // Position 4 lies just behind the first number, so the second write extends the file from 4 to 8
  // bytes.
  BinaryStreamSetPosition(writing.get(), 0, 4);
  BinaryStreamWriteUInt32(writing.get(), 5);
  BinaryStreamClose(writing.get());
  EXPECT_EQ(fileSizeGetter(data.get()), 8);
  EXPECT_EQ(FolderItemOpenTextFile(ItemAt(folder_.Utf8(L"missing.txt")).get()), nullptr);
}

TEST_F(FolderItemExports, DerivedItemsKeepTheCallersSubclass) {
  folder_.MakeFolder(L"sub");
  folder_.Write(L"sub\\only.txt", "1");
  // A subclass of FolderItem: items derived from one of its objects must have this class and not
  // the base class.
  RuntimeClass* mine = TestFolderItemClasses().subclass;
  ObjectRef folder = Holding(FolderItemImpFromPath(Utf8Text(folder_.Utf8(L"sub"))), mine);
  MORVstring name = Utf8Text("only.txt");
  // Each call returns a new reference, which the loop releases after checking the class.
  RuntimeObject* made[] = {folderParentGetter(folder.get()),
                           FolderChild(folder.get(), name.Record()),
                           FolderTrueChild(folder.get(), name.Record()),
                           FolderItemItem(folder.get(), 1),
                           FolderItemTrueItem(folder.get(), 1),
                           folderFindFolder(folder.get(), 1001)};
  for (RuntimeObject* object : made) {
    ASSERT_TRUE(object);
    EXPECT_EQ(object->classPtr, mine);
    RuntimeUnlockObject(object);
  }
  // With no calling item there is no subclass to follow, so the plain FolderItem class is used.
  ObjectRef plain(folderFindFolder(nullptr, 1001));
  EXPECT_EQ(plain->classPtr, TestFolderItemClasses().item);
  EXPECT_EQ(folderFindFolder(nullptr, 999), nullptr);

  ObjectRef first(FolderItemItem(folder.get(), 1));
  EXPECT_EQ(PathOf(first.get()), folder_.Utf8(L"sub\\only.txt")) << "index 1 is entry 0";
  // Indexes start at 1. With one entry in the folder, 0 and 2 are the nearest ones outside the
  // range.
  EXPECT_EQ(FolderItemItem(folder.get(), 0), nullptr);
  EXPECT_EQ(Raised(), "OutOfBoundsException");
  EXPECT_EQ(FolderItemItem(folder.get(), 2), nullptr);
}

TEST_F(FolderItemExports, CopiesAndMovesKeepTheirLastError) {
  ObjectRef source = File(L"source.txt", "new");
  ObjectRef target = File(L"target.txt", "old");
  FolderItemCopyFileTo(source.get(), target.get());
  // The refused copy leaves its error on the source item, where it stays until it is set again.
  EXPECT_EQ(FolderItemGetLastError(source.get()), ERROR_FILE_EXISTS);
  EXPECT_EQ(folder_.Read(L"target.txt"), "old");
  FolderItemSetLastError(source.get(), 0);
  EXPECT_EQ(FolderItemGetLastError(source.get()), 0);

  ObjectRef moved = ItemAt(folder_.Utf8(L"moved.txt"));
  FolderItemMoveFileTo(source.get(), moved.get());
  EXPECT_TRUE(folder_.Exists(L"moved.txt"));
  EXPECT_FALSE(folder_.Exists(L"source.txt"));
  // The source is valid here, so the exception comes from the null destination.
  FolderItemCopyFileTo(moved.get(), nullptr);
  EXPECT_EQ(Raised(), "NilObjectException");

  ObjectRef copy(RuntimeNewObject(TestFolderItemClasses().item));
  FolderItemCopyCtor(copy.get(), moved.get());
  EXPECT_EQ(PathOf(copy.get()), folder_.Utf8(L"moved.txt"));
  // The copy names the same path through an implementation of its own, so neither item depends on
  // the life of the other.
  EXPECT_NE(FolderItemImpOf(copy.get()), FolderItemImpOf(moved.get()));
}

TEST_F(FolderItemExports, RelativeSavedInfoIsFoundFromTheItem) {
  folder_.MakeFolder(L"base");
  folder_.MakeFolder(L"base\\deeper");
  folder_.Write(L"base\\deeper\\x.txt", "x");
  ObjectRef base = ItemAt(folder_.Utf8(L"base"));
  ObjectRef file = ItemAt(folder_.Utf8(L"base\\deeper\\x.txt"));
  // In each mode the data must lead back to the file when it is read from the same base folder.
  for (int32_t mode : {0, 1, 2}) {
    MORVstring data = MORVstring::Adopt(FolderItemGetSaveInfo(file.get(), base.get(), mode));
    EXPECT_EQ(data.Encoding(), kEncodingUndetermined);
    // The base item is the starting point for the relative path; an item without an implementation
    // cannot be one and raises below.
    ObjectRef found(FolderItemGetRelative(base.get(), data.Record()));
    EXPECT_EQ(PathOf(found.get()), folder_.Utf8(L"base\\deeper\\x.txt")) << "mode " << mode;
  }
  ObjectRef empty(RuntimeNewObject(TestFolderItemClasses().item));
  EXPECT_EQ(FolderItemGetRelative(empty.get(), nullptr), nullptr);
  EXPECT_EQ(Raised(), "NilObjectException");
}

// Nil items raise; items without an implementation answer neutrally, or
// report the broken invariant where the class needs one.
TEST_F(FolderItemExports, NilItemsAndMissingImplementations) {
  ObjectRef bare(RuntimeNewObject(TestFolderItemClasses().item));
  // The same calls run on a null item and on an object without an implementation; the results
  // agree and the exceptions differ.
  for (RuntimeObject* item : {static_cast<RuntimeObject*>(nullptr), bare.get()}) {
    ClearLastRaisedException();
    EXPECT_EQ(fileCountGetter(item), 0);
    EXPECT_EQ(fileNameGetter(item), nullptr);
    EXPECT_FALSE(fileExistsGetter(item));
    EXPECT_EQ(folderParentGetter(item), nullptr);
    EXPECT_EQ(folderGetModified(item), nullptr);
    EXPECT_EQ(FolderItemGetLastError(item), 0);
    // One check after all the getters: the bare object must not have raised in any of them, hence
    // the clearing at the start of the round.
    EXPECT_EQ(Raised(), item ? "" : "NilObjectException");
    ClearLastRaisedException();
    FolderItemSetLastError(item, 5);
    // Unlike the getter, which answers 0 for the bare object, the setter has nowhere to keep the
    // error and raises for both.
    EXPECT_EQ(Raised(), "NilObjectException");
  }
  AssertionWatcher watcher;
  fileNameSetter(bare.get(), 0, Utf8Text("x").Record());
  EXPECT_EQ(FolderItemDelete(bare.get()), false);
  EXPECT_EQ(FileShellPathGetter(nullptr), nullptr);
  EXPECT_EQ(FolderItemOwnerGetter(bare.get()), nullptr) << "no report";
  std::vector<std::string> reports = watcher.Reports();
  // The reports come from the name setter, the deletion and the shell path of null, in this order.
  // The owner getter adds none, so index 2 is the shell path.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NE(reports[0].find("entry->mImp"), std::string::npos) << reports[0];
  EXPECT_NE(reports[2].find("obj"), std::string::npos) << reports[2];

  ClearLastRaisedException();
  FolderItemCopyCtor(bare.get(), bare.get());
  EXPECT_EQ(Raised(), "NilObjectException") << "a source without implementation";
  // Cleared before each call, since all of them raise the same exception and an old one would hide
  // a call that raised nothing.
  ClearLastRaisedException();
  EXPECT_EQ(FolderItemCreateFromFSRef(nullptr), nullptr);
  EXPECT_EQ(Raised(), "NilObjectException");
  ClearLastRaisedException();
  EXPECT_EQ(FolderItemSaveAsJPEG(bare.get(), nullptr), false);
  EXPECT_EQ(Raised(), "NilObjectException");
}

// A file that is no picture, sound or movie gives none.
TEST_F(FolderItemExports, MediaOfAFileThatHoldsNone) {
  ObjectRef file = File(L"plain.txt", "not a picture");
  EXPECT_EQ(FolderItemOpenImage(file.get()), nullptr);
  EXPECT_EQ(FolderItemOpenAsCursor(file.get()), nullptr);
  EXPECT_EQ(FolderItemOpenSound(file.get()), nullptr);
  EXPECT_EQ(FolderItemOpenResourceMovie(file.get()), nullptr);
  EXPECT_FALSE(FolderItemSaveAsPicture(file.get(), nullptr, 0, -1));
  // Unlike the other openers, this one answers with an empty array and not with null.
  ObjectRef icons(reinterpret_cast<RuntimeObject*>(FolderItemOpenAsIcons(file.get())));
  ASSERT_TRUE(icons);
  EXPECT_EQ(RuntimeUBound(reinterpret_cast<ArrayObject*>(icons.get())), -1);
  // Neither the failed openers nor the refused saving may have touched the file.
  EXPECT_EQ(folder_.Read(L"plain.txt"), "not a picture");
}

}  // namespace
