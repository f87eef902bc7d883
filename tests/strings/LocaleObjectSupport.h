#pragma once
#include "core/objects/ObjectGlue.h"
#include "pelm/locale/LocaleObject.h"
#include "support/PelmClasses.h"

// A Locale object of the program's class over an implementation it takes
// over (null: a locale that yields no number formatter).
class LocaleObject {
 public:
  explicit LocaleObject(LocaleImp* imp) : object_("pelm.Core.Locale") {
    GlueDataOf<LocaleData>(FindGlueDeclNamed("pelm.Core.Locale"), object_.Get())->imp = imp;
  }
  // An ICU locale such as "de_DE".
  explicit LocaleObject(const char* icuLocale) : LocaleObject(NewIcuLocale(icuLocale)) {}
  RuntimeObject* Get() const { return object_.Get(); }

 private:
  static LocaleImp* NewIcuLocale(const char* name) {
    RuntimeObject* refusal = nullptr;
    LocaleImp* imp = NewLocaleImpICU(Text::FromUtf8(name), &refusal);
    RuntimeUnlockObject(refusal);
    return imp;
  }
  LayerObject object_;
};
