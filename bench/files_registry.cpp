#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>

#include "files/registry/RegistryItem.h"
#include "files/system/SystemRecords.h"
#include "values_support.h"

// Reading every value of a key by position through RegistryItem against the
// plain enumerate-and-query loop.
namespace {

constexpr int kValues = 1000;

// A key of 1,000 REG_DWORD values, removed when the benchmark process ends.
struct BenchKey {
  BenchKey() : relative("Software\\QVGUITests\\bench-" + std::to_string(GetCurrentProcessId())) {
    RegCreateKeyExA(HKEY_CURRENT_USER, relative.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &handle, nullptr);
    for (DWORD i = 0; i < kValues; ++i) {
      std::string name = "value" + std::to_string(i);
      RegSetValueExA(handle, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), 4);
    }
  }
  ~BenchKey() {
    RegCloseKey(handle);
    RegDeleteTreeA(HKEY_CURRENT_USER, relative.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\QVGUITests");
  }
  std::string relative;
  HKEY handle = nullptr;
};

BenchKey& Key() {
  static BenchKey key;
  return key;
}

void BM_EnumerateAndQueryBaseline(benchmark::State& state) {
  HKEY key = Key().handle;
  for (auto _ : state) {
    for (DWORD i = 0; i < kValues; ++i) {
      wchar_t name[1024];
      DWORD units = 1024;
      RegEnumValueW(key, i, name, &units, nullptr, nullptr, nullptr, nullptr);
      DWORD type = 0, value = 0, size = sizeof value;
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
      benchmark::DoNotOptimize(value);
    }
  }
}
BENCHMARK(BM_EnumerateAndQueryBaseline)->Unit(benchmark::kMillisecond);

void BM_RegistryItemNumValueGetter(benchmark::State& state) {
  static RuntimeClass* box = BenchClassNamed("_VariantInt32", sizeof(RuntimeObject) + 8, nullptr, nullptr);
  static RuntimeClass* cls =
      BenchClassNamed("RegistryItem", sizeof(RuntimeObject) + sizeof(RegistryItemFields), nullptr, nullptr);
  (void)box;
  cls->destructor = RegistryItemDestructor;
  RuntimeObject* item = RuntimeNewObject(cls);
  std::string path = "HKEY_CURRENT_USER\\" + Key().relative;
  MORVstring text(path.c_str(), kEncodingASCII);
  RegistryItemPathCtor(item, text.Record(), false);
  for (auto _ : state) {
    for (int32_t i = 0; i < kValues; ++i) RuntimeUnlockObject(RegistryItemNumValueGetter(item, i));
  }
  RuntimeUnlockObject(item);
}
BENCHMARK(BM_RegistryItemNumValueGetter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
