#pragma once
#include "core/TestClasses.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"

// The program's Picture and Graphics classes, made once for the process as a
// compiled program makes them: their fields after the header and their
// destructors.
inline void EnsureGraphicsClasses() {
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* picture = classes->Make("Picture");
    picture->size = sizeof(RuntimeObject) + sizeof(PictureFields);
    picture->destructor = RuntimePictureDestructor;
    RuntimeClass* graphics = classes->Make("Graphics");
    graphics->size = sizeof(RuntimeObject) + sizeof(GraphicsFields);
    graphics->destructor = RuntimeGraphicsDestructor;
    return true;
  }();
  (void)made;
}
