// What the declaration parser reaches outside its own files, for the native
// build: no plugin classes are registered, and the string services that need
// the platform's converters are never due (every text the parser makes is
// ASCII), so reaching one stops the run.
#include <cstdio>
#include <cstdlib>

#include "core/plugins/PluginClasses.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/classic/StringDerivations.h"

namespace {
[[noreturn]] void Unexpected(const char* what) {
  fprintf(stderr, "%s is not built natively\n", what);
  abort();
}
}  // namespace

QV_EXPORT RuntimeClass* PluginFindClassByName(StringRecord* name) {
  StringRelease(name);
  return nullptr;
}

TextEncodingCode MakeCommonEncoding(MORVstring&, MORVstring&) { Unexpected("MakeCommonEncoding"); }

MORVstring StringConcat(const MORVstring&, const MORVstring&) { Unexpected("StringConcat"); }
