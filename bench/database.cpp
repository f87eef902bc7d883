// Reading a SQLite result into the row cache against a plain step loop that
// makes the same texts; random rows from the cache against the same seeks and
// reads through stdio; fields found by name against by index.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <windows.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "database/records/DatabaseRecord.h"
#include "database/rowcache/ScrollableCursor.h"
#include "database_support.h"

extern "C" {
RecordSet* databaseSQLSelect(Database*, StringRecord*);
void databaseSQLExecute(Database*, StringRecord*);
void scrollableCursorConstructor(ScrollableCursor*, RecordSet*);
DatabaseRecord* scrollableCursorGetRow(ScrollableCursor*, int32_t);
RuntimeObject* cursorGetFieldByIndex(RecordSet*, int32_t);
RuntimeObject* cursorGetFieldByName(RecordSet*, StringRecord*);
}

namespace {

constexpr int kRows = 100000;
const char kFile[] = "bench_database.db";
const char kSelect[] = "select id, name, score from t order by id";

MORVstring Str(const char* text) { return MORVstring(text, kEncodingUTF8); }

// The file with its rows, made once per run.
void MakeFile() {
  static bool made = [] {
    DeleteFileA(kFile);
    sqlite3* db = nullptr;
    sqlite3_open(kFile, &db);
    sqlite3_exec(db, "create table t(id integer primary key, name text, score real); begin", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into t(name, score) values (?1, ?2)", -1, &insert, nullptr);
    for (int i = 0; i < kRows; ++i) {
      std::string name = "name " + std::to_string(i);
      sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(insert, 2, i * 0.5);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return true;
  }();
  (void)made;
}

Database* OpenThroughPlugin() {
  if (!StartSQLitePlugin()) return nullptr;
  MakeFile();
  return OpenSQLiteFile(kFile, sizeof kFile - 1);
}

void Release(void* object) { RuntimeUnlockObject(static_cast<RuntimeObject*>(object)); }

ScrollableCursor* ReadIntoCache(Database* database) {
  RecordSet* recordSet = databaseSQLSelect(database, Str(kSelect).Record());
  auto* cursor = reinterpret_cast<ScrollableCursor*>(ClassRefNewObject(ScrollableCursorClassRef()));
  scrollableCursorConstructor(cursor, recordSet);
  Release(recordSet);
  return cursor;
}

void ScrollableCursorBaseline(benchmark::State& state) {
  MakeFile();
  sqlite3* db = nullptr;
  sqlite3_open(kFile, &db);
  for (auto _ : state) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, kSelect, -1, &statement, nullptr);
    size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
      for (int column = 0; column < 3; ++column)
        bytes += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))).size();
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(bytes);
  }
  sqlite3_close(db);
}
BENCHMARK(ScrollableCursorBaseline)->Unit(benchmark::kMillisecond);

void ScrollableCursorConstructor(benchmark::State& state) {
  Database* database = OpenThroughPlugin();
  for (auto _ : state) Release(ReadIntoCache(database));
  Release(database);
}
BENCHMARK(ScrollableCursorConstructor)->Unit(benchmark::kMillisecond);

std::vector<int> RandomRows(int count) {
  std::mt19937 random(7);
  std::vector<int> rows(count);
  for (int& row : rows) row = static_cast<int>(random() % kRows);
  return rows;
}

// The same row layout read through stdio: an offset, a seek and the row bytes.
void RandomRowBaseline(benchmark::State& state) {
  std::FILE* offsets = std::tmpfile();
  std::FILE* rows = std::tmpfile();
  for (int i = 0; i < kRows; ++i) {
    uint32_t at = static_cast<uint32_t>(std::ftell(rows));
    std::fwrite(&at, 4, 1, offsets);
    std::string row = "\x03" + std::to_string(i) + "name " + std::to_string(i) + "0.5";
    std::fwrite(row.data(), 1, row.size(), rows);
  }
  std::vector<int> wanted = RandomRows(10000);
  for (auto _ : state) {
    char buffer[64];
    for (int row : wanted) {
      uint32_t at = 0;
      std::fseek(offsets, row * 4, SEEK_SET);
      std::fread(&at, 4, 1, offsets);
      std::fseek(rows, at, SEEK_SET);
      benchmark::DoNotOptimize(std::fread(buffer, 1, 24, rows));
    }
  }
  std::fclose(offsets);
  std::fclose(rows);
}
BENCHMARK(RandomRowBaseline)->Unit(benchmark::kMillisecond);

void ScrollableCursorGetRow(benchmark::State& state) {
  Database* database = OpenThroughPlugin();
  ScrollableCursor* cursor = ReadIntoCache(database);
  std::vector<int> wanted = RandomRows(10000);
  for (auto _ : state)
    for (int row : wanted) Release(scrollableCursorGetRow(cursor, row + 1));
  Release(cursor);
  Release(database);
}
BENCHMARK(ScrollableCursorGetRow)->Unit(benchmark::kMillisecond);

void FieldByIndexBaseline(benchmark::State& state) {
  Database* database = OpenThroughPlugin();
  RecordSet* recordSet = databaseSQLSelect(database, Str(kSelect).Record());
  for (auto _ : state) Release(cursorGetFieldByIndex(recordSet, 3));
  Release(recordSet);
  Release(database);
}
BENCHMARK(FieldByIndexBaseline);

void FieldByName(benchmark::State& state) {
  Database* database = OpenThroughPlugin();
  RecordSet* recordSet = databaseSQLSelect(database, Str(kSelect).Record());
  MORVstring name = Str("score");
  for (auto _ : state) Release(cursorGetFieldByName(recordSet, name.Record()));
  Release(recordSet);
  Release(database);
}
BENCHMARK(FieldByName);

}  // namespace
