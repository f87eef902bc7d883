#include "pelm/locale/LocaleObject.h"

#include "core/objects/ObjectGlue.h"

namespace {

void ConstructLocale(RuntimeObject* object) { OwnNativeData<LocaleData>(object)->imp = nullptr; }

void DestroyLocale(RuntimeObject* object) {
  auto* data = OwnNativeData<LocaleData>(object);
  if (data->imp != RawLocaleImp()) delete data->imp;
  data->imp = nullptr;
}

}  // namespace

const GlueOperations kLocaleOperations = {ConstructLocale, DestroyLocale};

LocaleImp* LocaleImpOf(RuntimeObject* locale) {
  if (!locale) return nullptr;
  GlueDecl* decl = FindGlueDeclNamed("pelm.Core.Locale");
  auto* data = decl ? GlueDataOf<LocaleData>(decl, locale) : nullptr;
  return data ? data->imp : nullptr;
}

std::unique_ptr<NumberFormatter> NumberFormatterOf(RuntimeObject* locale) {
  LocaleImp* imp = LocaleImpOf(locale);
  return imp ? imp->MakeNumberFormatter() : nullptr;
}

const char* IcuLocaleIdOf(RuntimeObject* locale) {
  LocaleImp* imp = LocaleImpOf(locale);
  return imp ? imp->IcuLocaleId() : "en_US";
}
