/*
 * Expands compact type signatures into BASIC declaration text and judges whether two declared
 * types match. A method signature is cut at its "%" signs, the second piece giving the result and
 * the third the parameters. The decoders share one cursor, passed by reference and left after what
 * was read, so they must run in text order. Text collects in a GrowableBytes buffer and becomes a
 * string at the end. The exported functions reach all this through a class's method and property
 * tables.
 */
#include "core/declarations/TypeSignature.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/AsciiCase.h"
#include "core/containers/GrowableBytes.h"

namespace {

// The width matters for "f", "i" and "u" alone: "i4" gives "Int32", "u1" gives "UInt8", "f8" gives
// "Double". An unknown code or width gives null, and so do "o" and "t", whose name comes from the
// qualifier in DecodeTypeCode.
const char* NameOfScalar(char code, char width) {
  switch (code) {
    case 'b': return "Boolean";
    case 'c': return "Color";
    case 'e': return "Currency";
    case 's': return "String";
    case 'p': return "Ptr";
    case 'v': return "Variant";
    case 'x': return "Auto";
    case 'y': return "Text";
    case 'f': return width == '4' ? "Single" : width == '8' ? "Double" : nullptr;
    case 'i': case 'u': break;
    default: return nullptr;
  }
  static const char* const kSigned[] = {"Int8", "Int16", "Int32", "Int64"};
  static const char* const kUnsigned[] = {"UInt8", "UInt16", "UInt32", "UInt64"};
  const char* const* names = code == 'i' ? kSigned : kUnsigned;
  switch (width) {
    case '1': return names[0];
    case '2': return names[1];
    case '4': return names[2];
    case '8': return names[3];
    default: return nullptr;
  }
}

bool TakesQualifier(char code) { return code == 'i' || code == 'u' || code == 'o' || code == 't'; }
bool IsArrayCode(char code) { return code == 'A' || code == 'a'; }

// Reads a run of decimal digits.
uint32_t ReadCount(const char*& text) {
  uint32_t count = 0;
  for (; *text >= '0' && *text <= '9'; ++text) count = count * 10 + static_cast<uint32_t>(*text - '0');
  return count;
}

// "(" and one "," per dimension beyond the first, ")".
void AppendDimensions(GrowableBytes& out, uint32_t dimensions) {
  out.Append('(');
  for (uint32_t i = 1; i < dimensions; ++i) out.Append(',');
  out.Append(')');
}

void AppendString(GrowableBytes& out, const MORVstring& s) { out.Append(s.DataPtr(), s.ByteLength()); }

MORVstring StringOf(const GrowableBytes& bytes) {
  if (bytes.Failed()) return MORVstring();
  return MORVstring::FromBytes(bytes.Data(), static_cast<uint32_t>(bytes.Length()), kEncodingASCII);
}

// Signatures come from plugin records; a count past any real array rank would
// otherwise make the declaration one comma per dimension long.
constexpr uint32_t kMaxSignatureDimensions = 255;

// After an array code: its dimensions, then the element's name.
MORVstring DecodeArrayTail(const char*& text, uint32_t* dimensions) {
  *dimensions = ReadCount(text);
  QV_CHECK_TEXT(*dimensions > 0, "dimensions > 0");
  // The check reports the excess and decoding goes on with 255, so at most 254 commas are written.
  if (!QV_CHECK(*dimensions <= kMaxSignatureDimensions)) *dimensions = kMaxSignatureDimensions;
  return DecodeTypeCode(text);
}

// " As type" for a scalar, "(,) As element" for an array.
void AppendTypeClause(GrowableBytes& out, const char*& codes) {
  if (!IsArrayCode(*codes)) {
    out.Append(" As ");
    AppendString(out, DecodeTypeCode(codes));
    return;
  }
  // The array code is skipped here because DecodeArrayTail expects the cursor on the digits: "A2s"
  // after a name gives "(,) As String".
  ++codes;
  uint32_t dimensions = 0;
  MORVstring element = DecodeArrayTail(codes, &dimensions);
  AppendDimensions(out, dimensions);
  out.Append(" As ");
  AppendString(out, element);
}

// The text with a word put in at a position.
void InsertAt(GrowableBytes& out, size_t at, const char* word) {
  GrowableBytes copy;
  copy.Append(out.Data(), at);
  copy.Append(word);
  copy.Append(out.Data() + at, out.Length() - at);
  out.Clear();
  out.Append(copy.Data(), copy.Length());
}

// Where the last two parameters' texts start, -1 when there is none.
struct ParameterStarts {
  int32_t last = -1;
  int32_t secondLast = -1;
};

// Each pass consumes at least one character, known code or not, which is what ends the loop. The
// names are made up from the position: "s&i4" becomes "param0 As String, ByRef param1 As Int32".
ParameterStarts AppendParameters(GrowableBytes& out, const char* codes) {
  ParameterStarts starts;
  for (int32_t number = 0; *codes; ++number) {
    starts.secondLast = starts.last;
    // Taken before "ByRef " so that a marker put in later stands ahead of it.
    starts.last = static_cast<int32_t>(out.Length());
    if (*codes == '&') {
      out.Append("ByRef ");
      ++codes;
    }
    char label[24];
    std::snprintf(label, sizeof label, "param%d", static_cast<int>(number));
    out.Append(label);
    AppendTypeClause(out, codes);
    if (*codes) out.Append(", ");
  }
  return starts;
}

void MarkLastParameters(GrowableBytes& out, uint32_t attributes, const ParameterStarts& starts) {
  bool assigns = attributes & RuntimeClassMember::kAssigns;
  bool paramArray = attributes & RuntimeClassMember::kParamArray;
  if (assigns && paramArray) {
    if (!QV_CHECK_TEXT(starts.last >= 0, "lastParamDeclStart >= 0") ||
        !QV_CHECK_TEXT(starts.secondLast >= 0, "secondLastParamDeclStart >= 0") ||
        !QV_CHECK_TEXT(starts.last > starts.secondLast, "lastParamDeclStart > secondLastParamDeclStart"))
      return;
    // The later position comes first. With starts 8 and 26, putting "ParamArray " in at 8 would
    // push the last parameter to 37, and "Assigns " would land in the wrong place.
    InsertAt(out, starts.last, "Assigns ");
    InsertAt(out, starts.secondLast, "ParamArray ");
  } else if (assigns || paramArray) {
    if (!QV_CHECK_TEXT(starts.last != -1, "-1 != lastParamDeclStart")) return;
    InsertAt(out, starts.last, assigns ? "Assigns " : "ParamArray ");
  }
}

// Reads the old value in order to release it, so the caller's slot must be initialised before the
// call. The new reference then belongs to the caller.
void StoreString(StringRecord** out, MORVstring value) {
  StringRelease(*out);
  *out = value.Detach();
}

// The codes of one "%"-separated field of a signature, copied into a buffer
// that ends with a NUL.
void SignatureField(const char* signature, int field, GrowableBytes& out) {
  const char* at = signature ? signature : "";
  // A signature with too few "%" signs leaves the pointer null, and the field comes out empty.
  for (int i = 0; i < field && at; ++i) {
    at = std::strchr(at, '%');
    if (at) ++at;
  }
  if (at) {
    const char* end = std::strchr(at, '%');
    out.Append(at, end ? static_cast<size_t>(end - at) : std::strlen(at));
  }
  // Written even for an empty field, so BuildMethodDeclaration can test the first byte and read
  // the data as a C string.
  out.Append(uint8_t{0});
}

const RuntimeMethodEntry* MethodAt(const RuntimeClass* cls, int32_t index) {
  if (!QV_CHECK_TEXT(cls, "classDef")) return nullptr;
  if (!QV_CHECK_TEXT(index >= 0 && static_cast<uint32_t>(index) < cls->methods.count, "item"))
    return nullptr;
  return &cls->methods.items[index];
}

bool IsIntegerSynonym(const MORVstring& a, const MORVstring& b) {
  return (a.EqualsCStringNoCase("Int32") && b.EqualsCStringNoCase("Integer")) ||
         (a.EqualsCStringNoCase("Integer") && b.EqualsCStringNoCase("Int32"));
}

bool IsSubclassOf(const RuntimeClass* cls, const RuntimeClass* ancestor) {
  for (; cls; cls = cls->base)
    if (cls == ancestor) return true;
  return false;
}

}  // namespace

MORVstring DecodeTypeCode(const char*& text) {
  if (!text || !*text) return MORVstring();
  char code = *text++;
  if (IsArrayCode(code)) {
    uint32_t dimensions = 0;
    MORVstring element = DecodeArrayTail(text, &dimensions);
    GrowableBytes out;
    AppendString(out, element);
    AppendDimensions(out, dimensions);
    return StringOf(out);
  }
  char width = 0;
  // The width is taken only when a character is left, so the cursor cannot step over the final
  // NUL.
  if ((code == 'f' || code == 'i' || code == 'u') && *text) width = *text++;
  const char* name = NameOfScalar(code, width);
  MORVstring result(name, kEncodingASCII);
  // The qualifier replaces the scalar name: "i4<Foo>" gives "Foo", with the cursor past ">".
  // Without a closing ">" the rest of the text is the name and the cursor stops on the NUL.
  if (TakesQualifier(code) && *text == '<') {
    const char* start = ++text;
    const char* end = std::strchr(start, '>');
    size_t length = end ? static_cast<size_t>(end - start) : std::strlen(start);
    result = MORVstring::FromBytes(start, static_cast<uint32_t>(length), kEncodingASCII);
    text = start + length + (end ? 1 : 0);
  }
  return result;
}

// Answers false, leaving both outputs untouched, for an entry with no name or no function. For
// "%i4%s" on a method Foo the text is "Function Foo(param0 As String) As Int32"; an empty result
// field makes it a Sub.
bool BuildMethodDeclaration(const RuntimeMethodEntry* entry, void** outFunction,
                            StringRecord** outDeclaration) {
  if (!entry || !entry->member.name || !entry->function) return false;
  if (outFunction) *outFunction = entry->function;
  if (!outDeclaration) return true;
  GrowableBytes returns, parameters, out;
  SignatureField(entry->signature, 1, returns);
  SignatureField(entry->signature, 2, parameters);
  bool hasResult = returns[0] != 0;
  if (entry->member.attributes & RuntimeClassMember::kShared) out.Append("Shared ");
  out.Append(hasResult ? "Function " : "Sub ");
  out.Append(entry->member.name);
  out.Append('(');
  ParameterStarts starts = AppendParameters(out, reinterpret_cast<const char*>(parameters.Data()));
  MarkLastParameters(out, entry->member.attributes, starts);
  out.Append(')');
  if (hasResult) {
    const char* codes = reinterpret_cast<const char*>(returns.Data());
    out.Append(" As ");
    AppendString(out, DecodeTypeCode(codes));
  }
  StoreString(outDeclaration, StringOf(out));
  return true;
}

QV_EXPORT int32_t MORVCountClassMethods(const RuntimeClass* cls) {
  if (!QV_CHECK_TEXT(cls, "classDef")) return 0;
  return static_cast<int32_t>(cls->methods.count);
}

QV_EXPORT uint8_t MORVGetClassMethod(const RuntimeClass* cls, int32_t index, void** outFunction,
                                     StringRecord** outDeclaration) {
  return BuildMethodDeclaration(MethodAt(cls, index), outFunction, outDeclaration);
}

QV_EXPORT int32_t MORVCountClassProperties(const RuntimeClass* cls) {
  return cls ? static_cast<int32_t>(cls->properties.count) : 0;
}

QV_EXPORT uint8_t MORVGetClassProperty(const RuntimeClass* cls, int32_t index, void** outGetter,
                                       void** outSetter, uint32_t* outParameter,
                                       StringRecord** outDeclaration) {
  if (!cls || index < 0 || static_cast<uint32_t>(index) >= cls->properties.count) return false;
  const RuntimePropertyEntry& property = cls->properties.items[index];
  if (outGetter) *outGetter = property.getter;
  if (outSetter) *outSetter = property.setter;
  if (outParameter) *outParameter = property.parameter;
  if (outDeclaration) {
    GrowableBytes out;
    out.Append(property.member.name ? property.member.name : "");
    const char* codes = property.type ? property.type : "";
    // A property named Items of type "A1s" reads "Items() As String".
    AppendTypeClause(out, codes);
    StoreString(outDeclaration, StringOf(out));
  }
  return true;
}

// Adopting both makes the locals release the references on return; a caller that keeps its own
// must retain first, as ReturnTypesMatch does.
bool TypeNamesMatch(StringRecord* a, StringRecord* b) {
  MORVstring first = MORVstring::Adopt(a), second = MORVstring::Adopt(b);
  return first.EqualsNoCase(second) || IsIntegerSynonym(first, second);
}

bool ReturnTypesMatch(const DeclaredType& requested, const DeclaredType& candidate) {
  if (requested.isArray)
    return candidate.isArray && TypeNamesMatch(StringRetain(requested.name), StringRetain(candidate.name));
  // A request for "Object" takes any candidate that has a class, and Variant too.
  if (MORVstring(requested.name).EqualsCStringNoCase("Object"))
    return candidate.typeClass || MORVstring(candidate.name).EqualsCStringNoCase("Variant");
  // The direction matters: a candidate returning a subclass satisfies a request for its base, but
  // not the other way round.
  if (requested.typeClass && candidate.typeClass)
    return IsSubclassOf(candidate.typeClass, requested.typeClass);
  return TypeNamesMatch(StringRetain(requested.name), StringRetain(candidate.name));
}

// The mere presence of the attribute hides the member; its value is not looked at. Entries without
// a name are passed over.
bool MemberIsNotHidden(const RuntimeClassMember* member) {
  for (uint32_t i = 0; i < member->attributeCount; ++i) {
    const char* name = member->attributeEntries[i].name;
    if (name && AsciiEqualIgnoringCase(name, "Hidden")) return false;
  }
  return true;
}
