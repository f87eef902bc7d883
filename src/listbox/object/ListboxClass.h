#pragma once
// The list pane and the Listbox exports find the Listbox and ListColumn classes and the list's events through this header.
#include <cstdint>

#include "core/objects/ClassRef.h"

// The Listbox's events, in their bound order.
enum class ListboxEvent : int32_t {
  Change,
  DoubleClick,
  EnableMenuItems,
  ExpandRow,
  CollapseRow,
  DragRow,
  SortColumn,
  CellAction,
  GotFocus,
  LostFocus,
  CellBackgroundPaint,
  CellTextPaint,
  CellClick,
  CellKeyDown,
  CellTextChange,
  CellGotFocus,
  CellLostFocus,
  MouseDown,
  MouseDrag,
  MouseUp,
  CompareRows,
  DragReorderRows,
  HeaderPressed,
  Count,
};

ClassRef* ListboxClassRef();
ClassRef* ListColumnClassRef();
// The handler of the list's event; nil without a list or a handler.
void* ListboxEventHandler(RuntimeObject* list, ListboxEvent event);
