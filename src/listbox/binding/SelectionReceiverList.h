#pragma once
// The list pane keeps the objects told of its selection changes (the list's
// bound parts, or any object the program adds) through this header.
#include "core/containers/SimpleVector.h"
#include "core/objects/ClassRef.h"

// Each listed object holds one reference; the same object may be listed twice.
class SelectionReceiverList {
 public:
  SelectionReceiverList() = default;
  ~SelectionReceiverList() { DropAll(); }
  SelectionReceiverList(const SelectionReceiverList&) = delete;
  SelectionReceiverList& operator=(const SelectionReceiverList&) = delete;

  void Add(RuntimeObject* receiver);
  // The first entry of that object; nothing when it is not listed.
  void Remove(RuntimeObject* receiver);
  // "selectionChanging" / "selectionChanged" of "listSelectionNotificationReceiver"
  // on each, in order; objects whose class does not list the interface are skipped.
  void TellChanging();
  void TellChanged();
  // Every entry is emptied before any reference goes, so a receiver whose
  // destruction removes itself finds nothing to remove.
  void DropAll();
  uint32_t Count() const { return items_.Count(); }

 private:
  SimpleVector<RuntimeObject*> items_{16};
};

// Calls the interface's method (the receiver its only argument) on each
// object in order. The walk goes over the objects listed when it starts, each
// kept alive meanwhile, and skips those a call took off the vector.
void TellEachObject(const SimpleVector<RuntimeObject*>& objects, ClassRef* interface, const MORVstring& method);
