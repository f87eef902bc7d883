#pragma once
#include <functional>

#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"

// The program's classes of the page and tab panel, the group box and the
// shapes, with the hooks that generated code wires to the library, and
// scripted subclasses whose events log "<Name> <Event>" to the view script
// (MouseDown with its point and the script's answer).
struct ControlKindClasses {
  RuntimeClass* pagePanel;
  RuntimeClass* tabPanel;
  RuntimeClass* groupBox;
  RuntimeClass* testPagePanel;
  RuntimeClass* testTabPanel;
  RuntimeClass* testGroupBox;
  RuntimeClass* line;
  RuntimeClass* oval;
  RuntimeClass* rectangle;
  RuntimeClass* roundRectangle;
  RuntimeClass* testLine;
  RuntimeClass* testOval;
  RuntimeClass* testRectangle;
  RuntimeClass* testRoundRectangle;
  RuntimeClass* toolbar;
  RuntimeClass* testToolbar;  // logs "<Name> Action <item caption>" and DropDownMenuAction
  RuntimeClass* toolItem;
  RuntimeClass* toolButton;
  RuntimeClass* toolControl;
};
const ControlKindClasses& TheControlKindClasses();

// What the scripted kinds' MouseDrag and MouseUp do after logging; a test
// that sets them clears them again.
struct KindMouseScript {
  std::function<void(RuntimeObject* control)> drag, up;
};
KindMouseScript& KindMouse();
