#include "database/ActionReceivers.h"

#include <new>

#include "core/events/Events.h"

void NotificationReceiverListPrepend(ActionReceiverNode** list, RuntimeObject* receiver) {
  if (!list || !receiver) return;
  auto* node = new (std::nothrow) ActionReceiverNode{*list, receiver};
  if (!node) return;
  RuntimeLockObject(receiver);
  *list = node;
}

void NotifyPerformAction(ActionReceiverNode* list) {
  using PerformAction = void (*)(RuntimeObject* receiver);
  for (ActionReceiverNode* node = list; node; node = node->next) {
    auto method = reinterpret_cast<PerformAction>(
        FindMethodByName(node->receiver, MORVstring("PerformAction", kEncodingASCII)));
    if (method) method(node->receiver);
  }
}

void NotificationReceiverListRemove(ActionReceiverNode** list, RuntimeObject* receiver) {
  for (ActionReceiverNode** link = list; link && *link; link = &(*link)->next) {
    ActionReceiverNode* node = *link;
    if (node->receiver != receiver) continue;
    *link = node->next;
    RuntimeUnlockObject(node->receiver);
    delete node;
    return;
  }
}

void NotificationReceiverListClear(ActionReceiverNode** list) {
  while (list && *list) NotificationReceiverListRemove(list, (*list)->receiver);
}
