/*
 * Turns the pane's questions and notices into calls of the program's event handlers. Each method
 * names one event and passes it to Ask, which returns the handler's answer, or to Tell, which
 * returns nothing. Both look the handler up on every call and hold a reference to the DataControl
 * around it.
 */
#include "database/datacontrol/DataControlListener.h"

#include "app/views/EventCalls.h"
#include "database/datacontrol/DataControlFields.h"

namespace {

// The DataControl is kept alive while its handler runs, whatever the handler
// drops.
template <typename... Args>
bool Ask(RuntimeObject* dataControl, DataControlEvent event, Args... args) {
  void* handler = DataControlEventHandler(dataControl, event);
  // Without a handler the answer is false, the same as the base class gives: a move, add, update
  // or delete is not cancelled.
  if (!handler) return false;
  RuntimeLockObject(dataControl);
  // The answer is kept in a local because the unlock that must follow may destroy the DataControl.
  bool answer = AskHandler(handler, dataControl, args...);
  RuntimeUnlockObject(dataControl);
  return answer;
}

template <typename... Args>
void Tell(RuntimeObject* dataControl, DataControlEvent event, Args... args) {
  void* handler = DataControlEventHandler(dataControl, event);
  if (!handler) return;
  RuntimeLockObject(dataControl);
  CallHandler(handler, dataControl, args...);
  RuntimeUnlockObject(dataControl);
}

}  // namespace

bool DataControlListener::Insert(RuntimeObject* dataControl) { return Ask(dataControl, DataControlEvent::Insert); }
void DataControlListener::Delete(RuntimeObject* dataControl) { Tell(dataControl, DataControlEvent::Delete); }
bool DataControlListener::MoveFirst(RuntimeObject* dataControl) {
  return Ask(dataControl, DataControlEvent::MoveFirst);
}
bool DataControlListener::MoveLast(RuntimeObject* dataControl) { return Ask(dataControl, DataControlEvent::MoveLast); }
bool DataControlListener::MoveNext(RuntimeObject* dataControl) { return Ask(dataControl, DataControlEvent::MoveNext); }
bool DataControlListener::MovePrevious(RuntimeObject* dataControl) {
  return Ask(dataControl, DataControlEvent::MovePrevious);
}
void DataControlListener::Reposition(RuntimeObject* dataControl, int32_t row) {
  // The pane counts rows from 0 and the program from 1, so the first row, 0, reaches the handler
  // as 1.
  Tell(dataControl, DataControlEvent::Reposition, row + 1);
}
void DataControlListener::Update(RuntimeObject* dataControl) { Tell(dataControl, DataControlEvent::Update); }
bool DataControlListener::Validate(RuntimeObject* dataControl, ValidateAction action) {
  // The handler receives the action as a plain integer: 0 for add, 1 for update, 2 for delete.
  return Ask(dataControl, DataControlEvent::Validate, static_cast<int32_t>(action));
}
