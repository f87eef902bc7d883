#include "controls/lists/AutoCompleteStringList.h"

#include <cstring>
#include <new>

HRESULT AutoCompleteStringList::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IEnumString)) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IEnumString*>(this);
  AddRef();
  return S_OK;
}

ULONG AutoCompleteStringList::AddRef() { return InterlockedIncrement(&references_); }

ULONG AutoCompleteStringList::Release() {
  LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return left;
}

// The shell frees each string with CoTaskMemFree.
static LPOLESTR TaskMemCopy(const std::wstring& text) {
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
  if (!copy) return nullptr;
  std::memset(copy, 0, bytes);
  std::memcpy(copy, text.data(), text.size() * sizeof(wchar_t));
  return copy;
}

HRESULT AutoCompleteStringList::Next(ULONG count, LPOLESTR* strings, ULONG* fetched) {
  if (count == 0) count = 1;
  ULONG given = 0;
  if (strings) {
    while (given < count && position_ < rows_.size()) {
      LPOLESTR copy = TaskMemCopy(rows_[position_]);
      if (!copy) break;
      strings[given++] = copy;
      ++position_;
    }
  }
  if (fetched) *fetched = given;
  if (!strings) return E_POINTER;
  return given == count ? S_OK : S_FALSE;
}

HRESULT AutoCompleteStringList::Skip(ULONG count) {
  position_ += count;
  if (position_ > rows_.size()) position_ = 0;
  return S_OK;
}

HRESULT AutoCompleteStringList::Reset() {
  position_ = 0;
  return S_OK;
}

HRESULT AutoCompleteStringList::Clone(IEnumString** copy) {
  if (!copy) return E_POINTER;
  auto* empty = new (std::nothrow) AutoCompleteStringList();
  *copy = empty;
  if (!empty) return E_OUTOFMEMORY;
  empty->AddRef();
  return S_OK;
}

void AutoCompleteStringList::Insert(int32_t index, const std::wstring& text) {
  if (index < 0 || static_cast<size_t>(index) > rows_.size()) return;
  rows_.insert(rows_.begin() + index, text);
}

void AutoCompleteStringList::Replace(int32_t index, const std::wstring& text) {
  if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return;
  rows_[index] = text;
}

void AutoCompleteStringList::Remove(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return;
  rows_.erase(rows_.begin() + index);
}

void AutoCompleteStringList::Clear() {
  rows_.clear();
  position_ = 0;
}
