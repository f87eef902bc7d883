#pragma once
// Values the debugger may still refer to until the current stop ends.
#include "core/objects/RuntimeObject.h"
#include "strings/text/TextBuffer.h"

// Adds a reference unless the object is not counted.
void KeepObject(RuntimeObject* object);
// Takes over one reference the caller holds.
void KeepText(TextBuffer* text);
// At the end of a stop: every kept value loses its reference.
void ReleaseKeptValues();
