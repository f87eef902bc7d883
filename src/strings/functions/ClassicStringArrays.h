#pragma once
#include "core/Export.h"
#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"

// Split and Join between classic strings and String arrays. Arguments are
// borrowed; results carry one reference for the caller.

// A one-dimensional String array of the fields (empty for a nil source).
QV_EXPORT ArrayObject* StringSplit(StringRecord* source, StringRecord* delimiter);
QV_EXPORT ArrayObject* StringSplitB(StringRecord* source, StringRecord* delimiter);
QV_EXPORT StringRecord* StringJoin(ArrayObject* fields, StringRecord* delimiter);
