#pragma once
#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/locale/LocaleImp.h"
#include "strings/text/TextBuffer.h"

// The native data of a pelm.Core.Locale object.
struct LocaleData {
  LocaleImp* imp;  // owned, except the shared raw locale; nil until built
};
static_assert(sizeof(LocaleData) == 4);

extern const GlueOperations kLocaleOperations;

// The implementation behind a locale object, or null.
LocaleImp* LocaleImpOf(RuntimeObject* locale);
// A new number formatter of the locale; empty for nil or a locale never built.
SharedRef<NumberFormatter> NumberFormatterOf(RuntimeObject* locale);
// A new date formatter of the locale; nil is the raw locale; empty for a
// locale never built.
SharedRef<DateFormatter> DateFormatterOf(RuntimeObject* locale);
// The ICU locale name for text rules: "en_US" for Nil or the raw locale,
// null for ICU's default locale.
const char* IcuLocaleIdOf(RuntimeObject* locale);

QV_EXPORT void PelmLocaleCtor(RuntimeObject* self, TextBuffer* identifier);
QV_EXPORT void PelmLocaleRawCtor(RuntimeObject* self);
QV_EXPORT void PelmLocaleFinalize(RuntimeObject* self);
QV_EXPORT TextBuffer* PelmLocaleGetIdentifier(RuntimeObject* self);
QV_EXPORT TextBuffer* PelmLocaleGetCurrencySymbol(RuntimeObject* self);
QV_EXPORT TextBuffer* PelmLocaleGetGroupingSeparator(RuntimeObject* self);
QV_EXPORT TextBuffer* PelmLocaleGetDecimalSeparator(RuntimeObject* self);
