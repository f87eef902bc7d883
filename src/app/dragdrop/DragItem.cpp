/*
 * Implements a drag item as a chain of items, each with a rectangle and a growable vector of typed
 * entries. The initializer makes the first item, a constructor places it and records the origin,
 * and later items are added relative to that origin. The data accessors work on the current item
 * alone, which adding or stepping moves along the chain. Text, picture and folder entries are
 * found by code with an empty name, Mac data by code and type. Entries hold counted references,
 * released when the finalizer frees the chain.
 */
#include "app/dragdrop/DragItem.h"

#include <cstdlib>
#include <new>

#include "app/panes/SubPane.h"
#include "app/windows/WindowList.h"
#include "controls/control/Control.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"

namespace {

// The data accessors' report for a nil object or one without items.
DragItemEntryList* CurrentItemChecked(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  DragItemEntryList* current = fields ? fields->currentItem : nullptr;
  // The null result still goes back after this check, so callers test it themselves.
  QV_CHECK_TEXT(current, "obj && obj->mCurrentEntry");
  return current;
}

// Keeps the low 16 bits, so coordinates outside -32768 to 32767 wrap: 40000 becomes -25536.
int16_t Narrow(int32_t value) { return static_cast<int16_t>(value); }

DragItemEntryList* NewItem(int32_t left, int32_t top, int32_t width, int32_t height) {
  auto* list = new (std::nothrow) DragItemEntryList{};
  // The arguments come left first but Rect16 is filled top, left, bottom, right: NewItem(10, 20,
  // 30, 40) gives {20, 10, 60, 40}.
  if (list) list->rect = {Narrow(top), Narrow(left), Narrow(top + height), Narrow(left + width)};
  return list;
}

// Drops the four references an entry holds; the entry's own memory belongs to the vector.
void ReleaseEntry(DragItemEntry* entry) {
  StringRelease(entry->typeName);
  StringRelease(entry->data);
  RuntimeUnlockObject(entry->folderItem);
  RuntimeUnlockObject(entry->picture);
}

void FreeItems(DragItemEntryList* list) {
  while (list) {
    // The link is read before the node holding it is deleted.
    DragItemEntryList* next = list->next;
    for (uint32_t i = 0; i < list->entries.count; ++i) ReleaseEntry(&list->entries.entries[i]);
    // The array was obtained with realloc, so it goes back through free, while the node itself
    // came from new.
    std::free(list->entries.entries);
    delete list;
    list = next;
  }
}

// Returns a slot whose contents are not initialised; the caller must fill in every field at once,
// since the count already includes it. A later append may move the array, so entry pointers must
// not be kept across one.
DragItemEntry* AppendEntry(DragItemEntryVector* vector) {
  if (vector->count == vector->capacity) {
    // Capacity runs 2, 4, 8 and so on.
    uint32_t capacity = vector->capacity ? vector->capacity * 2 : 2;
    void* grown = std::realloc(vector->entries, capacity * sizeof(DragItemEntry));
    // On failure realloc leaves the old array valid, so the vector stays as it was.
    if (!grown) return nullptr;
    vector->entries = static_cast<DragItemEntry*>(grown);
    vector->capacity = capacity;
  }
  return &vector->entries[vector->count++];
}

// The accessors of the unnamed entries: nil for a missing current item (after the report).
DragItemEntry* UnnamedEntry(RuntimeObject* item, uint32_t code, bool add) {
  if (!CurrentItemChecked(item)) return nullptr;
  // Only the setters pass add, so reading or testing never creates an entry.
  return add ? DragItemFindOrAddEntry(item, code, DragEntryNoName()) : DragItemFindEntry(item, code, DragEntryNoName());
}

// Tests that the entry exists, not what it holds: an entry whose text or picture was set to nil
// still counts.
bool HasUnnamed(RuntimeObject* item, uint32_t code) { return UnnamedEntry(item, code, false) != nullptr; }

void SetMacData(RuntimeObject* item, StringRecord* type, StringRecord* data, bool isPrivate) {
  if (!CurrentItemChecked(item)) return;
  // The type serves as the entry's name, so setting a type again replaces its data, and types that
  // differ only in case share one entry.
  DragItemEntry* entry = DragItemFindOrAddEntry(item, kDragMacData, MORVstring(type));
  if (!entry) return;
  ReplaceCountedString(&entry->data, data);
  // The flag is only ever raised here; a new entry starts with 0.
  if (isPrivate) entry->isPrivate = 1;
}

// Sets the first rectangle and the picture; (dx, dy) moves the rectangle and is the origin.
void Construct(RuntimeObject* item, int32_t left, int32_t top, int32_t width, int32_t height,
               RuntimeObject* picture, int32_t dx, int32_t dy, SubPane* pane) {
  DragItemFields* fields = DragItemFieldsOf(item);
  // The current item comes from DragItemInitializer, which therefore has to run before any
  // constructor.
  if (!fields || !fields->currentItem) return;
  // A nil picture leaves the present drag picture in place.
  if (picture) ReplaceCountedObject(&fields->dragPicture, picture);
  // With top 10, height 20 and dy 30 the rectangle runs from 40 to 60, in window coordinates.
  fields->currentItem->rect = {Narrow(top + dy), Narrow(left + dx), Narrow(top + dy + height),
                               Narrow(left + dx + width)};
  // Kept so that DragItemAddItem can shift later rectangles by the same amount.
  fields->originX = dx;
  fields->originY = dy;
  fields->sourceWindow = RootWindowPane(pane);
}

// The offset of a pane from its root pane's content.
void PaneOffset(SubPane* pane, int32_t* dx, int32_t* dy) {
  *dx = *dy = 0;
  // Stops at the pane without a parent, whose own position is not added. A pane at left 10 inside
  // one at left 50 in the root gives dx 60.
  for (; pane && pane->GetParent(); pane = pane->GetParent()) {
    *dx += pane->Left();
    *dy += pane->Top();
  }
}

int32_t NotNegative(int32_t value) { return value > 0 ? value : 0; }

}  // namespace

// One shared instance, built at the first call, so lookups need not make a new String each time.
const MORVstring& DragEntryNoName() {
  static const MORVstring empty("", kEncodingASCII);
  return empty;
}

ClassRef* DragItemClassRef() {
  static ClassRef ref = {MORVstring("DragItem", kEncodingASCII), nullptr};
  return &ref;
}

DragItemFields* DragItemFieldsOf(RuntimeObject* item) {
  return FieldOf<DragItemFields, FieldsAfterHeader, 0>(item);
}

RuntimeObject* NewDragItemForPane(SubPane* pane, int32_t left, int32_t top, int32_t width, int32_t height) {
  RuntimeObject* item = ClassRefNewObject(DragItemClassRef());
  // The constructor is called directly because creating the object through its class reference
  // takes no arguments for the rectangle.
  if (item) DragItemConstructorWithWindow(item, pane, left, top, width, height, nullptr);
  return item;
}

DragItemEntry* DragItemFindEntry(RuntimeObject* item, uint32_t code, const MORVstring& name) {
  DragItemFields* fields = DragItemFieldsOf(item);
  DragItemEntryList* current = fields ? fields->currentItem : nullptr;
  if (!current) return nullptr;
  // A linear search in order of insertion; the first match wins.
  for (uint32_t i = 0; i < current->entries.count; ++i) {
    DragItemEntry* entry = &current->entries.entries[i];
    if (entry->typeCode == code && MORVstring(entry->typeName).EqualsNoCase(name)) return entry;
  }
  return nullptr;
}

DragItemEntry* DragItemFindOrAddEntry(RuntimeObject* item, uint32_t code, const MORVstring& name) {
  // Looking first keeps a code and name pair unique within an item, as long as entries are added
  // through here.
  if (DragItemEntry* found = DragItemFindEntry(item, code, name)) return found;
  DragItemFields* fields = DragItemFieldsOf(item);
  DragItemEntry* entry = fields && fields->currentItem ? AppendEntry(&fields->currentItem->entries) : nullptr;
  // Covers both a missing current item and a failed allocation.
  if (!entry) return nullptr;
  *entry = DragItemEntry{code, name.RetainGet(), 0, nullptr, nullptr, nullptr};
  return entry;
}

bool DragItemHasEntry(RuntimeObject* item, uint32_t code, const MORVstring& name) {
  return DragItemFindEntry(item, code, name) != nullptr;
}

QV_EXPORT void DragItemInitializer(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  if (!fields) return;
  // Starts with one item of zero size, both first and current. If its allocation fails both stay
  // null, and the functions that need a current item then do nothing or return an empty result.
  fields->firstItem = fields->currentItem = NewItem(0, 0, 0, 0);
}

QV_EXPORT void DragItemFinalizer(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  if (!fields) return;
  ReplaceCountedObject(&fields->mouseCursor, nullptr);
  ReplaceCountedObject(&fields->dragPicture, nullptr);
  ReplaceCountedObject(&fields->destination, nullptr);
  // Freed from the first item, since the current one may be anywhere along the chain.
  FreeItems(fields->firstItem);
  // Cleared so that neither pointer refers to the freed chain.
  fields->firstItem = fields->currentItem = nullptr;
}

QV_EXPORT void DragItemConstructorWithRectControl(RuntimeObject* item, RuntimeObject* control, int32_t left,
                                                  int32_t top, int32_t width, int32_t height,
                                                  RuntimeObject* picture) {
  // The rectangle is given relative to the control: left 5 in a control whose bounds start at 100
  // is stored as 105.
  ControlFields* controlFields = ControlFieldsOf(control);  // bounds in window coordinates
  int32_t dx = controlFields ? controlFields->bounds.left : 0;
  int32_t dy = controlFields ? controlFields->bounds.top : 0;
  Construct(item, left, top, width, height, picture, dx, dy, ControlPane(control));
}

QV_EXPORT void DragItemConstructorWithWindow(RuntimeObject* item, SubPane* pane, int32_t left, int32_t top,
                                             int32_t width, int32_t height, RuntimeObject* picture) {
  int32_t dx, dy;
  // The offset is worked out by walking up the parents, so a root pane gives 0, 0.
  PaneOffset(pane, &dx, &dy);
  Construct(item, left, top, width, height, picture, dx, dy, pane);
}

QV_EXPORT void DragItemAddItem(RuntimeObject* item, int32_t left, int32_t top, int32_t width, int32_t height) {
  DragItemFields* fields = DragItemFieldsOf(item);
  if (!fields || !fields->currentItem) return;
  // The origin is zero until a constructor sets it, and the rectangle is then taken as given.
  DragItemEntryList* added = NewItem(left + fields->originX, top + fields->originY, width, height);
  if (!added) return;
  // Inserted straight after the current item, not at the end: with A, C and A current, adding B
  // gives A, B, C and makes B current.
  added->next = fields->currentItem->next;
  fields->currentItem->next = added;
  fields->currentItem = added;
}

QV_EXPORT bool DragItemNextItem(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  // At the last item this returns false and leaves the current item where it is, so its data can
  // still be read.
  if (!fields || !fields->currentItem || !fields->currentItem->next) return false;
  fields->currentItem = fields->currentItem->next;
  return true;
}

QV_EXPORT bool DragItemTextAvailable(RuntimeObject* item) { return HasUnnamed(item, kDragText); }
QV_EXPORT bool DragItemPictureAvailable(RuntimeObject* item) { return HasUnnamed(item, kDragPicture); }
QV_EXPORT bool DragItemFolderItemAvailable(RuntimeObject* item) { return HasUnnamed(item, kDragFolder); }

QV_EXPORT bool DragItemMacDataAvailable(RuntimeObject* item, StringRecord* type) {
  // The check comes first so that a missing item is reported; the lookup alone would quietly find
  // nothing.
  return CurrentItemChecked(item) && DragItemHasEntry(item, kDragMacData, MORVstring(type));
}

QV_EXPORT StringRecord* dragItemTextGetter(RuntimeObject* item) {
  DragItemEntry* entry = UnnamedEntry(item, kDragText, false);
  // The caller receives its own reference, so the text outlives a later change to the entry.
  return entry ? StringRetain(entry->data) : nullptr;
}

QV_EXPORT void dragItemTextSetter(RuntimeObject* item, int32_t, StringRecord* text) {
  if (DragItemEntry* entry = UnnamedEntry(item, kDragText, true)) ReplaceCountedString(&entry->data, text);
}

QV_EXPORT RuntimeObject* dragItemPictureGetter(RuntimeObject* item) {
  DragItemEntry* entry = UnnamedEntry(item, kDragPicture, false);
  RuntimeObject* picture = entry ? entry->picture : nullptr;
  // Locked for the caller, who has to release the returned object.
  RuntimeLockObject(picture);
  return picture;
}

QV_EXPORT void dragItemPictureSetter(RuntimeObject* item, int32_t, RuntimeObject* picture) {
  // The entry takes its own reference and gives up the one on the former picture.
  if (DragItemEntry* entry = UnnamedEntry(item, kDragPicture, true)) ReplaceCountedObject(&entry->picture, picture);
}

QV_EXPORT RuntimeObject* dragItemFolderItemGetter(RuntimeObject* item) {
  DragItemEntry* entry = UnnamedEntry(item, kDragFolder, false);
  RuntimeObject* folderItem = entry ? entry->folderItem : nullptr;
  RuntimeLockObject(folderItem);
  return folderItem;
}

QV_EXPORT void dragItemFolderItemSetter(RuntimeObject* item, int32_t, RuntimeObject* folderItem) {
  // Creates the folder entry at the first set and reuses it afterwards.
  if (DragItemEntry* entry = UnnamedEntry(item, kDragFolder, true)) ReplaceCountedObject(&entry->folderItem, folderItem);
}

QV_EXPORT StringRecord* DragItemGetMacData(RuntimeObject* item, StringRecord* type) {
  if (!CurrentItemChecked(item)) return nullptr;
  DragItemEntry* entry = DragItemFindEntry(item, kDragMacData, MORVstring(type));
  // Nil stands both for a type that is not there and for an entry without data.
  return entry ? StringRetain(entry->data) : nullptr;
}

QV_EXPORT void DragItemSetMacData(RuntimeObject* item, StringRecord* type, StringRecord* data) {
  SetMacData(item, type, data, false);
}

QV_EXPORT void DragItemSetPrivateMacData(RuntimeObject* item, StringRecord* type, StringRecord* data) {
  SetMacData(item, type, data, true);
}

// The drop rectangle: nothing until the drop code filled or positioned the item.
namespace {
const Rect16* DropRect(RuntimeObject* item, DragItemFields** out) {
  DragItemFields* fields = DragItemFieldsOf(item);
  // Requires hasData, which the drag-over handling sets, so the getters read 0 before that.
  if (!fields || !fields->hasData || !fields->currentItem) return nullptr;
  *out = fields;
  return &fields->currentItem->rect;
}
// Unlike DropRect this does not ask for hasData, so a rectangle can be set before any drop, though
// it reads as 0 until then.
Rect16* EditableRect(RuntimeObject* item, DragItemFields** out) {
  DragItemFields* fields = DragItemFieldsOf(item);
  if (!fields || !fields->currentItem) return nullptr;
  *out = fields;
  return &fields->currentItem->rect;
}
}  // namespace

QV_EXPORT int32_t dragItemDropLeft(RuntimeObject* item) {
  DragItemFields* fields;
  const Rect16* rect = DropRect(item, &fields);
  // The offset is minus the pane's position in the window: for a pane at 120 a stored left of 150
  // reads as 30.
  return rect ? rect->left + fields->dropOffsetX : 0;
}

QV_EXPORT int32_t dragItemDropTop(RuntimeObject* item) {
  DragItemFields* fields;
  const Rect16* rect = DropRect(item, &fields);
  return rect ? rect->top + fields->dropOffsetY : 0;
}

QV_EXPORT int32_t dragItemDropWidth(RuntimeObject* item) {
  DragItemFields* fields;
  const Rect16* rect = DropRect(item, &fields);
  // An inverted rectangle reads as width 0, never as a negative one.
  return rect ? NotNegative(rect->Width()) : 0;
}

QV_EXPORT int32_t dragItemDropHeight(RuntimeObject* item) {
  DragItemFields* fields;
  const Rect16* rect = DropRect(item, &fields);
  return rect ? NotNegative(rect->Height()) : 0;
}

QV_EXPORT void DragItemDropLeftSetter(RuntimeObject* item, int32_t, int32_t value) {
  DragItemFields* fields;
  if (Rect16* rect = EditableRect(item, &fields)) {
    // The width is taken before left changes, so the setter moves the rectangle without resizing
    // it.
    int32_t width = rect->Width();
    // The reverse of the getter: with offset -120 a value of 40 is stored as 160.
    rect->left = Narrow(value - fields->dropOffsetX);
    rect->right = Narrow(rect->left + width);
  }
}

QV_EXPORT void DragItemDropTopSetter(RuntimeObject* item, int32_t, int32_t value) {
  DragItemFields* fields;
  if (Rect16* rect = EditableRect(item, &fields)) {
    // Likewise saved first, so that bottom follows top.
    int32_t height = rect->Height();
    rect->top = Narrow(value - fields->dropOffsetY);
    rect->bottom = Narrow(rect->top + height);
  }
}

QV_EXPORT void DragItemDropWidthSetter(RuntimeObject* item, int32_t, int32_t value) {
  DragItemFields* fields;
  // Only the right edge moves. A negative value is stored as it is, and the getter then reports 0.
  if (Rect16* rect = EditableRect(item, &fields)) rect->right = Narrow(rect->left + value);
}

QV_EXPORT void DragItemDropHeightSetter(RuntimeObject* item, int32_t, int32_t value) {
  DragItemFields* fields;
  if (Rect16* rect = EditableRect(item, &fields)) rect->bottom = Narrow(rect->top + value);
}

QV_EXPORT RuntimeObject* DragItemDragPictureGetter(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  RuntimeObject* picture = fields ? fields->dragPicture : nullptr;
  // The caller gets a reference of its own, separate from the one the item holds.
  RuntimeLockObject(picture);
  return picture;
}

QV_EXPORT void DragItemDragPictureSetter(RuntimeObject* item, RuntimeObject* picture) {
  if (DragItemFields* fields = DragItemFieldsOf(item)) ReplaceCountedObject(&fields->dragPicture, picture);
}

QV_EXPORT void DragItemMouseCursorSetter(RuntimeObject* item, RuntimeObject* cursor) {
  // The item holds a reference to the cursor until it is replaced or the item is finalized.
  if (DragItemFields* fields = DragItemFieldsOf(item)) ReplaceCountedObject(&fields->mouseCursor, cursor);
}

QV_EXPORT RuntimeObject* DragItemDestinationGetter(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  RuntimeObject* destination = fields ? fields->destination : nullptr;
  RuntimeLockObject(destination);
  return destination;
}

QV_EXPORT int32_t dragItemGetHandle(RuntimeObject* item) {
  // Nil is reported, but the result is 0 for every item.
  QV_CHECK_TEXT(item, "obj");
  return 0;
}
