#pragma once
// Vector pictures keep their shapes in a Group2D, and the metafile importer
// fills groups and figures, through this header.
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "core/objects/RuntimeObject.h"
#include "graphics/vector/ShapeFields.h"

ClassRef* Group2DClassRef();
// The fields of a group or figure; nil for nil and for any other shape.
Group2DFields* Group2DFieldsOf(RuntimeObject* group);
// A new empty group with one reference, its defaults set; nil when the
// program has no class of that name.
RuntimeObject* NewGroup2D();
// The number of items of a group or figure; 0 for anything else.
int32_t Group2DItemCount(RuntimeObject* group);
// Appends the item to the group or figure, which takes over the caller's
// reference (dropped when the group cannot hold it).
void GroupAdopt(RuntimeObject* group, RuntimeObject* item);
