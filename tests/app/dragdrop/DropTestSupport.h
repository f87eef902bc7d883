#pragma once
// What the drag-and-drop tests share: the DragItem class as a compiled
// program makes it, another program's data object and its blocks.
#include <windows.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/dragdrop/DragItem.h"
#include "core/TestClasses.h"
#include "core/win32/ComHeaders.h"
#include "files/objects/FolderItemTestSupport.h"
#include "graphics/GraphicsTestClasses.h"

#include <shlobj.h>
#undef interface

QV_EXPORT StringRecord* fileAbsolutePathGetter(RuntimeObject* item);

// The function-local statics run the setup once per process, and because the function is inline
// all test sources share the same ones. The TestClasses object is never deleted, so the class
// stays valid for objects released late.
inline void EnsureDragItemClass() {
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* item = classes->Make("DragItem");
    // An instance is the object header plus the fields, so the size has to cover both for the
    // initializer to have room to work in.
    item->size = sizeof(RuntimeObject) + sizeof(DragItemFields);
    item->initializer = DragItemInitializer;
    item->destructor = DragItemFinalizer;
    return true;
  }();
  (void)made;
  EnsureGraphicsClasses();
  TestFolderItemClasses();
}

// A DragItem as compiled code holds one, released at the end.
class Item {
 public:
  Item() : object_(ClassRefNewObject(DragItemClassRef())) {}
  ~Item() { RuntimeUnlockObject(object_); }
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;
  RuntimeObject* get() const { return object_; }
  DragItemFields* fields() const { return DragItemFieldsOf(object_); }

 private:
  RuntimeObject* object_;
};

// Another program's data object: blocks by format, enumerated in order when it can.
class ForeignDataObject : public IDataObject {
 public:
  explicit ForeignDataObject(std::vector<std::pair<CLIPFORMAT, std::string>> blocks, bool enumerates = true)
      : blocks_(std::move(blocks)), enumerates_(enumerates) {}
  virtual ~ForeignDataObject() = default;
  // Each format passed to GetData, in order and including the refused ones, so a test can check
  // what was asked for.
  std::vector<CLIPFORMAT> asked;

  // Gives out the pointer without counting it, since the counts below are fixed.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    *out = iid == IID_IUnknown || iid == IID_IDataObject ? this : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  // Constant counts: the object never deletes itself, so the test owns it and must keep it alive
  // as long as anything holds a pointer to it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  // Matches on the clipboard format alone, ignoring the requested medium and aspect. When a format
  // is listed twice the first block wins.
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    asked.push_back(format->cfFormat);
    for (const auto& [cf, bytes] : blocks_) {
      if (cf != format->cfFormat) continue;
      // A movable block of zero bytes has no memory to lock, so an empty string still gets one
      // byte.
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
      memcpy(GlobalLock(block), bytes.data(), bytes.size());
      GlobalUnlock(block);
      *medium = {};
      // Clearing the medium leaves pUnkForRelease null, so whoever receives it owns the block and
      // frees it with ReleaseStgMedium.
      medium->tymed = TYMED_HGLOBAL;
      medium->hGlobal = block;
      return S_OK;
    }
    return DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    *out = nullptr;
    // With enumeration switched off a reader can find the blocks only by asking GetData for each
    // format.
    if (!enumerates_ || direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    for (const auto& block : blocks_) formats.push_back({block.first, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), out);
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  // Even a format that is present fails here, so readers must learn of it through enumeration or
  // GetData.
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  std::vector<std::pair<CLIPFORMAT, std::string>> blocks_;
  bool enumerates_;
};

inline std::string Word(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// A DROPFILES block with wide paths.
inline std::string DropFiles(const std::vector<std::wstring>& paths) {
  // The 20-byte header: the offset of the paths, a zero point, a zero non-client flag, and 1 for
  // wide characters.
  std::string block = Word(20) + Word(0) + Word(0) + Word(0) + Word(1);
  for (const std::wstring& path : paths)
    block += std::string(reinterpret_cast<const char*>(path.c_str()), (path.size() + 1) * 2);
  // An empty wide string ends the list. The single path "a" gives 20 + 4 + 2 = 26 bytes.
  return block + std::string(2, '\0');
}

// The terminator is included: "hi" gives 6 bytes.
inline std::string Wide(const std::wstring& text) {
  return std::string(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * 2);
}

// Copies by byte length, so embedded zeros survive, and does so before the local string that took
// the record goes away.
inline std::string Bytes(StringRecord* record) {
  MORVstring text = MORVstring::Adopt(record);
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

// Gives an empty string when the item has no folder item.
inline std::string FolderPath(RuntimeObject* item) {
  RuntimeObject* folderItem = dragItemFolderItemGetter(item);
  std::string path = folderItem ? Bytes(fileAbsolutePathGetter(folderItem)) : "";
  RuntimeUnlockObject(folderItem);
  return path;
}
