#pragma once
// Action sources (Timer, controls) tell their bound receivers through this header.
#include "core/objects/RuntimeObject.h"

// One receiver of an action source's list, which runs newest first; the node
// holds one reference to its receiver.
struct ActionReceiverNode {
  ActionReceiverNode* next;
  RuntimeObject* receiver;
};

void NotificationReceiverListPrepend(ActionReceiverNode** list, RuntimeObject* receiver);
// Calls every receiver's "PerformAction" method, from the head.
void NotifyPerformAction(ActionReceiverNode* list);
void NotificationReceiverListRemove(ActionReceiverNode** list, RuntimeObject* receiver);
void NotificationReceiverListClear(ActionReceiverNode** list);
