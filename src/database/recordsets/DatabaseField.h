#pragma once
#include <cstddef>
#include <cstdint>

#include "database/recordsets/RecordSet.h"

// A column of a record set as compiled code sees it.
struct DatabaseField {
  RuntimeObject header;
  RecordSet* recordSet;  // counted
  int32_t column;        // 0-based
};
static_assert(offsetof(DatabaseField, recordSet) == 24);
static_assert(offsetof(DatabaseField, column) == 28);
static_assert(sizeof(DatabaseField) == 32);

// A new field of the program's "DatabaseField" class; nil when it is missing.
DatabaseField* NewDatabaseField(RecordSet* recordSet, int32_t column);
