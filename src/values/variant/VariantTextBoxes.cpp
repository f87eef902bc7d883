// The conversion methods and destructors that the program's String, C, wide
// and Pascal string, CFStringRef, Structure and Text box classes bind to.
#include <cwchar>

#include "core/exceptions/Raise.h"
#include "strings/numbers/NumberStrings.h"
#include "strings/classic/StringDerivations.h"
#include "strings/text/TextConversion.h"
#include "values/variant/VariantBoxMethods.h"
#include "values/variant/VariantBoxes.h"
#include "values/variant/VariantNumbers.h"

namespace {

StringRecord* Give(MORVstring s) { return s.Detach(); }

MORVstring HeldString(RuntimeObject* box) { return MORVstring(BoxRead<StringRecord*>(box)); }

MORVstring CStringText(RuntimeObject* box) {
  return MORVstring(BoxRead<const char*>(box), kEncodingASCII);
}

MORVstring PStringText(RuntimeObject* box) {
  auto* p = BoxRead<const uint8_t*>(box);
  return p ? MORVstring::FromBytes(p + 1, p[0], kEncodingASCII) : MORVstring();
}

MORVstring WStringText(RuntimeObject* box) {
  auto* units = BoxRead<const uint16_t*>(box);
  MORVstring s;
  if (units) s.AssignUtf16(units, static_cast<uint32_t>(wcslen(reinterpret_cast<const wchar_t*>(units))));
  return s;
}

double Val(const MORVstring& s) { return StringValParse(s.Record(), nullptr); }

bool StartsWithColorPrefix(const MORVstring& s) {
  return StringLeftBytes(s, 2).EqualsCStringNoCase("&c");
}

// "&cRRGGBBAA" reads as 0xAARRGGBB.
uint32_t StringBoxColor(const MORVstring& text) {
  if (!StartsWithColorPrefix(text)) return TruncateToLowWord(Val(text));
  MORVstring hex("&h", kEncodingASCII);
  StringAppend(hex, StringMidBytes(text, 8, 2));
  StringAppend(hex, StringMidBytes(text, 2, 6));
  return TruncateToLowWord(Val(hex));
}

// The other text boxes only swap the prefix.
uint32_t PlainTextColor(const MORVstring& text) {
  MORVstring utf8 = StringToUtf8(text);
  if (!StartsWithColorPrefix(utf8)) return static_cast<uint32_t>(TruncateToInt32(Val(utf8)));
  MORVstring hex("&h", kEncodingASCII);
  StringAppend(hex, StringFromByteOffset(utf8, 2));
  return static_cast<uint32_t>(TruncateToInt32(Val(hex)));
}

bool IsTrueText(const MORVstring& text) { return StringToUtf8(text).EqualsCStringNoCase("true"); }

// Wide copies made for String boxes live here until later copies push them out.
const uint16_t* KeptUtf16(const MORVstring& utf16) {
  static MORVstring kept[16];
  static uint32_t next = 0;
  MORVstring& slot = kept[next++ % 16];
  slot = utf16;
  return slot.Utf16Ptr();
}

const uint16_t kEmptyWide[1] = {0};
const uint8_t kEmptyPascal[2] = {0, 0};

template <typename T>
T RaiseUnsupported() {
  RaiseExceptionNamed("UnsupportedFormatException", 0, nullptr);
  return T{};
}

}  // namespace

#define QV_TEXT_METHOD(Box, Target, ResultT, expression)         \
  QV_EXPORT ResultT Box##ObjectTo##Target(RuntimeObject* box) {  \
    MORVstring text = Box##Text(box);                            \
    return expression;                                           \
  }

#define StringText HeldString
QV_TEXT_METHOD(String, Int32, int32_t, static_cast<int32_t>(TruncateToLowWord(Val(text))))
QV_TEXT_METHOD(String, UInt32, uint32_t, TruncateToLowWord(Val(text)))
QV_TEXT_METHOD(String, Color, uint32_t, StringBoxColor(text))
QV_TEXT_METHOD(String, Ptr, uint32_t, static_cast<uint32_t>(TruncateToInt32(Val(text))))
QV_TEXT_METHOD(String, Boolean, bool, IsTrueText(text) || StringToUtf8(text).EqualsCStringNoCase("1"))
QV_TEXT_METHOD(String, String, StringRecord*, text.RetainGet())

QV_EXPORT uint32_t StringObjectToCFStringRef(RuntimeObject*) { return 0; }
QV_EXPORT const char* StringObjectToCString(RuntimeObject* box) {
  return reinterpret_cast<const char*>(RecordText(BoxRead<StringRecord*>(box)));
}
QV_EXPORT const uint16_t* StringObjectToWString(RuntimeObject* box) {
  MORVstring text = HeldString(box);
  if (text.IsEmpty()) return kEmptyWide;
  MORVstring utf16 = StringToUtf16(text);
  if (utf16.Encoding() != kEncodingUTF16 && utf16.Encoding() != kEncodingUTF16LE) return kEmptyWide;
  if (utf16.Record() == text.Record()) return utf16.Utf16Ptr();
  return KeptUtf16(utf16);
}
QV_EXPORT const uint8_t* StringObjectToPString(RuntimeObject* box) {
  StringRecord* record = BoxRead<StringRecord*>(box);
  return record ? record->buffer : kEmptyPascal;
}

// The C, wide and Pascal string boxes read their borrowed text the same way.
#define QV_BORROWED_TEXT_BOX(Box, PointerT)                                                    \
  QV_TEXT_METHOD(Box, Int32, int32_t, TruncateToInt32(Val(text)))                              \
  QV_TEXT_METHOD(Box, UInt32, uint32_t, TruncateToLowWord(Val(text)))                          \
  QV_TEXT_METHOD(Box, Color, uint32_t, PlainTextColor(text))                                   \
  QV_TEXT_METHOD(Box, Boolean, bool, IsTrueText(text))                                         \
  QV_TEXT_METHOD(Box, String, StringRecord*, Give(text))                                       \
  QV_EXPORT uint32_t Box##ObjectToPtr(RuntimeObject* box) { return BoxRead<uint32_t>(box); }   \
  QV_EXPORT PointerT Box##ObjectTo##Box(RuntimeObject* box) { return BoxRead<PointerT>(box); }

// Every text box reads numbers through Val, CLong and the Currency parse.
#define QV_NUMBER_TEXT_BOX(Box)                                                     \
  QV_TEXT_METHOD(Box, Int64, int64_t, runCLong(text.Record()))                      \
  QV_TEXT_METHOD(Box, UInt64, uint64_t, static_cast<uint64_t>(runCLong(text.Record()))) \
  QV_TEXT_METHOD(Box, Single, float, static_cast<float>(Val(text)))                 \
  QV_TEXT_METHOD(Box, Double, double, Val(text))                                    \
  QV_TEXT_METHOD(Box, Currency, int64_t, ParseCurrencyString(StringToUtf8(text)))

QV_NUMBER_TEXT_BOX(String)
QV_BORROWED_TEXT_BOX(CString, const char*)
QV_NUMBER_TEXT_BOX(CString)
QV_BORROWED_TEXT_BOX(WString, const uint16_t*)
QV_NUMBER_TEXT_BOX(WString)
QV_BORROWED_TEXT_BOX(PString, const uint8_t*)
QV_NUMBER_TEXT_BOX(PString)
#undef StringText

#define QV_UNSUPPORTED_METHOD(Target, ResultT) \
  QV_EXPORT ResultT CFStringRefObjectTo##Target(RuntimeObject*) { return RaiseUnsupported<ResultT>(); }
QV_UNSUPPORTED_METHOD(Int32, int32_t)
QV_UNSUPPORTED_METHOD(UInt32, uint32_t)
QV_UNSUPPORTED_METHOD(Color, uint32_t)
QV_UNSUPPORTED_METHOD(Int64, int64_t)
QV_UNSUPPORTED_METHOD(UInt64, uint64_t)
QV_UNSUPPORTED_METHOD(Single, float)
QV_UNSUPPORTED_METHOD(Double, double)
QV_UNSUPPORTED_METHOD(Currency, int64_t)
QV_UNSUPPORTED_METHOD(Boolean, bool)
QV_UNSUPPORTED_METHOD(String, StringRecord*)
QV_EXPORT uint32_t CFStringRefObjectToPtr(RuntimeObject* box) { return BoxRead<uint32_t>(box); }
QV_EXPORT uint32_t CFStringRefObjectToCFStringRef(RuntimeObject* box) {
  return BoxRead<uint32_t>(box);
}

QV_EXPORT StringRecord* StructureObjectToString(RuntimeObject* box) {
  return box ? StringRetain(StructureFields(box)->data) : nullptr;
}
QV_EXPORT StringRecord* StructureObjectName(RuntimeObject* box) {
  return box ? StringRetain(StructureFields(box)->name) : nullptr;
}
QV_EXPORT StringRecord* TextObjectToString(RuntimeObject* box) {
  return RuntimeStringFromText(BoxRead<TextBuffer*>(box));
}
QV_EXPORT TextBuffer* TextObjectToText(RuntimeObject* box) {
  return TextRetainGet(BoxRead<TextBuffer*>(box));
}

// The String's back-pointer goes before the box does, so a later StringToVariant
// never hands out a dead box.
QV_EXPORT void StringObjectDestructor(RuntimeObject* box) {
  StringRecord* record = BoxRead<StringRecord*>(box);
  if (!record) return;
  if (record->variantBox == box) record->variantBox = nullptr;
  BoxWrite<StringRecord*>(box, nullptr);
  StringRelease(record);
}
QV_EXPORT void StringObjectFinalizer(RuntimeObject* box) { StringObjectDestructor(box); }

QV_EXPORT void StructureObjectDestructor(RuntimeObject* box) {
  if (!box) return;
  StructureBoxFields* fields = StructureFields(box);
  StringRelease(fields->data);
  StringRelease(fields->name);
  fields->data = fields->name = nullptr;
}
QV_EXPORT void StructureObjectFinalizer(RuntimeObject* box) { StructureObjectDestructor(box); }

QV_EXPORT void TextObjectDestructor(RuntimeObject* box) {
  if (!box) return;
  TextRelease(BoxRead<TextBuffer*>(box));
  BoxWrite<TextBuffer*>(box, nullptr);
}
