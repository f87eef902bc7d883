// GenerateJSON: Auto values of compiled code written by yajl's generator in
// its default, compact form; a refused value raises with the path to it.
#include <yajl/yajl_gen.h>

#include <cmath>
#include <vector>

#include "pelm/core/AutoRef.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/data/PelmDictionary.h"
#include "pelm/json/JsonExports.h"
#include "pelm/json/JsonUtf8.h"
#include "pelm/text/TextEncodingImp.h"
#include "strings/classic/StringDerivations.h"
#include "strings/text/TextConversion.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/auto/AutoConversions.h"

namespace {

// Where the value being written lies; made on the stack for each nested value.
struct JsonPathNode {
  // Links run from the inner value out to the root through the callers' stack frames, so a node is
  // valid only while those calls are active.
  const JsonPathNode* parent;  // nil for the root
  int32_t index;               // in the enclosing array
  AutoWord key;                // in the enclosing dictionary (held by its entry); nil in an array
  bool hasKey;
};

// The links lead outwards, so the steps are collected first and printed in reverse. Element 2 of
// an array under the key "a" of the top dictionary gives root{"a"}[2].
Text JsonPathText(const JsonPathNode& node) {
  std::vector<const JsonPathNode*> chain;
  for (const JsonPathNode* at = &node; at->parent; at = at->parent) chain.push_back(at);
  Text path = Text::FromUtf8("root");
  for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
    const JsonPathNode& n = **step;
    if (!n.hasKey) {
      path = path + TextFromFormat("[%i]", int(n.index));
    } else if (AutoTypeOf(n.key) == AutoTypes::Text) {
      path = path + Text::FromUtf8("{\"") + Text(AutoTextPayload(n.key)) + Text::FromUtf8("\"}");
    } else {
      path = path + Text::FromUtf8("{?}");
    }
  }
  return path;
}

const PelmClass kInvalidArgument("Pelm.Core.InvalidArgumentException");

// Always gives false, so a caller can raise and stop in one return statement.
bool RaiseJsonError(const Text& message, const JsonPathNode& node) {
  Text reason = JsonPathText(node) + Text::FromUtf8(": ") + message;
  RuntimeObject* exception = NewFrameworkException(kInvalidArgument.Decl(), 0, reason);
  RuntimeRaiseException(exception);
  // Raising returns here, so the reference from making the exception still has to be given up.
  RuntimeUnlockObject(exception);
  return false;
}

bool RaiseJsonError(const char* message, const JsonPathNode& node) {
  return RaiseJsonError(Text::FromUtf8(message), node);
}

// The result keeps the address of the dictionary's node, which must outlive it; index 0 is not
// used, as hasKey is true.
JsonPathNode Member(const JsonPathNode& dictionary, AutoWord key) { return {&dictionary, 0, key, true}; }

// Writes one value tree into a yajl generator. A method gives false as soon as something fails and
// its callers pass that up at once, so nothing is written after a failure and the partial text is
// dropped with the generator. A false may come without an exception; GenerateJSON covers that
// case.
class JsonWriter {
 public:
  JsonWriter() : gen_(yajl_gen_alloc(nullptr)) {}
  ~JsonWriter() {
    if (gen_) yajl_gen_free(gen_);
  }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  // False when no generator could be made.
  bool Ready() const { return gen_ != nullptr; }
  // The text written so far; false after raising.
  bool Output(const JsonPathNode& node, const uint8_t** bytes, size_t* length) {
    // The bytes belong to the generator and go with it, so they must be converted before the
    // writer is destroyed.
    return Check(yajl_gen_get_buf(gen_, bytes, length), node);
  }

  bool Value(AutoWord value, const JsonPathNode& node);

 private:
  bool Check(yajl_gen_status status, const JsonPathNode& node);
  bool Int64(int64_t value, const JsonPathNode& node) { return Check(yajl_gen_integer(gen_, value), node); }
  bool UInt64(uint64_t value, const JsonPathNode& node);
  bool Double(double value, const JsonPathNode& node);
  bool Boolean(bool value, const JsonPathNode& node) { return Check(yajl_gen_bool(gen_, value), node); }
  bool Utf8(const uint8_t* bytes, size_t length, const JsonPathNode& node) {
    return Check(yajl_gen_string(gen_, bytes, length), node);
  }
  bool WriteText(const Text& text, const JsonPathNode& node);
  bool WriteString(const MORVstring& string, const JsonPathNode& node);
  bool Object(RuntimeObject* object, const JsonPathNode& node);
  bool Array(ArrayObject* array, const JsonPathNode& node);
  bool Element(ArrayObject* array, int32_t type, int32_t index, const JsonPathNode& node);
  bool Dictionary(RuntimeObject* dictionary, const JsonPathNode& node);

  yajl_gen gen_;
  ByteBlock scratch_;  // each Text's UTF-8, one after the other
};

// Turns a yajl status into true or a raise at the node's path. Keys are refused here too:
// Dictionary writes a key like any value, and yajl answers a number in key position with
// yajl_gen_keys_must_be_strings.
bool JsonWriter::Check(yajl_gen_status status, const JsonPathNode& node) {
  switch (status) {
    case yajl_gen_status_ok:
    case yajl_gen_generation_complete: return true;
    case yajl_gen_keys_must_be_strings: return RaiseJsonError("Map keys must be Text values", node);
    case yajl_max_depth_exceeded: return RaiseJsonError("Maximum JSON depth exceeded", node);
    case yajl_gen_invalid_number: return RaiseJsonError("Invalid floating point value", node);
    default: return RaiseJsonError(TextFromFormat("Internal JSON error %d", int(status)), node);
  }
}

bool JsonWriter::UInt64(uint64_t value, const JsonPathNode& node) {
  // The top bit set means 2^63 or more: 9223372036854775807 passes, 9223372036854775808 is
  // refused. yajl takes integers as signed, so the cast below would turn the latter negative.
  if (value >> 63)
    return RaiseJsonError(
        TextFromFormat("Value %llu is outside of the maximum range of an Int64", value), node);
  return Int64(int64_t(value), node);
}

bool JsonWriter::Double(double value, const JsonPathNode& node) {
  // yajl would refuse both as well, but with one status for the two; testing here gives each its
  // own message.
  if (std::isnan(value)) return RaiseJsonError("Floating point NaN is not a valid JSON value", node);
  if (std::isinf(value))
    return RaiseJsonError("Floating point infinity is not a valid JSON value", node);
  return Check(yajl_gen_double(gen_, value), node);
}

bool JsonWriter::WriteText(const Text& text, const JsonPathNode& node) {
  if (text.IsEmpty()) return Utf8(nullptr, 0, node);
  if (!JsonUtf8OfText(text, &scratch_)) return false;
  // yajl copies the bytes into its own buffer, so scratch_ is free for the next text.
  return Utf8(scratch_.Bytes(), scratch_.Size(), node);
}

bool JsonWriter::WriteString(const MORVstring& string, const JsonPathNode& node) {
  // No record is the empty string, which has no encoding to test.
  if (!string.Record()) return Utf8(nullptr, 0, node);
  if (string.Encoding() == kEncodingUndetermined)
    return RaiseJsonError("String value does not have a specified encoding.", node);
  MORVstring utf8 = StringToUtf8(string);
  // The conversion tells failure through the encoding of its result, not through a status.
  if (utf8.Encoding() != kEncodingUTF8)
    return RaiseJsonError("String value is not convertible to UTF-8.", node);
  return Utf8(utf8.DataPtr(), utf8.ByteLength(), node);
}

bool JsonWriter::Object(RuntimeObject* object, const JsonPathNode& node) {
  if (!object) return Check(yajl_gen_null(gen_), node);
  if (kDictionaryClass.IsInstance(object)) return Dictionary(object, node);
  const char* name = object->classPtr && object->classPtr->name ? object->classPtr->name : "";
  return RaiseJsonError(TextFromFormat("%s is not a valid JSON type", name), node);
}

// The message for a value type that JSON cannot hold, or null.
const char* RefusedValueType(AutoTypes type) {
  // Asked before the switch in Value, so a refused type never reaches a conversion.
  switch (type) {
    case AutoTypes::Currency: return "Currency is not valid JSON type";
    case AutoTypes::Ptr: return "Ptr is not valid JSON type";
    case AutoTypes::Color: return "Color is not valid JSON type";
    case AutoTypes::OSType: return "OSType is not valid JSON type";
    case AutoTypes::CString: return "CString is not valid JSON type";
    case AutoTypes::WString: return "WString is not valid JSON type";
    case AutoTypes::PString: return "PString is not valid JSON type";
    case AutoTypes::CFStringRef: return "CFStringRef is not valid JSON type";
    case AutoTypes::WindowPtr: return "WindowPtr is not valid JSON type";
    case AutoTypes::Structure: return "Structures are not valid JSON types";
    default: return nullptr;
  }
}

// Nested data comes back here through Dictionary and through Element. yajl bounds the depth: a
// dictionary that holds itself goes deeper until yajl answers yajl_max_depth_exceeded, which ends
// the recursion with a raise.
bool JsonWriter::Value(AutoWord value, const JsonPathNode& node) {
  AutoTypes type = AutoTypeOf(value);
  if (const char* refused = RefusedValueType(type)) return RaiseJsonError(refused, node);
  switch (type) {
    case AutoTypes::Nil: return Check(yajl_gen_null(gen_), node);
    case AutoTypes::Int8:
    case AutoTypes::Int16:
    case AutoTypes::Int32:
    case AutoTypes::Int64: return Int64(RuntimeConvertAutoToInt64(value), node);
    // Unsigned types take the checked path, as a UInt64 may exceed what yajl's signed integer
    // holds.
    case AutoTypes::UInt8:
    case AutoTypes::UInt16:
    case AutoTypes::UInt32:
    case AutoTypes::UInt64: return UInt64(RuntimeConvertAutoToUInt64(value), node);
    case AutoTypes::Single:
    case AutoTypes::Double: return Double(RuntimeConvertAutoToDouble(value), node);
    case AutoTypes::Text: return WriteText(Text(AutoTextPayload(value)), node);
    case AutoTypes::Object: return Object(reinterpret_cast<RuntimeObject*>(value), node);
    case AutoTypes::Boolean: return Boolean(RuntimeConvertAutoToBoolean(value), node);
    case AutoTypes::String: return WriteString(MORVstring(AutoStringPayload(value)), node);
    case AutoTypes::Array: {
      // Adopt takes over the reference that came with the array and gives it up once Array has
      // returned.
      ObjectRef array = ObjectRef::Adopt(GetAutoArrayValue(value));
      return Array(reinterpret_cast<ArrayObject*>(array.Get()), node);
    }
    default: return RaiseJsonError(TextFromFormat("Internal JSON error %d", int(type)), node);
  }
}

// The message for an element type that JSON cannot hold, or null.
const char* RefusedElementType(int32_t type) {
  switch (type) {
    case RuntimeArray::kStructure: return "Structure arrays are not valid JSON types";
    case RuntimeArray::kPtr: return "Ptr() is not valid JSON type";
    case RuntimeArray::kColor: return "Color() is not valid JSON type";
    case RuntimeArray::kCurrency: return "Currency() is not valid JSON type";
    default: return nullptr;
  }
}

// T must be the exact native return type for the element type: the slot is called through a cast,
// and a float, say, may come back differently from an integer of the same size.
template <typename T>
T Get(ArrayObject* array, int32_t index) {
  return ArraySlotAs<T(ArrayObject*, int32_t)>(array->ops->get)(array, index);
}

bool JsonWriter::Element(ArrayObject* array, int32_t type, int32_t index, const JsonPathNode& node) {
  switch (type) {
    case RuntimeArray::kInteger: return Int64(Get<int32_t>(array, index), node);
    case RuntimeArray::kInt8: return Int64(Get<int8_t>(array, index), node);
    case RuntimeArray::kInt16: return Int64(Get<int16_t>(array, index), node);
    case RuntimeArray::kInt64: return Int64(Get<int64_t>(array, index), node);
    case RuntimeArray::kUInt8: return UInt64(Get<uint8_t>(array, index), node);
    case RuntimeArray::kUInt16: return UInt64(Get<uint16_t>(array, index), node);
    case RuntimeArray::kUInt32: return UInt64(Get<uint32_t>(array, index), node);
    case RuntimeArray::kUInt64: return UInt64(Get<uint64_t>(array, index), node);
    case RuntimeArray::kSingle: return Double(Get<float>(array, index), node);
    case RuntimeArray::kDouble: return Double(Get<double>(array, index), node);
    case RuntimeArray::kBoolean: return Boolean(Get<uint8_t>(array, index) != 0, node);
    // For strings, texts, objects and Autos the getter's result comes with a reference; adopting
    // it gives it up after the element is written.
    case RuntimeArray::kString:
      return WriteString(MORVstring::Adopt(Get<StringRecord*>(array, index)), node);
    case RuntimeArray::kText: return WriteText(Text::Adopt(Get<TextBuffer*>(array, index)), node);
    case RuntimeArray::kObject: {
      ObjectRef object = ObjectRef::Adopt(Get<RuntimeObject*>(array, index));
      return Object(object.Get(), node);
    }
    case RuntimeArray::kAuto: return Value(AutoRef::Adopt(Get<AutoWord>(array, index)).Get(), node);
    default: return RaiseJsonError(TextFromFormat("Internal JSON error %d", int(type)), node);
  }
}

bool JsonWriter::Array(ArrayObject* array, const JsonPathNode& node) {
  // A nil array is written as null, while an empty one gives [].
  if (!array || !array->ops) return Check(yajl_gen_null(gen_), node);
  int32_t type = array->ops->elementType(array);
  if (const char* refused = RefusedElementType(type)) return RaiseJsonError(refused, node);
  if (RuntimeUBound2Param(array, -1) != 1)
    return RaiseJsonError("Arrays of more than one dimension are not valid JSON types", node);
  if (!Check(yajl_gen_array_open(gen_), node)) return false;
  // The bound is read again before each element: writing may run code.
  for (int32_t i = 0; i <= RuntimeUBound(array); ++i)
    if (!Element(array, type, i, JsonPathNode{&node, i, 0, false})) return false;
  return Check(yajl_gen_array_close(gen_), node);
}

// In the dictionary's iteration order. Nothing runs compiled code while the
// tree is walked, so it cannot change underneath.
bool JsonWriter::Dictionary(RuntimeObject* dictionary, const JsonPathNode& node) {
  if (!Check(yajl_gen_map_open(gen_), node)) return false;
  auto* data = FrameData<DictionaryData>(kDictionaryClass, dictionary);
  DictionaryNode* head = data ? data->head : nullptr;
  // head marks the end of the walk and is not itself an entry, so reaching it stops the loop.
  for (DictionaryNode* entry = head ? DictionaryTree::First(head) : nullptr; entry && entry != head;
       entry = DictionaryTree::Next(entry, head)) {
    // Key before value, the order yajl expects in a map. The key goes with the dictionary's own
    // node, so a bad key is reported at the dictionary: for one under the key "a" the reason is
    // root{"a"}: Map keys must be Text values.
    if (!Value(entry->key, node) || !Value(entry->value, Member(node, entry->key))) return false;
  }
  return Check(yajl_gen_map_close(gen_), node);
}

}  // namespace

QV_EXPORT TextBuffer* GenerateJSON(AutoWord value) {
  // Taken before the writer exists, so that a raise from here on is noticed.
  uint32_t raises = RaiseSerial();
  JsonWriter writer;
  const JsonPathNode root{nullptr, 0, 0, false};
  const uint8_t* bytes = nullptr;
  size_t length = 0;
  TextBuffer* text = nullptr;
  // Evaluated left to right: Output is asked only after the whole value is written, and the
  // conversion runs while writer still owns the bytes.
  if (writer.Ready() && writer.Value(value, root) && writer.Output(root, &bytes, &length))
    text = FrameResult(Utf8Encoding()->ConvertDataToText(bytes, int32_t(length), false));
  // Covers a generator that could not be made and a false that came without a raise.
  if (!text) RaiseOutOfMemoryUnlessRaised(raises);
  return text;
}
