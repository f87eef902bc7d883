/*
 * Creates group shapes and reads their items; the other functions reach a group's fields through
 * Group2DFieldsOf, which also screens out unsuitable objects.
 */
#include "graphics/vector/Group2D.h"

#include <new>

#include "core/events/SharedAccessors.h"

ClassRef* Group2DClassRef() {
  static ClassRef ref = {MORVstring("Group2D", kEncodingASCII), nullptr};
  return &ref;
}

Group2DFields* Group2DFieldsOf(RuntimeObject* group) {
  return FieldOf<Group2DFields, FieldsAfterHeader, 0>(group);
}

RuntimeObject* NewGroup2D() {
  RuntimeObject* group = ClassRefNewObject(Group2DClassRef());
  Group2DFields* fields = Group2DFieldsOf(group);
  if (!fields) return nullptr;
  fields->shape.kind = kGroup2DKind;
  fields->shape.scale = 1.0;
  fields->shape.fillOpacity = 1.0;
  fields->shape.borderWidth = 1.0;
  // The vector is constructed in place inside the object's fields, and must be before anything
  // counts or appends items.
  new (&fields->items) SimpleVector<RuntimeObject*>(16);
  return group;
}

int32_t Group2DItemCount(RuntimeObject* group) {
  Group2DFields* fields = Group2DFieldsOf(group);
  return fields ? static_cast<int32_t>(fields->items.Count()) : 0;
}
