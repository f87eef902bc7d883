#pragma once
// The DragItem class; the drop code and the list box build and read drag items through this header.
#include <cstdint>

#include "app/dragdrop/DragItemRecord.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"

class SubPane;

ClassRef* DragItemClassRef();
DragItemFields* DragItemFieldsOf(RuntimeObject* item);
// A new DragItem made as with a window pane and no picture, or nil.
RuntimeObject* NewDragItemForPane(SubPane* pane, int32_t left, int32_t top, int32_t width, int32_t height);
// The current item's entry of that code and name (compared without regard to
// case), or nil; FindOrAdd appends a new one when there is none (nil when the
// item has no current item or no memory can be had).
DragItemEntry* DragItemFindEntry(RuntimeObject* item, uint32_t code, const MORVstring& name);
DragItemEntry* DragItemFindOrAddEntry(RuntimeObject* item, uint32_t code, const MORVstring& name);
bool DragItemHasEntry(RuntimeObject* item, uint32_t code, const MORVstring& name);
// The item's drop action (0 none, 1 copy, 2 move, 3 link); 0 for nil.
inline int32_t DragItemAction(RuntimeObject* item) {
  DragItemFields* fields = item ? DragItemFieldsOf(item) : nullptr;
  return fields ? fields->action : 0;
}
// The name of every entry but Mac data: the empty ASCII String.
const MORVstring& DragEntryNoName();

QV_EXPORT void DragItemInitializer(RuntimeObject* item);
QV_EXPORT void DragItemFinalizer(RuntimeObject* item);
QV_EXPORT void DragItemConstructorWithRectControl(RuntimeObject* item, RuntimeObject* control, int32_t left,
                                                  int32_t top, int32_t width, int32_t height,
                                                  RuntimeObject* picture);
QV_EXPORT void DragItemConstructorWithWindow(RuntimeObject* item, SubPane* pane, int32_t left, int32_t top,
                                             int32_t width, int32_t height, RuntimeObject* picture);
QV_EXPORT void DragItemAddItem(RuntimeObject* item, int32_t left, int32_t top, int32_t width, int32_t height);
QV_EXPORT bool DragItemNextItem(RuntimeObject* item);
QV_EXPORT bool DragItemTextAvailable(RuntimeObject* item);
QV_EXPORT bool DragItemPictureAvailable(RuntimeObject* item);
QV_EXPORT bool DragItemFolderItemAvailable(RuntimeObject* item);
QV_EXPORT bool DragItemMacDataAvailable(RuntimeObject* item, StringRecord* type);
QV_EXPORT StringRecord* dragItemTextGetter(RuntimeObject* item);
QV_EXPORT void dragItemTextSetter(RuntimeObject* item, int32_t ignored, StringRecord* text);
QV_EXPORT RuntimeObject* dragItemPictureGetter(RuntimeObject* item);
QV_EXPORT void dragItemPictureSetter(RuntimeObject* item, int32_t ignored, RuntimeObject* picture);
QV_EXPORT RuntimeObject* dragItemFolderItemGetter(RuntimeObject* item);
QV_EXPORT void dragItemFolderItemSetter(RuntimeObject* item, int32_t ignored, RuntimeObject* folderItem);
QV_EXPORT StringRecord* DragItemGetMacData(RuntimeObject* item, StringRecord* type);
QV_EXPORT void DragItemSetMacData(RuntimeObject* item, StringRecord* type, StringRecord* data);
QV_EXPORT void DragItemSetPrivateMacData(RuntimeObject* item, StringRecord* type, StringRecord* data);
QV_EXPORT int32_t dragItemDropLeft(RuntimeObject* item);
QV_EXPORT int32_t dragItemDropTop(RuntimeObject* item);
QV_EXPORT int32_t dragItemDropWidth(RuntimeObject* item);
QV_EXPORT int32_t dragItemDropHeight(RuntimeObject* item);
QV_EXPORT void DragItemDropLeftSetter(RuntimeObject* item, int32_t ignored, int32_t value);
QV_EXPORT void DragItemDropTopSetter(RuntimeObject* item, int32_t ignored, int32_t value);
QV_EXPORT void DragItemDropWidthSetter(RuntimeObject* item, int32_t ignored, int32_t value);
QV_EXPORT void DragItemDropHeightSetter(RuntimeObject* item, int32_t ignored, int32_t value);
QV_EXPORT RuntimeObject* DragItemDragPictureGetter(RuntimeObject* item);
QV_EXPORT void DragItemDragPictureSetter(RuntimeObject* item, RuntimeObject* picture);
QV_EXPORT void DragItemMouseCursorSetter(RuntimeObject* item, RuntimeObject* cursor);
QV_EXPORT RuntimeObject* DragItemDestinationGetter(RuntimeObject* item);
QV_EXPORT int32_t dragItemGetHandle(RuntimeObject* item);
