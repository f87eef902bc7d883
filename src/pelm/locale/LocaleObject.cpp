/*
 * Binds locale implementations to runtime locale objects through one pointer in the object's
 * native data. The construct operation sets it to null, an exported constructor then stores an ICU
 * implementation or the raw one, and the getters and formatter functions work through it. Finalize
 * or the destroy operation releases it, whichever comes first.
 */
#include "pelm/locale/LocaleObject.h"

#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/core/PelmFrame.h"

namespace {

const PelmClass kLocaleClass("pelm.Core.Locale");

// Deletes an owned implementation but never the shared raw one. The null left behind makes a
// second call harmless, as when the destroy operation follows PelmLocaleFinalize.
void DestroyImp(LocaleData* data) {
  if (data->imp != RawLocaleImp()) delete data->imp;
  data->imp = nullptr;
}

void ConstructLocale(RuntimeObject* object) { OwnNativeData<LocaleData>(object)->imp = nullptr; }

// What PelmLocaleFinalize left, for a locale that was never finalized.
void DestroyLocale(RuntimeObject* object) { DestroyImp(OwnNativeData<LocaleData>(object)); }

LocaleData* SelfData(RuntimeObject* self) { return FrameData<LocaleData>(kLocaleClass, self); }

// The old implementation is released first, so running a constructor again on the same object does
// not leak it.
void Replace(LocaleData* data, LocaleImp* imp) {
  DestroyImp(data);
  data->imp = imp;
}

TextBuffer* Answer(RuntimeObject* self, Text (LocaleImp::*getter)()) {
  return FrameCall(kLocaleClass, self, &LocaleData::imp,
                   [getter](LocaleImp& imp) { return ErrorOrFromValue((imp.*getter)()); });
}

}  // namespace

const GlueOperations kLocaleOperations = {ConstructLocale, DestroyLocale};

LocaleImp* LocaleImpOf(RuntimeObject* locale) {
  LocaleData* data = locale ? SelfData(locale) : nullptr;
  return data ? data->imp : nullptr;
}

SharedRef<NumberFormatter> NumberFormatterOf(RuntimeObject* locale) {
  LocaleImp* imp = LocaleImpOf(locale);
  return imp ? imp->MakeNumberFormatter() : SharedRef<NumberFormatter>();
}

SharedRef<DateFormatter> DateFormatterOf(RuntimeObject* locale) {
  LocaleImp* imp = locale ? LocaleImpOf(locale) : RawLocaleImp();
  return imp ? imp->MakeDateFormatter() : SharedRef<DateFormatter>();
}

const char* IcuLocaleIdOf(RuntimeObject* locale) {
  // An object never built or already finalized gives "en_US" as well, while a null from the
  // implementation itself passes through.
  LocaleImp* imp = LocaleImpOf(locale);
  return imp ? imp->IcuLocaleId() : "en_US";
}

QV_EXPORT void PelmLocaleCtor(RuntimeObject* self, TextBuffer* identifier) {
  LocaleData* data = SelfData(self);
  if (!data) return;
  RuntimeObject* refusal = nullptr;
  // The locale is stored before the refusal is raised, so even a refused object holds an
  // implementation, which the finalizer or the destroy operation deletes.
  Replace(data, NewLocaleImpICU(Text(identifier), &refusal));
  RuntimeRaiseException(refusal);
  RuntimeUnlockObject(refusal);
}

QV_EXPORT void PelmLocaleRawCtor(RuntimeObject* self) {
  if (LocaleData* data = SelfData(self)) Replace(data, RawLocaleImp());
}

QV_EXPORT void PelmLocaleFinalize(RuntimeObject* self) {
  if (LocaleData* data = SelfData(self)) DestroyImp(data);
}

QV_EXPORT TextBuffer* PelmLocaleGetIdentifier(RuntimeObject* self) {
  return Answer(self, &LocaleImp::Identifier);
}

QV_EXPORT TextBuffer* PelmLocaleGetCurrencySymbol(RuntimeObject* self) {
  return Answer(self, &LocaleImp::CurrencySymbol);
}

QV_EXPORT TextBuffer* PelmLocaleGetGroupingSeparator(RuntimeObject* self) {
  return Answer(self, &LocaleImp::GroupingSeparator);
}

QV_EXPORT TextBuffer* PelmLocaleGetDecimalSeparator(RuntimeObject* self) {
  return Answer(self, &LocaleImp::DecimalSeparator);
}

namespace {

const StaticDescriptorRow kLocaleRows[] = {
    {28, "pelm.Core.Locale", nullptr, sizeof(LocaleData), &kLocaleOperations},
};
QV_STATIC_DESCRIPTORS(gLocaleDescriptors, kLocaleRows);

}  // namespace
