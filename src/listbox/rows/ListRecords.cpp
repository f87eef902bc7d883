/*
 * Frees a row's cell chain and the objects that rows and cells hold, finds or makes cells in that
 * chain, and swaps one held object for another.
 */
#include "listbox/rows/ListRecords.h"

#include <new>

ListCell::~ListCell() {
  RuntimeUnlockObject(picture);
  RuntimeUnlockObject(tag);
}

ListRow::~ListRow() {
  while (cells) {
    ListCell* next = cells->next;
    delete cells;
    cells = next;
  }
  RuntimeUnlockObject(tag);
}

ListCell* ListRow::Cell(int32_t column) const {
  for (ListCell* cell = cells; cell; cell = cell->next)
    if (cell->column == column) return cell;
  return nullptr;
}

ListCell* ListRow::CellMade(int32_t column) {
  // link is the pointer that leads to the current cell, so an empty chain and a chain's end are
  // extended alike.
  ListCell** link = &cells;
  for (; *link; link = &(*link)->next)
    if ((*link)->column == column) return *link;
  *link = new (std::nothrow) ListCell(static_cast<uint8_t>(column));
  return *link;
}

bool ListRow::HoldsObjects() const {
  if (tag) return true;
  for (ListCell* cell = cells; cell; cell = cell->next)
    if (cell->picture || cell->tag) return true;
  return false;
}

void ReplaceHeldObject(RuntimeObject*& field, RuntimeObject* object) {
  if (field == object) return;
  RuntimeLockObject(object);
  // The old object is released last, when the field already holds the new one.
  RuntimeObject* old = field;
  field = object;
  RuntimeUnlockObject(old);
}
