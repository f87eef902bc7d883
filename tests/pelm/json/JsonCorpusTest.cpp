// yajl's own parsing cases, read where the build keeps them: ParseJSON accepts
// and refuses what yajl does with its default options, with yajl's reasons,
// and accepted containers hold the values raw yajl reports.
#include <gtest/gtest.h>
#include <windows.h>
#include <yajl/yajl_parse.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pelm/json/JsonTestSupport.h"
#include "values/auto/AutoConversions.h"

namespace {

// What raw yajl reports, kept as plain values.
struct RawValue {
  // The callbacks fill this struct by position, as in {kBoolean, 0, 0, "true"}, so the order of
  // kind, integer, real and text must stay. A default value is a null.
  enum Kind { kNull, kBoolean, kInteger, kDouble, kString, kMap, kArray } kind = kNull;
  long long integer = 0;
  double real = 0;
  std::string text;  // a string, or a boolean's "true"/"false"
  std::map<std::string, RawValue> members;  // the last of a repeated key
  std::vector<RawValue> items;
};

struct RawParse {
  bool accepted = false;
  std::string error;
  std::vector<RawValue> stack;  // open containers
  // One slot for each open container, arrays included, so that keys.back() goes with stack.back().
  std::vector<std::string> keys;
  // Stays null until a whole top-level value has been read.
  std::unique_ptr<RawValue> top;

  // Files a finished value in the innermost open container, or as the top when none is open.
  // Containers come here when they close. For {"a":[1]} the 1 goes into the open array, the array
  // goes under "a" when its bracket closes, and the map then becomes top.
  void Add(RawValue value) {
    if (stack.empty()) {
      top = std::make_unique<RawValue>(std::move(value));
    } else if (stack.back().kind == RawValue::kMap) {
      stack.back().members[keys.back()] = std::move(value);
    } else {
      stack.back().items.push_back(std::move(value));
    }
  }
};

RawParse& Raw(void* context) { return *static_cast<RawParse*>(context); }

int RawScalar(void* c, RawValue value) {
  Raw(c).Add(std::move(value));
  // Nonzero tells yajl to go on; 0 would cancel the parse.
  return 1;
}

// The order is yajl's: null, boolean, integer, double, number, string, then the map and array
// callbacks. The nullptr is the number callback: without it yajl converts numbers itself, which is
// where its overflow errors come from.
const yajl_callbacks kRawCallbacks = {
    [](void* c) { return RawScalar(c, {}); },
    [](void* c, int b) { return RawScalar(c, {RawValue::kBoolean, 0, 0, b ? "true" : "false"}); },
    [](void* c, long long i) { return RawScalar(c, {RawValue::kInteger, i}); },
    [](void* c, double d) { return RawScalar(c, {RawValue::kDouble, 0, d}); },
    nullptr,
    [](void* c, const unsigned char* s, size_t n) {
      return RawScalar(c, {RawValue::kString, 0, 0, std::string(reinterpret_cast<const char*>(s), n)});
    },
    [](void* c) {
      Raw(c).stack.push_back({RawValue::kMap});
      // An empty slot that the key callback fills before each member's value arrives.
      Raw(c).keys.emplace_back();
      return 1;
    },
    [](void* c, const unsigned char* s, size_t n) {
      Raw(c).keys.back().assign(reinterpret_cast<const char*>(s), n);
      return 1;
    },
    [](void* c) {
      // The map leaves both stacks before Add runs, so Add sees the parent container and the key
      // the parent is waiting to fill.
      RawValue done = std::move(Raw(c).stack.back());
      Raw(c).stack.pop_back();
      Raw(c).keys.pop_back();
      Raw(c).Add(std::move(done));
      return 1;
    },
    [](void* c) {
      Raw(c).stack.push_back({RawValue::kArray});
      // Never read for an array; it keeps the two stacks the same height.
      Raw(c).keys.emplace_back();
      return 1;
    },
    [](void* c) {
      RawValue done = std::move(Raw(c).stack.back());
      Raw(c).stack.pop_back();
      Raw(c).keys.pop_back();
      Raw(c).Add(std::move(done));
      return 1;
    },
};

// yajl with its default options over the whole text at once.
RawParse ParseRaw(const std::string& bytes) {
  RawParse raw;
  yajl_handle parser = yajl_alloc(&kRawCallbacks, nullptr, &raw);
  auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
  yajl_status status = yajl_parse(parser, text, bytes.size());
  // yajl_parse accepts text that just stops, since more could follow. This call says there is no
  // more, and turns "[1" into a premature EOF error.
  if (status == yajl_status_ok) status = yajl_complete_parse(parser);
  raw.accepted = status == yajl_status_ok;
  if (!raw.accepted) {
    // The 0 asks for the bare reason without an excerpt of the text, the form in which the gold
    // files and the raised exception are compared.
    unsigned char* error = yajl_get_error(parser, 0, text, bytes.size());
    raw.error = reinterpret_cast<const char*>(error);
    yajl_free_error(parser, error);
  }
  yajl_free(parser);
  return raw;
}

std::string Read(const std::string& path) {
  // Binary mode keeps line ends and control bytes as they are, so both parsers get the file's
  // exact bytes. The drive is put in front here, so callers pass paths without one. A file that
  // cannot be opened reads as an empty string.
  std::ifstream file("Z:" + path, std::ios::binary);
  std::stringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

// The cases' names, sorted.
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((std::string("Z:") + QV_YAJL_CASES + "/*.json").c_str(), &found);
  // An empty list makes the count check at the start of the test fail.
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already delivered the first entry, so the name is taken before asking for
  // the next.
  do names.push_back(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// The gold file's error line with its line feed, or empty when it has none.
std::string GoldError(const std::string& gold) {
  std::istringstream lines(gold);
  // " error: " fits both "parse error: " and "lexical error: ". getline drops the line feed, which
  // is put back because yajl's reason ends with one.
  for (std::string line; std::getline(lines, line);)
    if (line.find(" error: ") != std::string::npos) return line + "\n";
  return "";
}

std::string TextOfAuto(AutoWord value) { return Utf8Adopted(RuntimeConvertAutoToText(value)); }

// Whether the parsed value holds what raw yajl reported; says where it differs.
testing::AssertionResult Same(AutoWord value, const RawValue& raw, const std::string& at) {
  AutoTypes type = AutoTypeOf(value);
  auto differ = [&](const std::string& why) {
    return testing::AssertionFailure() << at << ": " << why;
  };
  switch (raw.kind) {
    case RawValue::kNull: return type == AutoTypes::Nil ? testing::AssertionSuccess() : differ("not nil");
    case RawValue::kBoolean:
      if (type != AutoTypes::Boolean) return differ("not a Boolean");
      return RuntimeConvertAutoToBoolean(value) == (raw.text == "true") ? testing::AssertionSuccess()
                                                                         : differ("other Boolean");
    case RawValue::kInteger: {
      // The parser is expected to pick the narrowest type: 2147483647 must be an Int32 and
      // 2147483648 an Int64.
      bool small = raw.integer >= INT32_MIN && raw.integer <= INT32_MAX;
      if (type != (small ? AutoTypes::Int32 : AutoTypes::Int64)) return differ("integer type");
      return RuntimeConvertAutoToInt64(value) == raw.integer ? testing::AssertionSuccess()
                                                             : differ("other integer");
    }
    case RawValue::kDouble:
      if (type != AutoTypes::Double) return differ("not a Double");
      return RuntimeConvertAutoToDouble(value) == raw.real ? testing::AssertionSuccess()
                                                           : differ("other Double");
    case RawValue::kString:
      if (type != AutoTypes::Text) return differ("not a Text");
      return TextOfAuto(value) == raw.text ? testing::AssertionSuccess() : differ("other text");
    case RawValue::kArray: {
      if (type != AutoTypes::Array) return differ("not an array");
      // Holds the array for as long as the loop reads its elements.
      ObjectRef array = ObjectRef::Adopt(GetAutoArrayValue(value));
      auto* a = reinterpret_cast<ArrayObject*>(array.Get());
      // The upper bound of an empty array is -1, so adding 1 gives the count.
      if (RuntimeUBound(a) + 1 != int32_t(raw.items.size())) return differ("element count");
      for (size_t i = 0; i < raw.items.size(); ++i) {
        AutoRef element = AutoRef::Adopt(
            ArraySlotAs<AutoWord(ArrayObject*, int32_t)>(a->ops->get)(a, int32_t(i)));
        auto same = Same(element.Get(), raw.items[i], at + "[" + std::to_string(i) + "]");
        if (!same) return same;
      }
      return testing::AssertionSuccess();
    }
    case RawValue::kMap: {
      auto* dict = reinterpret_cast<RuntimeObject*>(value);
      // The cast above means nothing until the type is known to be Object; || keeps IsInstance
      // from seeing anything else.
      if (type != AutoTypes::Object || !kDictionaryClass.IsInstance(dict)) return differ("not a map");
      // With equal counts and each raw member found below, the dictionary cannot hold an extra
      // entry unnoticed.
      if (Pelm_DictionaryCount(dict) != int32_t(raw.members.size())) return differ("entry count");
      for (const auto& [key, member] : raw.members) {
        AutoRef entry = AutoRef::Adopt(Pelm_DictionaryValueForKey(dict, TextAuto(key.c_str()).Get()));
        auto same = Same(entry.Get(), member, at + "{" + key + "}");
        if (!same) return same;
      }
      return testing::AssertionSuccess();
    }
  }
  return differ("kind");
}

int Depth(const RawValue& raw) {
  int deepest = 0;
  for (const RawValue& item : raw.items) deepest = std::max(deepest, Depth(item));
  for (const auto& [key, member] : raw.members) deepest = std::max(deepest, Depth(member));
  // A scalar counts 0 and a container adds one, so [] is 1 and [[1]] is 2.
  return deepest + (raw.kind == RawValue::kMap || raw.kind == RawValue::kArray);
}

class JsonCorpus : public LayerTest {};

TEST_F(JsonCorpus, EveryCaseMatchesYajl) {
  std::vector<std::string> names = CaseNames();
  ASSERT_GE(names.size(), 58u) << "the cases are kept in " << QV_YAJL_CASES;
  int roundTrips = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string path = std::string(QV_YAJL_CASES) + "/" + name;
    std::string bytes = Read(path);
    RawParse raw = ParseRaw(bytes);
    // Cases written for parser options use raw yajl's default answer instead.
    bool optioned = false;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    for (const char* prefix : {"ac_", "ag_", "am_", "ap_"}) optioned |= name.rfind(prefix, 0) == 0;
    if (!optioned) {
      std::string goldError = GoldError(Read(path + ".gold"));
      EXPECT_EQ(raw.accepted, goldError.empty());
      EXPECT_EQ(raw.error, goldError);
    }
    // Drops whatever an earlier case raised, so the checks below see this case's exception.
    ClearLastRaisedException();
    // Takes the raw bytes, not a Text, so malformed UTF-8 in a case reaches the parser unchanged.
    AutoRef parsed = AutoRef::Adopt(
        ParseJsonUtf8(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    bool container = raw.accepted && raw.top &&
                     (raw.top->kind == RawValue::kMap || raw.top->kind == RawValue::kArray);
    if (!container) {
      EXPECT_EQ(parsed.Get(), 0u);
      ExpectRaised("JSONParseException",
                   raw.accepted ? "Top level JSON objects can only be maps or arrays." : raw.error);
      continue;
    }
    ASSERT_TRUE(Same(parsed.Get(), *raw.top, "root"));
    ExpectNothingRaised();
    // GenerateJSON refuses more than 127 nested containers, so deeper cases end after the parse
    // check.
    if (Depth(*raw.top) > 127) continue;
    std::string generated = Generated(parsed.Get());
    AutoRef again = Parsed(generated);
    EXPECT_TRUE(Same(again.Get(), *raw.top, "root")) << generated;
    // Texts of the same values must not drift: generating from the reparsed value gives the same
    // bytes again.
    EXPECT_EQ(Generated(again.Get()), generated);
    ++roundTrips;
  }
  // Keeps the test from passing when nearly all cases leave the loop before the round trip.
  EXPECT_GE(roundTrips, 10);
}

}  // namespace
