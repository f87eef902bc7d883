#pragma once
#include "core/TestClasses.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/pictures/RGBSurface.h"
#include "graphics/vector/Group2D.h"

// The program's Picture, Graphics, RGBSurface and Group2D classes, made once
// for the process as a compiled program makes them: their fields after the
// header and their destructors.
inline void EnsureGraphicsClasses() {
  static TestClasses* classes = new TestClasses;
  static bool made = [] {
    RuntimeClass* picture = classes->Make("Picture");
    picture->size = sizeof(RuntimeObject) + sizeof(PictureFields);
    picture->destructor = RuntimePictureDestructor;
    RuntimeClass* graphics = classes->Make("Graphics");
    graphics->size = sizeof(RuntimeObject) + sizeof(GraphicsFields);
    graphics->destructor = RuntimeGraphicsDestructor;
    RuntimeClass* surface = classes->Make("RGBSurface");
    surface->size = sizeof(RuntimeObject) + sizeof(RGBSurfaceFields);
    surface->destructor = RGBSurfaceDestructor;
    RuntimeClass* group = classes->Make("Group2D");
    group->size = sizeof(RuntimeObject) + sizeof(Group2DFields);
    return true;
  }();
  (void)made;
}
