#pragma once
// Socket and serial reads label the bytes they hand out through this header.
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The bytes, with a reference for the caller, labelled with the code of the
// TextEncoding object, or undetermined without one.
StringRecord* LabelledBytes(MORVstring bytes, RuntimeObject* encoding);
