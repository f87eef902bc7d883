// A compiled program that drives the system's scripting Dictionary late-bound:
// it declares the OLEObject class and the two Variant boxes it uses, adds two
// entries, reads the count and both items back and returns their sum.
#include "qvclasskit.h"

#include "core/objects/RuntimeClass.h"

extern "C" {
// Declared by hand: extern "C" names carry no parameter types, so a signature that differs from
// the library's still links and goes wrong only when called.
RuntimeClass* RuntimeNewClass(RuntimeClass* base, uint32_t methods, uint32_t interfaces, uint32_t events,
                              uint32_t statics, uint32_t properties, uint32_t extras);
void OLEObjectConstructor(RuntimeObject* object);
void OLEObjectDestructor(RuntimeObject* object);
void OLEObjectProgramIDConstructor(RuntimeObject* object, QVStringRecord* programID);
RuntimeObject* OLEObjectInvokeWithParams(RuntimeObject* object, QVStringRecord* name, void* params);
void OLEObjectInvokeWithParamsNoReturnValue(RuntimeObject* object, QVStringRecord* name, void* params);
RuntimeObject* OLEObjectPropertyGetter(RuntimeObject* object, QVStringRecord* name);
QVStringRecord* OLEObjectTypeName(RuntimeObject* object);
int32_t Int32ObjectToInt32(RuntimeObject* box);
QVStringRecord* StringObjectToString(RuntimeObject* box);
void StringObjectDestructor(RuntimeObject* box);
void StringObjectFinalizer(RuntimeObject* box);
RuntimeObject* Int32ToVariant(int32_t value);
RuntimeObject* StringToVariant(QVStringRecord* value);
int32_t VariantToInt32(RuntimeObject* value);
void* CreateArray(int32_t dimensions, int32_t typeCode, ...);
void RuntimeDirectWriteObjectArray(void* array, int32_t index, uint32_t value);
QVStringRecord* StringFromCString(const char* text);
}

namespace {

// Makes a class without a base whose objects are the common header plus fieldBytes. With a convert
// function the class gets one method slot, filled as Operator_Convert; without one it asks for no
// slots, so none may be filled in.
RuntimeClass* Declare(const char* name, uint32_t fieldBytes, const char* convertSignature, void* convert) {
  RuntimeClass* cls = RuntimeNewClass(nullptr, convert ? 1 : 0, 0, 0, 0, 0, 0);
  cls->name = name;
  cls->size = sizeof(RuntimeObject) + fieldBytes;
  if (convert) {
    cls->methods.items[0].member.name = "Operator_Convert";
    cls->methods.items[0].signature = convertSignature;
    cls->methods.items[0].function = convert;
  }
  return cls;
}

// A String held for the call it is passed to.
class Text {
 public:
  explicit Text(const char* text) : record_(StringFromCString(text)) {}
  // In a call such as Text("Add") the temporary lives to the end of the full expression, so the
  // string outlasts the call and is released straight after it.
  ~Text() { RuntimeUnlockString(record_); }
  operator QVStringRecord*() const { return record_; }

 private:
  QVStringRecord* record_;
};

// A one-based parameter array: element 0 is never sent.
void* Params(RuntimeObject* first, RuntimeObject* second) {
  // The bound is the last index: 2 makes elements 0 to 2, and 1 makes elements 0 and 1.
  void* params = CreateArray(1, 4, second ? 2 : 1);
  // Elements travel as uint32_t, so this code needs 32-bit pointers.
  RuntimeDirectWriteObjectArray(params, 1, reinterpret_cast<uint32_t>(first));
  if (second) RuntimeDirectWriteObjectArray(params, 2, reinterpret_cast<uint32_t>(second));
  return params;
}

// Takes over the caller's reference: the number is read before the box is released, and the box
// must not be used afterwards.
int32_t Answer(RuntimeObject* value) {
  int32_t number = VariantToInt32(value);
  RuntimeUnlockObject(value);
  return number;
}

}  // namespace

// The classes are declared and given their functions before RuntimeInitExternalClasses, and
// objects are made only after it. The keys serve both loops, so they are released at the end with
// the values and the dictionary. The result is 40 + 2 = 42, logged as the sum and returned as
// well.
QV_MAIN {
  RuntimeClass* automation = Declare("OLEObject", 12, nullptr, nullptr);
  automation->initializer = OLEObjectConstructor;
  automation->destructor = OLEObjectDestructor;
  Declare("_VariantInt32", 8, "%i4%", reinterpret_cast<void*>(Int32ObjectToInt32));
  RuntimeClass* strings = Declare("_VariantString", 8, "%s%", reinterpret_cast<void*>(StringObjectToString));
  strings->destructor = StringObjectDestructor;
  strings->finalizer = StringObjectFinalizer;
  RuntimeInitExternalClasses();

  RuntimeObject* dictionary = RuntimeNewObject(automation);
  OLEObjectProgramIDConstructor(dictionary, Text("Scripting.Dictionary"));
  QVStringRecord* type = OLEObjectTypeName(dictionary);
  qvkit::LogString("type", type);
  RuntimeUnlockString(type);
  RuntimeObject* keys[] = {StringToVariant(Text("width")), StringToVariant(Text("height"))};
  RuntimeObject* values[] = {Int32ToVariant(40), Int32ToVariant(2)};
  for (int i = 0; i < 2; ++i) {
    void* params = Params(keys[i], values[i]);
    OLEObjectInvokeWithParamsNoReturnValue(dictionary, Text("Add"), params);
    RuntimeUnlockObject(static_cast<RuntimeObject*>(params));
  }
  qvkit::LogNumber("count", Answer(OLEObjectPropertyGetter(dictionary, Text("Count"))));
  int32_t sum = 0;
  for (RuntimeObject* key : keys) {
    // The null leaves the key as the only argument. The items read are 40, then 2, and Answer
    // releases each box.
    void* params = Params(key, nullptr);
    sum += Answer(OLEObjectInvokeWithParams(dictionary, Text("Item"), params));
    RuntimeUnlockObject(static_cast<RuntimeObject*>(params));
  }
  qvkit::LogNumber("sum", sum);
  RuntimeObject* held[] = {keys[0], keys[1], values[0], values[1], dictionary};
  for (RuntimeObject* object : held) RuntimeUnlockObject(object);
  return sum;
}
