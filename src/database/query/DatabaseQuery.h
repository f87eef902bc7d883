#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "database/engine/Database.h"
#include "database/rowcache/ScrollableCursor.h"

// The DatabaseQuery object as compiled code sees it: its fields follow the
// object header.
struct DatabaseQuery {
  RuntimeObject header;
  Database* database;  // counted
  StringRecord* query;  // counted
  uint16_t hasRun;
  uint16_t autoRun;  // raised around the automatic first run
  ScrollableCursor* result;  // counted; nil before a run or after an empty one
  StringRecord* parameter;   // counted
};
static_assert(offsetof(DatabaseQuery, database) == 24);
static_assert(offsetof(DatabaseQuery, query) == 28);
static_assert(offsetof(DatabaseQuery, hasRun) == 32);
static_assert(offsetof(DatabaseQuery, autoRun) == 34);
static_assert(offsetof(DatabaseQuery, result) == 36);
static_assert(offsetof(DatabaseQuery, parameter) == 40);
static_assert(sizeof(DatabaseQuery) == 44);

// The class with its QueryComplete event bound; made on first use.
QV_EXPORT ClassRef* DatabaseQueryClassRef();
