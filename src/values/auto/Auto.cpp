/*
 * Packs values into one-word Autos and reads them back. The create functions build either an
 * inline word, with the payload above its tag bits, or an AutoBox object for what does not fit.
 * AutoTagOf decodes the low bits, AutoTypeOf adds the type stored in a box, and the payload
 * readers fetch the value from whichever form it has, reporting a wrong type and returning zero or
 * null. Locking counts the object, Text or String behind a word, and a dying box releases what its
 * type says it owns.
 */
#include "values/auto/Auto.h"

#include <cstdlib>
#include <cstring>

#include "core/exceptions/Assert.h"
#include "strings/classic/StringLocks.h"
#include "values/arrays/RuntimeArray.h"

namespace {

// Declared ahead because the class record below stores its address.
void AutoBoxDestructor(RuntimeObject* object);

// Boxes have no base class and own only what their destructor releases.
RuntimeClass gAutoClass = {nullptr, nullptr, "Auto",  sizeof(AutoBox), 0,  nullptr, nullptr,
                           AutoBoxDestructor, nullptr, 0, nullptr, {}, {}, {}, {}, 0};

constexpr const char* kAutoSource = "RuntimeAuto";
constexpr const char* kTaggingSource = "RuntimeAutoTagging";
// The lines their reports name, which programs' logs have always shown.
enum ReportLine : int32_t {
  kNotAnAutoLine = 61,
  kInvalidTextLine = 75,
  kUnknownTagLine = 86,
  kInvalidStringLine = 89,
  kInvalidUIntegerLine = 109,
  kInvalidIntegerLine = 129,
  kInvalidColorLine = 157,
  kMisalignedLine = 573,
  kNotAStructureLine = 983,
};

// These are the tags whose low three bits are all ones, so the whole low byte is needed to tell
// them apart.
bool IsKnownByteTag(uint32_t tag) {
  switch (tag) {
    case kAutoTagInt8:
    case kAutoTagInt16:
    case kAutoTagUInt8:
    case kAutoTagUInt16:
    case kAutoTagColor:
    case kAutoTagBoolean:
      return true;
  }
  return false;
}

// The zero and tag tests must come first: only a nonzero word ending in 000 is a pointer whose
// class may be read.
bool IsBoxWord(AutoWord word) {
  return word != 0 && (word & 7) == kAutoTagObject &&
         reinterpret_cast<RuntimeObject*>(word)->classPtr == &gAutoClass;
}

AutoBox* AsBox(AutoWord word) { return reinterpret_cast<AutoBox*>(word); }

// Returns null when no object could be created; the Box functions then pass on a zero word, which
// reads as Nil.
AutoBox* NewBox(AutoTypes type) {
  auto* box = reinterpret_cast<AutoBox*>(RuntimeNewObject(&gAutoClass));
  if (box) box->type = type;
  return box;
}

AutoWord BoxWord(AutoBox* box) { return reinterpret_cast<AutoWord>(box); }

AutoWord Box64(AutoTypes type, uint64_t value) {
  AutoBox* box = NewBox(type);
  // The union starts at offset 28, which is not a multiple of 8, so 64-bit values are copied
  // bytewise instead of being accessed as a uint64_t.
  if (box) memcpy(box->u.words, &value, sizeof(value));
  return BoxWord(box);
}

AutoWord Box32(AutoTypes type, uint32_t value) {
  AutoBox* box = NewBox(type);
  if (box) box->u.words[0] = value;
  return BoxWord(box);
}

// The box takes over the caller's reference or lock on the pointer; for the Text, String and
// native string types AutoBoxDestructor gives it back.
AutoWord BoxPointer(AutoTypes type, void* pointer) {
  AutoBox* box = NewBox(type);
  if (box) box->u.pointer = pointer;
  return BoxWord(box);
}

uint64_t Box64Value(const AutoBox* box) {
  uint64_t value;
  memcpy(&value, box->u.words, sizeof(value));
  return value;
}

// A reference word: the pointer under its tag when 8-byte aligned, else a box.
AutoWord ReferenceWord(void* pointer, uint32_t tag, AutoTypes boxType) {
  // The tag needs three free low bits. A Text at 0x1000 becomes 0x1003, but one at 0x1004 already
  // ends in 100, the String tag, and has to go into a box.
  if ((reinterpret_cast<uintptr_t>(pointer) & 7) == 0)
    return reinterpret_cast<AutoWord>(pointer) | tag;
  return BoxPointer(boxType, pointer);
}

// Clears the three tag bits, so 0x1003 gives 0x1000 again and a word that is only a tag, such as
// kAutoEmptyText, gives null.
void* TaggedPointer(AutoWord word) { return reinterpret_cast<void*>(word & ~7u); }

void AutoBoxDestructor(RuntimeObject* object) {
  AutoBox* box = reinterpret_cast<AutoBox*>(object);
  // The type decides which union member is live and how it is released, so it must match the
  // payload for as long as the box exists. Types that reach the default case own nothing outside
  // the box.
  switch (box->type) {
    case AutoTypes::Text:
      TextRelease(static_cast<TextBuffer*>(box->u.pointer));
      break;
    case AutoTypes::String:
      StringRelease(static_cast<StringRecord*>(box->u.pointer));
      break;
    case AutoTypes::CString:
      RuntimeUnlockCString(static_cast<const char*>(box->u.pointer));
      break;
    case AutoTypes::WString:
      UnlockWString(static_cast<const uint16_t*>(box->u.pointer));
      break;
    case AutoTypes::PString:
      RuntimeUnlockPString(static_cast<const uint8_t*>(box->u.pointer));
      break;
    case AutoTypes::Structure:
      // Both parts were allocated with strdup and malloc in RuntimeCreateAutoFromStruct, hence
      // free.
      free(box->u.structValue.name);
      free(box->u.structValue.data);
      break;
    default:
      break;
  }
  memset(&box->u, 0, sizeof(box->u));
}

// Reports a box of the wrong type; true when the type is one of those allowed.
bool BoxTypeIs(const AutoBox* box, AutoTypes a, AutoTypes b, int32_t line, const char* condition,
               const char* format) {
  // A reader that accepts a single type passes it twice.
  if (box->type == a || box->type == b) return true;
  AssertFailedFormat(kAutoSource, line, condition, "", format, int(box->type));
  return false;
}

void ReportInvalid(int32_t line, const char* format, AutoWord word) {
  AssertFailedFormat(kAutoSource, line, "false", "", format, reinterpret_cast<void*>(word));
}

}  // namespace

RuntimeClass* AutoClassRecord() { return &gAutoClass; }

uint32_t AutoTagOf(AutoWord word) {
  // The two-bit tags have to be tested first, because the third bit already belongs to their
  // payload: the Int32 value 1 is the word 0x5, whose low three bits are 101.
  uint32_t low2 = word & 3;
  if (low2 == kAutoTagInt32 || low2 == kAutoTagUInt32) return low2;
  uint32_t low3 = word & 7;
  if (low3 != 7) return low3;
  uint32_t tag = word & 0xFF;
  // An unknown tag is reported but still returned; AutoTypeOf then answers Nil and the integer
  // readers take their default branch.
  if (!IsKnownByteTag(tag))
    AssertFailedFormat(kTaggingSource, kUnknownTagLine, "false", "", "Unknown tagged ptr %i", int(tag));
  return tag;
}

AutoTypes AutoTypeOf(AutoWord word) {
  // Zero carries the object tag, so it must be caught before the object case reads a class through
  // it.
  if (word == 0) return AutoTypes::Nil;
  switch (AutoTagOf(word)) {
    case kAutoTagObject: {
      auto* object = reinterpret_cast<RuntimeObject*>(word);
      // A box answers with the type of the value inside it, so a caller cannot tell from the type
      // alone whether a number is inline or boxed.
      if (object->classPtr == &gAutoClass) return AsBox(word)->type;
      return ObjectIsArray(object) ? AutoTypes::Array : AutoTypes::Object;
    }
    case kAutoTagInt32: return AutoTypes::Int32;
    case kAutoTagUInt32: return AutoTypes::UInt32;
    case kAutoTagText: return AutoTypes::Text;
    case kAutoTagString: return AutoTypes::String;
    case kAutoTagInt8: return AutoTypes::Int8;
    case kAutoTagInt16: return AutoTypes::Int16;
    case kAutoTagUInt8: return AutoTypes::UInt8;
    case kAutoTagUInt16: return AutoTypes::UInt16;
    case kAutoTagColor: return AutoTypes::Color;
    case kAutoTagBoolean: return AutoTypes::Boolean;
  }
  return AutoTypes::Nil;
}

// Zero, inline words and ordinary objects all fail here with a report, so callers need only test
// for null.
AutoBox* AutoBoxCheck(AutoWord word) {
  if (IsBoxWord(word)) return AsBox(word);
  AssertFailed(kAutoSource, kNotAnAutoLine, "RuntimeObjectIsa(object, &sAutoClass)", "", "");
  return nullptr;
}

// The pointer is borrowed: nothing is retained, and it lasts only as long as the Auto keeps its
// reference. Null can mean an empty text as well as a failure, and only the failure is reported.
TextBuffer* AutoTextPayload(AutoWord word) {
  uint32_t tag = AutoTagOf(word);
  if (tag == kAutoTagText) return static_cast<TextBuffer*>(TaggedPointer(word));
  if (tag != kAutoTagObject || word == 0) {
    ReportInvalid(kInvalidTextLine, "Invalid text value %p", word);
    return nullptr;
  }
  AutoBox* box = AutoBoxCheck(word);
  if (!box || !BoxTypeIs(box, AutoTypes::Text, AutoTypes::Text, 72,
                         "object->type == AutoTypes::Text", "Not a text: %i"))
    return nullptr;
  return static_cast<TextBuffer*>(box->u.pointer);
}

// Works like AutoTextPayload: a borrowed pointer, with null for an empty string or after a report.
StringRecord* AutoStringPayload(AutoWord word) {
  uint32_t tag = AutoTagOf(word);
  if (tag == kAutoTagString) return static_cast<StringRecord*>(TaggedPointer(word));
  if (tag != kAutoTagObject || word == 0) {
    ReportInvalid(kInvalidStringLine, "Invalid string value %p", word);
    return nullptr;
  }
  AutoBox* box = AutoBoxCheck(word);
  if (!box || !BoxTypeIs(box, AutoTypes::String, AutoTypes::String, 86,
                         "object->type == AutoTypes::String", "Not a string: %i"))
    return nullptr;
  return static_cast<StringRecord*>(box->u.pointer);
}

int64_t AutoSignedValue(AutoWord word) {
  switch (AutoTagOf(word)) {
    // The value sits in the top byte and the cast restores its sign: 0xFE000007 gives 0xFE, which
    // is -2.
    case kAutoTagInt8: return int8_t(word >> 24);
    case kAutoTagInt16: return int16_t(word >> 16);
    // Casting to int32_t before the shift keeps the sign while the tag drops out: 0xFFFFFFFD gives
    // -1.
    case kAutoTagInt32: return int32_t(word) >> 2;
    case kAutoTagObject:
      // Zero has the object tag but no box behind it, so it falls through to the report; any other
      // object word goes on to the box check below.
      if (word != 0) break;
      [[fallthrough]];
    default:
      ReportInvalid(kInvalidIntegerLine, "Invalid Integer value %p", word);
      return 0;
  }
  AutoBox* box = AutoBoxCheck(word);
  if (!box || !BoxTypeIs(box, AutoTypes::Int32, AutoTypes::Int64, 126,
                         "object->type == AutoTypes::Int32 || object->type == AutoTypes::Int64",
                         "Not an integer: %i"))
    return 0;
  // Int32 and Int64 boxes can be read alike because RuntimeCreateAutoFromInt32 sign-extends its
  // value to 64 bits before boxing it.
  return int64_t(Box64Value(box));
}

uint64_t AutoUnsignedValue(AutoWord word) {
  switch (AutoTagOf(word)) {
    // AutoWord is unsigned, so these shifts bring in zeros and 0xFF000017 gives 255.
    case kAutoTagUInt8: return word >> 24;
    case kAutoTagUInt16: return word >> 16;
    case kAutoTagUInt32: return word >> 2;
    case kAutoTagObject:
      if (word != 0) break;
      [[fallthrough]];
    default:
      ReportInvalid(kInvalidUIntegerLine, "Invalid UInteger value %p", word);
      return 0;
  }
  AutoBox* box = AutoBoxCheck(word);
  if (!box ||
      !BoxTypeIs(box, AutoTypes::UInt32, AutoTypes::UInt64, 106,
                 "object->type == AutoTypes::UInt32 || object->type == AutoTypes::UInt64",
                 "Not an unsigned integer: %i"))
    return 0;
  return Box64Value(box);
}

// Singles and Doubles have no inline form, so the word must be a box. Both types hold a double
// there, which lets one read serve them.
double AutoFloatValue(AutoWord word) {
  AutoBox* box = AutoBoxCheck(word);
  if (!box || !BoxTypeIs(box, AutoTypes::Single, AutoTypes::Double, 137,
                         "(object->type == AutoTypes::Single) || "
                         "(object->type == AutoTypes::Double)",
                         "Not a double: %i"))
    return 0.0;
  double value;
  memcpy(&value, box->u.words, sizeof(value));
  return value;
}

// Returns the scaled integer exactly as it was boxed; dividing by the scale is left to the
// conversions.
int64_t AutoCurrencyValue(AutoWord word) {
  AutoBox* box = AutoBoxCheck(word);
  if (!box || !BoxTypeIs(box, AutoTypes::Currency, AutoTypes::Currency, 144,
                         "object->type == AutoTypes::Currency", "Not a currency: %i"))
    return 0;
  return int64_t(Box64Value(box));
}

uint32_t AutoColorValue(AutoWord word) {
  uint32_t tag = AutoTagOf(word);
  // The 24 colour bits lie above the tag byte: 0x12345627 gives 0x123456.
  if (tag == kAutoTagColor) return word >> 8;
  if (tag != kAutoTagObject || word == 0) {
    ReportInvalid(kInvalidColorLine, "Invalid Color value %p", word);
    return 0;
  }
  AutoBox* box = AutoBoxCheck(word);
  return box ? box->u.words[0] : 0;
}

// The outputs are cleared first, so a word that is no structure leaves null, null and 0. On
// success the pointers are borrowed from the box and must not be freed or used after it is gone.
void AutoStructureParts(AutoWord word, const char** name, const uint8_t** data, uint32_t* size) {
  *name = nullptr;
  *data = nullptr;
  *size = 0;
  AutoBox* box = AutoBoxCheck(word);
  if (!box) return;
  if (box->type != AutoTypes::Structure) {
    AssertFailedFormat(kAutoSource, kNotAStructureLine, "type == AutoTypes::Structure", "", "%i",
                       int(box->type));
    return;
  }
  *name = box->u.structValue.name;
  *data = box->u.structValue.data;
  *size = box->u.structValue.size;
}

void RuntimeLockAuto(AutoWord value) {
  // Inline numbers, colours and booleans refer to nothing and need no count. For a boxed value the
  // box itself is counted; its contents are released once, when the box is destroyed.
  switch (AutoTagOf(value)) {
    case kAutoTagObject: RuntimeLockObject(reinterpret_cast<RuntimeObject*>(value)); break;
    case kAutoTagText: TextRetainGet(static_cast<TextBuffer*>(TaggedPointer(value))); break;
    case kAutoTagString: StringRetain(static_cast<StringRecord*>(TaggedPointer(value))); break;
  }
}

void RuntimeUnlockAuto(AutoWord value) {
  switch (AutoTagOf(value)) {
    case kAutoTagObject: RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(value)); break;
    case kAutoTagText: TextRelease(static_cast<TextBuffer*>(TaggedPointer(value))); break;
    case kAutoTagString: StringRelease(static_cast<StringRecord*>(TaggedPointer(value))); break;
  }
}

void RuntimeLockUnlockAuto(AutoWord newValue, AutoWord oldValue) {
  // The new value is locked first, so that replacing a value by itself cannot drop the last
  // reference in between.
  RuntimeLockAuto(newValue);
  RuntimeUnlockAuto(oldValue);
}

AutoWord RuntimeCreateAutoFromInt8(int8_t value) {
  // The byte goes to the top and the tag to the bottom: -2 becomes 0xFE000007.
  return (uint32_t(uint8_t(value)) << 24) | kAutoTagInt8;
}

AutoWord RuntimeCreateAutoFromInt16(int16_t value) {
  return (uint32_t(uint16_t(value)) << 16) | kAutoTagInt16;
}

AutoWord RuntimeCreateAutoFromUInt8(uint8_t value) { return (uint32_t(value) << 24) | kAutoTagUInt8; }

AutoWord RuntimeCreateAutoFromUInt16(uint16_t value) {
  return (uint32_t(value) << 16) | kAutoTagUInt16;
}

AutoWord RuntimeCreateAutoFromInt32(int32_t value) {
  // Two bits go to the tag, leaving 30 for the value, so -536870912 to 536870911 stay inline.
  // Adding 0x20000000 maps that range onto 0 to 0x3FFFFFFF, and one unsigned comparison checks
  // both ends. The value 5 becomes 0x15, while 536870912 is boxed.
  if (uint32_t(value) + 0x20000000u <= 0x3FFFFFFFu) return (uint32_t(value) << 2) | kAutoTagInt32;
  return Box64(AutoTypes::Int32, uint64_t(int64_t(value)));
}

AutoWord RuntimeCreateAutoFromUInt32(uint32_t value) {
  // Zero is the one value made inline here, as the bare tag; others are boxed, zero-extended to 64
  // bits so that AutoUnsignedValue can read the full width.
  if (value == 0) return kAutoTagUInt32;
  return Box64(AutoTypes::UInt32, value);
}

AutoWord RuntimeCreateAutoFromInt64(int64_t value) { return Box64(AutoTypes::Int64, uint64_t(value)); }

AutoWord RuntimeCreateAutoFromUInt64(uint64_t value) { return Box64(AutoTypes::UInt64, value); }

AutoWord RuntimeCreateAutoFromCurrency(int64_t value) {
  return Box64(AutoTypes::Currency, uint64_t(value));
}

AutoWord RuntimeCreateAutoFromDouble(double value) {
  uint64_t bits;
  memcpy(&bits, &value, sizeof(bits));
  return Box64(AutoTypes::Double, bits);
}

AutoWord RuntimeCreateAutoFromSingle(float value) {
  AutoWord word = RuntimeCreateAutoFromDouble(double(value));
  // A float widens to a double without loss, so the box is made as a Double and only relabelled.
  // The test guards against a box that could not be created.
  if (word) AsBox(word)->type = AutoTypes::Single;
  return word;
}

AutoWord RuntimeCreateAutoFromColor(uint32_t value) {
  // Shifting by 8 is lossless only while the top byte is zero: 0x00FF8000 becomes 0xFF800027. A
  // colour that uses its top byte is boxed whole.
  if ((value & 0xFF000000u) == 0) return (value << 8) | kAutoTagColor;
  return Box32(AutoTypes::Color, value);
}

// Any nonzero byte becomes the same word, so two true values are equal as words.
AutoWord RuntimeCreateAutoFromBoolean(uint8_t value) { return value ? kAutoTrue : kAutoFalse; }

AutoWord RuntimeCreateAutoFromString(StringRecord* value) {
  // A null string becomes the empty string word, not Nil, and so keeps its type.
  if (!value) return kAutoEmptyString;
  // The new Auto holds a reference of its own, which RuntimeUnlockAuto or the box destructor gives
  // back; the caller keeps the one it had.
  StringRetain(value);
  return ReferenceWord(value, kAutoTagString, AutoTypes::String);
}

AutoWord RuntimeCreateAutoFromText(TextBuffer* value) {
  if (!value) return kAutoEmptyText;
  TextRetainGet(value);
  return ReferenceWord(value, kAutoTagText, AutoTypes::Text);
}

AutoWord RuntimeCreateAutoFromPtr(uint32_t value) { return Box32(AutoTypes::Ptr, value); }

AutoWord RuntimeCreateAutoFromOSType(uint32_t value) { return Box32(AutoTypes::OSType, value); }

AutoWord RuntimeCreateAutoFromWindowPtr(uint32_t value) {
  return Box32(AutoTypes::WindowPtr, value);
}

// Native strings are boxed as copies that the string lock maps count.
AutoWord RuntimeCreateAutoFromCString(const char* value) {
  // The box keeps a private copy, so the caller's buffer may change or go away afterwards. A null
  // pointer gives a CString box holding null, not a Nil word.
  char* copy = value ? RegisterCStringLock(strdup(value)) : nullptr;
  return BoxPointer(AutoTypes::CString, copy);
}

AutoWord RuntimeCreateAutoFromWString(const uint16_t* value) {
  // The characters pass through a temporary string record; Adopt takes over its reference, so it
  // is released on return while the converted copy stays with the box.
  MORVstring text = MORVstring::Adopt(StringFromWString(value));
  const uint16_t* copy = value ? StringToWString(text.Record()) : nullptr;
  return BoxPointer(AutoTypes::WString, const_cast<uint16_t*>(copy));
}

AutoWord RuntimeCreateAutoFromPString(const uint8_t* value) {
  MORVstring text = MORVstring::Adopt(StringFromPString(value));
  const uint8_t* copy = value ? StringToPString(text.Record()) : nullptr;
  return BoxPointer(AutoTypes::PString, const_cast<uint8_t*>(copy));
}

AutoWord RuntimeCreateAutoFromObject(RuntimeObject* value) {
  if (!value) return 0;
  // An object word has to end in 000. With any other low bits, AutoTagOf would take the pointer
  // for an inline value or a Text or String reference.
  if (reinterpret_cast<uintptr_t>(value) % 8 != 0)
    AssertFailed(kAutoSource, kMisalignedLine, "(reinterpret_cast<uintptr_t>(value) % 8) == 0", "", "");
  // The Auto owns this lock until RuntimeUnlockAuto is called on the word.
  RuntimeLockObject(value);
  return reinterpret_cast<AutoWord>(value);
}

AutoWord RuntimeCreateAutoFromStruct(uint32_t size, const void* data, const char* name) {
  AutoBox* box = NewBox(AutoTypes::Structure);
  if (!box) return 0;
  AutoStructValue& s = box->u.structValue;
  s.size = size;
  // A missing name is stored as an empty one, so comparing names later has a string to work on.
  s.name = strdup(name ? name : "");
  if (size > 0) {
    s.data = static_cast<uint8_t*>(malloc(size));
    // If the allocation fails, data is null although size is not zero, so a reader has to test the
    // pointer too, as RuntimeConvertAutoToStruct does.
    if (s.data) memcpy(s.data, data, size);
  }
  return BoxWord(box);
}
