// The engine's own insert and update: every value is bound, so the bytes of
// a picture or other raw data reach their column whole, which no quoted
// literal in a statement's text can carry (it ends at the first zero byte).
#include <cstdlib>

#include "SQLitePlugin.h"

namespace {

constexpr uint32_t kUndetermined = 0xFFFF;
// The record types whose text is a number.
constexpr int32_t kInt32 = 3, kInt64 = 19, kDouble = 7;

struct Value {
  StringRecord* text;
  int32_t type;
};

std::string QuotedName(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Numbers as numbers, Strings of undetermined encoding as a blob of their
// bytes, other Strings as UTF-8 text, nil as NULL.
int BindValue(sqlite3_stmt* statement, int index, const Value& v) {
  StringRecord* value = v.text;
  if (!value) return sqlite3_bind_null(statement, index);
  if (v.type == kInt32 || v.type == kInt64)
    return sqlite3_bind_int64(statement, index, std::strtoll(StringBytes(value).c_str(), nullptr, 10));
  if (v.type == kDouble) return sqlite3_bind_double(statement, index, std::strtod(StringBytes(value).c_str(), nullptr));
  if (gLibrary.stringEncoding(value) != kUndetermined) {
    std::string text = StringBytes(value);
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  PluginStringBytes bytes{};
  if (!gLibrary.stringData(value, kUndetermined, &bytes)) return sqlite3_bind_zeroblob(statement, index, 0);
  int result = sqlite3_bind_blob(statement, index, bytes.data, static_cast<int>(bytes.length), SQLITE_TRANSIENT);
  gLibrary.disposeStringData(&bytes);
  return result;
}

// Runs the statement with the values bound to ?1, ?2, ... in order, keeping
// its error on the connection.
void Run(Connection* connection, const std::string& sql, const std::vector<Value>& values) {
  sqlite3_stmt* statement = PrepareOn(connection, sql);
  if (!statement) return;
  for (size_t i = 0; i < values.size(); ++i)
    if (BindValue(statement, static_cast<int>(i + 1), values[i]) != SQLITE_OK) {
      connection->Fail();
      sqlite3_finalize(statement);
      return;
    }
  int result = sqlite3_step(statement);
  if (result == SQLITE_DONE || result == SQLITE_ROW)
    connection->Succeed();
  else
    connection->Fail();
  sqlite3_finalize(statement);
}

}  // namespace

void InsertRecord(uint32_t handle, StringRecord* table, DBRecordColumn* first) {
  std::string names, places;
  std::vector<Value> values;
  for (DBRecordColumn* column = first; column; column = column->next) {
    const char* separator = values.empty() ? "" : ",";
    names += separator + QuotedName(StringBytes(column->name));
    values.push_back({column->value, column->type});
    places += separator + std::string("?") + std::to_string(values.size());
  }
  std::string into = "insert into " + QuotedName(StringBytes(table));
  Run(reinterpret_cast<Connection*>(handle),
      values.empty() ? into + " default values" : into + "(" + names + ") values (" + places + ")", values);
}

// Each write goes alone, by the condition the cursor gave its row.
void UpdateFields(uint32_t handle, DBUpdateRecord* first) {
  for (DBUpdateRecord* record = first; record; record = record->next) {
    std::string target(record->target, record->targetLength > 0 ? size_t(record->targetLength) : 0);
    size_t bang = target.find('!');
    if (bang == std::string::npos || !record->where || record->whereLength <= 0) continue;
    std::string where(record->where, size_t(record->whereLength));
    Run(reinterpret_cast<Connection*>(handle),
        "update " + QuotedName(target.substr(0, bang)) + " set " + QuotedName(target.substr(bang + 1)) +
            " = ?1 where " + where,
        {{record->value, 0}});
  }
}
