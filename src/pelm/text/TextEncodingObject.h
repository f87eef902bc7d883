#pragma once
#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/core/PelmFrame.h"
#include "pelm/text/TextEncodingImp.h"

// The native data of a Pelm.Core.TextEncoding object.
struct TextEncodingData {
  TextEncodingImp* imp;  // owned; nil until the object gets one
};
static_assert(sizeof(TextEncodingData) == 4);

extern const PelmClass kTextEncodingClass;
extern const GlueOperations kTextEncodingOperations;

// The implementation behind an encoding object, or null (after a report for
// an object that is no encoding).
TextEncodingImp* TextEncodingImpOf(RuntimeObject* encoding);

QV_EXPORT TextBuffer* TextEncoding_IANAName(RuntimeObject* self);
QV_EXPORT RuntimeObject* TextEncoding_FromIANAName(TextBuffer* name);
QV_EXPORT RuntimeObject* TextEncoding_ConvertTextToData(RuntimeObject* self, TextBuffer* text,
                                                        bool allowLossy);
QV_EXPORT TextBuffer* TextEncoding_ConvertDataToText(RuntimeObject* self, RuntimeObject* data,
                                                     bool allowLossy);
