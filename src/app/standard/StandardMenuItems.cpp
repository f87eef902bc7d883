#include "app/standard/StandardMenuItems.h"

#include "app/application/QuitSequence.h"
#include "core/events/Events.h"
#include "core/objects/FrameworkClasses.h"

namespace {

EventNameBinding gQuitItemEvents[] = {{"Action", 0}};
EventNameBinding gPrefsItemEvents[] = {{"Action", 0}};
ClassRef gQuitItemClass;
ClassRef gPrefsItemClass;

using ActionHandler = bool (*)(RuntimeObject* item);

ActionHandler ActionOf(RuntimeObject* item, ClassRef* (*classRef)(), const EventNameBinding& action) {
  classRef();
  return reinterpret_cast<ActionHandler>(EventHandlerForHook(item, action.hook));
}

}  // namespace

ClassRef* QuitMenuItemClassRef() {
  return BindFrameworkClassRef(&gQuitItemClass, "QuitMenuItem", gQuitItemEvents);
}

ClassRef* PrefsMenuItemClassRef() {
  return BindFrameworkClassRef(&gPrefsItemClass, "PrefsMenuItem", gPrefsItemEvents);
}

QV_EXPORT bool QuitMenuAction(RuntimeObject* item) {
  ActionHandler action = ActionOf(item, QuitMenuItemClassRef, gQuitItemEvents[0]);
  if (action && action(item)) return true;
  if (QuitSequence()) EndApplication();
  return true;
}

QV_EXPORT bool PrefsMenuAction(RuntimeObject* item) {
  if (ActionHandler action = ActionOf(item, PrefsMenuItemClassRef, gPrefsItemEvents[0])) action(item);
  return true;
}

namespace {

// Start-up binds these classes by name.
FrameworkClassRow gQuitMenuItemRow{"QuitMenuItem", QuitMenuItemClassRef};
FrameworkClassRow gPrefsMenuItemRow{"PrefsMenuItem", PrefsMenuItemClassRef};

}  // namespace
