/*
 * Builds DragItems from what another program drops. A data object is walked format by format in
 * its enumerator's order: WithGlobalData fetches each block and AddBlock picks the setter by
 * clipboard format. Where enumeration fails, only files and then text are requested. A plain
 * dropped-files handle takes its own route, which asks the pane about each path. The routes share
 * hasData, set wherever something was stored, and currentItem, which moves while files are added
 * and is put back to the first item where more than one may exist.
 */
#include "app/dragdrop/droptarget/DropData.h"

#include <string>

#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/OwnDrag.h"
#include "app/dragdrop/foreign/DibPicture.h"
#include "app/dragdrop/foreign/ForeignData.h"
#include "app/dragdrop/foreign/GlobalBlock.h"
#include "app/panes/SubPane.h"
#include "core/exceptions/Assert.h"
#include "files/objects/FolderItem.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

void SetText(RuntimeObject* item, const MORVstring& text) {
  dragItemTextSetter(item, 0, text.Record());
  // DragItemFromDataObject reads this flag after the enumeration to decide whether text must still
  // be requested.
  DragItemFieldsOf(item)->hasData = 1;
}

// The dropped paths as UTF-8 Strings, each whole.
template <typename Visit>
void ForEachDroppedPath(const LockedBlock& block, Visit visit) {
  // A null or malformed block parses to an empty list, so visit is then not called at all.
  DroppedFiles files = ParseDroppedFiles(block.Bytes(), block.Size());
  for (const DroppedPath& path : files.paths) {
    const uint8_t* at = block.Bytes() + path.offset;
    MORVstring text;
    if (files.wide) {
      text.AssignUtf16(reinterpret_cast<const uint16_t*>(at), path.units);
      text = ConvertStringEncoding(kEncodingUTF8, text);
    } else {
      text = ConvertStringEncoding(kEncodingUTF8, MORVstring::FromBytes(at, path.units, SystemTextEncoding()));
    }
    visit(text);
  }
}

void SetFolderItem(RuntimeObject* item, const MORVstring& path) {
  RuntimeObject* folderItem = NewFolderItemForPath(path, 0, false);
  // Without a folder item the entry stays as it was and hasData is left alone, so a failed path
  // does not count as data.
  if (!folderItem) return;
  dragItemFolderItemSetter(item, 0, folderItem);
  RuntimeUnlockObject(folderItem);
  DragItemFieldsOf(item)->hasData = 1;
}

// One item per file, the first in the current item, each placed at (x, y); the number of files.
int32_t AddDroppedFiles(RuntimeObject* item, const LockedBlock& block, int32_t x, int32_t y) {
  DragItemFields* fields = DragItemFieldsOf(item);
  fields->currentItem = fields->firstItem;
  int32_t count = 0;
  ForEachDroppedPath(block, [&](const MORVstring& path) {
    // The new item already has its first entry, so only later paths add one: for three files count
    // is 0, 1, 2 on entry and DragItemAddItem runs twice.
    if (count++ > 0) DragItemAddItem(item, 0, 0, 0, 0);
    // Looked up again for every path, because this relies on DragItemAddItem making the entry it
    // adds the current one.
    Rect16& rect = fields->currentItem->rect;
    // The order is y, x, y, x, so the rectangle has no extent and marks just the drop point: x 30,
    // y 40 gives {40, 30, 40, 30}.
    rect = {static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x)};
    SetFolderItem(item, path);
  });
  return count;
}

void AddMacData(RuntimeObject* item, const LockedBlock& block) {
  uint32_t offset = 0;
  if (!SplitMacDragData(block.Bytes(), block.Size(), &offset)) return;
  MORVstring type = MORVstring::FromBytes(block.Bytes(), 4, kEncodingASCII);
  // The data is everything after the type: a 10-byte block gives 6 bytes, a 4-byte block an empty
  // string.
  MORVstring data = MORVstring::FromBytes(block.Bytes() + offset, static_cast<uint32_t>(block.Size() - offset),
                                          kEncodingUndetermined);
  DragItemSetMacData(item, type.Record(), data.Record());
  DragItemFieldsOf(item)->hasData = 1;
}

// One delivered block, by its format.
void AddBlock(RuntimeObject* item, CLIPFORMAT format, HGLOBAL handle, int32_t x, int32_t y) {
  LockedBlock block(handle);
  if (!block.Bytes()) return;
  switch (format) {
    case CF_TEXT: SetText(item, NarrowBlockText(block, SystemTextEncoding())); break;
    case CF_UNICODETEXT: SetText(item, WideBlockText(block)); break;
    case CF_DIB:
      // Takes the handle rather than the locked bytes, since the DIB readers lock it themselves;
      // global memory locks nest. The picture comes with one reference, which is given up after
      // the setter has run.
      if (RuntimeObject* picture = PictureFromGlobalDib(handle)) {
        dragItemPictureSetter(item, 0, picture);
        RuntimeUnlockObject(picture);
        DragItemFieldsOf(item)->hasData = 1;
      }
      break;
    case CF_HDROP: AddDroppedFiles(item, block, x, y); break;
    case kMacDragFormat: AddMacData(item, block); break;
    case kFolderDragFormat:
      // The block's bytes are not read; its arrival alone adds the folder entry.
      DragItemFindOrAddEntry(item, kDragFolder, DragEntryNoName());
      DragItemFieldsOf(item)->hasData = 1;
      break;
    default: break;
  }
}

FORMATETC GlobalFormat(CLIPFORMAT format) { return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

// Asks for a format in global memory and hands the block to `use`; false when it is not delivered.
template <typename Use>
bool WithGlobalData(IDataObject* data, FORMATETC format, Use use) {
  STGMEDIUM medium = {};
  if (data->GetData(&format, &medium) != S_OK) return false;
  bool global = medium.tymed == TYMED_HGLOBAL && medium.hGlobal;
  if (global) use(medium.hGlobal);
  // Runs after every successful GetData, also when the medium was of another kind and `use` was
  // skipped. The block may be gone afterwards, so `use` must copy what it needs and not keep the
  // handle.
  ReleaseStgMedium(&medium);
  return global;
}

void FillFromEnumeration(RuntimeObject* item, IDataObject* data, IEnumFORMATETC* formats, int32_t x, int32_t y) {
  FORMATETC format;
  while (formats->Next(1, &format, nullptr) == S_OK) {
    if (format.ptd) CoTaskMemFree(format.ptd);
    // The caller owns the device description an enumerator hands out. Once freed it must be
    // cleared, or GetData would receive a dangling pointer.
    format.ptd = nullptr;
    // The result is ignored on purpose: a format that is listed but not delivered in global memory
    // is passed over and the walk goes on.
    WithGlobalData(data, format, [&](HGLOBAL block) { AddBlock(item, format.cfFormat, block, x, y); });
  }
}

// For a data object that does not enumerate: files, else text as ASCII.
RuntimeObject* FromDirectRequests(IDataObject* data, int32_t x, int32_t y) {
  RuntimeObject* item = ClassRefNewObject(DragItemClassRef());
  if (!item) return nullptr;
  int32_t files = -1;
  if (WithGlobalData(data, GlobalFormat(CF_HDROP), [&](HGLOBAL block) {
        files = AddDroppedFiles(item, LockedBlock(block), x, y);
      })) {
    // A delivered file list settles the outcome: with no usable path in it the result is nil, and
    // text is not tried.
    if (files > 0) return item;
  } else if (WithGlobalData(data, GlobalFormat(CF_TEXT), [&](HGLOBAL block) {
               SetText(item, NarrowBlockText(LockedBlock(block), kEncodingASCII));
             })) {
    return item;
  }
  RuntimeUnlockObject(item);
  return nullptr;
}

}  // namespace

RuntimeObject* DragItemFromDataObject(IDataObject* data, int32_t x, int32_t y) {
  // An own drag hands over its item itself.
  if (!data || !QV_CHECK_TEXT(!OwnDragItem(), "not OwnDrag()")) return nullptr;
  IEnumFORMATETC* formats = nullptr;
  if (data->EnumFormatEtc(DATADIR_GET, &formats) != S_OK || !formats) return FromDirectRequests(data, x, y);
  RuntimeObject* item = ClassRefNewObject(DragItemClassRef());
  if (item) {
    FillFromEnumeration(item, data, formats, x, y);
    // The last resort when no listed format stored anything. If this fails too, the item is still
    // returned, without data.
    if (!DragItemFieldsOf(item)->hasData)
      WithGlobalData(data, GlobalFormat(CF_TEXT), [&](HGLOBAL block) {
        SetText(item, NarrowBlockText(LockedBlock(block), SystemTextEncoding()));
      });
    // AddDroppedFiles leaves the last file's entry current, while callers expect the first.
    DragItemFieldsOf(item)->currentItem = DragItemFieldsOf(item)->firstItem;
  }
  formats->Release();
  return item;
}

RuntimeObject* DragItemFromDroppedFiles(SubPane* pane, HDROP drop) {
  if (!pane || !drop) return nullptr;
  RuntimeObject* item = nullptr;
  ForEachDroppedPath(LockedBlock(drop), [&](const MORVstring& path) {
    // Refused paths create nothing, so the item is made at the first accepted one. With the first
    // of three refused, the second creates the item and the third adds an entry; with all refused
    // the result is nil.
    if (!pane->AcceptsFile(path)) return;
    if (item) {
      DragItemAddItem(item, 0, 0, 0, 0);
    } else if (!(item = ClassRefNewObject(DragItemClassRef()))) {
      return;
    }
    SetFolderItem(item, path);
  });
  if (item) DragItemFieldsOf(item)->currentItem = DragItemFieldsOf(item)->firstItem;
  return item;
}
