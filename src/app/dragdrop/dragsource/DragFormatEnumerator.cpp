#include "app/dragdrop/dragsource/DragFormatEnumerator.h"

#include <new>

#include "app/dragdrop/DragItem.h"
#include "app/dragdrop/droptarget/DropData.h"

namespace {

// Calls visit(format) for every entry with data until it answers false.
template <typename Visit>
void ForEachFormat(RuntimeObject* item, Visit visit) {
  DragItemFields* fields = DragItemFieldsOf(item);
  for (DragItemEntryList* list = fields ? fields->firstItem : nullptr; list; list = list->next) {
    for (uint32_t i = 0; i < list->entries.count; ++i) {
      CLIPFORMAT format = DragEntryFormat(list->entries.entries[i].typeCode);
      if (format && !visit(format)) return;
    }
  }
}

}  // namespace

CLIPFORMAT DragEntryFormat(uint32_t typeCode) {
  switch (typeCode) {
    case kDragMacData: return kMacDragFormat;
    case kDragPicture: return CF_DIB;
    case kDragText: return CF_TEXT;
    case kDragFolder: return CF_HDROP;
    default: return 0;
  }
}

DragFormatEnumerator::DragFormatEnumerator(RuntimeObject* item, uint32_t position)
    : position_(position), item_(item) {
  RuntimeLockObject(item_);
}

DragFormatEnumerator::~DragFormatEnumerator() { RuntimeUnlockObject(item_); }

uint32_t DragFormatEnumerator::Count() const {
  uint32_t count = 0;
  ForEachFormat(item_, [&](CLIPFORMAT) { return ++count, true; });
  return count;
}

CLIPFORMAT DragFormatEnumerator::FormatAt(uint32_t index) const {
  CLIPFORMAT found = 0;
  ForEachFormat(item_, [&](CLIPFORMAT format) {
    if (index-- == 0) found = format;
    return found == 0;
  });
  return found;
}

HRESULT DragFormatEnumerator::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (iid != IID_IUnknown && iid != IID_IEnumFORMATETC) return E_NOINTERFACE;
  *object = static_cast<IEnumFORMATETC*>(this);
  AddRef();
  return S_OK;
}

ULONG DragFormatEnumerator::AddRef() { return ++references_; }

ULONG DragFormatEnumerator::Release() {
  ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT DragFormatEnumerator::Next(ULONG count, FORMATETC* formats, ULONG* fetched) {
  if (fetched) *fetched = 0;
  uint32_t total = Count();
  if (count == 0 || !formats || position_ >= total || (count != 1 && !fetched)) return S_FALSE;
  ULONG written = 0;
  for (; written < count && position_ < total; ++written, ++position_)
    formats[written] = {FormatAt(position_), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  if (fetched) *fetched = written;
  return written == count ? S_OK : S_FALSE;
}

// As every enumerator: a skip past the end stops at the end and says so.
HRESULT DragFormatEnumerator::Skip(ULONG count) {
  uint32_t total = Count();
  uint64_t target = position_ + uint64_t{count};
  position_ = target < total ? static_cast<uint32_t>(target) : (position_ > total ? position_ : total);
  return target <= total ? S_OK : S_FALSE;
}

HRESULT DragFormatEnumerator::Reset() {
  position_ = 0;
  return S_OK;
}

HRESULT DragFormatEnumerator::Clone(IEnumFORMATETC** clone) {
  if (!clone) return E_POINTER;
  *clone = new (std::nothrow) DragFormatEnumerator(item_, position_);
  return *clone ? S_OK : E_OUTOFMEMORY;
}
