/*
 * Builds one synthetic image in memory and times ImageLoader on it: linking 50,000 chained fixups,
 * and finding symbols by code address. TheImage makes the code, import records and symbol table
 * once, on first use before a timed loop, and the benchmarks share them read-only. BenchLoader
 * hands such buffers to the loader through Place, which has to come before Link or LookupSymbol.
 * The look-up cases walk the same sequence of offsets, so their times compare directly.
 */
#include <benchmark/benchmark.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/loader/ImageLoader.h"

// Linking an image against reading the same bytes from a file, and symbol
// look-up by halving against the plain scan over the same table (and
// std::upper_bound over its offsets).
namespace {

constexpr uint32_t kChains = 2000;
constexpr uint32_t kFixupsPerChain = 25;  // 50,000 fixups
constexpr uint32_t kSymbols = 10000;

int gTarget;

// Stands in for the platform side of the loader: every name resolves to the address of gTarget, so
// linking is timed without the cost of a real export look-up.
class BenchLoader : public ImageLoader {
 public:
  LoadedLibrary* OpenLibrary(const char*, char*, size_t) override { return nullptr; }
  int32_t Run() override { return 0; }
  void* GetProcAddress(const char*) override { return &gTarget; }
  void Place(std::vector<uint8_t>& code, const std::vector<uint8_t>& symbols) {
    // The const_cast only fits the section's pointer type. The table belongs to the shared image,
    // so a write through it would show in later benchmarks.
    SetSections({code.data(), static_cast<uint32_t>(code.size()), 0}, {}, {},
                {const_cast<uint8_t*>(symbols.data()), static_cast<uint32_t>(symbols.size()), 0},
                {}, {});
  }
};

// Appends the value low byte first: 0x11223344 becomes 44 33 22 11.
void Put(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Code whose 4-byte slots form the chains, the chains' kind-1 records, and a
// symbol table with an entry every 16 bytes.
struct Image {
  std::vector<uint8_t> code, imports, symbols;
  Image() {
    uint32_t slots = kChains * kFixupsPerChain;
    code.assign(4 + 4 * slots, 0);
    for (uint32_t chain = 0; chain < kChains; ++chain) {
      // Interleaved chains: slot k belongs to chain k % kChains.
      for (uint32_t i = 0; i < kFixupsPerChain; ++i) {
        // Slot 0 stays unused, so offset 0 is free to end a chain. Chain 0 takes slots 1, 2001,
        // 4001 and so on: the slot at byte 4 holds 8004, the one at 8004 holds 16004, and the 25th
        // holds 0. The last slot of chain 1999 is 50,000, at byte 200,000, which just fills the
        // buffer.
        uint32_t slot = 1 + chain + i * kChains;
        uint32_t next = i + 1 < kFixupsPerChain ? 4 * (slot + kChains) : 0;
        std::memcpy(&code[4 * slot], &next, 4);
      }
      std::string name = "RuntimeFunction" + std::to_string(chain);
      imports.push_back(1);
      imports.push_back(1);
      Put(imports, 4 * (1 + chain));
      imports.push_back(static_cast<uint8_t>(name.size()));
      imports.insert(imports.end(), name.begin(), name.end());
      imports.push_back(0);
    }
    // Names are gathered apart because their area follows the last entry, and each entry stores
    // its name's offset within that area. Entry 2 holds code offset 32 and name offset 20, after
    // the ten bytes each of "Function0" and "Function1" with their terminators.
    std::vector<uint8_t> names;
    Put(symbols, kSymbols);
    for (uint32_t i = 0; i < kSymbols; ++i) {
      Put(symbols, i * 16);
      Put(symbols, static_cast<uint32_t>(names.size()));
      std::string name = "Function" + std::to_string(i);
      names.insert(names.end(), name.begin(), name.end());
      names.push_back(0);
    }
    symbols.insert(symbols.end(), names.begin(), names.end());
  }
};

const Image& TheImage() {
  static Image image;
  return image;
}

void BM_ReadImageFileBaseline(benchmark::State& state) {
  const Image& image = TheImage();
  wchar_t folder[MAX_PATH], path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"qvb", 0, path);
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written;
  WriteFile(file, image.code.data(), static_cast<DWORD>(image.code.size()), &written, nullptr);
  WriteFile(file, image.imports.data(), static_cast<DWORD>(image.imports.size()), &written, nullptr);
  CloseHandle(file);
  std::vector<uint8_t> buffer(image.code.size() + image.imports.size());
  for (auto _ : state) {
    HANDLE in = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD got;
    ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr);
    CloseHandle(in);
    benchmark::DoNotOptimize(buffer.data());
  }
  DeleteFileW(path);
}
BENCHMARK(BM_ReadImageFileBaseline);

void BM_Link50000FixupsIn2000Chains(benchmark::State& state) {
  const Image& image = TheImage();
  std::vector<uint8_t> code;
  BenchLoader loader;
  for (auto _ : state) {
    code = image.code;  // linking overwrites the chains
    // Place has to follow the copy, since the first assignment allocates the buffer whose address
    // it passes on. The copy itself is part of the measured time.
    loader.Place(code, image.symbols);
    loader.Link(image.imports.data(), static_cast<uint32_t>(image.imports.size()));
    benchmark::DoNotOptimize(code.data());
  }
}
BENCHMARK(BM_Link50000FixupsIn2000Chains);

// The scan over every entry that keeps the last one not past the offset.
void BM_LinearSymbolScanBaseline(benchmark::State& state) {
  const Image& image = TheImage();
  const uint8_t* entries = image.symbols.data() + 4;
  uint32_t offset = 0;
  for (auto _ : state) {
    // Steps by 7919 entries and wraps: 126704, then 93408. As 7919 and 10,000 share no factor, all
    // entries are visited before one repeats, in an order far from sequential.
    offset = (offset + 7919 * 16) % (kSymbols * 16);
    int32_t found = -1;
    for (uint32_t i = 0; i < kSymbols; ++i) {
      uint32_t at;
      std::memcpy(&at, entries + 8 * i, 4);
      if (at <= offset) found = static_cast<int32_t>(i);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_LinearSymbolScanBaseline);

// std::upper_bound over the same entries' offsets, read out once: halving as
// the library does it.
void BM_UpperBoundSymbolBaseline(benchmark::State& state) {
  const Image& image = TheImage();
  std::vector<uint32_t> offsets(kSymbols);
  for (uint32_t i = 0; i < kSymbols; ++i) std::memcpy(&offsets[i], image.symbols.data() + 4 + 8 * i, 4);
  uint32_t offset = 0;
  for (auto _ : state) {
    offset = (offset + 7919 * 16) % (kSymbols * 16);
    auto after = std::upper_bound(offsets.begin(), offsets.end(), offset);
    // upper_bound gives the first entry past the offset, so the one before it is the match: for
    // 126704 it is entry 7920, less one 7919.
    benchmark::DoNotOptimize(static_cast<int32_t>(after - offsets.begin()) - 1);
  }
}
BENCHMARK(BM_UpperBoundSymbolBaseline);

void BM_LookupSymbolIn10000(benchmark::State& state) {
  const Image& image = TheImage();
  std::vector<uint8_t> code(kSymbols * 16, 0x90);
  BenchLoader loader;
  loader.Place(code, image.symbols);
  uint32_t offset = 0;
  for (auto _ : state) {
    offset = (offset + 7919 * 16) % (kSymbols * 16);
    const char* name;
    uint32_t distance;
    benchmark::DoNotOptimize(loader.LookupSymbol(code.data() + offset, &name, &distance));
  }
}
BENCHMARK(BM_LookupSymbolIn10000);

}  // namespace
