#pragma once
// Action and data sources (the Timer, buttons, lists) keep and tell their bound receivers through this header.
#include <cstddef>

#include "core/objects/RuntimeObject.h"

// One receiver of a source's list, whose head is a field of the source; the
// node holds one reference to its receiver. New nodes go to the head, so the
// receiver added last is told first.
struct NotificationReceiverNode {
  NotificationReceiverNode* next;
  RuntimeObject* receiver;
};
static_assert(offsetof(NotificationReceiverNode, next) == 0);
static_assert(offsetof(NotificationReceiverNode, receiver) == 4);
static_assert(sizeof(NotificationReceiverNode) == 8);

// The same receiver may be listed twice.
void NotificationReceiverListPrepend(NotificationReceiverNode** list, RuntimeObject* receiver);
// Unlinks the first node of that receiver and drops its reference; nothing
// when it is not listed.
void NotificationReceiverListRemove(NotificationReceiverNode** list, RuntimeObject* receiver);
void NotificationReceiverListClear(NotificationReceiverNode** list);

// Calls "PerformAction" of the interface "actionNotificationReceiver" (or
// "DataChanged" of "dataNotificationReceiver") on every receiver, from the
// head, with the receiver as its only argument; receivers whose class does
// not list the interface are skipped. The walk goes over the receivers listed
// when it starts, each kept alive meanwhile, and skips those that a call
// unlisted, so a receiver may remove itself or another while it is told.
void NotifyPerformAction(NotificationReceiverNode** list);
void NotifyDataChanged(NotificationReceiverNode** list);
