#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The platform's line ending (CR LF) and the three conventional ones, and
// ReplaceLineEndings. The EndOfLine object argument is not used; string
// arguments are borrowed and results carry one count for the caller.

// The one EndOfLine object, made on first request and kept for the life of
// the process, with a reference for the caller; nil (after NilObjectException)
// while the program has no class of that name.
QV_EXPORT RuntimeObject* RuntimeGetEndOfLineObject();
QV_EXPORT StringRecord* getMacEndOfLine();
QV_EXPORT StringRecord* getWin32EndOfLine();
QV_EXPORT StringRecord* getUNIXEndOfLine();
QV_EXPORT StringRecord* RuntimeEndOfLine(RuntimeObject* object);
QV_EXPORT StringRecord* RuntimeEndOfLineAdd(RuntimeObject* object, StringRecord* s);
QV_EXPORT StringRecord* RuntimeEndOfLineAddRight(RuntimeObject* object, StringRecord* s);
QV_EXPORT int32_t RuntimeEndOfLineCompare(RuntimeObject* object, StringRecord* s);
// Every CR LF, CR and LF of source becomes replaceWith.
QV_EXPORT StringRecord* RuntimeReplaceLineEndings(StringRecord* source, StringRecord* replaceWith);
