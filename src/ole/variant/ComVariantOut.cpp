/*
 * Turns Variants into VARIANTs that own their contents, choosing the VARIANT type by the value's
 * kind and, for objects, by their class. ComVariantFromVariant is the way in, also for values
 * nested in arrays, parameters and OLEObjects, and it counts the depth. The word, date and string
 * helpers are shared with the typed parameter, array and incoming conversions.
 */
#include <cstring>
#include <initializer_list>

#include "graphics/pictures/Picture.h"
#include "ole/OLEClassRefs.h"
#include "ole/automation/OLEObject.h"
#include "ole/variant/ComVariantConversion.h"
#include "ole/variant/OutgoingVariants.h"
#include "ole/variant/PictureVariants.h"
#include "strings/classic/StringDerivations.h"
#include "values/date/ClassicDate.h"
#include "values/memoryblock/MemoryBlock.h"
#include "values/variant/VariantConversions.h"
#include "core/exceptions/Raise.h"

namespace {

// A value that holds itself (a parameter whose Value is the parameter, an
// array that holds itself) is cut off at this depth.
constexpr int32_t kMaxNesting = 64;
int32_t gNesting = 0;

void ObjectToComVariant(Variant value, VARIANT* out) {
  RuntimeObject* object = ObjectToVariant(value);
  if (OLEObjectFields* automation = OLEObjectFieldsOf(object)) {
    // An OLEObject that merely holds a value is sent as that value, not as an interface.
    if (automation->holdsValue) {
      *out = ComVariantFromVariant(automation->heldValue);
    } else {
      out->vt = VT_DISPATCH;
      out->pdispVal = OLEObjectDispatch(object);
      // Clearing the VARIANT releases one reference, so it needs one apart from the object's own.
      if (out->pdispVal) out->pdispVal->AddRef();
    }
  } else if (ClassRefIsa(object, PictureClassRef())) {
    PictureToComVariant(object, out);
  } else if (OLEParameterFields* parameter = OLEParameterFieldsOf(object)) {
    ParameterToComVariant(*parameter, out);
  }
  // Reached from every branch, to give back the reference taken at the top. An object of no class
  // tested above leaves `out` at VT_EMPTY.
  RuntimeUnlockObject(object);
}

}  // namespace

uint32_t VariantWord32(Variant value) {
  int32_t signedValue = 0;
  if (TryVariantToInt32(value, &signedValue)) return static_cast<uint32_t>(signedValue);
  uint32_t unsignedValue = 0;
  if (TryVariantToUInt32(value, &unsignedValue)) return unsignedValue;
  // Neither class matched, so this conversion is made for the exception it raises.
  return static_cast<uint32_t>(VariantToInt32(value));
}

uint64_t VariantWord64(Variant value) {
  int64_t signedValue = 0;
  if (TryVariantToInt64(value, &signedValue)) return static_cast<uint64_t>(signedValue);
  uint64_t unsignedValue = 0;
  if (TryVariantToUInt64(value, &unsignedValue)) return unsignedValue;
  return static_cast<uint64_t>(VariantToInt64(value));
}

double ComDateEpochSeconds() {
  DateImp* epoch = NewDateImp();
  if (!epoch) return 0;
  epoch->SetTotalSeconds(0);  // a value, so the fields set below are not replaced by now
  DateImpSetYear(epoch, 1899);
  DateImpSetMonth(epoch, 12);
  // The day goes in last, when the month is already December and has a 30th.
  DateImpSetDay(epoch, 30);
  for (int32_t field : {kDateHour, kDateMinute, kDateSecond}) epoch->SetField(field, 0);
  double seconds = epoch->TotalSeconds();
  delete epoch;
  return seconds;
}

BSTR BstrFromString(const MORVstring& text) {
  MORVstring wide = StringToUtf16(text);
  // SysAllocString copies up to the first zero character, and `wide` has to live until it has done
  // so.
  return SysAllocString(reinterpret_cast<const OLECHAR*>(wide.Utf16Ptr()));
}

namespace {

void Convert(Variant value, VARIANT& out) {
  int32_t kind = VarType(value);
  if (kind & kVarArrayFlag) {
    // With the array flag set, the Variant pointer is the array itself and the remaining bits give
    // the kind of its elements.
    FrameworkArrayToComVariant(reinterpret_cast<ArrayObject*>(value), kind & ~kVarArrayFlag, &out);
    return;
  }
  switch (kind) {
    case kVarInt32: out.vt = VT_I4, out.lVal = static_cast<LONG>(VariantWord32(value)); break;
    case kVarInt64: out.vt = VT_I8, out.llVal = static_cast<LONGLONG>(VariantWord64(value)); break;
    case kVarSingle: out.vt = VT_R4, out.fltVal = VariantToSingle(value); break;
    case kVarDouble: out.vt = VT_R8, out.dblVal = VariantToDouble(value); break;
    case kVarCurrency: out.vt = VT_CY, out.cyVal.int64 = VariantToCurrency(value); break;
    case kVarDate:
      out.vt = VT_DATE;
      // The reverse of the incoming conversion: 129600 seconds past VT_DATE's zero is 1.5 days.
      out.date = (VariantToDouble(value) - ComDateEpochSeconds()) / 60 / 60 / 24;
      break;
    case kVarString:
      out.vt = VT_BSTR;
      out.bstrVal = BstrFromString(MORVstring::Adopt(VariantToString(value)));
      break;
    // VARIANT_TRUE is -1, so the truth value is mapped and not copied.
    case kVarBoolean: out.vt = VT_BOOL, out.boolVal = VariantToBoolean(value) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case kVarObject: ObjectToComVariant(value, &out); break;
    // Kinds not listed keep the VT_EMPTY that VariantInit set.
    default: break;
  }
}

}  // namespace

VARIANT ComVariantFromVariant(Variant value) {
  VARIANT out;
  VariantInit(&out);
  if (gNesting >= kMaxNesting) return out;
  ++gNesting;
  Convert(value, out);
  --gNesting;
  return out;
}

RuntimeObject* QVVariantToCOMVARIANT(Variant value) {
  if (!value) return nullptr;
  uint32_t raises = RaiseSerial();
  VARIANT converted = ComVariantFromVariant(value);
  // A changed serial means the conversion raised an exception; no block is made then, and what was
  // converted is cleared below.
  RuntimeObject* block = RaiseSerial() == raises ? newMemoryBlock(sizeof(VARIANT)) : nullptr;
  MemoryBlockFields* fields = block ? MemoryBlockFieldsOf(block) : nullptr;
  if (!fields || !fields->data) {
    VariantClear(&converted);
    RuntimeUnlockObject(block);
    return nullptr;
  }
  // `converted` is not cleared after the copy, because the block now holds the same pointers and
  // clearing would leave them dangling.
  std::memcpy(fields->data, &converted, sizeof converted);
  return block;
}
