#pragma once
#include "app/views/WindowAccessors.h"
#include "app/views/WindowFields.h"
#include "controls/control/Control.h"
#include "graphics/drawing/GraphicsObject.h"
#include "view_support.h"

// The framework classes a benchmark window of controls stands on, made as a
// program's class table makes them.
inline void MakeBenchGraphicsClass() {
  MakeBenchClass("Graphics", nullptr, {}, sizeof(RuntimeObject) + sizeof(GraphicsFields))->destructor =
      RuntimeGraphicsDestructor;
}

inline RuntimeClass* MakeBenchWindowBase() {
  RuntimeClass* base = MakeBenchClass("Window", nullptr, {"Layout", "CreateControls", "Open", "Close"},
                                      sizeof(RuntimeObject) + sizeof(WindowFields));
  base->destructor = RuntimeViewDestructor;
  return base;
}

inline RuntimeClass* MakeBenchControlBase() {
  RuntimeClass* control = MakeBenchClass("Control", nullptr, {"CreatePane", "Open", "Close"},
                                         sizeof(RuntimeObject) + sizeof(ControlFields));
  control->initializer = RuntimeControlInitializer;
  control->finalizer = RuntimeControlFinalizer;
  return control;
}

// The benchmark's own window class: its Layout places it, CreateControls adds its controls.
inline RuntimeClass* MakeBenchWindowClass(RuntimeClass* base, void (*layout)(RuntimeObject*),
                                          void (*createControls)(RuntimeObject*)) {
  RuntimeClass* made = MakeBenchClass("BenchWindow", base, {}, base->size);
  SetBenchHandler(made, "Layout", reinterpret_cast<void*>(layout));
  SetBenchHandler(made, "CreateControls", reinterpret_cast<void*>(createControls));
  return made;
}
