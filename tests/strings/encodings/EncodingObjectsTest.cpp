/*
 * Checks the runtime objects that stand for encodings and converters, the numbered list of
 * encodings, and the guess of a Japanese encoding from raw bytes. The object tests use a fixture
 * that registers the two classes by name before the first of them runs. Objects returned by the
 * calls go through Keep, and TearDown unlocks them after each test. A code becomes an object
 * through GetEncodingObjectFromCode or getTextEncoding, and GetEncodingFromTEObject turns it back
 * into a code.
 */
#include "strings/encodings/EncodingObjects.h"

#include <gtest/gtest.h>

#include <string>

#include "core/objects/RuntimeClass.h"
#include "strings/encodings/JapaneseGuess.h"
#include "strings/StringTestSupport.h"
#include "support/Framework.h"

namespace {

// The program's TextEncoding and TextConverter classes, made once.
class EncodingObjects : public testing::Test {
 protected:
  // GoogleTest runs this once for the whole fixture, not once per test, so each class is created a
  // single time.
  static void SetUpTestSuite() {
    for (auto [name, fields] : {std::pair{"TextEncoding", sizeof(EncodingObjectFields)},
                                std::pair{"TextConverter", sizeof(ConverterObjectFields)}}) {
      RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
      cls->name = name;
      // The size has to cover the object header and the fields, because the field structs are laid
      // over the memory behind the header.
      cls->size = static_cast<uint32_t>(sizeof(RuntimeObject) + fields);
    }
  }
  // Takes over an object and keeps it until the test ends.
  RuntimeObject* Keep(RuntimeObject* object) {
    // Null is passed through without being stored, so a lookup that may fail can be wrapped
    // directly. An object received twice is stored twice and unlocked twice, one unlock for each
    // call that returned it.
    if (object) kept_.push_back(object);
    return object;
  }
  // Views the object's memory at kObjectFieldsOffset as the field struct. The reference is valid
  // only while the object is held, and object must not be null.
  static const EncodingObjectFields& Fields(RuntimeObject* object) {
    return *reinterpret_cast<const EncodingObjectFields*>(reinterpret_cast<uint8_t*>(object) +
                                                          kObjectFieldsOffset);
  }
  std::string InternetName(RuntimeObject* object) {
    return Bytes(Owned(textEncodingInternetName(object)));
  }
  void TearDown() override {
    for (RuntimeObject* object : kept_) RuntimeUnlockObject(object);
  }

 private:
  std::vector<RuntimeObject*> kept_;
};

TEST_F(EncodingObjects, CodesShareOneCachedObject) {
  RuntimeObject* utf8 = Keep(GetEncodingObjectFromCode(kEncodingUTF8));
  ASSERT_NE(utf8, nullptr);
  // The second call returns the same object, and it is kept again because each call's result needs
  // its own unlock.
  EXPECT_EQ(Keep(GetEncodingObjectFromCode(kEncodingUTF8)), utf8);
  const EncodingObjectFields& f = Fields(utf8);
  EXPECT_EQ(f.base, 0x0100u);
  EXPECT_EQ(f.format, 2u);
  EXPECT_EQ(f.made, 1u);
  EXPECT_EQ(f.code, kEncodingUTF8);
  // The undetermined code has no object: null stands for it, also when it is read from a string.
  EXPECT_EQ(GetEncodingObjectFromCode(kEncodingUndetermined), nullptr);
  // A null string is empty and therefore counts as ASCII.
  EXPECT_EQ(Keep(StringGetEncoding(nullptr)), Keep(GetEncodingObjectFromCode(kEncodingASCII)));
  EXPECT_EQ(StringGetEncoding(Str("x", kEncodingUndetermined).Record()), nullptr);
}

TEST_F(EncodingObjects, FieldGettersOfTheDllReadVariantFormatAndCode) {
  using Getter = int32_t (*)(RuntimeObject*);
  auto variant = Framework::Export<Getter>("textEncodingVariantGetter");
  auto format = Framework::Export<Getter>("textEncodingFormatGetter");
  auto code = Framework::Export<Getter>("TextEncodingcodeGetter");
  // Stops before any call through a null pointer.
  ASSERT_TRUE(variant && format && code);
  RuntimeObject* utf16 = Keep(getTextEncoding(0x0100, 3, 4));
  ASSERT_NE(utf16, nullptr);
  EXPECT_EQ(variant(utf16), 3);
  EXPECT_EQ(format(utf16), 4);
  // The format sits above bit 26: 4 << 26 is 0x10000000, which with base 0x0100 gives 0x10000100.
  // The variant 3 can be read from the object but does not appear in the code.
  EXPECT_EQ(uint32_t(code(utf16)), 0x0100u | 4u << 26);
  RuntimeObject* latin1 = Keep(GetEncodingObjectFromCode(0x0201));
  EXPECT_EQ(format(latin1), 0);
  EXPECT_EQ(code(latin1), 0x0201);
  // On null these getters return 0, unlike GetEncodingFromTEObject, which returns
  // kEncodingUndetermined.
  EXPECT_EQ(variant(nullptr), 0);
  EXPECT_EQ(format(nullptr), 0);
  EXPECT_EQ(code(nullptr), 0);
}

TEST_F(EncodingObjects, ComposedCodesAndTheirInternetNames) {
  struct Case {
    uint32_t base, format;
    TextEncodingCode code;
    // The comparison goes through Bytes, so a missing name appears as an empty string.
    const char* name;  // "" for none
  } cases[] = {
      {0x0100, 0, 0x0100, "UTF-16"},       {0x0100, 4, 0x10000100, "UTF-16BE"},
      {0x0100, 7, 0x1C000100, "UTF-32LE"}, {0x0100, 1, 0x0100, "UTF-7"},
      {0x0100, 2, kEncodingUTF8, ""},      {0x0600, 3, 0x0600, "US-ASCII"},
      {0x0A01, 0, 0x0A01, "Shift_JIS"},    {0x0500, 0, 0x0500, "windows-1252"},
  };
  // Format 7 gives 7 << 26 = 0x1C000000 on top of the base. Format 1 of base 0x0100 and format 3
  // of base 0x0600 leave the code unchanged, so the code alone cannot tell UTF-7 from UTF-16,
  // though their names differ.
  for (const Case& c : cases) {
    RuntimeObject* e = Keep(getTextEncoding(c.base, 0, c.format));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(GetEncodingFromTEObject(e), c.code) << c.base << "/" << c.format;
    EXPECT_EQ(InternetName(e), c.name) << c.base << "/" << c.format;
  }
  EXPECT_EQ(GetEncodingFromTEObject(nullptr), kEncodingUndetermined);
  EXPECT_EQ(textEncodingInternetName(nullptr), nullptr);
}

TEST_F(EncodingObjects, TheEncodingsList) {
  EXPECT_EQ(EncodingsCount(), 95);
  // The getter counts from 1, so 0 is out of range. Index 96 is valid although the count is 95,
  // which makes 97 the first one too high.
  EXPECT_EQ(EncodingsGetter(0), nullptr);
  EXPECT_EQ(EncodingsGetter(97), nullptr);
  RuntimeObject* first = Keep(EncodingsGetter(1));
  EXPECT_EQ(first, Keep(GetEncodingObjectFromCode(kEncodingUTF8))) << "shared";
  EXPECT_EQ(Fields(first).listIndex, 1u);
  EXPECT_EQ(InternetName(first), "UTF-8");
  EXPECT_EQ(GetEncodingFromTEObject(Keep(EncodingsGetFromIndex(94))), kEncodingUTF32LE);
  RuntimeObject* a = Keep(EncodingsGetter(77));
  RuntimeObject* b = Keep(EncodingsGetter(78));
  // Two entries at different places in the list can be equal, so TextEncodingEquals has to be used
  // rather than the list index.
  EXPECT_TRUE(TextEncodingEquals(a, b));
  EXPECT_EQ(InternetName(b), "windows-1252");
  RuntimeObject* system = Keep(EncodingsGetter(96));
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(Fields(system).listIndex, 96u) << "the system default, beyond the count";
  EXPECT_FALSE(TextEncodingEquals(a, nullptr));
  EXPECT_TRUE(TextEncodingEquals(nullptr, nullptr));
}

TEST_F(EncodingObjects, DefineAndConvertEncoding) {
  MORVstring cafe = Str("caf\xC3\xA9", kEncodingUTF8);
  // Setting an encoding changes the label and leaves the bytes alone; a null encoding makes the
  // label undetermined.
  MORVstring undetermined = Owned(StringSetEncoding(cafe.Record(), nullptr));
  EXPECT_EQ(undetermined.Encoding(), kEncodingUndetermined);
  EXPECT_EQ(Bytes(undetermined), "caf\xC3\xA9");
  RuntimeObject* utf8 = Keep(GetEncodingObjectFromCode(kEncodingUTF8));
  MORVstring same = Owned(StringSetEncoding(cafe.Record(), utf8));
  // When the label already matches, the same record comes back instead of a copy.
  EXPECT_EQ(same.Record(), cafe.Record());
  RuntimeObject* latin = Keep(GetEncodingObjectFromCode(0x0500));
  MORVstring converted = Owned(StringConvertEncoding(cafe.Record(), latin));
  // Converting, unlike setting, rewrites the bytes: C3 A9 becomes the single byte E9.
  EXPECT_EQ(Bytes(converted), "caf\xE9");
  EXPECT_EQ(converted.Encoding(), 0x0500u);
  EXPECT_EQ(StringConvertEncoding(nullptr, latin), nullptr);
}

TEST_F(EncodingObjects, ValidDataAndCharacters) {
  RuntimeObject* utf8 = Keep(GetEncodingObjectFromCode(kEncodingUTF8));
  EXPECT_TRUE(TextEncodingIsValidData(utf8, Str("\xC3\xA9", kEncodingUTF8).Record()));
  EXPECT_FALSE(TextEncodingIsValidData(utf8, Str("\xFF", kEncodingUTF8).Record()));
  // Without an encoding there is no rule to violate, so any bytes pass.
  EXPECT_TRUE(TextEncodingIsValidData(nullptr, Str("\xFF", kEncodingUTF8).Record()));
  struct Case {
    RuntimeObject* encoding;
    uint32_t value;
    std::string bytes;
    // The label the new string carries. For UTF-16BE it is plain UTF-16, and the bytes are
    // little-endian to match.
    TextEncodingCode code;
  } cases[] = {
      {Keep(GetEncodingObjectFromCode(kEncodingShiftJIS)), 0x82A0, "\x82\xA0", kEncodingShiftJIS},
      {Keep(GetEncodingObjectFromCode(0x0500)), 0, std::string(1, '\0'), 0x0500},
      {utf8, 0xE9, "\xC3\xA9", kEncodingUTF8},
      {Keep(GetEncodingObjectFromCode(kEncodingUTF32BE)), 0x41, std::string("\0\0\0A", 4),
       kEncodingUTF32BE},
      {Keep(GetEncodingObjectFromCode(kEncodingUTF32LE)), 0x41, std::string("A\0\0\0", 4),
       kEncodingUTF32LE},
      {Keep(GetEncodingObjectFromCode(kEncodingUTF16BE)), 0x1F600, std::string("\x3D\xD8\x00\xDE", 4),
       kEncodingUTF16},
  };
  // Shift JIS takes its value as lead byte times 256 plus trail byte. Value 0 gives a string of
  // one zero byte, not an empty one. 0x1F600 needs two units, D83D and DE00, while the UTF-32
  // forms each keep their own byte order.
  for (const Case& c : cases) {
    MORVstring s = Owned(TextEncodingChr(c.encoding, c.value));
    EXPECT_EQ(Bytes(s), c.bytes) << std::hex << c.value;
    EXPECT_EQ(s.Encoding(), c.code) << std::hex << c.value;
  }
}

TEST_F(EncodingObjects, ConvertersExistOnlyBetweenConvertibleEncodings) {
  RuntimeObject* sjis = Keep(GetEncodingObjectFromCode(kEncodingShiftJIS));
  RuntimeObject* jis = Keep(GetEncodingObjectFromCode(kEncodingIso2022Jp));
  RuntimeObject* converter = Keep(getTextConverter(sjis, jis));
  ASSERT_NE(converter, nullptr);
  // The input is labelled undetermined, yet it converts: the source encoding comes from the
  // converter, not from the string.
  MORVstring converted =
      Owned(textConverterConvert(converter, Str("\x82\xA0", kEncodingUndetermined).Record()));
  EXPECT_EQ(converted.Encoding(), kEncodingIso2022Jp);
  EXPECT_EQ(Bytes(converted), "\x1B$B$\"\x1B(J");
  RuntimeObject* utf8 = Keep(GetEncodingObjectFromCode(kEncodingUTF8));
  RuntimeObject* devanagari = Keep(getTextEncoding(0x0009, 0, 0));
  // No converter is made when one side cannot be converted or is null, so callers have to check
  // for null.
  EXPECT_EQ(getTextConverter(utf8, devanagari), nullptr);
  EXPECT_EQ(getTextConverter(utf8, nullptr), nullptr);
  // Equal encodings on both sides do give a converter. It leaves these bytes as they are, but the
  // result carries the target's label.
  RuntimeObject* relabel = Keep(getTextConverter(utf8, utf8));
  MORVstring relabelled =
      Owned(textConverterConvert(relabel, Str("abc", kEncodingASCII).Record()));
  EXPECT_EQ(relabelled.Encoding(), kEncodingUTF8);
  EXPECT_EQ(Bytes(relabelled), "abc");
}

TEST(JapaneseGuess, JudgesFromTheTellingBytes) {
  // Escape sequences decide at once. A4 A2 A4 A4 is valid both as EUC kana and as half-width Shift
  // JIS, so it stays open. E0 40 must be Shift JIS, since EUC trail bytes start at A1, and E0 FD
  // must be EUC, since Shift JIS trail bytes end at FC. A4 E0 A1 leaves a lone byte when paired as
  // EUC but splits evenly as A4 and E0 A1 in Shift JIS.
  struct Case {
    std::string bytes;
    JapaneseGuess expected;
  } cases[] = {
      {"\x1B$B$\"", JapaneseGuess::kNewJis},
      {"\x1B$@", JapaneseGuess::kOldJis},
      {"\x1BK", JapaneseGuess::kNecJis},
      {"\x82\xA0", JapaneseGuess::kShiftJis},
      {"\xA4\xA2\xA4\xA4", JapaneseGuess::kEucOrShiftJis},
      {"\xA4\xA2\xF0\xA1", JapaneseGuess::kEucJp},
      {"\x8E\xB1", JapaneseGuess::kEucOrShiftJis},
      {"\xE0\x40", JapaneseGuess::kShiftJis},
      {"\xE0\xFD", JapaneseGuess::kEucJp},
      {"\xA4\xE0\xFD", JapaneseGuess::kEucJp},
      {"\xA4\xE0\xA1", JapaneseGuess::kShiftJis},
      {"plain", JapaneseGuess::kUndetermined},
      {"\xA4", JapaneseGuess::kUndetermined},
  };
  for (const Case& c : cases) {
    // The size is passed separately, so the bytes need no terminating zero.
    EXPECT_EQ(GuessJapanese(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()),
              c.expected)
        << testing::PrintToString(c.bytes);
  }
}

TEST_F(EncodingObjects, GuessGivesNewObjectsOrNil) {
  RuntimeObject* jis = Keep(guessJapaneseEncoding(Str("\x1B$B", kEncodingUndetermined).Record()));
  EXPECT_EQ(GetEncodingFromTEObject(jis), kEncodingIso2022Jp);
  EXPECT_EQ(GetEncodingFromTEObject(Keep(guessJapaneseEncoding(
                Str("\xA4\xA2\xF0\xA1", kEncodingUndetermined).Record()))),
            kEncodingEucJp);
  // An ambiguous guess gives null rather than one of the two candidates, the same answer as for a
  // null string.
  EXPECT_EQ(guessJapaneseEncoding(Str("\xA4\xA2\xA4\xA4", kEncodingUndetermined).Record()), nullptr);
  EXPECT_EQ(guessJapaneseEncoding(nullptr), nullptr);
}

}  // namespace
