/*
 * Calls the line ending exports by name, checks the end-of-line object and its string operations,
 * and replaces line endings in narrow and wide strings. Text and Take turn the returned records
 * into plain C++ values for comparison. The object test runs in two halves: the getter must fail
 * while no class has the right name, and succeed once the test has added one.
 */
#include "strings/functions/EndOfLine.h"

#include <gtest/gtest.h>

#include <string>

#include "core/objects/ObjectTypes.h"
#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeObject.h"
#include "strings/ExportStrings.h"

namespace {

using exports::Ascii;
using exports::Take;
using exports::Text;

std::string Replace(const MORVstring& source, const MORVstring& with) {
  auto replace = Framework::Export<StringRecord* (*)(StringRecord*, StringRecord*)>(
      "RuntimeReplaceLineEndings");
  return Text(replace(source.Record(), with.Record()));
}

TEST(EndOfLineExportTest, LineEndingsAndTheObjectsStringOperations) {
  // The object argument is null in these calls, and the operations must still work on the CR LF
  // pair.
  exports::Taken crlf = Take(Framework::Export<StringRecord* (*)(RuntimeObject*)>("RuntimeEndOfLine")(nullptr));
  EXPECT_EQ(crlf.bytes, "\r\n");
  EXPECT_EQ(crlf.encoding, kEncodingASCII);
  auto add = Framework::Export<StringRecord* (*)(RuntimeObject*, StringRecord*)>("RuntimeEndOfLineAdd");
  auto addRight =
      Framework::Export<StringRecord* (*)(RuntimeObject*, StringRecord*)>("RuntimeEndOfLineAddRight");
  auto compare =
      Framework::Export<int32_t (*)(RuntimeObject*, StringRecord*)>("RuntimeEndOfLineCompare");
  EXPECT_EQ(Text(add(nullptr, Ascii("x").Record())), "\r\nx");
  // The right-hand form puts the operand first: "x" and then the line ending.
  EXPECT_EQ(Text(addRight(nullptr, Ascii("x").Record())), "x\r\n");
  EXPECT_EQ(compare(nullptr, Ascii("\r\n").Record()), 0);
  EXPECT_NE(compare(nullptr, Ascii("x").Record()), 0);
}

TEST(EndOfLineExportTest, GettersShareOneCachedRecordEach) {
  auto mac = Framework::Export<StringRecord* (*)()>("getMacEndOfLine");
  StringRecord* first = mac();
  StringRecord* second = mac();
  EXPECT_EQ(first, second);
  EXPECT_GE(first->usageCount, 3u);  // the cache and both callers
  // This writes to the record the getters share, so the next call has to notice the changed
  // encoding and still hand out an ASCII "\r".
  first->mEncoding = kEncodingUTF8;
  StringRecord* third = mac();
  EXPECT_EQ(third->mEncoding, kEncodingASCII);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(third->Text()), third->length), "\r");
  // One Take for each of the three mac() calls above.
  for (StringRecord* r : {first, second, third}) Take(r);
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)()>("getWin32EndOfLine")()), "\r\n");
  EXPECT_EQ(Text(Framework::Export<StringRecord* (*)()>("getUNIXEndOfLine")()), "\n");
}

// White-box: the class is made in this executable's own class list.
TEST(EndOfLineObjectTest, OneObjectOnceTheProgramHasTheClass) {
  // Clears any earlier exception, so that the class name read below can only come from this call.
  ClearLastRaisedException();
  EXPECT_EQ(RuntimeGetEndOfLineObject(), nullptr);
  EXPECT_STREQ(LastRaisedException().className, "NilObjectException");
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "EndOfLine";
  cls->size = sizeof(RuntimeObject);
  RuntimeObject* first = RuntimeGetEndOfLineObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->classPtr, cls);
  // Read after the first call, so the check below measures just the one reference that the second
  // call adds.
  int32_t count = first->refCount;
  EXPECT_EQ(RuntimeGetEndOfLineObject(), first);
  EXPECT_EQ(first->refCount, count + 1);
  // Two unlocks, one for each successful get.
  RuntimeUnlockObject(first);
  RuntimeUnlockObject(first);
}

TEST(ReplaceLineEndingsTest, EveryKindOfLineEndingBecomesTheReplacement) {
  // Holds a lone CR, a lone LF and a CR LF pair. The pair counts as one ending, so "c\r\nd"
  // becomes "c\nd" and not "c\n\nd".
  MORVstring mixed = Ascii("a\rb\nc\r\nd");
  EXPECT_EQ(Replace(mixed, Ascii("\r\n")), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(Replace(mixed, Ascii("\n")), "a\nb\nc\nd");
  EXPECT_EQ(Replace(mixed, MORVstring()), "abcd");
  // LF followed by CR is two endings, as only CR before LF makes a pair. The LF inside the
  // replacement is not replaced again.
  EXPECT_EQ(Replace(Ascii("\n\r"), Ascii("<\n>")), "<\n><\n>");
  EXPECT_TRUE(Take(Framework::Export<StringRecord* (*)(StringRecord*, StringRecord*)>(
                       "RuntimeReplaceLineEndings")(nullptr, Ascii("x").Record()))
                  .null);
  MORVstring wide;
  const uint16_t units[] = {'a', '\r', '\n', 'b', '\r', 'c'};
  wide.AssignUtf16(units, 6);
  // The result stays UTF-16 like the source: the replacement's C3 A9 becomes the unit 00E9, and
  // five characters take 10 bytes. The length is passed because the text contains zero bytes.
  EXPECT_EQ(Replace(wide, exports::Utf8("\xC3\xA9")),
            std::string("a\0\xE9\0" "b\0\xE9\0" "c\0", 10));
}

}  // namespace
