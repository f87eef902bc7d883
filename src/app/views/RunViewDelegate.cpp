/*
 * Turns what a control's pane reports (keys, the wheel, drags) into events on the control object
 * and hands back the answer where the pane needs one. The constructor takes a reference on the
 * control and the destructor drops it, so control_ can be used for handler lookups as long as the
 * delegate lives. Detach ends that life.
 */
#include "app/views/RunViewDelegate.h"

#include "app/dragdrop/DragItem.h"
#include "app/panes/SubPane.h"
#include "app/views/EventCalls.h"
#include "core/exceptions/Assert.h"

RunViewDelegate::RunViewDelegate(RuntimeObject* control) : control_(control) {
  RuntimeLockObject(control);
}

RunViewDelegate::~RunViewDelegate() { RuntimeUnlockObject(control_); }

void RunViewDelegate::Detach(SubPane* pane) {
  QV_CHECK_TEXT(pane->Delegate() == this, "ctl->mDelegate == this");
  pane->ClearDelegate();
  // Must stay last: the destructor drops the control's reference, and no member may be touched
  // afterwards. The delegate therefore has to be allocated with new.
  delete this;
}

void RunViewDelegate::DropObject(SubPane*, int32_t, int32_t, RuntimeObject* item) {
  if (item) FireRectControlEvent(control_, RectControlEvent::DropObject, item, DragItemAction(item));
}

// A child's hit area is clipped by its parent's, itself clipped first.
void RunViewDelegate::ClipToVisible(SubPane* pane, Rect16* rect) {
  SubPane* parent = pane->Parent();
  // A pane without a parent keeps its rectangle as it came.
  if (!parent) return;
  Rect16 visible = parent->HitBounds();
  Rect16 clipped;
  IntersectRects16(visible, *rect, &clipped);
  *rect = clipped;
}

bool RunViewDelegate::DragEnter(RuntimeObject* item) {
  return AskHandlerExactly(RectControlEventHandler(control_, RectControlEvent::DragEnter), control_,
                           item, DragItemAction(item));
}

void RunViewDelegate::DragExit(RuntimeObject* item) {
  FireRectControlEvent(control_, RectControlEvent::DragExit, item, DragItemAction(item));
}

bool RunViewDelegate::DragOver(int32_t x, int32_t y, RuntimeObject* item) {
  return AskHandlerExactly(RectControlEventHandler(control_, RectControlEvent::DragOver), control_,
                           x, y, item, DragItemAction(item));
}

bool RunViewDelegate::KeyDown(StringRecord* key) {
  bool handled = AskHandler(RectControlEventHandler(control_, RectControlEvent::KeyDown), control_, key);
  // This method uses up the caller's reference on the key, so the release waits until the handler
  // has returned.
  StringRelease(key);
  return handled;
}

bool RunViewDelegate::KeyUp(StringRecord* key) {
  FireRectControlEvent(control_, RectControlEvent::KeyUp, key);
  StringRelease(key);
  // The answer is false whatever the handler did, so a key release is not reported as taken.
  return false;
}

bool RunViewDelegate::MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
  return AskHandler(RectControlEventHandler(control_, RectControlEvent::MouseWheel), control_, x, y,
                    deltaX, deltaY);
}
