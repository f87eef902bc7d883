/*
 * Gives the OLE tests their runtime classes, short builders for objects, parameters and arrays,
 * and text forms of values to compare. InstallOleClasses has to run before the builders, since
 * they create instances through class references to the classes it registers. Events raised on an
 * OLE object go through one forwarding function to gEventHandler, which a test can set. The two
 * Describe overloads turn a runtime Variant and a COM VARIANT into strings that show type and
 * value together.
 */
#include "ole/OleTestSupport.h"

#include "core/objects/RuntimeClass.h"
#include "ole/OLEClassRefs.h"
#include "graphics/GraphicsTestClasses.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/memoryblock/MemoryBlock.h"
#include "values/memoryblock/NativeFields.h"

EventHandler gEventHandler = nullptr;

namespace {

// Installed once in the class, so a test changes behaviour by swapping gEventHandler; with none
// set the event answers nullptr.
RuntimeObject* EventTriggered(RuntimeObject* object, StringRecord* name, ArrayObject* arguments) {
  return gEventHandler ? gEventHandler(object, name, arguments) : nullptr;
}

void MakeClasses() {
  RuntimeClass* automation = RuntimeNewClass(nullptr, 0, 0, 1, 0, 0, 0);
  automation->name = "OLEObject";
  // Instances hold the object header followed directly by the fields, so the size must cover both.
  automation->size = sizeof(RuntimeObject) + sizeof(OLEObjectFields);
  automation->initializer = OLEObjectConstructor;
  automation->destructor = OLEObjectDestructor;
  automation->events.items[0].member.name = "EventTriggered";
  automation->events.items[0].handler = reinterpret_cast<void*>(EventTriggered);
  RuntimeClass* parameter = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  parameter->name = "OLEParameter";
  parameter->size = sizeof(RuntimeObject) + sizeof(OLEParameterFields);
  parameter->destructor = OLEParameterDestructor;
  RuntimeClass* block = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  block->name = kMemoryBlockClassName;
  block->size = InstanceSizeWith<MemoryBlockFields>();
  block->initializer = MemoryBlockInitializer;
  block->finalizer = MemoryBlockFinalizer;
}

}  // namespace

void InstallOleClasses() {
  // A static local's initializer runs once per process, so every test may call this without
  // registering the classes twice.
  static bool made = [] {
    InstallVariantClasses();
    EnsureGraphicsClasses();
    MakeClasses();
    OleInitialize(nullptr);
    return true;
  }();
  (void)made;
}

RuntimeObject* NewOLEObject() { return ClassRefNewObject(OLEObjectClassRef()); }

RuntimeObject* NewParameter(Variant value, int32_t type, bool byReference, int32_t position) {
  RuntimeObject* parameter = ClassRefNewObject(OLEParameterClassRef());
  OLEParameterValueSetter(parameter, value);
  OLEParameterTypeSetter(parameter, type);
  OLEParameterPassByrefSetter(parameter, byReference);
  OLEParameterPositionSetter(parameter, position);
  return parameter;
}

ArrayObject* VariantArray(std::initializer_list<Variant> values) {
  // The array is made by its last index, not its count: three values give 2, and an empty list
  // gives -1.
  ArrayObject* array = CreateArray(1, RuntimeArray::kObject, static_cast<int32_t>(values.size()) - 1);
  int32_t i = 0;
  // Elements are written as 32-bit pointer values, so this helper suits 32-bit builds only.
  for (Variant value : values) RuntimeDirectWriteObjectArray(array, i++, reinterpret_cast<uint32_t>(value));
  return array;
}

Variant ElementOf(ArrayObject* array, int32_t index) {
  Variant value = reinterpret_cast<Variant>(RuntimeDirectReadIntArray(array, index));
  // The reference from the read is given up at once, so the result is borrowed: it is good only
  // while the array keeps the element, and the caller must not release it.
  RuntimeUnlockObject(value);
  return value;
}

std::string StringOf(Variant value) {
  // Other kinds give "", the same as an empty string; Describe tells them apart.
  if (VarType(value) != kVarString) return "";
  return TextOf(VariantToString(value));
}

namespace {

std::string Utf8(const wchar_t* text) {
  if (!text) return "(null)";
  char buffer[512] = {};
  // The last byte is held back from a zeroed buffer, so the text stays terminated even if the
  // conversion runs out of room.
  WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer - 1, nullptr, nullptr);
  return buffer;
}

std::string Number(double value) {
  char buffer[64];
  // Fifteen digits hide the rounding of a double but show that of a widened single: 0.1 prints as
  // "0.1", 0.1f as "0.100000001490116".
  snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

}  // namespace

std::string Describe(Variant value) {
  switch (VarType(value)) {
    case kVarNil: return "Nil";
    case kVarInt32: return "Int32 " + std::to_string(VariantToInt32(value));
    case kVarInt64: return "Int64 " + std::to_string(VariantToInt64(value));
    case kVarSingle: return "Single " + Number(VariantToSingle(value));
    case kVarDouble: return "Double " + Number(VariantToDouble(value));
    case kVarCurrency: return "Currency " + std::to_string(VariantToCurrency(value));
    case kVarString: return "String " + StringOf(value);
    case kVarBoolean: return std::string("Boolean ") + (VariantToBoolean(value) ? "1" : "0");
    default:
      // These kinds are tried in turn, and the bare kind number is the fallback when neither fits.
      if (OLEObjectFieldsOf(value)) return "OLEObject";
      if (VariantIsArray(value)) return "Array";
      return "Kind " + std::to_string(VarType(value));
  }
}

std::string Describe(const VARIANT& value) {
  // The type tag always leads, so equal values of different types compare unequal: 42 as VT_I4
  // gives "3 42", as VT_I2 "2 42".
  std::string vt = std::to_string(value.vt);
  switch (value.vt) {
    case VT_EMPTY: case VT_NULL: return vt;
    case VT_I1: return vt + " " + std::to_string(value.cVal);
    case VT_I2: return vt + " " + std::to_string(value.iVal);
    case VT_UI1: return vt + " " + std::to_string(value.bVal);
    case VT_UI2: return vt + " " + std::to_string(value.uiVal);
    case VT_I4: return vt + " " + std::to_string(value.lVal);
    case VT_UI4: return vt + " " + std::to_string(value.ulVal);
    case VT_I8: return vt + " " + std::to_string(value.llVal);
    case VT_UI8: return vt + " " + std::to_string(value.ullVal);
    case VT_R4: return vt + " " + Number(value.fltVal);
    case VT_R8: return vt + " " + Number(value.dblVal);
    case VT_DATE: return vt + " " + Number(value.date);
    // A currency is shown as its raw integer, scaled by 10000: 1.5 gives "6 15000".
    case VT_CY: return vt + " " + std::to_string(value.cyVal.int64);
    // VARIANT_TRUE is -1, so true reads "11 -1"; a stray 1 would be visible.
    case VT_BOOL: return vt + " " + std::to_string(value.boolVal);
    case VT_BSTR: return vt + " " + Utf8(value.bstrVal);
    // By-reference and array tags end here too, with the number alone: VT_BYREF | VT_I4 gives
    // "16387 ?".
    default: return vt + " ?";
  }
}
