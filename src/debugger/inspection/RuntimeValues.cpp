#include "debugger/inspection/RuntimeValues.h"

#include "core/exceptions/Assert.h"
#include "debugger/inspection/KeptValues.h"
#include "debugger/transport/DebuggerSupport.h"
#include "strings/classic/StringOps.h"
#include "strings/text/TextCharacters.h"
#include "strings/text/TextConversion.h"
#include "values/arrays/ArrayElementOps.h"
#include "values/auto/Auto.h"
#include "values/variant/VariantBoxes.h"

namespace {

constexpr int32_t kRankQuery = -1;

void SetFromString(const MORVstring& string, DebuggerString* out) {
  out->nil = string.IsEmpty();
  if (!out->nil) out->Set(string.Encoding(), string.DataPtr(), string.ByteLength());
}

bool IsTrailSurrogate(uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsLeadSurrogate(uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

uint32_t CodePoints(const uint16_t* units, int32_t from, int32_t to) {
  uint32_t count = 0;
  for (int32_t i = from; i < to; ++i)
    if (!(IsTrailSurrogate(units[i]) && i > from && IsLeadSurrogate(units[i - 1]))) ++count;
  return count;
}

ElementType ElementTypeOfArray(ArrayObject* array) {
  ElementType type;
  if (!array->ops || !array->ops->elementType) return type;
  type.code = array->ops->elementType(array);
  if (array->ops->elementTypeDetail)
    type.detail = reinterpret_cast<uint32_t>(array->ops->elementTypeDetail(array));
  return type;
}

}  // namespace

void DescribeStringAt(StringRecord* string, int32_t count, DebuggerString* out) {
  MORVstring shown(string);
  if (count >= 1) shown = MORVstring::Adopt(GetStringOps()->Left(string, count));
  SetFromString(shown, out);
}

void TextAsUtf8(TextBuffer* text, int32_t characters, DebuggerString* out) {
  Text value(text);
  if (characters >= 0) value = TextLeftCharacters(value, characters);
  SetFromString(StringFromText(value), out);
}

void CodePointsPerCharacter(TextBuffer* text, SimpleVector<uint32_t>* sizes) {
  Text value(text);
  CharacterBreaks breaks(value, nullptr);
  if (!breaks.Ok()) return;
  const uint16_t* units = value.Units();
  int32_t from = breaks.First();
  for (int32_t to = breaks.Next(); to >= 0; from = to, to = breaks.Next())
    sizes->Append(CodePoints(units, from, to));
}

void DescribeAutoValue(uint32_t value, ValueDescription* out) {
  AutoTypes type = AutoTypeOf(value);
  out->typeCode = static_cast<uint32_t>(type);
  if (type == AutoTypes::Object) {
    out->extra = ValueDescription::kObjectClass;
    out->object = value;
  } else if (type == AutoTypes::Array) {
    out->extra = ValueDescription::kArrayOf;
    out->element = ElementTypeOfArray(reinterpret_cast<ArrayObject*>(value));
  } else if (type == AutoTypes::Structure) {
    const char* name = nullptr;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    AutoStructureParts(value, &name, &data, &size);
    out->extra = ValueDescription::kStructure;
    if (name) out->structureName.Set(kEncodingASCII, name, static_cast<uint32_t>(__builtin_strlen(name)));
    out->structureData = reinterpret_cast<uint32_t>(data);
  }
}

void DescribeVariantValue(RuntimeObject* variant, ValueDescription* out) {
  int32_t code = VarType(variant);
  out->typeCode = static_cast<uint32_t>(code);
  if (code == kVarObject) {
    out->extra = ValueDescription::kObjectClass;
    out->object = reinterpret_cast<uint32_t>(variant);
  } else if (code & kVarArrayFlag) {
    out->extra = ValueDescription::kArrayOf;
    out->element = ElementTypeOfArray(reinterpret_cast<ArrayObject*>(variant));
  } else if (code == kVarStructure) {
    StructureBoxFields* fields = StructureFields(variant);
    out->extra = ValueDescription::kStructure;
    SetFromString(MORVstring(fields->name), &out->structureName);
    out->structureData = reinterpret_cast<uint32_t>(RecordText(fields->data));
  }
  KeepObject(variant);
}

bool DescribeArrayValue(ArrayObject* array, ArrayDescription* out) {
  if (!array) {
    AssertFailed(kDebuggerSupportSource, __LINE__, "arr", "", "");
    return false;
  }
  const ArrayElementOps* ops = array->ops;
  if (!ops || !ops->elementType) {
    AssertFailed(kDebuggerSupportSource, __LINE__, "elementTypeGetter", "", "");
    return false;
  }
  out->data = reinterpret_cast<uint32_t>(array->data);
  int32_t rank = ops->ubound ? ops->ubound(array, kRankQuery) : 0;
  for (int32_t dimension = 1; dimension <= rank; ++dimension)
    out->upperBounds.Append(ops->ubound(array, dimension));
  out->hasElementSize = ops->elementSize != nullptr;
  if (out->hasElementSize) out->elementSize = ops->elementSize(array);
  return true;
}

void ReplaceStringAt(StringRecord** location, const DebuggerString& text) {
  MORVstring replacement;
  if (!text.nil)
    replacement = MORVstring::FromBytes(text.bytes.Data(), static_cast<uint32_t>(text.bytes.Length()),
                                        text.encoding);
  StringRecord* old = *location;
  *location = replacement.Detach();
  StringRelease(old);
}
