#include "app/dragdrop/dragsource/DragDataObject.h"

#include <shlobj.h>
#include <urlmon.h>
// The system headers define "interface", which object headers use as a name.
#undef interface

#include <cstring>
#include <new>
#include <string>

#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/OwnDrag.h"
#include "app/dragdrop/dragsource/DragFormatEnumerator.h"
#include "app/dragdrop/droptarget/DropData.h"
#include "app/dragdrop/foreign/GlobalBlock.h"
#include "files/objects/FolderItem.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/PackedDib.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

bool AsksGlobal(const FORMATETC& format) { return (format.tymed & TYMED_HGLOBAL) != 0; }

HRESULT GlobalMedium(HGLOBAL block, STGMEDIUM* medium) {
  if (!block) return E_OUTOFMEMORY;
  medium->tymed = TYMED_HGLOBAL;
  medium->hGlobal = block;
  return S_OK;
}

MORVstring EntryText(RuntimeObject* item) {
  DragItemEntry* entry = DragItemFindEntry(item, kDragText, DragEntryNoName());
  return entry ? MORVstring(entry->data) : MORVstring();
}

HRESULT ServeWideText(RuntimeObject* item, STGMEDIUM* medium) {
  MORVstring wide = TextInEncoding(EntryText(item), kEncodingUTF16);
  return GlobalMedium(NewGlobalBlock(wide.DataPtr(), wide.ByteLength(), 2), medium);
}

// Other programs read CF_TEXT in the system's code page, so it goes in that encoding.
HRESULT ServeNarrowText(RuntimeObject* item, STGMEDIUM* medium) {
  MORVstring narrow = TextInEncoding(EntryText(item), SystemTextEncoding());
  return GlobalMedium(NewGlobalBlock(narrow.DataPtr(), narrow.ByteLength(), 1), medium);
}

HRESULT ServePicture(RuntimeObject* item, STGMEDIUM* medium) {
  DragItemEntry* entry = DragItemFindEntry(item, kDragPicture, DragEntryNoName());
  PictureFields* fields = entry ? PictureFieldsOf(entry->picture) : nullptr;
  if (!fields) return E_NOTIMPL;
  return GlobalMedium(fields->image ? ExportPackedDib(fields->image) : nullptr, medium);
}

// The folder item's path as UTF-16 code units without terminator; empty when there is none.
MORVstring FolderPath(RuntimeObject* item) {
  DragItemEntry* entry = DragItemFindEntry(item, kDragFolder, DragEntryNoName());
  FolderItemImp* imp = entry ? FolderItemImpOf(entry->folderItem) : nullptr;
  return imp ? TextInEncoding(imp->AbsolutePath(), kEncodingUTF16) : MORVstring();
}

// Owns nothing: handed out with file media so that a receiver's release
// does not delete the dragged file, as it would for a medium without one.
class KeepFile : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = iid == IID_IUnknown ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

HRESULT ServeFileName(const MORVstring& path, STGMEDIUM* medium) {
  static KeepFile keepFile;
  auto* name = static_cast<wchar_t*>(CoTaskMemAlloc(path.ByteLength() + 2));
  if (!name) return E_OUTOFMEMORY;
  std::memcpy(name, path.DataPtr(), path.ByteLength());
  name[path.ByteLength() / 2] = 0;
  medium->tymed = TYMED_FILE;
  medium->lpszFileName = name;
  medium->pUnkForRelease = &keepFile;
  return S_OK;
}

// A dropped-files block with the one path; the zero fill ends the path and the list.
HRESULT ServeDropFiles(const MORVstring& path, STGMEDIUM* medium) {
  DROPFILES header = {};
  header.pFiles = sizeof(DROPFILES);
  header.fWide = TRUE;
  HGLOBAL block = NewGlobalBlock(&header, sizeof header, path.ByteLength() + 4);
  if (block) {
    auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
    std::memcpy(bytes + sizeof header, path.DataPtr(), path.ByteLength());
    GlobalUnlock(block);
  }
  return GlobalMedium(block, medium);
}

HRESULT ServeFolder(RuntimeObject* item, const FORMATETC& format, STGMEDIUM* medium) {
  MORVstring path = FolderPath(item);
  if (path.IsEmpty()) return E_NOTIMPL;
  if (format.tymed & TYMED_FILE) return ServeFileName(path, medium);
  return AsksGlobal(format) ? ServeDropFiles(path, medium) : E_NOTIMPL;
}

DragItemEntry* FirstMacData(RuntimeObject* item) {
  DragItemFields* fields = DragItemFieldsOf(item);
  DragItemEntryList* current = fields ? fields->currentItem : nullptr;
  for (uint32_t i = 0; current && i < current->entries.count; ++i) {
    if (current->entries.entries[i].typeCode == kDragMacData) return &current->entries.entries[i];
  }
  return nullptr;
}

// Four bytes of type (space-padded), then the data: in the private drag
// string for this process, and in the block for the others.
HRESULT ServeMacData(RuntimeObject* item, STGMEDIUM* medium) {
  DragItemEntry* entry = FirstMacData(item);
  if (!entry) return E_NOTIMPL;
  MORVstring type(entry->typeName), data(entry->data);
  std::string bytes(4, ' ');
  for (uint32_t i = 0; i < 4 && i < type.ByteLength(); ++i) bytes[i] = static_cast<char>(type.DataPtr()[i]);
  if (!data.IsEmpty()) bytes.append(reinterpret_cast<const char*>(data.DataPtr()), data.ByteLength());
  SetPrivateDragString(MORVstring::FromBytes(bytes.data(), static_cast<uint32_t>(bytes.size()), kEncodingUndetermined));
  return GlobalMedium(NewGlobalBlock(bytes.data(), bytes.size(), 0), medium);
}

bool HasUnnamed(RuntimeObject* item, uint32_t code) { return DragItemHasEntry(item, code, DragEntryNoName()); }

}  // namespace

DragDataObject::DragDataObject(RuntimeObject* item) : item_(item) { RuntimeLockObject(item_); }

DragDataObject::~DragDataObject() {
  for (StoredMedium& stored : stored_) ReleaseStgMedium(&stored.medium);
  RuntimeUnlockObject(item_);
}

HRESULT DragDataObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (iid != IID_IUnknown && iid != IID_IDataObject) return E_NOINTERFACE;
  *object = static_cast<IDataObject*>(this);
  AddRef();
  return S_OK;
}

ULONG DragDataObject::AddRef() { return ++references_; }

ULONG DragDataObject::Release() {
  ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

DragDataObject::StoredMedium* DragDataObject::FindStored(CLIPFORMAT format) {
  for (StoredMedium& stored : stored_) {
    if (stored.format.cfFormat == format) return &stored;
  }
  return nullptr;
}

HRESULT DragDataObject::ServeFromItem(const FORMATETC& format, STGMEDIUM* medium) {
  switch (format.cfFormat) {
    case CF_UNICODETEXT: return AsksGlobal(format) ? ServeWideText(item_, medium) : E_NOTIMPL;
    case CF_TEXT: return AsksGlobal(format) ? ServeNarrowText(item_, medium) : E_NOTIMPL;
    case CF_DIB: return AsksGlobal(format) ? ServePicture(item_, medium) : E_NOTIMPL;
    case CF_HDROP: return ServeFolder(item_, format, medium);
    case kMacDragFormat: return AsksGlobal(format) ? ServeMacData(item_, medium) : E_NOTIMPL;
    default: return E_NOTIMPL;
  }
}

// What a drop target stored wins over the item's own data.
HRESULT DragDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
  if (!format || !medium) return E_INVALIDARG;
  *medium = STGMEDIUM{};
  if (StoredMedium* stored = FindStored(format->cfFormat)) return CopyStgMedium(&stored->medium, medium);
  return ServeFromItem(*format, medium);
}

HRESULT DragDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) { return E_NOTIMPL; }

HRESULT DragDataObject::QueryGetData(FORMATETC* format) {
  if (!format) return E_INVALIDARG;
  bool offered = false;
  switch (format->cfFormat) {
    case CF_TEXT:
    case CF_UNICODETEXT: offered = HasUnnamed(item_, kDragText); break;
    case CF_DIB: offered = HasUnnamed(item_, kDragPicture); break;
    case CF_HDROP: offered = HasUnnamed(item_, kDragFolder); break;
    case kMacDragFormat: offered = FirstMacData(item_) != nullptr; break;
    default: break;
  }
  return offered || FindStored(format->cfFormat) ? S_OK : DV_E_FORMATETC;
}

HRESULT DragDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) { return E_NOTIMPL; }

HRESULT DragDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) {
  if (!format || !medium) return E_INVALIDARG;
  StoredMedium record = {*format, {}};
  // The target device belongs to the caller.
  record.format.ptd = nullptr;
  if (release) {
    record.medium = *medium;
  } else if (HRESULT copied = CopyStgMedium(medium, &record.medium); FAILED(copied)) {
    return copied;
  }
  for (StoredMedium& stored : stored_) {
    if (stored.format.cfFormat == format->cfFormat && stored.format.dwAspect == format->dwAspect &&
        stored.format.lindex == format->lindex) {
      ReleaseStgMedium(&stored.medium);
      stored = record;
      return S_OK;
    }
  }
  stored_.push_back(record);
  return S_OK;
}

HRESULT DragDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
  if (!formats) return E_POINTER;
  *formats = nullptr;
  if (direction != DATADIR_GET) return E_NOTIMPL;
  *formats = new (std::nothrow) DragFormatEnumerator(item_, 0);
  return *formats ? S_OK : E_OUTOFMEMORY;
}

HRESULT DragDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) { return E_NOTIMPL; }

HRESULT DragDataObject::DUnadvise(DWORD) { return E_NOTIMPL; }

HRESULT DragDataObject::EnumDAdvise(IEnumSTATDATA**) { return E_NOTIMPL; }
