#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/containers/StringMap.h"
#include "strings/classic/StringRecord.h"

// Translations of one message catalog: source text to translated text, both
// UTF-8, keys matched without regard to ASCII case. Kept for the process.
class MessageCatalog {
 public:
  MessageCatalog() = default;
  MessageCatalog(const MessageCatalog&) = delete;
  MessageCatalog& operator=(const MessageCatalog&) = delete;
  ~MessageCatalog();

  // An existing key takes the new translation.
  void Add(const MORVstring& source, const MORVstring& translation);
  // The translation with a reference for the caller, or nil.
  StringRecord* Translate(const MORVstring& key) const;
  uint32_t Count() const { return map_.Count(); }

 private:
  StringMap map_;
};

// The catalog of language_region.mo, else language.mo, else region.mo, in
// `folder` (UTF-16, no trailing separator); empty when none can be read.
// Nil only when no catalog could be allocated.
MessageCatalog* LoadCatalogFrom(const wchar_t* folder, const MORVstring& language,
                                const MORVstring& region);

// The translation of key for the language ("", "ll" or "ll_RR"; empty: the
// user's), from the catalogs of the application's resources folder, or the
// default. Arguments are borrowed; the result has a reference for the caller.
QV_EXPORT StringRecord* SystemGetLocalizedString(StringRecord* key, StringRecord* defaultValue,
                                                 StringRecord* language);
