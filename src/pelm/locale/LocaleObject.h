#pragma once
#include <memory>

#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "pelm/locale/LocaleImp.h"

// The native data of a pelm.Core.Locale object.
struct LocaleData {
  LocaleImp* imp;  // owned, except the shared raw locale
};
static_assert(sizeof(LocaleData) == 4);

extern const GlueOperations kLocaleOperations;

// The implementation behind a locale object, or null.
LocaleImp* LocaleImpOf(RuntimeObject* locale);
// A formatter of the locale that the caller owns, or none.
std::unique_ptr<NumberFormatter> NumberFormatterOf(RuntimeObject* locale);
// The ICU locale name for text rules: "en_US" for Nil or the raw locale,
// null for ICU's default locale.
const char* IcuLocaleIdOf(RuntimeObject* locale);
