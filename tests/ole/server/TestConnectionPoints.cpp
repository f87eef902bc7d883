/*
 * Implements the connection points through which clients subscribe to events, and an enumerator
 * over them. Advise asks the client for the point's event interface and keeps it as the sink,
 * Unadvise lets it go, and Fire invokes the first connected sink in the collection. The
 * collection, enumerators and clients hold separate references, so a point and its sink can
 * outlive the collection.
 */
#include "ole/server/TestConnectionPoints.h"

namespace {

// One fixed value is enough, because a point holds at most one sink.
constexpr DWORD kCookie = 7;

class PointEnumerator final : public IEnumConnectionPoints {
 public:
  explicit PointEnumerator(const std::vector<TestConnectionPoint*>& points) : points_(points) {
    // The enumerator has its own copy of the list and its own references, so clearing the
    // collection during an enumeration leaves its pointers valid.
    for (TestConnectionPoint* point : points_) point->AddRef();
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    if (--references_) return references_;
    for (TestConnectionPoint* point : points_) point->Release();
    delete this;
    return 0;
  }
  HRESULT STDMETHODCALLTYPE Next(ULONG count, IConnectionPoint** out, ULONG* fetched) override {
    ULONG given = 0;
    // With three points, Next(2) gives two and S_OK; a second Next(2) gives the last one and
    // S_FALSE.
    for (; given < count && next_ < points_.size(); ++given) {
      out[given] = points_[next_++];
      out[given]->AddRef();
    }
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    next_ += count;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumConnectionPoints**) override { return E_NOTIMPL; }

 private:
  std::vector<TestConnectionPoint*> points_;
  size_t next_ = 0;
  ULONG references_ = 1;
};

}  // namespace

HRESULT TestConnectionPoint::QueryInterface(REFIID iid, void** object) {
  if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IConnectionPoint)) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = this;
  AddRef();
  return S_OK;
}

ULONG TestConnectionPoint::Release() {
  if (--references_) return references_;
  // Covers a client that dropped the point without calling Unadvise.
  if (sink) sink->Release();
  delete this;
  return 0;
}

HRESULT TestConnectionPoint::GetConnectionInterface(IID* iid) {
  *iid = iid_;
  return S_OK;
}

HRESULT TestConnectionPoint::Advise(IUnknown* unknown, DWORD* cookie) {
  // Counted before any check, so refused attempts show up too.
  ++advises;
  if (!accepting_ || sink) return CONNECT_E_ADVISELIMIT;
  // The sink is asked for the event interface itself, not plain IDispatch, and is then called
  // through IDispatch. After a refusal the pointer is set back to null, because a non-null sink
  // marks the point as taken.
  if (unknown->QueryInterface(iid_, reinterpret_cast<void**>(&sink)) != S_OK) {
    sink = nullptr;
    return CONNECT_E_CANNOTCONNECT;
  }
  *cookie = kCookie;
  return S_OK;
}

HRESULT TestConnectionPoint::Unadvise(DWORD cookie) {
  if (cookie != kCookie || !sink) return CONNECT_E_NOCONNECTION;
  ++unadvises;
  IDispatch* held = sink;
  // Cleared before the release, which may run client code that calls back into this point and must
  // find it free.
  sink = nullptr;
  held->Release();
  return S_OK;
}

void TestConnectionPoints::Set(const std::vector<bool>& accepting, REFIID iid) {
  Clear();
  for (bool accepts : accepting) Add(accepts, iid);
}

void TestConnectionPoints::Add(bool accepting, REFIID iid) { points_.push_back(new TestConnectionPoint(accepting, iid)); }

void TestConnectionPoints::Clear() {
  for (TestConnectionPoint* point : points_) point->Release();
  points_.clear();
}

IDispatch* TestConnectionPoints::Sink() const {
  for (TestConnectionPoint* point : points_)
    if (point->sink) return point->sink;
  return nullptr;
}

HRESULT TestConnectionPoints::Fire(DISPID id, std::vector<VARIANT>& args, VARIANT* result) const {
  IDispatch* sink = Sink();
  if (!sink) return E_FAIL;
  sink->AddRef();  // a handler may end the subscription
  // Positional arguments only, in reverse order as automation expects: args[0] is the event's last
  // parameter.
  DISPPARAMS params = {args.data(), nullptr, static_cast<UINT>(args.size()), 0};
  HRESULT outcome = sink->Invoke(id, IID_NULL, 0x400, DISPATCH_METHOD, &params, result, nullptr, nullptr);
  sink->Release();
  return outcome;
}

HRESULT TestConnectionPoints::Enumerate(IEnumConnectionPoints** points) const {
  *points = new PointEnumerator(points_);
  return S_OK;
}

HRESULT TestConnectionPoints::Find(REFIID iid, IConnectionPoint** point) const {
  *point = nullptr;
  for (TestConnectionPoint* candidate : points_) {
    // Matches on the interface alone, so a point that refuses Advise is found as well; among
    // duplicates the first added wins.
    if (!IsEqualIID(candidate->Interface(), iid)) continue;
    *point = candidate;
    candidate->AddRef();
    return S_OK;
  }
  return CONNECT_E_NOCONNECTION;
}
