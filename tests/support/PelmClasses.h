#pragma once
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"

// The newer layer's program classes as a compiled program declares them
// (events included), made once and bound before anything else in the test
// process binds. Every test that makes objects of the layer goes through here.
void BindLayerClasses();
// The program class made under the descriptor's name (ASCII case ignored).
RuntimeClass* LayerClass(const char* name);

// A new object of a layer class, released when the holder goes.
class LayerObject {
 public:
  explicit LayerObject(const char* className) : object_(RuntimeNewObject(LayerClass(className))) {}
  ~LayerObject() { RuntimeUnlockObject(object_); }
  LayerObject(const LayerObject&) = delete;
  LayerObject& operator=(const LayerObject&) = delete;
  RuntimeObject* Get() const { return object_; }

 private:
  RuntimeObject* object_;
};
