/*
 * Checks that a styled text area can give its character formats as a byte string, take them back,
 * and load and save styled files. Tests open an EditWindow over a text area that StyledArea
 * prepares, change it through its pane or the exported functions, then compare bytes, text or
 * formats. The Sel getters answer for the current selection, so a test selects a range before it
 * asks for a format. Files lie in a TestFolder and reach the pane either as a FolderItemImp or
 * through folder item objects, which the tests unlock when done.
 */
#include "controls/control/ControlFields.h"
#include "files/objects/FolderItem.h"
#include "files/objects/FolderItemTestSupport.h"
#include "strings/encodings/EncodingConversion.h"
#include "support/CaseName.h"
#include "support/TestFolder.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/styledata/StyledFiles.h"
#include "textedit/support/EditTestSupport.h"

QV_EXPORT void FolderItemOpenStyledEditField(RuntimeObject* item, RuntimeObject* editField);
QV_EXPORT void FolderItemSaveStyledEditField(RuntimeObject* item, RuntimeObject* editField);

namespace {

// A styled text area in points, so that sizes read back whole.
void StyledArea(RuntimeObject* control) {
  EditFields* f = EditFieldsOf(control);
  f->styled = f->multiLine = 1;
  EditTextUnitSetter(control, 0, kTextUnitPoints);
  editTextSizeSetter(control, 0, 12);
}

// The length is passed along with the pointer because style data holds zero bytes, at which a
// plain C string would end.
std::string Bytes(const MORVstring& s) { return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength()); }

class StyleDataPane : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    TestFolderItemClasses();
  }
  Watchdog watchdog_;
};

TEST_F(StyleDataPane, TwoCharactersOfOneFaceGiveAFaceRecordAndAPlainOne) {
  EditWindow w(TheViewClasses().testTextArea, StyledArea, 100);
  editTextFontSetter(w.Control(), 0, Utf8("Arial").Record());
  editTextSetter(w.Control(), 0, Utf8("ab").Record());
  MORVstring data = MORVstring::Adopt(editTextStyleDataGetter(w.Control()));
  // Character a gives 08, the length 05, the face and the size 0C (12); b has the same face, so
  // its record is just 00 and 0C. The count of 10 keeps the zero byte in the string, and the
  // literal is split before Arial because its A would be read as another hex digit of \x05.
  EXPECT_EQ(Bytes(data), std::string("\x08\x05" "Arial\x0C" "\x00\x0C", 10));
  EXPECT_EQ(data.Encoding(), FontTextEncoding(MORVstring("System", kEncodingASCII)));
}

TEST_F(StyleDataPane, SetTextAndStyleTakesBackWhatTextStyleDataGave) {
  EditWindow from(TheViewClasses().testTextArea, StyledArea, 100);
  RichEditPane* pane = from.Pane();
  pane->SetText(Utf8("abcd\ref"));
  pane->SetSelection(0, 1);
  pane->SetSelBold(true);
  pane->SetSelection(1, 2);
  pane->SetSelItalic(true);
  pane->SetSelUnderline(true);
  pane->SetSelection(2, 3);
  pane->SetSelTextColor(RGB(200, 10, 20));
  // Positions 3 to 6 cover d, the return and e, so f stays in the base format and the data ends
  // with a change back to it.
  pane->SetSelection(3, 6);
  pane->SetSelTextFont(Utf8("Courier New"));
  pane->SetSelTextSize(20);
  MORVstring data = pane->TextStyleData();
  EditWindow to(TheViewClasses().testTextArea, StyledArea, 100);
  editSetTextAndStyle(to.Control(), Utf8("abcd\ref").Record(), data.Record());
  // Comparing the whole byte string also covers bold, italic and underline, which are not read one
  // by one below.
  EXPECT_EQ(Bytes(to.Pane()->TextStyleData()), Bytes(data));
  EXPECT_TRUE(RecordIsEmpty(EditFieldsOf(to.Control())->text)) << "Text is not changed";
  to.Pane()->SetSelection(2, 3);
  EXPECT_EQ(to.Pane()->SelTextColor(), RGB(200, 10, 20));
  to.Pane()->SetSelection(5, 6);
  EXPECT_EQ(Bytes(to.Pane()->SelTextFont()), "Courier New");
  EXPECT_EQ(to.Pane()->SelTextSize(), 20);
}

TEST_F(StyleDataPane, CharactersPastShortOrCutDataKeepTheBaseFormat) {
  EditWindow w(TheViewClasses().testTextArea, StyledArea, 100);
  RichEditPane* pane = w.Pane();
  std::string face(40, 'F');
  // The first record has flags 19 for face, colour and bold: the face length 40 and its bytes come
  // first, then the three colour bytes, then the size 0A (10).
  std::string data = std::string("\x19", 1) + static_cast<char>(40) + face + "\x01\x02\x03\x0A";
  // The second record is bold with size 9 and nothing else. The third announces a face of 0x30
  // (48) bytes but only three follow, so it cannot be read in full.
  data += std::string("\x01\x09", 2) + std::string("\x08\x30" "cut", 5);
  pane->SetTextAndStyle(Utf8("xyzw"), Utf8(data));
  pane->SetSelection(0, 1);
  EXPECT_TRUE(pane->SelBold());
  // A Windows face name field holds 32 characters including the closing null, which leaves 31 of
  // the 40.
  EXPECT_EQ(Bytes(pane->SelTextFont()), std::string(31, 'F')) << "the face is cut to its field";
  EXPECT_EQ(pane->SelTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(pane->SelTextSize(), 10);
  pane->SetSelection(1, 2);
  EXPECT_EQ(pane->SelTextSize(), 9);
  // Character 2 belongs to the record that was cut short and character 3 has no record at all;
  // both must look the same.
  for (int32_t at : {2, 3}) {
    pane->SetSelection(at, at + 1);
    EXPECT_EQ(Bytes(pane->SelTextFont()), "MS Sans Serif") << "after the record cut short, at " << at;
    EXPECT_FALSE(pane->SelBold());
    EXPECT_EQ(pane->SelTextColor(), 0u);
  }
}

// A file of the test folder as the FolderItem implementation that folder
// items hand the pane.
class FileItem {
 public:
  explicit FileItem(const std::string& path) : imp_(FolderItemImpForPath(Utf8(path), 0, false)) {}
  ~FileItem() { delete imp_; }
  // The destructor deletes the implementation, so a copy would delete it a second time.
  FileItem(const FileItem&) = delete;
  FileItem& operator=(const FileItem&) = delete;
  // Lends the pointer; it is valid only as long as this FileItem lives.
  FolderItemImp* get() const { return imp_; }

 private:
  FolderItemImp* imp_;
};

struct FileCase {
  const char* name;
  std::string bytes;
  std::string text;  // what the pane shows
};

class StyledFileLoading : public StyleDataPane, public testing::WithParamInterface<FileCase> {};

// Loading answers true for plain text as well, so only the text shown tells the cases apart: RTF
// loses its markup, while anything else appears byte for byte.
TEST_P(StyledFileLoading, OnlyALowerCaseRtfMarkLoadsAsRtf) {
  const FileCase& c = GetParam();
  TestFolder folder;
  folder.Write(L"in.txt", c.bytes);
  EditWindow w(TheViewClasses().testTextArea, StyledArea, 100);
  FileItem file(folder.Utf8(L"in.txt"));
  EXPECT_TRUE(w.Pane()->LoadStyledFile(file.get()));
  EXPECT_EQ(BytesOf(w.Pane()->GetText(kEncodingUTF8)), c.text);
}

// The upper-case row differs from the mark only in case, and the four bytes of the short row end
// before its f, so both must fall back to plain text.
INSTANTIATE_TEST_SUITE_P(Table, StyledFileLoading,
                         testing::Values(FileCase{"Rtf", "{\\rtf1 {\\b bold} plain}", "bold plain"},
                                         FileCase{"UpperCaseMark", "{\\RTF1 x}", "{\\RTF1 x}"},
                                         FileCase{"ShorterThanTheMark", "{\\rt", "{\\rt"},
                                         FileCase{"PlainText", "just text", "just text"}),
                         CaseName());

TEST_F(StyleDataPane, AMissingFileOrAFailingWriteAnswersFalse) {
  TestFolder folder;
  EditWindow w(TheViewClasses().testTextArea, StyledArea, 100);
  w.Pane()->SetText(Utf8("kept"));
  FileItem missing(folder.Utf8(L"missing.rtf"));
  EXPECT_FALSE(w.Pane()->LoadStyledFile(missing.get()));
  EXPECT_EQ(BytesOf(w.Pane()->GetText(kEncodingUTF8)), "kept");
  // A folder cannot be opened as a file to write.
  folder.MakeFolder(L"a folder");
  FileItem aFolder(folder.Utf8(L"a folder"));
  ASSERT_NE(aFolder.get(), nullptr);
  EXPECT_FALSE(w.Pane()->SaveStyledFile(aFolder.get(), true));
  // A device that refuses every write: the stream fails after the file opened.
  HANDLE probe = CreateFileW(L"Z:\\dev\\full", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (probe == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no /dev/full on this machine";
  // The probe was opened with share mode 0, which denies other opens; were it still open, the save
  // could fail for that reason rather than on the write.
  CloseHandle(probe);
  RuntimeObject* full = FolderItemForWin32Path(Utf8("Z:\\dev\\full"));
  ASSERT_NE(full, nullptr);
  // The implementation is borrowed from the folder item, so the item is unlocked only after the
  // save.
  EXPECT_FALSE(w.Pane()->SaveStyledFile(FolderItemImpOf(full), true));
  RuntimeUnlockObject(full);
}

TEST_F(StyleDataPane, SavedRtfReopensFormattedAlsoThroughFolderItems) {
  TestFolder folder;
  EditWindow from(TheViewClasses().testTextArea, StyledArea, 100);
  from.Pane()->SetText(Utf8("bold plain"));
  from.Pane()->SetSelection(0, 4);
  from.Pane()->SetSelBold(true);
  RuntimeObject* item = NewFolderItemForPath(Utf8(folder.Utf8(L"saved.rtf")), 0, false);
  ASSERT_NE(item, nullptr);
  FolderItemSaveStyledEditField(item, from.Control());
  // A reverse search from position 0 can match only at the very start, so this checks that the
  // file begins with the mark.
  EXPECT_EQ(folder.Read(L"saved.rtf").rfind("{\\rtf", 0), 0u);
  EditWindow to(TheViewClasses().testTextArea, StyledArea, 100);
  FolderItemOpenStyledEditField(item, to.Control());
  EXPECT_EQ(BytesOf(to.Pane()->GetText(kEncodingUTF8)), "bold plain");
  to.Pane()->SetSelection(1, 2);
  EXPECT_TRUE(to.Pane()->SelBold());
  to.Pane()->SetSelection(6, 7);
  EXPECT_FALSE(to.Pane()->SelBold());
  // Saving with 0 as the last argument replaces the RTF by the bare text, and the opens below read
  // that plain file.
  EXPECT_TRUE(TextAreaSaveFile(to.Control(), item, 0));
  EXPECT_EQ(folder.Read(L"saved.rtf"), "bold plain");
  EXPECT_TRUE(TextAreaOpenFile(from.Control(), item));
  EXPECT_EQ(BytesOf(from.Pane()->GetText(kEncodingUTF8)), "bold plain");
  // A folder item can be made for a path where no file exists; it is the open that fails, before
  // the text is touched.
  RuntimeObject* missing = NewFolderItemForPath(Utf8(folder.Utf8(L"none.rtf")), 0, false);
  from.Pane()->SetText(Utf8("untouched"));
  EXPECT_FALSE(TextAreaOpenFile(from.Control(), missing));
  EXPECT_EQ(BytesOf(from.Pane()->GetText(kEncodingUTF8)), "untouched");
  EditWindow field(TheViewClasses().testTextField);
  FolderItemOpenStyledEditField(item, field.Control());
  EXPECT_EQ(BytesOf(field.Pane()->GetText(kEncodingUTF8)), "") << "a text field has no RichEdit pane";
  RuntimeUnlockObject(missing);
  RuntimeUnlockObject(item);
}

}  // namespace
