/*
 * Parses JSON text and checks the types, texts and entry counts of the result, or the reason and
 * offset of the refusal. Element, Count and Member open up a parsed container, and their AutoRef
 * results stay valid on their own. Most tests go through ParseJSON with a Text; those that need
 * malformed UTF-8 call ParseJsonUtf8 with raw bytes. Refused input gives the Nil word 0, so a test
 * that goes on to read a result has to know first that it is a container.
 */
#include <gtest/gtest.h>

#include <string>

#include "pelm/json/JsonTestSupport.h"
#include "pelm/json/JsonParser.h"
#include "pelm/text/TextEncodingImp.h"
#include "values/auto/AutoConversions.h"

namespace {

class ParseJson : public LayerTest {
 protected:
  // Expects the text refused with the reason and offset.
  void ExpectRefused(const std::string& json, const std::string& reason, int32_t offset) {
    EXPECT_EQ(Parsed(json).Get(), 0u) << json;
    EXPECT_EQ(RaisedReason(), reason) << json;
    // The offset is read from the exception itself, while it is still the raised one and before
    // ExpectRaised deals with it. The if keeps a parse that raised nothing from passing null on.
    if (Raised()) EXPECT_EQ(InvalidJSONException_Offset(Raised()), offset) << json;
    ExpectRaised("JSONParseException", reason);
  }
  static AutoRef Element(const AutoRef& array, int32_t index) {
    ObjectRef a = ObjectRef::Adopt(GetAutoArrayValue(array.Get()));
    auto* elements = reinterpret_cast<ArrayObject*>(a.Get());
    return AutoRef::Adopt(ArraySlotAs<AutoWord(ArrayObject*, int32_t)>(elements->ops->get)(elements, index));
  }
  // Takes anything that is not an array for a dictionary, so it must be given a parsed container,
  // never a scalar.
  static int32_t Count(const AutoRef& container) {
    if (AutoTypeOf(container.Get()) == AutoTypes::Array) {
      ObjectRef a = ObjectRef::Adopt(GetAutoArrayValue(container.Get()));
      return RuntimeUBound(reinterpret_cast<ArrayObject*>(a.Get())) + 1;
    }
    return Pelm_DictionaryCount(reinterpret_cast<RuntimeObject*>(container.Get()));
  }
  static AutoRef Member(const AutoRef& dict, const char* key) {
    return AutoRef::Adopt(Pelm_DictionaryValueForKey(reinterpret_cast<RuntimeObject*>(dict.Get()),
                                                     TextAuto(key).Get()));
  }
};

TEST_F(ParseJson, NumbersTakeTheNarrowestFittingType) {
  // The values sit on both sides of the Int32 limits: 2147483647 stays an Int32 and 2147483648
  // becomes an Int64. A fraction or an exponent makes a Double even when the value is whole, as in
  // 1.0 and 1e2.
  AutoRef numbers = Parsed("[2147483647,-2147483648,2147483648,-2147483649,1.0,1e2,"
                           "9223372036854775807]");
  ASSERT_NE(numbers.Get(), 0u);
  struct Case {
    AutoTypes type;
    int64_t integer;
    double real;
  } cases[] = {{AutoTypes::Int32, INT32_MAX, 0},       {AutoTypes::Int32, INT32_MIN, 0},
               {AutoTypes::Int64, 2147483648ll, 0},    {AutoTypes::Int64, -2147483649ll, 0},
               {AutoTypes::Double, 0, 1.0},            {AutoTypes::Double, 0, 100.0},
               {AutoTypes::Int64, INT64_MAX, 0}};
  ASSERT_EQ(Count(numbers), 7);
  for (int32_t i = 0; i < 7; ++i) {
    AutoRef value = Element(numbers, i);
    EXPECT_EQ(AutoTypeOf(value.Get()), cases[i].type) << i;
    if (cases[i].type == AutoTypes::Double)
      EXPECT_EQ(RuntimeConvertAutoToDouble(value.Get()), cases[i].real);
    else
      EXPECT_EQ(RuntimeConvertAutoToInt64(value.Get()), cases[i].integer);
  }
  ExpectNothingRaised();
  // yajl points these at the number's first byte, one past what it consumed.
  ExpectRefused("[9223372036854775808]", "parse error: integer overflow\n", 0);
  // Refused although the value fits an Int64, and although GenerateJSON writes it, so this one
  // number does not survive a round trip.
  ExpectRefused("[-9223372036854775808]", "parse error: integer overflow\n", 0);
  // The largest Double is about 1.8e308, so this is refused instead of becoming infinity.
  ExpectRefused("[1e400]", "parse error: numeric (floating point) overflow\n", 0);
}

TEST_F(ParseJson, KeysAreCaseSensitiveAndTheLastOfTwoWins) {
  AutoRef two = Parsed("{\"a\":1,\"A\":2}");
  EXPECT_EQ(Count(two), 2);
  // The second "a" replaces the first, which leaves "a" and the empty key: two entries.
  AutoRef one = Parsed("{\"a\":1,\"a\":2,\"\":\"\"}");
  EXPECT_EQ(Count(one), 2);
  EXPECT_EQ(RuntimeConvertAutoToInt32(Member(one, "a").Get()), 2);
  AutoRef empty = Member(one, "");
  EXPECT_EQ(AutoTypeOf(empty.Get()), AutoTypes::Text);
  EXPECT_EQ(Utf8Adopted(RuntimeConvertAutoToText(empty.Get())), "");
  AutoRef nul = Parsed("{\"a\\u0000b\":1,\"a\\u0000c\":2}");
  EXPECT_EQ(Count(nul), 2) << "keys differing after a U+0000 stay apart";
  ExpectNothingRaised();
}

TEST_F(ParseJson, ContainersNest) {
  AutoRef value = Parsed(" {\"list\":[[],{},true,null,\"s\"]} ");
  ASSERT_EQ(AutoTypeOf(value.Get()), AutoTypes::Object);
  AutoRef list = Member(value, "list");
  ASSERT_EQ(Count(list), 5);
  EXPECT_EQ(Count(Element(list, 0)), 0);
  EXPECT_EQ(AutoTypeOf(Element(list, 0).Get()), AutoTypes::Array);
  EXPECT_EQ(Count(Element(list, 1)), 0);
  EXPECT_TRUE(RuntimeConvertAutoToBoolean(Element(list, 2).Get()));
  // A JSON null inside an array is the Nil word 0, the same word a refused parse gives, so 0 means
  // failure only at the top level.
  EXPECT_EQ(Element(list, 3).Get(), 0u);
  // The spaces around the input are accepted and do not come back in the output.
  EXPECT_EQ(Generated(value.Get()), "{\"list\":[[],{},true,null,\"s\"]}");
}

TEST_F(ParseJson, RefusalsCarryYajlsTextAndAnOffsetInCodePoints) {
  const std::string topLevel = "Top level JSON objects can only be maps or arrays.";
  struct Case {
    std::string json;
    std::string reason;
    int32_t offset;
  } cases[] = {
      {"5", topLevel, 0},
      {"true", topLevel, 0},
      {"\"s\"", topLevel, 0},
      {"", "parse error: premature EOF\n", 0},
      {"[1", "parse error: premature EOF\n", 0},
      {"[1,]", "parse error: unallowed token at this point in JSON text\n", 3},
      {"[\"\xC3\xA9\",]", "parse error: unallowed token at this point in JSON text\n", 5},
      {"[1 /* c */]", "lexical error: probable comment found in input text, comments are not enabled.\n", 2},
      {"[1] [2]", "parse error: trailing garbage\n", 4},
      {"[\"\\udc00\",]", "parse error: unallowed token at this point in JSON text\n", 10},
  };
  for (const Case& c : cases) ExpectRefused(c.json, c.reason, c.offset);
}

// An escaped surrogate without its partner reads as U+FFFD in strings and keys,
// wherever it stands; a pair still reads as its one character.
TEST_F(ParseJson, UnpairedEscapedSurrogatesReadAsReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::string escapes;  // as the JSON text writes them
    std::string text;     // the UTF-8 of what they read as
  } cases[] = {
      {"\\udc00", replacement},                             // a low one alone
      {"\\uD800", replacement},                             // a high one at the end
      {"\\udc00\\ud800", replacement + replacement},        // an inverted pair
      {"\\ud800\\u0041", replacement + "A"},                // a high one before another escape
      {"\\ud800\\n", replacement + "\n"},                  // ... before a short escape
      {"\\ud800\\ud83d\\ude00", replacement + "\xF0\x9F\x98\x80"},  // ... before a pair
      {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},               // a pair
      {"\\\\udc00", "\\udc00"},                             // an escaped backslash, then text
  };
  // Text before and after each case: the replacement must work when the escape opens the string,
  // closes it, stands alone or sits in the middle, and must leave its neighbours as they are.
  const std::pair<std::string, std::string> places[] = {{"", ""}, {"", "z"}, {"a", "z"}, {"a", ""}};
  for (const Case& c : cases) {
    for (const auto& [before, after] : places) {
      std::string literal = before + c.escapes + after, expected = before + c.text + after;
      SCOPED_TRACE(literal);
      AutoRef array = Parsed("[\"" + literal + "\"]");
      ASSERT_EQ(Count(array), 1) << RaisedReason();
      EXPECT_EQ(Utf8Adopted(RuntimeConvertAutoToText(Element(array, 0).Get())), expected);
      AutoRef map = Parsed("{\"" + literal + "\":0}");
      ASSERT_EQ(Count(map), 1) << RaisedReason();
      // Read by position, so the check does not depend on a lookup with the expected text.
      AutoRef key = AutoRef::Adopt(
          Debugger_DictionaryKeyByIndex(reinterpret_cast<RuntimeObject*>(map.Get()), 0));
      EXPECT_EQ(Utf8Adopted(RuntimeConvertAutoToText(key.Get())), expected);
      ExpectNothingRaised();
    }
  }
}

// A unit of the text itself that is a surrogate without its partner reads as
// an escaped one does.
TEST_F(ParseJson, AnUnpairedSurrogateOfTheTextReadsAsAReplacementCharacter) {
  // Built from UTF-16 units, since valid UTF-8 has no form for a lone surrogate. One stands in the
  // key and one at the end of the value, so both paths are covered.
  const std::u16string json = u"{\"\xDC00k\":\"v\xD800\"}";
  AutoRef map = AutoRef::Adopt(ParseJSON(Text::Adopt(TextFromUtf16(
      reinterpret_cast<const uint16_t*>(json.data()), uint32_t(json.size()))).Buffer()));
  ASSERT_EQ(Count(map), 1) << RaisedReason();
  EXPECT_EQ(Utf8Adopted(RuntimeConvertAutoToText(Member(map, "\xEF\xBF\xBDk").Get())),
            "v\xEF\xBF\xBD");
  ExpectNothingRaised();
}

TEST_F(ParseJson, TheOffsetCanBeSet) {
  // Made directly and never raised, so the test has to release it itself.
  RuntimeObject* e = NewExceptionObject(FindGlueDeclNamed("JSONParseException"));
  InvalidJSONException_SetOffset(e, 42);
  EXPECT_EQ(InvalidJSONException_Offset(e), 42);
  RuntimeUnlockObject(e);
}

// Parsed and released without recursion, however deep the text nests.
TEST_F(ParseJson, AHundredThousandNestedArrays) {
  // Deep enough that a parser or a release using one stack frame per level would be likely to run
  // out of stack.
  const size_t depth = 100000;
  std::string closed = std::string(depth, '[') + std::string(depth, ']');
  AutoRef deep = Parsed(closed);
  ASSERT_NE(deep.Get(), 0u);
  AutoRef inner = deep;
  // Starts at the outermost array, so 99999 steps reach the innermost, which is empty.
  for (size_t level = 1; level < depth; ++level) inner = Element(inner, 0);
  EXPECT_EQ(Count(inner), 0);
  // inner goes first so that it holds no part of the chain; clearing deep then releases all 100000
  // levels in one go.
  inner = AutoRef();
  deep = AutoRef();
  std::string maps;
  for (size_t level = 0; level < depth; ++level) maps += "{\"k\":";
  // The same depth through dictionaries, whose release takes another path than that of arrays.
  deep = Parsed(maps + "0" + std::string(depth, '}'));
  EXPECT_EQ(Count(deep), 1);
  deep = AutoRef();
  ExpectNothingRaised();
  // Here the text ends with all its containers open, so the refusal has to release the unfinished
  // ones too.
  ExpectRefused(std::string(depth, '['), "parse error: premature EOF\n", 0);
  ExpectRefused(maps, "parse error: premature EOF\n", 0);
}

TEST_F(ParseJson, CountUtf8CharactersStopsAtNulOrMalformedBytes) {
  // Counting stops before the first sequence that is not whole and valid. With n = 2 the é is cut
  // after its first byte, so only "a" counts; the overlong C0 80 ends the count after "a", and the
  // surrogate ED A0 80 gives 0. The length is given apart from the bytes, so a NUL inside them can
  // be tested.
  struct Case {
    std::string bytes;
    size_t n;
    int32_t expected;
  } cases[] = {{"a\xC3\xA9" "b", 4, 3}, {"a\xC3\xA9" "b", 2, 1}, {std::string("ab\0c", 4), 4, 2},
               {"a\xC0\x80" "b", 4, 1}, {"\xED\xA0\x80", 3, 0},   {"\xF0\x9F\x98\x80x", 5, 2},
               {"", 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CountUtf8Characters(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.n),
              c.expected)
        << c.bytes;
}

}  // namespace

// Strings and keys decode to the Text that the UTF-8 conversion gives for the
// same bytes, and bytes yajl lets through but the conversion refuses raise
// what the conversion raises.
TEST_F(ParseJson, StringsAndKeysAreTheConversionsTexts) {
  struct Case {
    std::string literal;  // between the quotation marks of the JSON text
    std::string bytes;    // what yajl hands over
  } cases[] = {
      {"plain ascii", "plain ascii"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xE2\x82\xAC \xEF\xBF\xBF \xEE\x80\x80", "\xE2\x82\xAC \xEF\xBF\xBF \xEE\x80\x80"},
      {"\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"},
      {"a\\u0000b\\u00e9", std::string("a\0b\xC3\xA9", 5)},
      {"\xED\x9F\xBF", "\xED\x9F\xBF"},
      {"\xED\xA0\x80", "\xED\xA0\x80"},      // a surrogate
      {"\xC0\x80", "\xC0\x80"},              // overlong
      {"\xE0\x80\xAF", "\xE0\x80\xAF"},      // overlong
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    // The conversion is the yardstick: what it makes of the bytes, or the error it gives, is what
    // the parser must match below.
    ErrorOr<Text> converted = Utf8Encoding()->ConvertDataToText(
        reinterpret_cast<const uint8_t*>(c.bytes.data()), int32_t(c.bytes.size()), false);
    bool valid = converted.Valid();
    Text expected = valid ? converted.ValueRef() : Text();
    std::string raisedClass, reason;
    if (!valid) {
      // Raising the conversion's own error lets its class and reason be read the same way as the
      // parser's.
      RuntimeRaiseException(*converted.ErrorSlot());
      raisedClass = RaisedClass();
      reason = RaisedReason();
      // Deals with that exception here, so the checks in the loop are about what the parser
      // raises.
      ExpectRaised(raisedClass.c_str(), reason);
    }
    // The same literal once as an array element and once as a key, since both must decode alike.
    for (const std::string& json : {"[\"" + c.literal + "\"]", "{\"" + c.literal + "\":0}"}) {
      // Raw bytes go in because the malformed cases could not pass through a Text first.
      AutoRef parsed = AutoRef::Adopt(
          ParseJsonUtf8(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
      if (!valid) {
        EXPECT_EQ(parsed.Get(), 0u);
        ExpectRaised(raisedClass.c_str(), reason);
        continue;
      }
      ASSERT_NE(parsed.Get(), 0u) << RaisedReason();
      // The first character tells which of the two forms this is.
      AutoRef text = json[0] == '[' ? Element(parsed, 0)
                                    : AutoRef::Adopt(Debugger_DictionaryKeyByIndex(
                                          reinterpret_cast<RuntimeObject*>(parsed.Get()), 0));
      ASSERT_EQ(AutoTypeOf(text.Get()), AutoTypes::Text);
      Text got(AutoTextPayload(text.Get()));
      // Lengths first, then all units with an explicit length, so that text after the embedded
      // U+0000 is compared as well.
      ASSERT_EQ(got.Length(), expected.Length());
      EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(got.Units()), got.Length()),
                std::u16string(reinterpret_cast<const char16_t*>(expected.Units()), expected.Length()));
      ExpectNothingRaised();
    }
  }
}
