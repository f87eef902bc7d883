// The kit's Clipboard and DragItem classes: object sizes from the library's
// own layouts, and the methods and properties a program's declarations give
// them, each calling the library's export.
#include "KitMembers.h"
#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/clipboard/ClipboardObject.h"

// Exports the kit declares itself: an alias of the export list, and one whose
// header brings the platform's.
extern "C" void clipboardClose(RuntimeObject* clip);
extern "C" void DragItemDrag(RuntimeObject* item);

namespace qvkit {

namespace {

constexpr uint32_t kPublic = RuntimeClassMember::kPublic;
constexpr uint32_t kAssigns = RuntimeClassMember::kPublic | RuntimeClassMember::kAssigns;

#define QVKIT_FN(function) reinterpret_cast<void*>(function)

const KitMethod kClipboardMethods[] = {
    {"Close", "%%", QVKIT_FN(clipboardClose), kPublic},
    {"SetText", "%%s", QVKIT_FN(clipboardSetText), kPublic},
    {"TextAvailable", "%b%", QVKIT_FN(clipboardTextAvailable), kPublic},
    {"MacData", "%s%s", QVKIT_FN(clipboardMacData), kPublic},
    {"AddMacData", "%%ss", QVKIT_FN(clipboardAddMacData), kPublic},
    {"MacDataAvailable", "%b%s", QVKIT_FN(clipboardMacDataAvailable), kPublic},
    {"PictureAvailable", "%b%", QVKIT_FN(clipboardPictureAvailable), kPublic},
};
const KitProperty kClipboardProperties[] = {
    {"Text", "s", QVKIT_FN(clipboardTextGetter), QVKIT_FN(clipboardTextSetter)},
    {"Picture", "o<Picture>", QVKIT_FN(clipboardPictureGetter), QVKIT_FN(clipboardPictureSetter)},
};

// The picture and cursor setters take the value alone, so the class
// declares them as Assigns methods beside the getters.
const KitMethod kDragItemMethods[] = {
    {"Constructor", "%%o<RectControl>i4i4i4i4o<Picture>", QVKIT_FN(DragItemConstructorWithRectControl), kPublic},
    {"AddItem", "%%i4i4i4i4", QVKIT_FN(DragItemAddItem), kPublic},
    {"NextItem", "%b%", QVKIT_FN(DragItemNextItem), kPublic},
    {"Drag", "%%", QVKIT_FN(DragItemDrag), kPublic},
    {"TextAvailable", "%b%", QVKIT_FN(DragItemTextAvailable), kPublic},
    {"PictureAvailable", "%b%", QVKIT_FN(DragItemPictureAvailable), kPublic},
    {"FolderItemAvailable", "%b%", QVKIT_FN(DragItemFolderItemAvailable), kPublic},
    {"MacDataAvailable", "%b%s", QVKIT_FN(DragItemMacDataAvailable), kPublic},
    {"MacData", "%s%s", QVKIT_FN(DragItemGetMacData), kPublic},
    {"MacData", "%%ss", QVKIT_FN(DragItemSetMacData), kAssigns},
    {"PrivateMacData", "%%ss", QVKIT_FN(DragItemSetPrivateMacData), kAssigns},
    {"DragPicture", "%%o<Picture>", QVKIT_FN(DragItemDragPictureSetter), kAssigns},
    {"MouseCursor", "%%o<MouseCursor>", QVKIT_FN(DragItemMouseCursorSetter), kAssigns},
};
const KitProperty kDragItemProperties[] = {
    {"Text", "s", QVKIT_FN(dragItemTextGetter), QVKIT_FN(dragItemTextSetter)},
    {"Picture", "o<Picture>", QVKIT_FN(dragItemPictureGetter), QVKIT_FN(dragItemPictureSetter)},
    {"FolderItem", "o<FolderItem>", QVKIT_FN(dragItemFolderItemGetter), QVKIT_FN(dragItemFolderItemSetter)},
    {"DropLeft", "i4", QVKIT_FN(dragItemDropLeft), QVKIT_FN(DragItemDropLeftSetter)},
    {"DropTop", "i4", QVKIT_FN(dragItemDropTop), QVKIT_FN(DragItemDropTopSetter)},
    {"DropWidth", "i4", QVKIT_FN(dragItemDropWidth), QVKIT_FN(DragItemDropWidthSetter)},
    {"DropHeight", "i4", QVKIT_FN(dragItemDropHeight), QVKIT_FN(DragItemDropHeightSetter)},
    {"DragPicture", "o<Picture>", QVKIT_FN(DragItemDragPictureGetter), nullptr},
    {"Destination", "o<Object>", QVKIT_FN(DragItemDestinationGetter), nullptr},
    {"Handle", "i4", QVKIT_FN(dragItemGetHandle), nullptr},
};

#undef QVKIT_FN

template <typename T, uint32_t N>
constexpr uint32_t CountOf(const T (&)[N]) {
  return N;
}

}  // namespace

extern const uint32_t kClipboardSize = sizeof(RuntimeObject) + sizeof(ClipboardFields);
extern const uint32_t kDragItemSize = sizeof(RuntimeObject) + sizeof(DragItemFields);
extern const MemberTable kClipboardMembers = {kClipboardMethods, CountOf(kClipboardMethods), kClipboardProperties,
                                              CountOf(kClipboardProperties)};
extern const MemberTable kDragItemMembers = {kDragItemMethods, CountOf(kDragItemMethods), kDragItemProperties,
                                             CountOf(kDragItemProperties)};

}  // namespace qvkit
