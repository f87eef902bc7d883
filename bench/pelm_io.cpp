/*
 * Writes two temporary files on first use and times reading them, one line by line as text and the
 * other as four-byte integers, through runtime streams and through the C library. Each pass opens
 * its file afresh, so it starts at the beginning and the opening is part of the timing. The stream
 * benchmarks bind the layer classes first, because the FolderItem and the streams are runtime
 * objects.
 */
#include <benchmark/benchmark.h>
#include <unicode/ustring.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pelm/core/ObjectRef.h"
#include "pelm/io/binary/BinaryStreamObject.h"
#include "pelm/io/folderitem/FolderItemObject.h"
#include "pelm/io/text/TextStreamObjects.h"
#include "pelm/text/TextEncodingObject.h"
#include "strings/text/TextValue.h"
#include "support/PelmClasses.h"

// TextInputStream_ReadLine over a 50 MiB UTF-8 file against fgets with ICU's
// UTF-8 decoding of each line, and BinaryStream_ReadInt32 from a big-endian
// file against one bulk fread and a byte-swap loop (and an fread of each
// value).
namespace {

constexpr int kInts = 1000000;

std::wstring TempPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // GetTempPathW returns a path that ends in a backslash, so the name follows without a separator.
  return std::wstring(folder) + name;
}

std::string Utf8Of(const std::wstring& wide) {
  // A source length of -1 makes the count include the terminator: a path of 4 ASCII characters
  // gives 5 bytes. pop_back then drops the zero, so the string has its true length.
  std::string utf8(size_t(WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), int(utf8.size()), nullptr, nullptr);
  utf8.pop_back();
  return utf8;
}

// A file made once per process and removed at exit.
struct BenchFile {
  BenchFile(const wchar_t* name, const std::string& bytes) : path(TempPath(name)) {
    // Binary mode keeps the bytes as given. In text mode each \n would be written as \r\n, and the
    // lines of TextFile already end in \r\n.
    FILE* file = _wfopen(path.c_str(), L"wb");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
  }
  // The objects are function-local statics, so this runs at normal process exit, after the
  // benchmarks are done.
  ~BenchFile() { DeleteFileW(path.c_str()); }
  std::wstring path;
};

const BenchFile& TextFile() {
  static const BenchFile file(L"qv_bench_lines.txt", [] {
    std::string text;
    // The size is tested before each line is added, so the last line is whole and the text passes
    // 50 MiB by less than one line.
    for (int i = 0; text.size() < 50u * 1024 * 1024; ++i)
      text += "line " + std::to_string(i) + " caf\xC3\xA9 with some ordinary words\r\n";
    return text;
  }());
  return file;
}

const BenchFile& IntFile() {
  // Each value is 0x01010101, or 16843009, which reads the same in either byte order. The sum of a
  // million is 16843009000000, too large for 32 bits, hence the int64_t totals below.
  static const BenchFile file(L"qv_bench_ints.bin", std::string(size_t(kInts) * 4, '\x01'));
  return file;
}

ObjectRef FolderItemFor(const std::wstring& path) {
  ObjectRef item = ObjectRef::Adopt(RuntimeNewObject(LayerClass("pelm.IO.FolderItem")));
  FolderItem_Constructor(item.Get(), Text::FromUtf8(Utf8Of(path).c_str()).Buffer());
  return item;
}

void BM_FgetsIcuBaseline(benchmark::State& state) {
  const BenchFile& file = TextFile();
  // The lines are far shorter than 4096 bytes, so one fgets reads exactly one line. UTF-16 never
  // needs more units than UTF-8 has bytes, so units can have the same size.
  std::vector<char> line(4096);
  std::vector<UChar> units(4096);
  for (auto _ : state) {
    FILE* f = _wfopen(file.path.c_str(), L"rb");
    int lines = 0;
    while (fgets(line.data(), int(line.size()), f)) {
      int32_t length = 0;
      UErrorCode status = U_ZERO_ERROR;
      // The -1 relies on the zero that fgets puts after the line; the file itself holds no zero
      // bytes. The line ending is decoded along with the text.
      u_strFromUTF8(units.data(), int32_t(units.size()), &length, line.data(), -1, &status);
      ++lines;
    }
    fclose(f);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_FgetsIcuBaseline)->Unit(benchmark::kMillisecond);

void BM_TextInputStreamReadLine(benchmark::State& state) {
  BindLayerClasses();
  ObjectRef item = FolderItemFor(TextFile().path);
  ObjectRef utf8 = ObjectRef::Adopt(TextEncoding_FromIANAName(Text::FromUtf8("UTF-8").Buffer()));
  for (auto _ : state) {
    ObjectRef stream = ObjectRef::Adopt(TextInputStream_Open(item.Get(), utf8.Get()));
    int lines = 0;
    while (!TextInputStream_EOF(stream.Get())) {
      // The adopted Text is a temporary, so each line is released at the end of this statement and
      // lines do not build up in memory.
      Text::Adopt(TextInputStream_ReadLine(stream.Get()));
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_TextInputStreamReadLine)->Unit(benchmark::kMillisecond);

void BM_FreadSwapBaseline(benchmark::State& state) {
  const BenchFile& file = IntFile();
  // Allocated once outside the loop, so the passes time reading and swapping but not the
  // allocation.
  std::vector<uint32_t> values(kInts);
  for (auto _ : state) {
    FILE* f = _wfopen(file.path.c_str(), L"rb");
    fread(values.data(), 4, kInts, f);
    fclose(f);
    int64_t sum = 0;
    // The cast to int32_t comes before the widening to 64 bits, so a swapped value of 0xFFFFFFFF
    // would add -1 and not 4294967295.
    for (uint32_t& value : values) sum += int32_t(__builtin_bswap32(value));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FreadSwapBaseline)->Unit(benchmark::kMillisecond);

// The C library's buffered reads of the same values, four bytes at a time,
// each swapped: the fair measure of a stream read value by value.
void BM_FreadEachIntSwapBaseline(benchmark::State& state) {
  const BenchFile& file = IntFile();
  for (auto _ : state) {
    FILE* f = _wfopen(file.path.c_str(), L"rb");
    int64_t sum = 0;
    uint32_t value = 0;
    // A value counts only if all four of its bytes were read, so a short read adds nothing.
    for (int i = 0; i < kInts; ++i)
      if (fread(&value, 4, 1, f) == 1) sum += int32_t(__builtin_bswap32(value));
    fclose(f);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FreadEachIntSwapBaseline)->Unit(benchmark::kMillisecond);

void BM_BinaryStreamReadInt32(benchmark::State& state) {
  BindLayerClasses();
  ObjectRef item = FolderItemFor(IntFile().path);
  for (auto _ : state) {
    ObjectRef stream = ObjectRef::Adopt(BinaryStream_Open(item.Get(), 0));
    int64_t sum = 0;
    // The unsigned result is cast to int32_t before it is added, which gives the same signed sum
    // as the C library loops.
    for (int i = 0; i < kInts; ++i) sum += int32_t(BinaryStream_ReadUInt32(stream.Get()));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BinaryStreamReadInt32)->Unit(benchmark::kMillisecond);

}  // namespace
