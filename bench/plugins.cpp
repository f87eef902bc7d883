#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "core/plugins/EntryPointTables.h"
#include "core/plugins/PluginEntryTable.h"
#include "core/plugins/PluginResolver.h"

// Resolving every service name a plugin may ask for by walking the tables,
// against a hash map of the same names; and member look-up in a table of 5,000 keys against
// std::unordered_map over the same keys. Each baseline comes before its case.
namespace {

constexpr uint32_t kKeys = 5000;

std::vector<const char*> TableNames() {
  std::vector<const char*> names;
  for (const EntryPointRecord* table : {PluginServiceTable, CompatibilityServiceTable})
    for (const EntryPointRecord* row = table; row->name; ++row) names.push_back(row->name);
  return names;
}

void BM_ResolveHashedBaseline(benchmark::State& state) {
  std::vector<const char*> names = TableNames();
  std::unordered_map<std::string, const void*> map;
  for (const char* name : names) map.emplace(name, ResolvePluginEntryPoint(name));
  for (auto _ : state)
    for (const char* name : names) benchmark::DoNotOptimize(map.find(name)->second);
  state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_ResolveHashedBaseline);

void BM_ResolveEveryTableName(benchmark::State& state) {
  std::vector<const char*> names = TableNames();
  for (auto _ : state)
    for (const char* name : names) benchmark::DoNotOptimize(ResolvePluginEntryPoint(name));
  state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_ResolveEveryTableName);

std::vector<std::string> MemberKeys() {
  std::vector<std::string> keys;
  for (uint32_t i = 0; i < kKeys; ++i)
    keys.push_back("BenchClass" + std::to_string(i % 50) + ".Method" + std::to_string(i) + "(x As Integer)");
  return keys;
}

void BM_LookupUnorderedMapBaseline(benchmark::State& state) {
  std::vector<std::string> keys = MemberKeys();
  std::unordered_map<std::string, uint32_t> map;
  for (uint32_t i = 0; i < kKeys; ++i) map[keys[i]] = i + 1;
  for (auto _ : state)
    for (const std::string& key : keys) benchmark::DoNotOptimize(map.find(key)->second);
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_LookupUnorderedMapBaseline);

void BM_LookupPluginEntrypoint(benchmark::State& state) {
  std::vector<std::string> keys = MemberKeys();
  std::vector<MORVstring> handles;
  for (uint32_t i = 0; i < kKeys; ++i) {
    handles.emplace_back(keys[i].c_str(), kEncodingASCII);
    EnterPluginEntry(handles.back(), i + 1);
  }
  for (auto _ : state)
    for (const MORVstring& key : handles) benchmark::DoNotOptimize(RuntimeLookupPluginEntrypoint(key.Record()));
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_LookupPluginEntrypoint);


}  // namespace
