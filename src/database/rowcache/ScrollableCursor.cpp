/*
 * Copies a record set, from its current row on, into a row cache and later builds a DatabaseRecord
 * from any cached row. Each cached row holds its cells first and then one update reference per
 * column, naming a target in a list shared by the whole cursor and a condition. Reading a row back
 * stops after the cells. The constructor expects the target list to be empty already, and the
 * destructor frees both list and cache.
 */
#include "database/rowcache/ScrollableCursor.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/loop/BackgroundTask.h"
#include "core/Export.h"
#include "database/recordsets/FieldValues.h"
#include "database/records/DatabaseRecord.h"
#include "database/rowcache/RowCells.h"

namespace {

// The 1-based position of the target in the cursor's list, appended first
// when it is new; 0 when memory ran out.
int32_t TargetPosition(ScrollableCursor* cursor, const char* target, int32_t length) {
  // The loop leaves position one past the last node, so with two targets listed a new third one
  // gets 3.
  int32_t position = 1;
  for (UpdateTargetNode* node = cursor->targetHead; node; node = node->next, ++position)
    if (RecordLength(node->target) == static_cast<uint32_t>(length) &&
        std::memcmp(RecordText(node->target), target, length) == 0)
      return position;
  MORVstring text = MORVstring::FromBytes(target, length, kEncodingUndetermined);
  auto* node = new (std::nothrow) UpdateTargetNode{nullptr, text.RetainGet()};
  if (!node) return 0;
  (cursor->targetTail ? cursor->targetTail->next : cursor->targetHead) = node;
  cursor->targetTail = node;
  return position;
}

// Length, encoding, then bytes, the order DecodeRowCell reads. An empty value is stored as ASCII
// with length 0, without asking for its encoding.
void AppendCell(GrowableBytes& row, const MORVstring& value) {
  TextEncodingCode encoding = value.IsEmpty() ? kEncodingASCII : value.Encoding();
  AppendVarInt(row, static_cast<int32_t>(value.ByteLength()));
  AppendVarInt(row, static_cast<int32_t>(encoding));
  row.Append(value.DataPtr(), value.ByteLength());
}

// The target's position and the condition, or -k for the k-th condition this
// row already wrote; a single 0 when the column cannot be written.
void AppendUpdateReference(ScrollableCursor* cursor, RecordSet* recordSet, int32_t column,
                           std::vector<std::string>* conditions, GrowableBytes& row) {
  DBCursorDefinition* table = recordSet->table;
  char *target = nullptr, *where = nullptr;
  int32_t targetLength = 0, whereLength = 0;
  bool writable = table && table->columnUpdateInfo &&
                  (table->columnUpdateInfo(recordSet->cursor, column, &target, &targetLength, &where,
                                           &whereLength) & 0xFF) &&
                  targetLength >= 0 && whereLength >= 0 && (target || !targetLength) &&
                  (where || !whereLength);
  // Running out of memory for a new target also gives 0, so the column is then stored as one that
  // cannot be written.
  int32_t position = writable ? TargetPosition(cursor, target ? target : "", targetLength) : 0;
  AppendVarInt(row, position);
  if (!position) return;
  std::string condition(where ? where : "", whereLength);
  // Lengths are never negative, which leaves negative numbers free for references. If three
  // columns share one condition, the first writes its length and text and the other two write -1.
  for (size_t k = 0; k < conditions->size(); ++k)
    if ((*conditions)[k] == condition) return AppendVarInt(row, -int32_t(k + 1));
  conditions->push_back(condition);
  AppendVarInt(row, static_cast<int32_t>(condition.size()));
  row.Append(condition.data(), condition.size());
}

void AppendRow(ScrollableCursor* cursor, RecordSet* recordSet, GrowableBytes& row) {
  for (int32_t column = 0; column < cursor->columnCount; ++column)
    AppendCell(row, ColumnText(recordSet, column));
  // Started afresh for every row, so a -k refers to nothing outside its own row.
  std::vector<std::string> conditions;
  for (int32_t column = 0; column < cursor->columnCount; ++column)
    AppendUpdateReference(cursor, recordSet, column, &conditions, row);
}

void ReleaseTargets(ScrollableCursor* cursor) {
  while (UpdateTargetNode* node = cursor->targetHead) {
    cursor->targetHead = node->next;
    StringRelease(node->target);
    delete node;
  }
  cursor->targetTail = nullptr;
}

}  // namespace

ClassRef* ScrollableCursorClassRef() {
  static ClassRef ref = {MORVstring("ScrollableCursor", kEncodingASCII), nullptr};
  return &ref;
}

extern "C" int32_t cursorFieldCount(RecordSet* recordSet);
extern "C" uint8_t cursorEOFGetter(RecordSet* recordSet);

QV_EXPORT void scrollableCursorConstructor(ScrollableCursor* cursor, RecordSet* recordSet) {
  if (!cursor || !recordSet) return;
  cursor->columnCount = cursorFieldCount(recordSet);
  cursor->chunks = newListChunk();
  // Its destructor stores the buffered rows on whichever return is taken, so rows read before a
  // failure or a close are still flushed.
  ListChunksAppender appender(cursor->chunks);
  while (cursor->chunks) {
    // Asked again for every row, since the background task runs between rows. The end test comes
    // before BeginRow, so an empty record set adds no row.
    if (!RecordSetIsOpenOrRaise(recordSet) || cursorEOFGetter(recordSet)) return;
    GrowableBytes* row = appender.BeginRow();
    if (!row) return;
    AppendRow(cursor, recordSet, *row);
    RecordSetMoveNext(recordSet);
    RuntimeBackgroundTask();
  }
}

QV_EXPORT int32_t scrollableCursorGetCount(ScrollableCursor* cursor) {
  return cursor ? listChunkCount(cursor->chunks) : 0;
}

QV_EXPORT DatabaseRecord* scrollableCursorGetRow(ScrollableCursor* cursor, int32_t row) {
  GrowableBytes bytes;
  // Rows count from 1 for the caller and from 0 in the cache, so row 0 becomes -1 and is refused.
  if (!cursor || !ReadListChunkRow(cursor->chunks, row - 1, &bytes)) return nullptr;
  DatabaseRecord* record = NewDatabaseRecord();
  if (!record) return nullptr;
  uint32_t size = static_cast<uint32_t>(bytes.Length());
  bool whole = ParseRowCells(bytes.Data(), size, cursor->columnCount, [record](const RowCell& cell) {
    MORVstring value = MORVstring::FromBytes(cell.bytes, cell.length, cell.encoding);
    DatabaseRecordAppendColumn(record, nullptr, value.Record(), kDBString);
  });
  if (whole) return record;
  // Some columns may already be appended when a cell turns out to be cut, so the partial record is
  // let go instead of returned.
  RuntimeUnlockObject(&record->header);
  return nullptr;
}

QV_EXPORT void scrollableCursorDestructor(ScrollableCursor* cursor) {
  if (!cursor) return;
  disposeListChunk(cursor->chunks);
  // With the cache pointer and the list cleared, a later count gives 0 and a second destructor
  // call finds nothing to free.
  cursor->chunks = nullptr;
  ReleaseTargets(cursor);
}
