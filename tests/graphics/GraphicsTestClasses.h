/*
 * Registers the runtime classes that graphics tests build objects from, and supplies a scoped
 * application object for the UseGDIPlus setting. EnsureGraphicsClasses does its work on the first
 * call and nothing on later ones; it makes the picture, graphics and surface classes and then
 * passes the same TestClasses to the shape table. GdiPlusApplication swaps the process-wide
 * application object for its own and puts the former one back when it ends, so nested instances
 * must end in reverse order.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"
#include "core/TestClasses.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/pictures/RGBSurface.h"
#include "graphics/vector/Shapes.h"

// The program's Picture, Graphics, RGBSurface and shape classes, made once
// for the process as a compiled program makes them: their bases, their
// fields after the header, their constructors and destructors.
inline void MakeShapeClasses(TestClasses* classes) {
  struct Row {
    const char* name;
    const char* base;
    uint32_t fields;
    ObjectHook constructor, destructor;
  };
  // A base must stand above the classes derived from it, because the loop below searches just the
  // rows already made. ArcShape finds OvalShape this way; placed higher, it would silently get a
  // null base.
  const Row rows[] = {
      {"Object2D", nullptr, sizeof(Object2DFields), Object2DConstructor, nullptr},
      {"RectShape", "Object2D", sizeof(RectShapeFields), RectShapeConstructor, nullptr},
      {"RoundRectShape", "RectShape", sizeof(RoundRectShapeFields), RoundRectShapeConstructor, nullptr},
      {"OvalShape", "RectShape", sizeof(OvalShapeFields), OvalShapeConstructor, nullptr},
      {"ArcShape", "OvalShape", sizeof(ArcShapeFields), ArcShapeConstructor, nullptr},
      {"PixmapShape", "RectShape", sizeof(PixmapShapeFields), PixmapShapeConstructor, PixmapShapeDestructor},
      {"StringShape", "Object2D", sizeof(StringShapeFields), StringShapeConstructor, StringShapeDestructor},
      {"CurveShape", "Object2D", sizeof(CurveShapeFields), CurveShapeConstructor, nullptr},
      {"Group2D", "Object2D", sizeof(Group2DFields), Group2DConstructor, Group2DDestructor},
      {"FigureShape", "Group2D", sizeof(Group2DFields), FigureShapeConstructor, nullptr},
  };
  std::vector<std::pair<std::string, RuntimeClass*>> made;
  for (const Row& row : rows) {
    RuntimeClass* base = nullptr;
    for (auto& [name, cls] : made)
      if (row.base && name == row.base) base = cls;
    RuntimeClass* cls = classes->Make(row.name, base);
    // The row gives the whole size after the header, not the growth over the base: FigureShape
    // repeats the size of Group2DFields.
    cls->size = sizeof(RuntimeObject) + row.fields;
    cls->initializer = row.constructor;
    cls->destructor = row.destructor;
    made.emplace_back(row.name, cls);
  }
}

inline void EnsureGraphicsClasses() {
  // Not deleted, so the classes stay valid until the process ends.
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
    MakeShapeClasses(classes);
    return true;
  }();
  (void)made;
}

// An application object whose UseGDIPlus setting the graphics layer reads
// while this lives.
struct GdiPlusApplication {
  explicit GdiPlusApplication(bool on) {
    fields.useGDIPlus = on;
    // Must be read before the next line replaces it, or the destructor would restore this object's
    // own header.
    previous = ApplicationObject();
    SetApplicationObject(&fields.header);
  }
  ~GdiPlusApplication() { SetApplicationObject(previous); }
  GdiPlusApplication(const GdiPlusApplication&) = delete;
  GdiPlusApplication& operator=(const GdiPlusApplication&) = delete;
  ApplicationFields fields = {};
  RuntimeObject* previous;
};
