// Reads and writes of the program's values as the debugger asks for them.
#include <windows.h>

#include <cstring>

#include "debugger/DebuggerTestSupport.h"
#include "debugger/inspection/KeptValues.h"
#include "core/TestClasses.h"
#include "strings/text/TextValue.h"
#include "support/VariantTestSupport.h"
#include "values/arrays/RuntimeArray.h"
#include "values/auto/Auto.h"

namespace {

using Values = LinkTest;

// A string field as the link writes it, with the UTF-8 code in front, for comparing with replies.
std::string Field(const char* utf8) { return StringField(kEncodingUTF8, utf8); }

TEST_F(Values, NumbersAtFullWidth) {
  uint64_t value = 0x0102030405060708ull;
  // The three reads share one address. The lowest byte comes first in memory, so one byte gives
  // 08, two give 0708 and eight give the whole number.
  std::string at = Hex32(&value);
  EXPECT_EQ(AskOne("0 DB " + at), "0 VAL8 " + at + " 08");
  EXPECT_EQ(AskOne("0 DH " + at), "0 VAL16 " + at + " 0708");
  EXPECT_EQ(AskOne("0 DL " + at), "0 VAL64 " + at + " 0102030405060708");
  // SH writes 002A over the low two bytes, then SB cuts 1FF to FF and writes the lowest byte
  // alone. The low half-word ends as 00FF, and the six bytes above it must stay as they were.
  Ask("0 SH " + at + " 2A");
  Ask("0 SB " + at + " 1FF");
  EXPECT_EQ(value, 0x01020304050600FFull);
  Ask("0 SLW " + at + " 8877665544332211");
  EXPECT_EQ(value, 0x8877665544332211ull);
  double number = 0;
  // SL and SF take the bits of a floating-point number, not its decimal text: 400921FB54442D18 is
  // pi as a double.
  Ask("0 SL " + Hex32(&number) + " 400921FB54442D18");
  EXPECT_DOUBLE_EQ(number, 3.141592653589793);
  float single = 0;
  Ask("0 SF " + Hex32(&single) + " 3FC00000");
  EXPECT_EQ(single, 1.5f);
}

TEST_F(Values, StringsWholeOrByTheirFirstCharacters) {
  MORVstring text("h\xC3\xA9llo", kEncodingUTF8);
  StringRecord* record = text.Record();
  // DS is given the address of the variable that holds the string, not that of the record.
  std::string at = Hex32(&record);
  // A count of 0 asks for the whole string. Otherwise it counts characters and not bytes: 3 gives
  // four bytes here, as the accented letter takes two. The reply writes the count anew with eight
  // digits, even if it was sent as "3".
  EXPECT_EQ(AskOne("0 DS " + at + " 00000000"), "0 VALS " + at + " 00000000 " + Field("h\xC3\xA9llo"));
  EXPECT_EQ(AskOne("0 DS " + at + " 3"), "0 VALS " + at + " 00000003 " + Field("h\xC3\xA9l"));
  StringRecord* nil = nullptr;
  // A nil string still gets a reply, with the ASCII code and no bytes.
  EXPECT_EQ(AskOne("0 DS " + Hex32(&nil) + " 0"), "0 VALS " + Hex32(&nil) + " 00000000 00000600:");
}

TEST_F(Values, PointerStringsAndBytes) {
  const char* cstring = "AB";
  // The first byte is the length, so the X after the five letters must not appear. The reply
  // includes the length byte itself.
  const uint8_t counted[] = {5, 'H', 'e', 'l', 'l', 'o', 'X'};
  const uint8_t* countedPointer = counted;
  const wchar_t* wide = L"Hi";
  const char* none = nullptr;
  EXPECT_EQ(AskOne("0 DCS " + Hex32(&cstring)), "0 VALCS " + Hex32(&cstring) + " 0000FFFF:4142");
  EXPECT_EQ(AskOne("0 DCS " + Hex32(&none)), "0 VALCS " + Hex32(&none) + " 00000600:");
  EXPECT_EQ(AskOne("0 DPS " + Hex32(&countedPointer)),
            "0 VALPS " + Hex32(&countedPointer) + " 0000FFFF:0548656C6C6F");
  // Wide characters are sent as they lie in memory, low byte first: 48 00 69 00.
  EXPECT_EQ(AskOne("0 DWS " + Hex32(&wide)), "0 VALWS " + Hex32(&wide) + " 00000100:48006900");
  EXPECT_EQ(AskOne("0 DCFS " + Hex32(&wide)), "0 VALCFS " + Hex32(&wide) + " 00000600:");
  // DSS takes the address of the bytes themselves and a byte count: 2 gives the length byte 05 and
  // the "H".
  EXPECT_EQ(AskOne("0 DSS " + Hex32(counted) + " 00000002"), "0 VALSS " + Hex32(counted) + " 00000002 0000FFFF:0548");
}

TEST_F(Values, TextIsShownByItsFirstFiftyCharacters) {
  std::string sixty;
  // Sixty characters, past the limit of 50 that DT keeps; DTC, asked with the buffer's own
  // address, gives them all.
  for (int i = 0; i < 60; ++i) sixty += static_cast<char>('a' + i % 26);
  Text text = TextFromUtf8Lossy(reinterpret_cast<const uint8_t*>(sixty.data()), 60);
  TextBuffer* buffer = text.Buffer();
  EXPECT_EQ(AskOne("0 DT " + Hex32(&buffer)),
            "0 VALT " + Hex32(&buffer) + " " + Hex32(buffer) + " " + Field(sixty.substr(0, 50).c_str()));
  EXPECT_EQ(AskOne("0 DTC " + Hex32(buffer)), "0 TC " + Hex32(buffer) + " " + Field(sixty.c_str()));
  // The test's Text is still the one holder, so neither command left a hold on the buffer.
  EXPECT_EQ(buffer->count, 1u);
}

// A pair of surrogates is one code point; a base letter with a combining mark
// is one character of two.
TEST_F(Values, CharacterSizeRunsCountCodePoints) {
  // The literal is split because "e" and "c" are hexadecimal digits and would otherwise be taken
  // into the escape before them.
  const char* utf8 = "ab\xF0\x9F\x98\x80" "e\xCC\x81" "cd";
  Text text = TextFromUtf8Lossy(reinterpret_cast<const uint8_t*>(utf8), static_cast<uint32_t>(std::strlen(utf8)));
  std::string at = Hex32(text.Buffer());
  // The reply lists pairs of a position and a size, both in code points. The letters a, b and the
  // pair are positions 0 to 2 with size 1, which is not listed; from 3 a character takes 2, and
  // from 5 it takes 1 again.
  EXPECT_EQ(AskOne("0 DTS " + at), "0 TS " + at + " 00000003 00000002 00000005 00000001");
  Text plain = TextFromUtf8Lossy(reinterpret_cast<const uint8_t*>("abc"), 3);
  // Where each character is one code point there is no change to list, and the reply ends after
  // the address.
  EXPECT_EQ(AskOne("0 DTS " + Hex32(plain.Buffer())), "0 TS " + Hex32(plain.Buffer()));
}

TEST_F(Values, ArraysGiveTheirDataBoundsAndElementSize) {
  ArrayObject* grid = CreateArray(2, RuntimeArray::kInteger, 2, 4);
  std::string at = Hex32(grid);
  // After the data address come the bounds 2 and 4, then the size of an element, 4 bytes.
  EXPECT_EQ(AskOne("0 DABB " + at),
            "0 VALABB " + at + " " + Hex32(grid->data) + " 00000002 00000004 00000004");
  RuntimeUnlockObject(&grid->header);
}

TEST_F(Values, AnIntegerArrayVariantIsNamedAndKeptUntilTheStopEnds) {
  InstallVariantClasses();
  ArrayObject* numbers = CreateArray(1, RuntimeArray::kInteger, 3);
  RuntimeObject* variant = &numbers->header;
  std::string at = Hex32(&variant);
  EXPECT_EQ(AskOne("0 DV " + at), "0 VALV " + at + " " + Hex32(variant) + " 00001002 Integer()");
  // One hold is the test's, the other the link's, so that the address in the reply stays usable
  // during the stop. ReleaseKeptValues drops the second.
  EXPECT_EQ(variant->refCount, 2);
  ReleaseKeptValues();
  EXPECT_EQ(variant->refCount, 1);
  RuntimeUnlockObject(variant);
}

TEST_F(Values, AutosNameTheirObjectArrayOrStructure) {
  TestClasses classes;
  RuntimeObject* object = TestClasses::New(classes.Make("Gadget"));
  AutoWord word = RuntimeCreateAutoFromObject(object);
  std::string at = Hex32(&word);
  EXPECT_EQ(AskOne("0 DAU " + at), "0 VALAU " + at + " " + Hex32(word) + " 0000000D Gadget");
  ArrayObject* texts = CreateArray(1, RuntimeArray::kText, 0);
  // An array's auto is the array's own address. The cast takes no hold, so texts alone is unlocked
  // at the end, while the object's auto and the object are each released.
  AutoWord arrayWord = reinterpret_cast<AutoWord>(texts);
  EXPECT_EQ(AskOne("0 DAU " + Hex32(&arrayWord)),
            "0 VALAU " + Hex32(&arrayWord) + " " + Hex32(arrayWord) + " 00000019 Text()");
  const uint8_t bytes[] = {1, 2};
  AutoWord structure = RuntimeCreateAutoFromStruct(2, bytes, "Point");
  const char* name = nullptr;
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  // Fetches the address of the structure's bytes, which the reply adds after the name. The integer
  // below has neither name nor data, so its reply ends after the type code.
  AutoStructureParts(structure, &name, &data, &size);
  EXPECT_EQ(AskOne("0 DAU " + Hex32(&structure)),
            "0 VALAU " + Hex32(&structure) + " " + Hex32(structure) + " 00000018 Point " + Hex32(data));
  AutoWord small = RuntimeCreateAutoFromInt32(7);
  EXPECT_EQ(AskOne("0 DAU " + Hex32(&small)), "0 VALAU " + Hex32(&small) + " " + Hex32(small) + " 00000003");
  RuntimeUnlockAuto(structure);
  RuntimeUnlockObject(&texts->header);
  RuntimeUnlockAuto(word);
  RuntimeUnlockObject(object);
}

TEST_F(Values, StringWritesReplaceOrCopyTheParsedBytes) {
  MORVstring old("old", kEncodingASCII);
  // RetainGet takes a second hold for the variable. The write must release it when it puts in the
  // new string, which brings the old record back to 1 while the test can still read it.
  StringRecord* variable = old.RetainGet();
  ASSERT_EQ(old.Record()->usageCount, 2u);
  Ask("0 SS " + Hex32(&variable) + " 08000100:4E6577Z");
  EXPECT_EQ(old.Record()->usageCount, 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(RecordText(variable)), RecordLength(variable)), "New");
  EXPECT_EQ(RecordEncoding(variable), kEncodingUTF8);
  // The marker alone parses as nil, which empties the variable, so nothing is left to release.
  Ask("0 SS " + Hex32(&variable) + " 00000600:Z");
  EXPECT_EQ(variable, nullptr);
  // The dots show how far the write reaches: two bytes are copied and no terminator follows them.
  char buffer[4] = {'.', '.', '.', '.'};
  Ask("0 SSS " + Hex32(buffer) + " 00000600:4142Z");
  EXPECT_EQ(std::string(buffer, 4), "AB..");
}

TEST_F(Values, GuardedReadsOfUnreadableMemorySendNothing) {
  // A page of its own can be given back whole, which makes the very address that was just read
  // unreadable.
  uint8_t* page = static_cast<uint8_t*>(VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  page[0] = 0x5A;
  EXPECT_EQ(AskOne("0 GAD " + Hex32(page) + " 00000001"), "0 VALAD " + Hex32(page) + " 00000001 0000FFFF:5A");
  EXPECT_EQ(AskOne("0 GAD " + Hex32(page) + " 00000000"), "");
  ASSERT_TRUE(VirtualFree(page, 0, MEM_RELEASE));
  // Makes sure that the address has not been mapped again, or the silence expected next would
  // prove nothing.
  ASSERT_TRUE(IsBadReadPtr(page, 1));
  EXPECT_EQ(AskOne("0 GAD " + Hex32(page) + " 00000001"), "");
  EXPECT_EQ(AskOne("0 GAD 00000000 00000004"), "");
}

TEST_F(Values, ObjectsAreNamedByTheirClass) {
  TestClasses classes;
  RuntimeClass* widget = classes.Make("Widget");
  // Leaves room for six words after the header, so that the fifth, which PMG reads, lies inside
  // the object.
  widget->size = sizeof(RuntimeObject) + 6 * 4;
  RuntimeObject* object = TestClasses::New(widget);
  RuntimeObject* held = TestClasses::New(classes.Make("Part"));
  // The fifth word after the header.
  reinterpret_cast<uint32_t*>(object)[10] = reinterpret_cast<uint32_t>(held);
  RuntimeObject* none = nullptr;
  EXPECT_EQ(AskOne("0 DO " + Hex32(&object)), "0 VALO " + Hex32(&object) + " " + Hex32(object) + " Widget");
  EXPECT_EQ(AskOne("0 DO " + Hex32(&none)), "0 VALO " + Hex32(&none) + " 00000000");
  EXPECT_EQ(AskOne("0 DOC " + Hex32(object)), "0 VALOC " + Hex32(object) + " Widget");
  // The answer to PMG bears the keyword PMD. It gives the held object's address and takes no hold,
  // as the count of 1 shows.
  EXPECT_EQ(AskOne("0 PMG " + Hex32(object)), "0 PMD " + Hex32(object) + " " + Hex32(held));
  EXPECT_EQ(held->refCount, 1);
  RuntimeUnlockObject(held);
  RuntimeUnlockObject(object);
}

}  // namespace
