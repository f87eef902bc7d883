#pragma once
// The drag start offers a DragItem's current item to drop targets through this header.
#include "core/win32/ComHeaders.h"

#include <vector>

struct RuntimeObject;

// A data object over a DragItem: text, picture, file and Mac data of its
// current item, plus what drop targets store in it. One reference at creation.
class DragDataObject : public IDataObject {
 public:
  explicit DragDataObject(RuntimeObject* item);
  DragDataObject(const DragDataObject&) = delete;
  DragDataObject& operator=(const DragDataObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) override;
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** advises) override;
  virtual ~DragDataObject();

 private:
  struct StoredMedium {
    FORMATETC format;
    STGMEDIUM medium;
  };
  static_assert(sizeof(StoredMedium) == 32);

  StoredMedium* FindStored(CLIPFORMAT format);
  HRESULT ServeFromItem(const FORMATETC& format, STGMEDIUM* medium);

  ULONG references_ = 1;
  RuntimeObject* item_;  // counted
  std::vector<StoredMedium> stored_;
};
