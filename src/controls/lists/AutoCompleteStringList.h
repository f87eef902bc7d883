#pragma once
// The row texts a combo box hands to the shell's type-ahead completion.
#include <windows.h>

#include <objidl.h>
#undef interface

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An IEnumString over a copy of the combo box's rows, kept in row order by
// the pane's row operations. It starts with no reference and deletes itself
// when the last one is released.
class AutoCompleteStringList final : public IEnumString {
 public:
  AutoCompleteStringList() = default;
  AutoCompleteStringList(const AutoCompleteStringList&) = delete;
  AutoCompleteStringList& operator=(const AutoCompleteStringList&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE Next(ULONG count, LPOLESTR* strings, ULONG* fetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumString** copy) override;

  // The row operations; an index outside the rows changes nothing.
  void Insert(int32_t index, const std::wstring& text);
  void Replace(int32_t index, const std::wstring& text);
  void Remove(int32_t index);
  void Clear();
  const std::vector<std::wstring>& Rows() const { return rows_; }

 private:
  ~AutoCompleteStringList() = default;

  volatile LONG references_ = 0;
  std::vector<std::wstring> rows_;
  size_t position_ = 0;
};
