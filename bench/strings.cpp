#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/containers/StringMap.h"
#include "growth_support.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/classic/StringDerivations.h"
#include "strings/classic/StringOps.h"

// Classic strings against the plain platform or standard-library work beneath
// them: conversion, character counting, keyed lookup and appending.
namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr int kKeys = 1000000;

// 1 MB of mixed one-, two- and three-byte UTF-8 characters.
const MORVstring& MegabyteOfUtf8() {
  static const MORVstring text = [] {
    std::string bytes;
    while (bytes.size() < kMegabyte) bytes += "abc \xC3\xA9t\xC3\xA9 \xE2\x82\xAC";
    bytes.resize(kMegabyte - kMegabyte % 14);
    return MORVstring::FromBytes(bytes.data(), static_cast<uint32_t>(bytes.size()), kEncodingUTF8);
  }();
  return text;
}

void BM_MultiByteToWideCharBaseline(benchmark::State& state) {
  const MORVstring& s = MegabyteOfUtf8();
  auto* bytes = reinterpret_cast<const char*>(s.DataPtr());
  int length = static_cast<int>(s.ByteLength());
  for (auto _ : state) {
    int units = MultiByteToWideChar(CP_UTF8, 0, bytes, length, nullptr, 0);
    std::vector<wchar_t> wide(units);
    MultiByteToWideChar(CP_UTF8, 0, bytes, length, wide.data(), units);
    benchmark::DoNotOptimize(wide.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * length);
}
BENCHMARK(BM_MultiByteToWideCharBaseline);

void BM_Utf8ToUtf16Conversion(benchmark::State& state) {
  const MORVstring& s = MegabyteOfUtf8();
  for (auto _ : state) {
    MORVstring wide = ConvertEncodingCore(s, kEncodingUTF8, kEncodingUTF16);
    benchmark::DoNotOptimize(wide.Record());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * s.ByteLength());
}
BENCHMARK(BM_Utf8ToUtf16Conversion);

void BM_MemchrBaseline(benchmark::State& state) {
  const MORVstring& s = MegabyteOfUtf8();
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(s.DataPtr(), 0x01, s.ByteLength()));
  state.SetBytesProcessed(int64_t(state.iterations()) * s.ByteLength());
}
BENCHMARK(BM_MemchrBaseline);

void BM_Utf8Len(benchmark::State& state) {
  const MORVstring& s = MegabyteOfUtf8();
  StringOps* ops = GetStringOps();
  for (auto _ : state) benchmark::DoNotOptimize(ops->Len(s.Record()));
  state.SetBytesProcessed(int64_t(state.iterations()) * s.ByteLength());
}
BENCHMARK(BM_Utf8Len);

void BM_Utf8MidNearTheEnd(benchmark::State& state) {
  const MORVstring& s = MegabyteOfUtf8();
  StringOps* ops = GetStringOps();
  int32_t start = ops->Len(s.Record()) - 10;
  for (auto _ : state) {
    StringRecord* tail = ops->Mid(s.Record(), start, 5);
    benchmark::DoNotOptimize(tail);
    ops->Release(tail);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * s.ByteLength());
}
BENCHMARK(BM_Utf8MidNearTheEnd);

const std::vector<std::string>& KeyTexts() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> made;
    for (int i = 0; i < kKeys; ++i) made.push_back("Key_" + std::to_string(i * 2654435761u));
    return made;
  }();
  return keys;
}

struct FoldedHash {
  size_t operator()(const std::string& key) const {
    size_t h = 0;
    for (char c : key) h = h * 31 + static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return h;
  }
};

struct FoldedEqual {
  bool operator()(const std::string& a, const std::string& b) const {
    return a.size() == b.size() && _strnicmp(a.data(), b.data(), a.size()) == 0;
  }
};

void BM_UnorderedMapLookupBaseline(benchmark::State& state) {
  std::unordered_map<std::string, uint32_t, FoldedHash, FoldedEqual> map;
  for (int i = 0; i < kKeys; ++i) map[KeyTexts()[i]] = i;
  std::vector<std::string> probes;
  for (const std::string& key : KeyTexts()) probes.push_back("KEY" + key.substr(3));
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.find(probes[next]));
    next = next + 1 == probes.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_UnorderedMapLookupBaseline);

void BM_StringMapLookup(benchmark::State& state) {
  StringMap map;
  for (int i = 0; i < kKeys; ++i) map.Set(MORVstring(KeyTexts()[i].c_str(), kEncodingASCII), i);
  std::vector<MORVstring> probes;
  for (const std::string& key : KeyTexts())
    probes.emplace_back(("KEY" + key.substr(3)).c_str(), kEncodingASCII);
  size_t next = 0;
  for (auto _ : state) {
    uint32_t value = 0;
    benchmark::DoNotOptimize(map.Lookup(probes[next], &value));
    next = next + 1 == probes.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_StringMapLookup);

void BM_PushBackBaseline(benchmark::State& state) {
  for (auto _ : state) {
    std::string text;
    for (int i = 0; i < kKeys; ++i) text.push_back('x');
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_PushBackBaseline)->Unit(benchmark::kMillisecond);

void BM_HalfAgainPushBackBaseline(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<char> text;
    for (int i = 0; i < kKeys; ++i) PushBackGrowingByHalf(text, 'x');
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_HalfAgainPushBackBaseline)->Unit(benchmark::kMillisecond);

void BM_SingleByteAppends(benchmark::State& state) {
  MORVstring byte = MORVstring::FromByte('x');
  for (auto _ : state) {
    MORVstring text;
    for (int i = 0; i < kKeys; ++i) StringAppend(text, byte);
    benchmark::DoNotOptimize(text.Record());
  }
}
BENCHMARK(BM_SingleByteAppends)->Unit(benchmark::kMillisecond);

}  // namespace
