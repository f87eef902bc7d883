/*
 * Times the parsing and generating of one large JSON document, and the filling and probing of a
 * dictionary, through the runtime and through plain yajl or std::map. Document builds the bytes
 * once and DocumentText holds the same content as a Text, so the parsers all work on equal input.
 * GenerateTokens repeats the content of Record by hand, so a change to one has to be made in the
 * other.
 */
#include <benchmark/benchmark.h>
#include <yajl/yajl_gen.h>
#include <yajl/yajl_parse.h>
#include <yajl/yajl_tree.h>

#include <map>
#include <string>

#include "core/events/Events.h"
#include "pelm/core/AutoRef.h"
#include "pelm/data/PelmDictionary.h"
#include "pelm/json/JsonExports.h"
#include "support/PelmClasses.h"
#include "values/auto/AutoConversions.h"

// ParseJSON and GenerateJSON of a document of about 10 MiB against raw yajl
// on the same bytes and tokens (and ParseJSON also against yajl's tree parser), and Dictionary inserts and look-ups of Text
// keys against std::map.
namespace {

constexpr int kRecords = 60000;

// One record; the document is an array of them.
std::string Record(int i) {
  // The record mixes the cases a parser treats differently: an escaped character, raw UTF-8, a
  // double, an integer beyond 32 bits, null, and nested containers. std::to_string writes a double
  // with six decimals, so i = 3 gives 0.750000 and i = 4 gives 1.000000; the point keeps even
  // whole scores from being read as integers.
  return "{\"id\":" + std::to_string(i) + ",\"name\":\"record n\\u00b0 " + std::to_string(i) +
         " caf\xC3\xA9\",\"score\":" + std::to_string(i * 0.25) +
         ",\"tags\":[\"alpha\",\"beta\",\"gamma\"],\"ok\":true,\"big\":" +
         std::to_string(5000000000ll + i) + ",\"nested\":{\"x\":null,\"y\":[1,2,3]}}";
}

const std::string& Document() {
  static const std::string document = [] {
    std::string text = "[";
    // The comma goes in front of every record but the first, so none trails before the closing
    // bracket.
    for (int i = 0; i < kRecords; ++i) text += (i ? "," : "") + Record(i);
    return text + "]";
  }();
  return document;
}

const Text& DocumentText() {
  // FromUtf8 is given no length, so the document must not contain a zero byte; Record writes none.
  static const Text text = Text::FromUtf8(Document().c_str());
  return text;
}

// yajl goes on parsing only while its callbacks return nonzero; a 0 would cancel the parse and cut
// the measurement short.
int Ignore(void*) { return 1; }
int IgnoreBoolean(void*, int) { return 1; }
int IgnoreInteger(void*, long long) { return 1; }
int IgnoreDouble(void*, double) { return 1; }
int IgnoreString(void*, const unsigned char*, size_t) { return 1; }

void BM_YajlParseBaseline(benchmark::State& state) {
  // The order is fixed by yajl: null, boolean, integer, double, number, string, start of map, map
  // key, end of map, start and end of array. The number entry has to stay null, since yajl would
  // otherwise send all numbers there as raw text and skip the integer and double conversions.
  const yajl_callbacks callbacks = {Ignore,  IgnoreBoolean, IgnoreInteger, IgnoreDouble,
                                    nullptr, IgnoreString,  Ignore,        IgnoreString,
                                    Ignore,  Ignore,        Ignore};
  const std::string& bytes = Document();
  for (auto _ : state) {
    yajl_handle parser = yajl_alloc(&callbacks, nullptr, nullptr);
    yajl_parse(parser, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Tells yajl that no more input follows, so it can finish the last token and check that the
    // document is complete.
    yajl_complete_parse(parser);
    yajl_free(parser);
  }
  // The total over all passes, from which the library reports bytes per second.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_YajlParseBaseline)->Unit(benchmark::kMillisecond);

// yajl's own tree parser on the same bytes: it builds a tree of every value,
// the kind of work ParseJSON does.
void BM_YajlTreeParseBaseline(benchmark::State& state) {
  const std::string& bytes = Document();
  char error[256];
  // The tree is freed within the pass, so the time covers building and freeing, as it does for
  // ParseJSON.
  for (auto _ : state) yajl_tree_free(yajl_tree_parse(bytes.c_str(), error, sizeof error));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_YajlTreeParseBaseline)->Unit(benchmark::kMillisecond);

void BM_ParseJSON(benchmark::State& state) {
  BindLayerClasses();
  // The adopted result is a temporary, so the parsed document is released in the same statement
  // and each pass starts without the last one's objects.
  for (auto _ : state) AutoRef::Adopt(ParseJSON(DocumentText().Buffer()));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Document().size()));
}
BENCHMARK(BM_ParseJSON)->Unit(benchmark::kMillisecond);

// The same tokens as the parsed document gives the generator.
void GenerateTokens(yajl_gen gen) {
  auto string = [&](const std::string& s) {
    yajl_gen_string(gen, reinterpret_cast<const unsigned char*>(s.data()), s.size());
  };
  yajl_gen_array_open(gen);
  for (int i = 0; i < kRecords; ++i) {
    yajl_gen_map_open(gen);
    string("big");
    yajl_gen_integer(gen, 5000000000ll + i);
    string("id");
    yajl_gen_integer(gen, i);
    string("name");
    string("record n\xC2\xB0 " + std::to_string(i) + " caf\xC3\xA9");
    string("nested");
    yajl_gen_map_open(gen);
    string("x");
    yajl_gen_null(gen);
    string("y");
    yajl_gen_array_open(gen);
    for (int n : {1, 2, 3}) yajl_gen_integer(gen, n);
    yajl_gen_array_close(gen);
    yajl_gen_map_close(gen);
    string("ok");
    yajl_gen_bool(gen, 1);
    string("score");
    yajl_gen_double(gen, i * 0.25);
    string("tags");
    yajl_gen_array_open(gen);
    for (const char* tag : {"alpha", "beta", "gamma"}) string(tag);
    yajl_gen_array_close(gen);
    yajl_gen_map_close(gen);
  }
  yajl_gen_array_close(gen);
}

void BM_YajlGenerateBaseline(benchmark::State& state) {
  for (auto _ : state) {
    yajl_gen gen = yajl_gen_alloc(nullptr);
    GenerateTokens(gen);
    const unsigned char* bytes;
    size_t length;
    // The buffer belongs to the generator, so bytes may be used only until yajl_gen_free.
    yajl_gen_get_buf(gen, &bytes, &length);
    benchmark::DoNotOptimize(bytes);
    yajl_gen_free(gen);
  }
}
BENCHMARK(BM_YajlGenerateBaseline)->Unit(benchmark::kMillisecond);

void BM_GenerateJSON(benchmark::State& state) {
  BindLayerClasses();
  // Parsed once before the loop, so only the generating is timed.
  AutoRef document = AutoRef::Adopt(ParseJSON(DocumentText().Buffer()));
  for (auto _ : state) Text::Adopt(GenerateJSON(document.Get()));
}
BENCHMARK(BM_GenerateJSON)->Unit(benchmark::kMillisecond);

constexpr int kKeys = 100000;

std::u16string KeyUnits(int i) {
  // 7919 shares no factor with 100000, so the kKeys values of i give distinct keys in scattered
  // order: 1 gives key-7919 and 13 gives 102947 % 100000, key-2947. The largest product, 99999 *
  // 7919, still fits in an int.
  std::string key = "key-" + std::to_string(i * 7919 % kKeys);
  // Widening byte by byte is right only because the key is plain ASCII.
  return std::u16string(key.begin(), key.end());
}

void BM_StdMapInsertLookupBaseline(benchmark::State& state) {
  for (auto _ : state) {
    // A new map for each pass, so every insert adds a key and none overwrites one from the pass
    // before.
    std::map<std::u16string, int> map;
    for (int i = 0; i < kKeys; ++i) map[KeyUnits(i)] = i;
    int found = 0;
    for (int i = 0; i < kKeys; ++i) found += map.count(KeyUnits(i));
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_StdMapInsertLookupBaseline)->Unit(benchmark::kMillisecond);

void DictionaryInsertLookup(benchmark::State& state, bool handled) {
  BindLayerClasses();
  for (auto _ : state) {
    RuntimeObject* dict = RuntimeNewObject(LayerClass("Pelm.Core.Dictionary"));
    // The handler is attached while the dictionary is empty, so every key is inserted and looked
    // up under the same comparison.
    if (handled) RuntimeAddEventHandler(dict, 0, reinterpret_cast<void*>(CompareJsonKeys), nullptr);
    for (int i = 0; i < kKeys; ++i) {
      std::u16string units = KeyUnits(i);
      Text key = Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units.data()),
                                           uint32_t(units.size())));
      AutoRef keyAuto = AutoRef::Adopt(RuntimeCreateAutoFromText(key.Buffer()));
      Pelm_DictionarySetValueForKey(dict, keyAuto.Get(), RuntimeCreateAutoFromInt32(i));
    }
    int found = 0;
    // Each key is built again as a new Text, so a look-up has to match by content and not by
    // object. The map baseline rebuilds its keys in the same way.
    for (int i = 0; i < kKeys; ++i) {
      std::u16string units = KeyUnits(i);
      Text key = Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units.data()),
                                           uint32_t(units.size())));
      AutoRef keyAuto = AutoRef::Adopt(RuntimeCreateAutoFromText(key.Buffer()));
      found += Pelm_DictionaryContainsKey(dict, keyAuto.Get());
    }
    benchmark::DoNotOptimize(found);
    // Destroying the dictionary is part of the pass, as the end of the map's scope is in the
    // baseline.
    RuntimeUnlockObject(dict);
  }
}

void BM_DictionaryInsertLookup(benchmark::State& state) { DictionaryInsertLookup(state, false); }
BENCHMARK(BM_DictionaryInsertLookup)->Unit(benchmark::kMillisecond);

void BM_DictionaryInsertLookupWithHandler(benchmark::State& state) {
  DictionaryInsertLookup(state, true);
}
BENCHMARK(BM_DictionaryInsertLookupWithHandler)->Unit(benchmark::kMillisecond);

}  // namespace
