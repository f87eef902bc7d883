/*
 * Keeps linked lists of receivers, one counted reference per node, and calls a named interface
 * method on them when something happens. A notification copies the list into a snapshot, looks up
 * the method on each receiver still listed through FindInterfaceMethod and calls it with the
 * receiver alone. Receivers may change the list during their calls, which is why nodes are
 * unlinked before the references they hold are released.
 */
#include "core/events/NotificationReceivers.h"

#include <cstdlib>
#include <new>

#include "core/events/BindingInterfaces.h"
#include "core/events/Events.h"

namespace {

using ReceiverMethod = void (*)(RuntimeObject* receiver);

// The receivers of a list when a walk starts, each with a reference, so a
// call that unlists or drops one frees nothing the walk still reads. Short
// lists need no allocation.
class ReceiverSnapshot {
 public:
  explicit ReceiverSnapshot(const NotificationReceiverNode* head) {
    for (const NotificationReceiverNode* node = head; node; node = node->next) ++count_;
    items_ = count_ <= kInline ? inline_ : static_cast<RuntimeObject**>(std::malloc(count_ * sizeof *items_));
    // Nine receivers or more need malloc; if it fails, the count drops to 0 and nobody is
    // notified.
    if (!items_) count_ = 0;
    uint32_t i = 0;
    for (const NotificationReceiverNode* node = head; node && i < count_; node = node->next) {
      items_[i++] = node->receiver;
      RuntimeLockObject(node->receiver);
    }
  }
  ~ReceiverSnapshot() {
    for (uint32_t i = 0; i < count_; ++i) RuntimeUnlockObject(items_[i]);
    if (items_ != inline_) std::free(items_);
  }
  ReceiverSnapshot(const ReceiverSnapshot&) = delete;
  ReceiverSnapshot& operator=(const ReceiverSnapshot&) = delete;

  uint32_t Count() const { return count_; }
  RuntimeObject* operator[](uint32_t i) const { return items_[i]; }

 private:
  static constexpr uint32_t kInline = 8;
  RuntimeObject* inline_[kInline];
  RuntimeObject** items_ = nullptr;
  uint32_t count_ = 0;
};

bool IsListed(const NotificationReceiverNode* head, const RuntimeObject* receiver) {
  for (; head; head = head->next)
    if (head->receiver == receiver) return true;
  return false;
}

// Each look-up gets its own counted copy of the method's name.
void Notify(NotificationReceiverNode** list, ClassRef* interface, const MORVstring& method) {
  if (!list || !*list) return;
  ReceiverSnapshot receivers(*list);
  for (uint32_t i = 0; i < receivers.Count(); ++i) {
    RuntimeObject* receiver = receivers[i];
    // An earlier call may have removed this receiver, which the snapshot still holds; it is then
    // skipped. Receivers added meanwhile wait for the next notification. The list head is read
    // again here, so it must outlive the walk.
    if (!IsListed(*list, receiver)) continue;
    auto call = reinterpret_cast<ReceiverMethod>(FindInterfaceMethod(receiver, interface, method));
    if (call) call(receiver);
  }
}

}  // namespace

void NotificationReceiverListPrepend(NotificationReceiverNode** list, RuntimeObject* receiver) {
  if (!list || !receiver) return;
  // The newest goes first, so notifications run from the latest addition back. A receiver added
  // twice has two nodes and is called twice; when memory runs out the list stays as it was.
  auto* node = new (std::nothrow) NotificationReceiverNode{*list, receiver};
  if (!node) return;
  RuntimeLockObject(receiver);
  *list = node;
}

void NotificationReceiverListRemove(NotificationReceiverNode** list, RuntimeObject* receiver) {
  // Holding the address of the link lets the head node be removed like the others. Only the first
  // match goes.
  for (NotificationReceiverNode** link = list; link && *link; link = &(*link)->next) {
    NotificationReceiverNode* node = *link;
    if (node->receiver != receiver) continue;
    *link = node->next;
    RuntimeUnlockObject(node->receiver);
    delete node;
    return;
  }
}

// The list is emptied before any receiver is released, so a receiver whose
// destruction reaches the list finds it empty.
void NotificationReceiverListClear(NotificationReceiverNode** list) {
  if (!list) return;
  NotificationReceiverNode* node = *list;
  *list = nullptr;
  while (node) {
    // Read before the release and the delete, since the node is gone afterwards.
    NotificationReceiverNode* next = node->next;
    RuntimeUnlockObject(node->receiver);
    delete node;
    node = next;
  }
}

void NotifyPerformAction(NotificationReceiverNode** list) {
  static const MORVstring kPerformAction("PerformAction", kEncodingASCII);
  Notify(list, ActionNotificationReceiverInterfaceRef(), kPerformAction);
}

void NotifyDataChanged(NotificationReceiverNode** list) {
  static const MORVstring kDataChanged("DataChanged", kEncodingASCII);
  Notify(list, DataNotificationReceiverInterfaceRef(), kDataChanged);
}
