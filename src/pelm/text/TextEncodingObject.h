#pragma once
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/text/TextEncodingImp.h"

// The native data of a Pelm.Core.TextEncoding object.
struct TextEncodingData {
  TextEncodingImp* imp;  // owned, except the shared UTF-8 implementation
};
static_assert(sizeof(TextEncodingData) == 4);

extern const GlueOperations kTextEncodingOperations;

// The implementation behind an encoding object, or null after a report.
TextEncodingImp* TextEncodingImpOf(RuntimeObject* encoding);
