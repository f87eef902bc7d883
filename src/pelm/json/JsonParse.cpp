// ParseJSON: the byte-level parse over yajl, building Dictionaries and Auto
// arrays of the newer layer.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/events/Events.h"
#include "core/exceptions/Raise.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/core/AutoRef.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/data/PelmDictionary.h"
#include "pelm/json/JsonExports.h"
#include "pelm/json/JsonParser.h"
#include "pelm/json/JsonUtf8.h"
#include "pelm/text/TextEncodingImp.h"
#include "strings/text/TextBuffer.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/auto/AutoConversions.h"

namespace {

// Both the raise and the two offset accessors go through this one class, so the data that
// RaiseParseException fills is the data they read.
const PelmClass kJsonParseException("JSONParseException");

// Parsed values are Autos, each word holding one reference.
class AutoValueSink : public JsonValueSink {
 public:
  bool MakeNull(Value* out) override { return Made(0, out); }
  bool MakeBoolean(bool value, Value* out) override {
    return Made(RuntimeCreateAutoFromBoolean(value), out);
  }
  bool MakeInteger(long long value, Value* out) override {
    // The narrower type is chosen by value: 2147483647 becomes an Int32, 2147483648 an Int64.
    bool small = value >= INT32_MIN && value <= INT32_MAX;
    return Made(small ? RuntimeCreateAutoFromInt32(int32_t(value)) : RuntimeCreateAutoFromInt64(value),
                out);
  }
  bool MakeDouble(double value, Value* out) override {
    return Made(RuntimeCreateAutoFromDouble(value), out);
  }
  bool MakeString(const uint8_t* bytes, size_t length, Value* out) override {
    // An empty string needs no decoding; Decoded would count 0 units for it and take the slower
    // conversion.
    if (length == 0) return Made(kAutoEmptyText, out);
    Text text;
    if (!Decoded(bytes, length, &text)) return false;
    return Made(RuntimeCreateAutoFromText(text.Buffer()), out);
  }
  // Texts are immutable, so a text's keys share one buffer for each name.
  bool MakeKey(const uint8_t* bytes, size_t length, Value* out) override {
    // Empty names have their constant already, and the length limit bounds what one cached name
    // can cost.
    if (length == 0 || length > kLongestSharedKey) return MakeString(bytes, length, out);
    std::string_view name(reinterpret_cast<const char*>(bytes), length);
    auto shared = keys_.find(name);
    if (shared == keys_.end()) {
      Text text;
      if (!Decoded(bytes, length, &text)) return false;
      // The map keeps a reference of its own to the text. Once it holds 4096 names, a new one is
      // still decoded but not kept, while the names already there go on being shared.
      if (keys_.size() < kMostSharedKeys) keys_.emplace(name, text);
      return Made(RuntimeCreateAutoFromText(text.Buffer()), out);
    }
    return Made(RuntimeCreateAutoFromText(shared->second.Buffer()), out);
  }
  bool MakeMap(Value* out) override {
    ObjectRef dictionary = NewLayerObject(kDictionaryClass);
    if (!dictionary) return false;
    // Attached while the dictionary is still empty, so that no key is added before the comparison
    // is in place.
    RuntimeAddEventHandler(dictionary.Get(), 0, reinterpret_cast<void*>(CompareJsonKeys), nullptr);
    *out = reinterpret_cast<Value>(dictionary.Detach());  // an object is its own Auto word
    return true;
  }
  bool MakeArray(Value* out) override {
    // The upper bound of -1 makes an empty array, so the first AddToArray inserts at index 0.
    ArrayObject* array = CreateArray(1, RuntimeArray::kAuto, -1);
    *out = reinterpret_cast<Value>(array);
    return array != nullptr;
  }
  bool AddToArray(Value array, Value element) override {
    auto* a = reinterpret_cast<ArrayObject*>(array);
    int32_t end = RuntimeUBound(a) + 1;
    // The insert returns nothing, so its failure shows only as a change in the raise serial, which
    // is read before and after the call.
    uint32_t raises = RaiseSerial();
    ArraySlotAs<void(ArrayObject*, int32_t, AutoWord)>(a->ops->insert)(a, end, AutoWord(element));
    return RaiseSerial() == raises;
  }
  bool AddToMap(Value map, Value key, Value value) override {
    // As in AddToArray, a serial that moved during the call means an exception was raised, and
    // false then ends the parse.
    uint32_t raises = RaiseSerial();
    Pelm_DictionarySetValueForKey(reinterpret_cast<RuntimeObject*>(map), AutoWord(key),
                                  AutoWord(value));
    return RaiseSerial() == raises;
  }
  void Release(Value value) override { RuntimeUnlockAuto(AutoWord(value)); }

 private:
  static constexpr size_t kLongestSharedKey = 64;
  static constexpr size_t kMostSharedKeys = 4096;

  static bool Decoded(const uint8_t* bytes, size_t length, Text* text) {
    // Checked first because the lengths are narrowed to 32 bits below. The exception is raised
    // here, as the sink must report a failure before it answers false.
    if (length > INT32_MAX) {
      RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
      return false;
    }
    // Well-formed bytes, nearly always, are decoded straight into one block;
    // the conversion decides on anything else.
    int64_t units = WellFormedUtf16Length(bytes, length);
    // Malformed bytes give -1 and so skip the block, as does a null block; both go on to the
    // conversion. The count is at most the byte length, so it fits in 32 bits.
    if (TextBuffer* buffer = units > 0 ? NewTextBuffer(uint32_t(units), 0) : nullptr) {
      // Nothing checks the writes against the block's size: it was allocated for exactly the units
      // that WellFormedUtf16Length counted over the same bytes.
      DecodeWellFormedUtf8(bytes, length, buffer->data);
      *text = Text::Adopt(buffer);
      return true;
    }
    ErrorOr<Text> decoded = Utf8Encoding()->ConvertDataToText(bytes, int32_t(length), false);
    *text = Text::Adopt(FrameResult(std::move(decoded)));
    // A null buffer after the conversion counts as a failure and ends the parse.
    return text->Buffer() != nullptr;
  }
  static bool Made(AutoWord value, Value* out) {
    *out = value;
    return true;
  }

  // Looked up by the parser's bytes, without making a string for each key.
  struct NameHash {
    using is_transparent = void;
    // A stored std::string is hashed through the same string_view, so a lookup by raw bytes lands
    // in the same bucket as the stored name.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, Text, NameHash, std::equal_to<>> keys_;
};

// The offset is stored before the raise, so that a handler can already read it. When the exception
// has no such data, it is raised without an offset.
void RaiseParseException(const Text& reason, int32_t offset) {
  ObjectRef exception = ObjectRef::Adopt(NewFrameworkException(kJsonParseException.Decl(), 0, reason));
  // Also for the library's own class when the program declares none.
  if (auto* data = reinterpret_cast<JsonParseExceptionData*>(ExceptionDataOf(exception.Get())))
    data->offset = offset;
  RuntimeRaiseException(exception.Get());
}

}  // namespace

AutoWord ParseJsonUtf8(const uint8_t* bytes, size_t length) {
  // Stands in for a null pointer, so that the parser gets a real address; the length is passed on
  // as it came.
  static const uint8_t kNoBytes[1] = {};
  // Read before the parse, so that the end of the method can tell whether a failure along the way
  // was already raised.
  uint32_t raises = RaiseSerial();
  AutoValueSink sink;
  JsonParseResult parsed = ParseJsonBytes(bytes ? bytes : kNoBytes, length, sink);
  if (parsed.status == JsonParseResult::kRefused) {
    RaiseParseException(TextFromUtf8Lossy(reinterpret_cast<const uint8_t*>(parsed.error.data()),
                                          uint32_t(parsed.error.size())),
                        parsed.offset);
  } else if (parsed.status == JsonParseResult::kParsed && !parsed.hasRoot) {
    // A lone scalar such as 42 is valid for yajl but leaves no root, so it is refused here, with
    // offset 0.
    RaiseParseException(Text::FromUtf8("Top level JSON objects can only be maps or arrays."), 0);
  }
  // Covers a parse that stopped without an exception, such as when yajl could not allocate its
  // parser. After a refusal or a sink's own raise the serial has moved, and nothing more is
  // raised.
  if (!parsed.hasRoot) RaiseOutOfMemoryUnlessRaised(raises);
  return parsed.hasRoot ? AutoWord(parsed.root) : 0;
}

// A unit of the text that is a surrogate without its partner reads as U+FFFD,
// as an escaped one does.
QV_EXPORT AutoWord ParseJSON(TextBuffer* text) {
  ByteBlock bytes;
  if (!JsonUtf8OfText(Text(text), &bytes)) {
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return 0;
  }
  // The block lives until the parse returns.
  return ParseJsonUtf8(bytes.Bytes(), bytes.Size());
}

QV_EXPORT int32_t InvalidJSONException_Offset(RuntimeObject* self) {
  auto* data = FrameData<JsonParseExceptionData>(kJsonParseException, self);
  // Reads 0 when there is no data for the object; the setter then does nothing.
  return data ? data->offset : 0;
}

QV_EXPORT void InvalidJSONException_SetOffset(RuntimeObject* self, int32_t offset) {
  if (auto* data = FrameData<JsonParseExceptionData>(kJsonParseException, self)) data->offset = offset;
}

// All the units count, a U+0000 included, so that no two keys of a text merge.
QV_EXPORT int32_t CompareJsonKeys(RuntimeObject* dictionary, AutoWord a, AutoWord b) {
  // A caller may look up a key that is not a Text; the general comparison orders such a pair.
  if (AutoTypeOf(a) != AutoTypes::Text || AutoTypeOf(b) != AutoTypes::Text)
    return RuntimeCompareAuto(a, b);
  if (a == b) return 0;  // one shared key buffer
  const TextBuffer* x = AutoTextPayload(a);
  const TextBuffer* y = AutoTextPayload(b);
  // A missing payload or null data counts as length 0, so it equals an empty text and the loop
  // never reads through it.
  uint32_t m = x && x->data ? x->length : 0, n = y && y->data ? y->length : 0;
  // The order is by unit value, with no regard to case or culture: "A" (65) comes before "a" (97).
  for (uint32_t i = 0, common = std::min(m, n); i < common; ++i)
    if (x->data[i] != y->data[i]) return x->data[i] < y->data[i] ? -1 : 1;
  // With equal beginnings the shorter key comes first: "ab" against "abc" gives -1.
  return m == n ? 0 : m < n ? -1 : 1;
}

namespace {

// The row bears the name used by kJsonParseException, and its size makes room for the offset.
const StaticDescriptorRow kJsonParseExceptionRows[] = {
    {37, "JSONParseException", nullptr, sizeof(JsonParseExceptionData), &kExceptionDataOperations},
};
QV_STATIC_DESCRIPTORS(gJsonParseExceptionDescriptors, kJsonParseExceptionRows);

}  // namespace
