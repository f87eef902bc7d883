#pragma once
// The DragItem's native fields, items and entries; the drop code and the list box build drag items through DragItem.h.
#include <cstddef>
#include <cstdint>

#include "graphics/port/Rect16.h"
#include "strings/classic/StringRecord.h"

struct RuntimeObject;
class WindowPane;

// Four characters as one big-endian word.
constexpr uint32_t kDragText = 0x54455854;     // "TEXT"
constexpr uint32_t kDragPicture = 0x50494354;  // "PICT"
constexpr uint32_t kDragFolder = 0x464F4C44;   // "FOLD"
constexpr uint32_t kDragMacData = 0x4D414344;  // "MACD"
constexpr uint32_t kDragNoData = 0x3F3F3F3F;   // "????"

// One typed datum of an item; kept by value in its item's vector.
struct DragItemEntry {
  uint32_t typeCode;
  StringRecord* typeName;  // the Mac data's type; empty for the other codes
  uint32_t isPrivate;
  StringRecord* data;      // text or Mac data
  RuntimeObject* folderItem;
  RuntimeObject* picture;
};
static_assert(offsetof(DragItemEntry, typeCode) == 0);
static_assert(offsetof(DragItemEntry, typeName) == 4);
static_assert(offsetof(DragItemEntry, isPrivate) == 8);
static_assert(offsetof(DragItemEntry, data) == 12);
static_assert(offsetof(DragItemEntry, folderItem) == 16);
static_assert(offsetof(DragItemEntry, picture) == 20);
static_assert(sizeof(DragItemEntry) == 24);

struct DragItemEntryVector {
  DragItemEntry* entries;
  uint32_t count;
  uint32_t capacity;
};
static_assert(sizeof(DragItemEntryVector) == 12);

// One item: its entries and its rectangle in window coordinates.
struct DragItemEntryList {
  DragItemEntryList* next;
  DragItemEntryVector entries;
  Rect16 rect;  // top, left, bottom, right
};
static_assert(offsetof(DragItemEntryList, next) == 0);
static_assert(offsetof(DragItemEntryList, entries) == 4);
static_assert(offsetof(DragItemEntryList, rect) == 16);
static_assert(sizeof(DragItemEntryList) == 24);

// The fields of a DragItem object after its header.
struct DragItemFields {
  RuntimeObject* mouseCursor;  // counted
  uint8_t rowDrag;
  uint8_t hasData;
  uint8_t padding[2];
  DragItemEntryList* firstItem;  // owns the chain
  DragItemEntryList* currentItem;
  RuntimeObject* destination;
  int32_t action;  // 0 none, 1 copy, 2 move, 3 link
  RuntimeObject* dragPicture;  // counted
  WindowPane* sourceWindow;
  int32_t dropOffsetX;
  int32_t dropOffsetY;
  int32_t originX;
  int32_t originY;
};
static_assert(offsetof(DragItemFields, mouseCursor) == 0);
static_assert(offsetof(DragItemFields, rowDrag) == 4);
static_assert(offsetof(DragItemFields, hasData) == 5);
static_assert(offsetof(DragItemFields, firstItem) == 8);
static_assert(offsetof(DragItemFields, currentItem) == 12);
static_assert(offsetof(DragItemFields, destination) == 16);
static_assert(offsetof(DragItemFields, action) == 20);
static_assert(offsetof(DragItemFields, dragPicture) == 24);
static_assert(offsetof(DragItemFields, sourceWindow) == 28);
static_assert(offsetof(DragItemFields, dropOffsetX) == 32);
static_assert(offsetof(DragItemFields, dropOffsetY) == 36);
static_assert(offsetof(DragItemFields, originX) == 40);
static_assert(offsetof(DragItemFields, originY) == 44);
static_assert(sizeof(DragItemFields) == 48);
