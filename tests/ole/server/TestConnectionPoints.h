#pragma once
#include "core/win32/ComHeaders.h"

#include <vector>

// A connection point of the tests' servers and controls: it refuses Advise,
// or keeps one sink, which must answer the point's interface identifier.
class TestConnectionPoint final : public IConnectionPoint {
 public:
  TestConnectionPoint(bool accepting, REFIID iid) : accepting_(accepting), iid_(iid) {}
  IDispatch* sink = nullptr;
  int advises = 0;    // Advise calls, accepted or not
  int unadvises = 0;  // Unadvise calls that let a sink go
  const IID& Interface() const { return iid_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* unknown, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

 private:
  bool accepting_;
  IID iid_;
  ULONG references_ = 1;
};

// The points of one server, in enumeration order; each holds one reference.
class TestConnectionPoints {
 public:
  TestConnectionPoints() = default;
  ~TestConnectionPoints() { Clear(); }
  TestConnectionPoints(const TestConnectionPoints&) = delete;
  TestConnectionPoints& operator=(const TestConnectionPoints&) = delete;

  // Points of the interface; false ones refuse.
  void Set(const std::vector<bool>& accepting, REFIID iid);
  void Add(bool accepting, REFIID iid);
  void Clear();
  bool Empty() const { return points_.empty(); }
  const std::vector<TestConnectionPoint*>& All() const { return points_; }
  // The first sink connected, or null.
  IDispatch* Sink() const;
  // Sends an event to the sink; the arguments are in slot order.
  HRESULT Fire(DISPID id, std::vector<VARIANT>& args, VARIANT* result) const;
  HRESULT Enumerate(IEnumConnectionPoints** points) const;
  // The first point of that interface.
  HRESULT Find(REFIID iid, IConnectionPoint** point) const;

 private:
  std::vector<TestConnectionPoint*> points_;
};
