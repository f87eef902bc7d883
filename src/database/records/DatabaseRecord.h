#pragma once
// Records hold named column values for inserts; scrollable cursors return
// their rows as records.
#include <cstddef>

#include "database/engine/DBEngineDefinition.h"
#include "core/objects/RuntimeObject.h"

struct DatabaseRecord {
  RuntimeObject header;
  DBRecordColumn* columns;  // newest first
};
static_assert(offsetof(DatabaseRecord, columns) == 24);
static_assert(sizeof(DatabaseRecord) == 28);

// A new record of the program's "DatabaseRecord" class; nil when it is missing.
DatabaseRecord* NewDatabaseRecord();
// Replaces the value and type of the column of that name (ignoring case), or
// pushes a new column; name and value are retained.
void DatabaseRecordSetColumn(DatabaseRecord* record, StringRecord* name, StringRecord* value,
                             int32_t type);
// Appends a column at the end (rows read back keep their column order).
void DatabaseRecordAppendColumn(DatabaseRecord* record, StringRecord* name, StringRecord* value,
                                int32_t type);
DBRecordColumn* FindRecordColumn(DatabaseRecord* record, StringRecord* name);
