/*
 * Makes the class named Screen on the first call, sized for the object header plus ScreenFields;
 * later calls do nothing.
 */
#include "app/windows/WindowTestSupport.h"

#include "app/screens/Screens.h"
#include "core/TestClasses.h"

void EnsureScreenClass() {
  static TestClasses* classes = new TestClasses;
  static RuntimeClass* screen = [] {
    RuntimeClass* cls = classes->Make("Screen");
    cls->size = sizeof(RuntimeObject) + sizeof(ScreenFields);
    return cls;
  }();
  (void)screen;
}
