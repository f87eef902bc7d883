#include <benchmark/benchmark.h>
#include <windows.h>

#include <memory>

#include "files_support.h"
#include "files/items/FolderItemImpWin32.h"

// Walking and asking Win32 folder items against the raw platform calls.
namespace {

constexpr int kWalkEntries = 2000;
constexpr int kAskedFiles = 10000;

const BenchFolder& WalkFolder() {
  static BenchFolder folder(kWalkEntries);
  return folder;
}
const BenchFolder& AskedFolder() {
  static BenchFolder folder(kAskedFiles);
  return folder;
}

void BM_FindFirstFileLoopBaseline(benchmark::State& state) {
  std::wstring pattern = WalkFolder().Path() + L"\\*.*";
  for (auto _ : state) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    int count = 0;
    do ++count;
    while (FindNextFileW(search, &entry));
    FindClose(search);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_FindFirstFileLoopBaseline)->Unit(benchmark::kMillisecond);

void BM_FolderAllItems(benchmark::State& state) {
  FolderItemImpWin32 folder(WalkFolder().Utf8(WalkFolder().Path()), false, false, nullptr);
  for (auto _ : state) {
    SimpleVector<FolderItemImp*> items;
    folder.AllItems(&items, 0);
    for (uint32_t i = 0; i < items.Count(); ++i) delete items[i];
    benchmark::DoNotOptimize(items.Count());
  }
}
BENCHMARK(BM_FolderAllItems)->Unit(benchmark::kMillisecond);

// Each walk starts with no listing kept, as the baseline's search does: the
// walk lists the folder once, the items after the first reuse it.
void BM_FolderItemByIndex(benchmark::State& state) {
  FolderItemImpWin32 folder(WalkFolder().Utf8(WalkFolder().Path()), false, false, nullptr);
  for (auto _ : state) {
    ForgetFolderListings();
    int32_t n = folder.Count();
    for (int32_t i = 0; i < n; ++i) delete folder.Item(i, 0);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_FolderItemByIndex)->Unit(benchmark::kMillisecond);

void BM_GetFileAttributesExBaseline(benchmark::State& state) {
  const std::vector<std::wstring>& names = AskedFolder().Names();
  for (auto _ : state) {
    int64_t total = 0;
    for (const std::wstring& name : names) {
      WIN32_FILE_ATTRIBUTE_DATA data;
      if (GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data))
        total += data.nFileSizeLow;
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_GetFileAttributesExBaseline)->Unit(benchmark::kMillisecond);

void BM_ExistsAndLength(benchmark::State& state) {
  std::vector<std::unique_ptr<FolderItemImpWin32>> items;
  for (const std::wstring& name : AskedFolder().Names())
    items.emplace_back(new FolderItemImpWin32(AskedFolder().Utf8(name), false, false, nullptr));
  for (auto _ : state) {
    int64_t total = 0;
    for (auto& item : items)
      if (item->Exists()) total += item->Length();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ExistsAndLength)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
