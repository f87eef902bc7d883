/*
 * Writes SQL for engines that lack their own insert or update routine. InsertStatement turns a
 * column list into one statement, while DatabaseUpdateFields first merges the changed fields into
 * groups and then executes one UPDATE per group. Text is handled as bytes in std::string and
 * becomes a String again only in Statement, which labels it UTF-8.
 */
#include "database/records/LibraryStatements.h"

#include <new>

#include "database/records/SQLText.h"
#include "strings/classic/StringDerivations.h"

namespace {

// These types go into an INSERT unquoted; all others, Currency and Boolean among them, are quoted.
bool IsBareNumber(int32_t type) { return type == kDBInt32 || type == kDBInt64 || type == kDBDouble; }

MORVstring Statement(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

// Rows of one table and condition share one UPDATE.
struct UpdateGroup {
  UpdateGroup* next;
  std::string table;
  std::string condition;
  std::string assignments;
};

std::string Assignment(const std::string& column, StringRecord* value) {
  std::string target = BracketedSQLName(column) + " = ";
  // A null value becomes the keyword NULL, unquoted, so it stays distinct from a text value.
  return target + (value ? QuoteSQLValue(SQLBytes(MORVstring(value))) : "NULL");
}

bool SameTable(const std::string& a, const std::string& b) {
  return MORVstring::FromBytes(a.data(), a.size(), kEncodingUTF8)
      .EqualsNoCase(MORVstring::FromBytes(b.data(), b.size(), kEncodingUTF8));
}

// Adds the record's assignment to the group of its table and condition; false
// when its target names no column.
bool AddToGroups(UpdateGroup** groups, const DBUpdateRecord* record) {
  // Target and condition are taken by their stored lengths, not up to a NUL.
  std::string target(record->target, record->targetLength);
  // The first "!" divides table from column: "Customers!Name" gives "Customers" and "Name", and
  // "a!b!c" gives "a" and "b!c".
  size_t bang = target.find('!');
  if (bang == std::string::npos) return false;
  std::string table = target.substr(0, bang);
  std::string condition(record->where, record->whereLength);
  std::string assignment = Assignment(target.substr(bang + 1), record->value);
  for (UpdateGroup* group = *groups; group; group = group->next) {
    // Table names match without regard to case, but conditions must match byte for byte. Targets
    // "T!a" and "t!b" with equal conditions thus share one UPDATE, which uses the spelling "T"
    // seen first.
    if (group->condition != condition || !SameTable(group->table, table)) continue;
    group->assignments += ", " + assignment;
    return true;
  }
  auto* group = new (std::nothrow) UpdateGroup{*groups, table, condition, assignment};
  // New groups go to the head, so the statements later run in reverse order of each group's first
  // appearance.
  if (group) *groups = group;
  return group != nullptr;
}

}  // namespace

std::string SQLBytes(const MORVstring& text) {
  MORVstring bytes = text.Encoding() == kEncodingUndetermined ? text : StringToUtf8(text);
  return std::string(reinterpret_cast<const char*>(bytes.DataPtr()), bytes.ByteLength());
}

MORVstring InsertStatement(const MORVstring& table, const DBRecordColumn* columns) {
  std::string names, values;
  for (const DBRecordColumn* column = columns; column; column = column->next) {
    // Comparing with the head of the list puts a comma before every column but the first.
    const char* separator = column == columns ? "" : ",";
    names += separator + InsertSQLName(SQLBytes(MORVstring(column->name)));
    std::string value = SQLBytes(MORVstring(column->value));
    values += separator + (IsBareNumber(column->type) ? value : QuoteSQLValue(value));
  }
  return Statement("insert into " + InsertSQLName(SQLBytes(table)) + "(" + names + ") values (" +
                   values + ")");
}

void DatabaseUpdateFields(Database* database, DBUpdateRecord* first) {
  if (!database) return;
  // An engine with its own routine receives the whole list ungrouped, and no SQL is written here.
  if (database->engine && database->engine->updateFields) {
    database->engine->updateFields(database->engineHandle, first);
    return;
  }
  if (!database->engineHandle) return;
  UpdateGroup* groups = nullptr;
  for (const DBUpdateRecord* record = first; record; record = record->next)
    AddToGroups(&groups, record);
  while (UpdateGroup* group = groups) {
    // The group is unlinked before its statement runs, so the list no longer points to it when it
    // is deleted.
    groups = group->next;
    MORVstring sql = Statement("UPDATE " + BracketedSQLName(group->table) + " SET " +
                               group->assignments + " WHERE " + group->condition);
    DatabaseExecute(database, sql.Record());
    delete group;
  }
}
