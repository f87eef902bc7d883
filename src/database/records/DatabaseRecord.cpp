/*
 * Stores a record's columns as a singly linked list in which each node owns a reference to its
 * name and value. Setting a column updates the match or pushes a new head, while appending walks
 * to the tail and does not look for duplicates.
 */
#include "database/records/DatabaseRecord.h"

#include <new>

#include "database/engine/DatabaseClasses.h"

DatabaseRecord* NewDatabaseRecord() {
  return reinterpret_cast<DatabaseRecord*>(ClassRefNewObject(DatabaseRecordClassRef()));
}

DBRecordColumn* FindRecordColumn(DatabaseRecord* record, StringRecord* name) {
  MORVstring wanted(name);
  for (DBRecordColumn* column = record ? record->columns : nullptr; column; column = column->next)
    if (MORVstring(column->name).EqualsNoCase(wanted)) return column;
  return nullptr;
}

void DatabaseRecordSetColumn(DatabaseRecord* record, StringRecord* name, StringRecord* value,
                             int32_t type) {
  if (!record) return;
  if (DBRecordColumn* column = FindRecordColumn(record, name)) {
    StringRecord* old = column->value;
    // Retain comes before release, so setting a column to the String it already holds is harmless.
    column->value = StringRetain(value);
    column->type = type;
    StringRelease(old);
    return;
  }
  auto* column = new (std::nothrow) DBRecordColumn{record->columns, name, value, type};
  if (!column) return;
  // References are taken only once the node exists, so a failed allocation leaves the counts
  // unchanged.
  StringRetain(name);
  StringRetain(value);
  record->columns = column;
}

void DatabaseRecordAppendColumn(DatabaseRecord* record, StringRecord* name, StringRecord* value,
                                int32_t type) {
  auto* column = new (std::nothrow) DBRecordColumn{nullptr, name, value, type};
  if (!record || !column) {
    delete column;
    return;
  }
  StringRetain(name);
  StringRetain(value);
  DBRecordColumn** link = &record->columns;
  while (*link) link = &(*link)->next;
  *link = column;
}
