#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/backends/DataFileFactories.h"
#include "files/backends/GrowableMemoryMechanism.h"
#include "files/streams/StreamExports.h"
#include "files/streams/StreamRecords.h"
#include "values_support.h"

// Streams against the plain platform and library loops doing the same work.
namespace {

constexpr int kLineLength = 80;
constexpr int kFileSize = 10 * 1024 * 1024;
constexpr int kLongs = 1000000;

std::wstring TempFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH + 1];
  return std::wstring(folder, GetTempPathW(MAX_PATH, folder)) + name +
         std::to_wstring(GetCurrentProcessId());
}

// A file of the given bytes, removed when the benchmark process ends.
const std::wstring& FileOf(const wchar_t* name, const std::string& bytes) {
  static std::vector<std::wstring> made;
  std::wstring path = TempFile(name);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
  made.push_back(path);
  static struct Remover {
    ~Remover() {
      for (const std::wstring& p : made) DeleteFileW(p.c_str());
    }
  } remover;
  return made.back();
}

const std::wstring& LinesFile() {
  static const std::wstring& path = FileOf(L"qvbench-lines-", [] {
    std::string line(kLineLength - 2, 'x');
    line += "\r\n";
    std::string bytes;
    while (bytes.size() < kFileSize) bytes += line;
    return bytes;
  }());
  return path;
}

const std::wstring& LongsFile() {
  static const std::wstring& path = FileOf(L"qvbench-longs-", std::string(kLongs * 4, '\x5A'));
  return path;
}

HANDLE OpenForReading(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                     nullptr);
}

RuntimeClass* StreamClass(const char* name, uint32_t fields, ObjectHook initializer,
                          ObjectHook destructor) {
  static RuntimeClass* encoding = BenchClassNamed("TextEncoding", sizeof(RuntimeObject) + 24,
                                                  nullptr, nullptr);
  (void)encoding;
  RuntimeClass* cls = BenchClassNamed(name, sizeof(RuntimeObject) + fields, initializer, nullptr);
  cls->destructor = destructor;
  return cls;
}

RuntimeObject* NewStream(RuntimeClass* cls, const std::wstring& path) {
  RuntimeObject* stream = RuntimeNewObject(cls);
  BinaryStreamHandleCtor(stream, reinterpret_cast<intptr_t>(OpenForReading(path)), 1);
  return stream;
}

void BM_ReadFileMemchrLinesBaseline(benchmark::State& state) {
  for (auto _ : state) {
    HANDLE file = OpenForReading(LinesFile());
    static char block[1024];
    std::string line;
    int64_t lines = 0;
    DWORD got = 0;
    while (ReadFile(file, block, sizeof block, &got, nullptr) && got) {
      const char* p = block;
      const char* end = block + got;
      while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))) {
        line.append(p, size_t(lf - p));
        benchmark::DoNotOptimize(line.data());
        line.clear();
        ++lines;
        p = lf + 1;
      }
      line.append(p, size_t(end - p));
    }
    CloseHandle(file);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_ReadFileMemchrLinesBaseline)->Unit(benchmark::kMillisecond);

void BM_TextInputStreamReadLine(benchmark::State& state) {
  for (auto _ : state) {
    static RuntimeClass* cls = StreamClass("TextInputStream", sizeof(TextInputStreamFields),
                                           TextInputStreamInitializer, TextInputStreamDestructor);
    RuntimeObject* stream = NewStream(cls, LinesFile());
    int64_t lines = 0;
    while (!TextInputStreamEOF(stream)) {
      StringRelease(TextInputStreamReadLine(stream, nullptr));
      ++lines;
    }
    RuntimeUnlockObject(stream);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_TextInputStreamReadLine)->Unit(benchmark::kMillisecond);

void BM_OneRead4MBBaseline(benchmark::State& state) {
  std::vector<char> buffer(kLongs * 4);
  for (auto _ : state) {
    HANDLE file = OpenForReading(LongsFile());
    DWORD got = 0;
    ReadFile(file, buffer.data(), DWORD(buffer.size()), &got, nullptr);
    CloseHandle(file);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_OneRead4MBBaseline)->Unit(benchmark::kMillisecond);

// The C library's buffered reads of the same values, four bytes at a time: what
// a stream that reads value by value could come near.
void BM_FreadLongsBaseline(benchmark::State& state) {
  for (auto _ : state) {
    FILE* file = _wfopen(LongsFile().c_str(), L"rb");
    uint32_t sum = 0, value = 0;
    for (int i = 0; i < kLongs; ++i)
      if (std::fread(&value, 4, 1, file) == 1) sum += value;
    std::fclose(file);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FreadLongsBaseline)->Unit(benchmark::kMillisecond);

void BM_BinaryStreamReadLong(benchmark::State& state) {
  for (auto _ : state) {
    static RuntimeClass* cls = StreamClass("BinaryStream", sizeof(BinaryStreamFields),
                                           BinaryStreamInitializer, BinaryStreamDestructor);
    RuntimeObject* stream = NewStream(cls, LongsFile());
    uint32_t sum = 0;
    for (int i = 0; i < kLongs; ++i) sum += BinaryStreamReadUInt32(stream);
    RuntimeUnlockObject(stream);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BinaryStreamReadLong)->Unit(benchmark::kMillisecond);

void BM_VectorPushBackBaseline(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < kFileSize; ++i) bytes.push_back(uint8_t(i));
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_VectorPushBackBaseline)->Unit(benchmark::kMillisecond);

void BM_GrowableOneByteWrites(benchmark::State& state) {
  for (auto _ : state) {
    GrowableMemoryMechanism memory;
    for (int i = 0; i < kFileSize; ++i) {
      uint8_t byte = uint8_t(i);
      memory.Write(&byte, 1);
    }
    benchmark::DoNotOptimize(memory.Data());
  }
}
BENCHMARK(BM_GrowableOneByteWrites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
