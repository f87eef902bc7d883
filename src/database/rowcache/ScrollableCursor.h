#pragma once
// Scrollable cursors read a record set once into a row cache and then give any
// row as a DatabaseRecord.
#include <cstddef>

#include "core/objects/ClassRef.h"
#include "database/recordsets/RecordSet.h"
#include "database/rowcache/ListChunks.h"

struct UpdateTargetNode {
  UpdateTargetNode* next;
  StringRecord* target;  // "table!column", one reference
};

struct ScrollableCursor {
  RuntimeObject header;
  ListChunks* chunks;
  int32_t columnCount;
  UpdateTargetNode* targetHead;
  UpdateTargetNode* targetTail;
};
static_assert(offsetof(ScrollableCursor, chunks) == 24);
static_assert(offsetof(ScrollableCursor, columnCount) == 28);
static_assert(offsetof(ScrollableCursor, targetHead) == 32);
static_assert(offsetof(ScrollableCursor, targetTail) == 36);
static_assert(sizeof(ScrollableCursor) == 40);

ClassRef* ScrollableCursorClassRef();
