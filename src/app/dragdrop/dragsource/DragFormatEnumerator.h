#pragma once
// The drag data object lists a DragItem's formats to other programs through this header.
#include "core/win32/ComHeaders.h"

#include <cstdint>

struct RuntimeObject;

// The clipboard format of an entry's type code; 0 for an entry without data.
CLIPFORMAT DragEntryFormat(uint32_t typeCode);

// The formats of every entry with data, over all items from the first, in
// item and entry order; one reference at creation.
class DragFormatEnumerator : public IEnumFORMATETC {
 public:
  DragFormatEnumerator(RuntimeObject* item, uint32_t position);
  DragFormatEnumerator(const DragFormatEnumerator&) = delete;
  DragFormatEnumerator& operator=(const DragFormatEnumerator&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** clone) override;
  virtual ~DragFormatEnumerator();

 private:
  uint32_t Count() const;
  // The format of the entry with data at the index, 0 past the end.
  CLIPFORMAT FormatAt(uint32_t index) const;

  ULONG references_ = 1;
  uint32_t position_;
  RuntimeObject* item_;  // counted
};
