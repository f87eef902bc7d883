/*
 * Builds Auto values with the shared helpers, passes them to GenerateJSON and compares the text it
 * gives. Where the exact form is yajl's business, as with Doubles and escaped strings, the
 * expected text comes from yajl's own generator. A refused value must give nullptr and raise an
 * exception whose reason starts with the path from "root" to the value at fault, such as
 * root[2]{"k"}. The tests build that path by hand, so its format is part of what they fix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pelm/json/JsonTestSupport.h"
#include "pelm/text/TextEncodingImp.h"
#include "values/auto/AutoConversions.h"
#include "values/arrays/ArrayElementOps.h"

namespace {

class GenerateJson : public LayerTest {
 protected:
  // Borrows the word, so the caller's AutoRef has to live through the call; the temporaries passed
  // in below last until the end of their statement.
  void ExpectRefused(AutoWord value, const std::string& reason) {
    EXPECT_EQ(GenerateJSON(value), nullptr) << reason;
    ExpectRaised("Pelm.Core.InvalidArgumentException", reason);
  }
};

TEST_F(GenerateJson, AnyValueMayBeTheTopLevelAndTheOutputIsCompact) {
  AutoRef empty = AutoArray({});
  AutoRef nothing = AutoDictionary({});
  // "b" goes in before "a", yet the expected text has "a" first, so output does not follow the
  // order of insertion. The 0 in the array is the Nil Auto and is written as null.
  AutoRef dict = AutoDictionary({{TextAuto("b").Get(), IntAuto(2).Get()},
                                 {TextAuto("a").Get(), AutoArray({IntAuto(1).Get(), 0}).Get()}});
  // The Single case expects the digits of 0.1f widened to a Double, not those of 0.1. The UInt64
  // case is the largest one that still fits an Int64; one more is refused in a later test.
  struct Case {
    AutoRef value;
    std::string json;
  } cases[] = {
      {AutoRef(), "null"},
      {IntAuto(5), "5"},
      {empty, "[]"},
      {nothing, "{}"},
      {dict, "{\"a\":[1,null],\"b\":2}"},
      {AutoRef::Adopt(RuntimeCreateAutoFromDouble(2)), YajlDouble(2)},
      {AutoRef::Adopt(RuntimeCreateAutoFromDouble(0.1)), YajlDouble(0.1)},
      {AutoRef::Adopt(RuntimeCreateAutoFromSingle(0.1f)), YajlDouble(double(0.1f))},
      {AutoRef::Adopt(RuntimeCreateAutoFromDouble(1e300)), YajlDouble(1e300)},
      {AutoRef::Adopt(RuntimeCreateAutoFromBoolean(1)), "true"},
      {AutoRef::Adopt(RuntimeCreateAutoFromInt64(INT64_MIN)), "-9223372036854775808"},
      {AutoRef::Adopt(RuntimeCreateAutoFromUInt64(INT64_MAX)), "9223372036854775807"},
      {AutoRef::Adopt(RuntimeCreateAutoFromUInt8(255)), "255"},
  };
  for (const Case& c : cases) EXPECT_EQ(Generated(c.value.Get()), c.json);
  // The cases above take both sides from yajl's formatting, so these two lines pin it to literal
  // text: a whole Double keeps ".0", and 0.1 shows 20 significant digits.
  EXPECT_EQ(YajlDouble(2), "2.0");
  EXPECT_EQ(YajlDouble(0.1), "0.10000000000000000555");
  ExpectNothingRaised();
}

TEST_F(GenerateJson, TextsAndStringsAreEscapedUtf8) {
  // A null String or Text record stands for empty text, so it is written as "" and not as null.
  AutoRef empties = AutoArray({AutoRef::Adopt(RuntimeCreateAutoFromString(nullptr)).Get(),
                               AutoRef::Adopt(RuntimeCreateAutoFromText(nullptr)).Get()});
  EXPECT_EQ(Generated(empties.Get()), "[\"\",\"\"]");
  // The quote, the backslash and the tab are escaped; é stays as its two UTF-8 bytes and the slash
  // is left alone.
  EXPECT_EQ(Generated(TextAuto("q\"b\\t\t\xC3\xA9/").Get()), "\"q\\\"b\\\\t\\t\xC3\xA9/\"");
  // The byte E9 must be converted through the String's encoding: copied as it is, it would not be
  // valid UTF-8.
  MORVstring latin("caf\xE9", 0x0201);  // ISO Latin 1
  AutoRef string = AutoRef::Adopt(RuntimeCreateAutoFromString(latin.Record()));
  EXPECT_EQ(Generated(string.Get()), "\"caf\xC3\xA9\"");
  ExpectNothingRaised();
  // Even a plain ASCII "x" is refused without an encoding, since the check looks at the String's
  // encoding and not at its bytes.
  MORVstring unknown = MORVstring::FromBytes("x", 1, kEncodingUndetermined);
  ExpectRefused(AutoRef::Adopt(RuntimeCreateAutoFromString(unknown.Record())).Get(),
                "root: String value does not have a specified encoding.");
}

// Texts are written as the UTF-8 the encoding gives for their units.
TEST_F(GenerateJson, TextsAreTheEncodingsUtf8) {
  // The cases stand at the edges of the UTF-8 lengths: U+07FF is the last of two bytes, U+0800 the
  // first of three, U+FFFF the last of three and U+10FFFF the last of four. The explicit 3 keeps
  // the text after the embedded NUL.
  const std::u16string cases[] = {
      u"plain", u"caf\u00e9 \u07ff\u0800", u"\u20ac\uffff\ue000", std::u16string(u"a\0b", 3),
      u"\U0001F600\U0010FFFF",
  };
  for (const std::u16string& units : cases) {
    Text text = Text::Adopt(
        TextFromUtf16(reinterpret_cast<const uint16_t*>(units.data()), uint32_t(units.size())));
    SCOPED_TRACE(Utf8(text));
    ByteBlock bytes;
    ASSERT_TRUE(EncodeText(*Utf8Encoding(), text, false, &bytes));
    yajl_gen gen = yajl_gen_alloc(nullptr);
    yajl_gen_string(gen, bytes.Bytes(), bytes.Size());
    const unsigned char* json = nullptr;
    size_t length = 0;
    yajl_gen_get_buf(gen, &json, &length);
    // The buffer belongs to gen, so it is copied before yajl_gen_free.
    std::string expected(reinterpret_cast<const char*>(json), length);
    yajl_gen_free(gen);
    EXPECT_EQ(Generated(AutoRef::Adopt(RuntimeCreateAutoFromText(text.Buffer())).Get()), expected);
    ExpectNothingRaised();
  }
}

// A surrogate without its partner is written as U+FFFD, in values and keys,
// wherever it stands, as the parser reads an escaped one.
TEST_F(GenerateJson, UnpairedSurrogatesAreWrittenAsReplacementCharacters) {
  // Each stray unit gives its own U+FFFD, so the inverted pair gives two. In the last case the
  // first DBFF is stray while the second pairs with DC00 as U+10FC00, F4 8F B0 80. Some literals
  // are split because a following b would be read as another hex digit.
  struct Case {
    std::u16string units;
    std::string utf8;
  } cases[] = {
      {u"\xDC00", "\xEF\xBF\xBD"},
      {u"x\xD800", "x\xEF\xBF\xBD"},
      {u"\xD800y", "\xEF\xBF\xBDy"},
      {u"a\xDC00\xD800" u"b", "a\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
      {u"\xDBFF\xDBFF\xDC00", "\xEF\xBF\xBD\xF4\x8F\xB0\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    Text text = Text::Adopt(
        TextFromUtf16(reinterpret_cast<const uint16_t*>(c.units.data()), uint32_t(c.units.size())));
    AutoRef value = AutoRef::Adopt(RuntimeCreateAutoFromText(text.Buffer()));
    EXPECT_EQ(Generated(value.Get()), "\"" + c.utf8 + "\"");
    AutoRef dict = AutoDictionary({{value.Get(), value.Get()}});
    std::string json = Generated(dict.Get());
    EXPECT_EQ(json, "{\"" + c.utf8 + "\":\"" + c.utf8 + "\"}");
    ExpectNothingRaised();
    AutoRef back = Parsed(json);
    // Fetched by position, because a lookup would need the very key text being checked.
    AutoRef key = AutoRef::Adopt(
        Debugger_DictionaryKeyByIndex(reinterpret_cast<RuntimeObject*>(back.Get()), 0));
    EXPECT_EQ(Utf8Adopted(RuntimeConvertAutoToText(key.Get())), c.utf8);
  }
}

TEST_F(GenerateJson, EachRefusedTypeNamesItselfAndItsPath) {
  int32_t st = 7;
  // ObjectAuto gives up this reference when the case is built, so from then on the Auto in the
  // table keeps the object alive.
  RuntimeObject* other = RuntimeNewObject(LayerClass("pelm.Core.WeakRef"));
  struct Case {
    AutoRef value;
    const char* message;
  } cases[] = {
      {AutoRef::Adopt(RuntimeCreateAutoFromCurrency(1)), "Currency is not valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromPtr(1)), "Ptr is not valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromColor(1)), "Color is not valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromOSType(1)), "OSType is not valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromCString("c")), "CString is not valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromWString(reinterpret_cast<const uint16_t*>(u"w"))),
       "WString is not valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromPString(reinterpret_cast<const uint8_t*>("\1p"))),
       "PString is not valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromWindowPtr(1)), "WindowPtr is not valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromStruct(4, &st, "Point")),
       "Structures are not valid JSON types"},
      {ObjectAuto(other), "pelm.Core.WeakRef is not a valid JSON type"},
      {AutoRef::Adopt(RuntimeCreateAutoFromDouble(std::nan(""))),
       "Floating point NaN is not a valid JSON value"},
      {AutoRef::Adopt(RuntimeCreateAutoFromDouble(-INFINITY)),
       "Floating point infinity is not a valid JSON value"},
      {AutoRef::Adopt(RuntimeCreateAutoFromUInt64(1ull << 63)),
       "Value 9223372036854775808 is outside of the maximum range of an Int64"},
  };
  for (const Case& c : cases) {
    ExpectRefused(c.value.Get(), std::string("root: ") + c.message);
    AutoRef inner = AutoDictionary({{TextAuto("k").Get(), c.value.Get()}});
    // The 0 and the Nil before it put the dictionary at index 2, so the path must count elements
    // and then name the key: root[2]{"k"}.
    AutoRef outer = AutoArray({IntAuto(0).Get(), 0, inner.Get()});
    ExpectRefused(outer.Get(), std::string("root[2]{\"k\"}: ") + c.message);
  }
}

TEST_F(GenerateJson, ArraysOfRefusedTypesFailBeforeAnythingIsWritten) {
  struct Case {
    int32_t type;
    const char* message;
  } cases[] = {{RuntimeArray::kCurrency, "Currency() is not valid JSON type"},
               {RuntimeArray::kPtr, "Ptr() is not valid JSON type"},
               {RuntimeArray::kColor, "Color() is not valid JSON type"}};
  for (const Case& c : cases) {
    // The last argument is the upper bound, so 3 makes four elements. The reason names the array
    // type and stops at "root", with no index, because the array is refused as a whole.
    AutoRef array = ObjectAuto(&CreateArray(1, c.type, 3)->header);
    ExpectRefused(array.Get(), std::string("root: ") + c.message);
  }
  // An Auto array is itself allowed, so here the element is refused and the path has its index.
  ExpectRefused(AutoArray({AutoRef::Adopt(RuntimeCreateAutoFromCurrency(5)).Get()}).Get(),
                "root[0]: Currency is not valid JSON type");
  // Upper bound 1 means two elements, and both are still zero.
  AutoRef doubles = ObjectAuto(&CreateArray(1, RuntimeArray::kDouble, 1)->header);
  EXPECT_EQ(Generated(doubles.Get()), "[" + YajlDouble(0) + "," + YajlDouble(0) + "]");
}

TEST_F(GenerateJson, MapKeysMustBeTextOrString) {
  ExpectRefused(AutoDictionary({{IntAuto(1).Get(), IntAuto(2).Get()}}).Get(),
                "root: Map keys must be Text values");
  // A Nil key is refused like a number. The path ends at the map that holds the key, with no step
  // for the key itself.
  AutoRef nested = AutoArray({AutoDictionary({{0, IntAuto(2).Get()}}).Get()});
  ExpectRefused(nested.Get(), "root[0]: Map keys must be Text values");
  MORVstring key("s", kEncodingUTF8);
  AutoRef stringKey = AutoRef::Adopt(RuntimeCreateAutoFromString(key.Record()));
  EXPECT_EQ(Generated(AutoDictionary({{stringKey.Get(), IntAuto(1).Get()}}).Get()), "{\"s\":1}");
  AutoRef nan = AutoRef::Adopt(RuntimeCreateAutoFromDouble(std::nan("")));
  // A String key is written like a Text, but the path shows it as {?} where a Text key appears in
  // quotes.
  ExpectRefused(AutoDictionary({{stringKey.Get(), nan.Get()}}).Get(),
                "root{?}: Floating point NaN is not a valid JSON value");
}

TEST_F(GenerateJson, AtMost127ContainersNest) {
  for (int depth : {127, 128}) {
    AutoRef value = IntAuto(1);
    // Level 0 is the innermost, so even levels are dictionaries and odd ones arrays. Depth 127
    // gives 64 dictionaries and 63 arrays.
    for (int level = 0; level < depth; ++level)
      value = level % 2 ? AutoArray({value.Get()}) : AutoDictionary({{TextAuto("k").Get(), value.Get()}});
    if (depth == 127) {
      // One digit, 63 pairs of brackets and 64 times the six characters of {"k":}, which is 1 +
      // 126 + 384 = 511.
      EXPECT_EQ(Generated(value.Get()).size(), 1 + 63 * 2 + 64 * 6u);
      ExpectNothingRaised();
      continue;
    }
    std::string path = "root";
    // The path runs from the outside in. The outermost of 128 containers is level 127, an array,
    // so it starts with [0]; its 127 steps lead to the 128th container, the first one too deep.
    for (int level = 0; level < 127; ++level) path += level % 2 ? "{\"k\"}" : "[0]";
    ExpectRefused(value.Get(), path + ": Maximum JSON depth exceeded");
  }
}

}  // namespace
