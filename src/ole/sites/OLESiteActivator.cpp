/*
 * Activates a document object's view in the pane: the view gets the in-place site, then its size,
 * and is then shown. References to the site and the current view are held until the destructor,
 * while the pane is a plain pointer that Detach clears.
 */
#include "ole/sites/OLESiteActivator.h"

#include "ole/container/OLEContainerPane.h"
#include "ole/sites/OLEInPlaceSite.h"

OLESiteActivator::OLESiteActivator(OLEInPlaceSite* inPlaceSite, OLEContainerPane* pane)
    : inPlaceSite_(inPlaceSite), pane_(pane) {
  if (inPlaceSite_) inPlaceSite_->AddRef();
}

OLESiteActivator::~OLESiteActivator() {
  ReleaseInterface(view_);
  ReleaseInterface(inPlaceSite_);
}

void OLESiteActivator::SetView(IOleDocumentView* view) {
  // The new reference is taken before the old one goes, so setting the same view again cannot
  // destroy it in between.
  if (view) view->AddRef();
  ReleaseInterface(view_);
  view_ = view;
}

HRESULT OLESiteActivator::QueryInterface(REFIID iid, void** object) {
  if (GuidEquals(iid, IID_IOleInPlaceSite)) return AnswerInterface(object, inPlaceSite_);
  bool answers = GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IOleDocumentSite);
  return AnswerInterface(object, answers ? static_cast<IOleDocumentSite*>(this) : nullptr);
}

// The activated view is kept, so the reference taken on it is let go with the site.
HRESULT OLESiteActivator::ActivateMe(IOleDocumentView* view) {
  if (view && view != view_) SetView(view);
  // A null argument falls back on the view SetView kept earlier.
  view = view_;
  if (!view) return E_FAIL;
  view->SetInPlaceSite(inPlaceSite_);
  RECT area = {0, 0, pane_ ? pane_->Width() : 0, pane_ ? pane_->Height() : 0};
  view->SetRect(&area);
  view->Show(TRUE);
  return S_OK;
}
