#include "strings/functions/EndOfLine.h"

#include "core/objects/ClassRef.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/classic/StringDerivations.h"
#include "strings/functions/StringReplace.h"

namespace {

constexpr char kCR[] = "\r";
constexpr char kCRLF[] = "\r\n";
constexpr char kLF[] = "\n";

// Made on first use and released when the library is unloaded; relabelled
// ASCII on every use in case a holder changed it.
StringRecord* Cached(MORVstring& cache, const char* text) {
  if (cache.IsEmpty()) cache = MORVstring(text, kEncodingASCII);
  if (cache.Record()) cache.Record()->mEncoding = kEncodingASCII;
  return cache.RetainGet();
}

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

MORVstring ReplacedBytes(const MORVstring& s, const MORVstring& find, const MORVstring& with) {
  return MORVstring::Adopt(ReplaceAllB(s.Record(), find.Record(), with.Record()));
}

}  // namespace

RuntimeObject* RuntimeGetEndOfLineObject() {
  static ClassRef endOfLineClass{MORVstring("EndOfLine", kEncodingASCII)};
  static RuntimeObject* object = nullptr;
  if (!object) object = ClassRefNewObject(&endOfLineClass);
  // A count of 0 marks an object that is not counted.
  if (object && object->refCount != 0) RuntimeLockObject(object);
  return object;
}

StringRecord* getMacEndOfLine() {
  static MORVstring cache;
  return Cached(cache, kCR);
}

StringRecord* getWin32EndOfLine() {
  static MORVstring cache;
  return Cached(cache, kCRLF);
}

StringRecord* getUNIXEndOfLine() {
  static MORVstring cache;
  return Cached(cache, kLF);
}

StringRecord* RuntimeEndOfLine(RuntimeObject* object) { return Ascii(kCRLF).Detach(); }

StringRecord* RuntimeEndOfLineAdd(RuntimeObject* object, StringRecord* s) {
  return StringConcat(Ascii(kCRLF), MORVstring(s)).Detach();
}

StringRecord* RuntimeEndOfLineAddRight(RuntimeObject* object, StringRecord* s) {
  return StringConcat(MORVstring(s), Ascii(kCRLF)).Detach();
}

int32_t RuntimeEndOfLineCompare(RuntimeObject* object, StringRecord* s) {
  return Ascii(kCRLF).CompareExact(MORVstring(s));
}

// CR LF pairs are folded before lone CRs, and a replacement holding LF is not
// scanned again.
StringRecord* RuntimeReplaceLineEndings(StringRecord* source, StringRecord* replaceWith) {
  if (RecordIsEmpty(source)) return nullptr;
  TextEncodingCode e = source->mEncoding;
  MORVstring with = ConvertStringEncoding(e, MORVstring(replaceWith));
  MORVstring crlf = ConvertStringEncoding(e, Ascii(kCRLF));
  MORVstring cr = ConvertStringEncoding(e, Ascii(kCR));
  MORVstring lf = ConvertStringEncoding(e, Ascii(kLF));
  MORVstring s = ReplacedBytes(MORVstring(source), crlf, lf);
  s = ReplacedBytes(s, cr, lf);
  if (with.CompareNoCase(lf) != 0) s = ReplacedBytes(s, lf, with);
  return s.Detach();
}
