#include "debugger/inspection/DebuggerGetters.h"

#include <cstring>

#include "debugger/inspection/KeptValues.h"
#include "pelm/core/PelmExceptions.h"
#include "strings/classic/StringRecord.h"
#include "values/auto/Auto.h"

namespace {

// ".Get" before the signature of a getter's full name.
constexpr uint32_t kGetSuffixLength = 4;

ByteKeyMap gFunctionMap;

ByteSpan PropertyNameOf(ByteSpan name) {
  if (const void* percent = std::memchr(name.data, '%', name.length)) {
    uint32_t before = static_cast<uint32_t>(static_cast<const uint8_t*>(percent) - name.data);
    name.length = before > kGetSuffixLength ? before - kGetSuffixLength : 0;
  }
  for (uint32_t i = name.length; i-- > 0;)
    if (name.data[i] == '.') return {name.data + i + 1, name.length - i - 1};
  return name;
}

void* OwnPropertyGetter(RuntimeObject* object, ByteSpan property) {
  const RuntimeClass* cls = object->classPtr;
  if (!cls) return nullptr;
  for (uint32_t i = cls->properties.count; i-- > 0;) {
    const RuntimePropertyEntry& entry = cls->properties.items[i];
    const char* name = entry.member.name;
    if (name && std::strlen(name) == property.length && std::memcmp(name, property.data, property.length) == 0)
      return entry.getter;
  }
  return nullptr;
}

struct GetterCall {
  void* getter;
  uint32_t object;
  uint32_t index;
  GetterKind kind;
  uint64_t result;
};

uint64_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

uint64_t Bits(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Each result comes back where its type's calling convention puts it.
void* InvokeGetter(void* context) {
  auto* call = static_cast<GetterCall*>(context);
  switch (call->kind) {
    case GetterKind::kSingle:
      call->result = Bits(reinterpret_cast<float (*)(uint32_t, uint32_t)>(call->getter)(call->object, call->index));
      break;
    case GetterKind::kDouble:
      call->result = Bits(reinterpret_cast<double (*)(uint32_t, uint32_t)>(call->getter)(call->object, call->index));
      break;
    case GetterKind::kInt64:
      call->result = reinterpret_cast<uint64_t (*)(uint32_t, uint32_t)>(call->getter)(call->object, call->index);
      break;
    default:
      call->result = reinterpret_cast<uint32_t (*)(uint32_t, uint32_t)>(call->getter)(call->object, call->index);
      break;
  }
  return nullptr;
}

}  // namespace

ByteKeyMap& DebuggerFunctionMap() { return gFunctionMap; }

void* LookupDebuggerGetter(RuntimeObject* object, ByteSpan name) {
  if (!name.length) return nullptr;
  void* function = nullptr;
  if (gFunctionMap.Find(name.data, name.length, &function)) return function;
  return object ? OwnPropertyGetter(object, PropertyNameOf(name)) : nullptr;
}

bool CallDebuggerGetter(void* getter, uint32_t object, uint32_t index, GetterKind kind,
                        uint64_t* result) {
  GetterCall call{getter, object, index, kind, 0};
  RuntimeObject* caught = nullptr;
  CallThroughExceptionHelper(&caught, NativeCallable{InvokeGetter, &call});
  if (caught) {
    RuntimeUnlockObject(caught);
    return false;
  }
  *result = call.result;
  return true;
}

void AdoptGetterResult(GetterKind kind, uint64_t result) {
  uint32_t word = static_cast<uint32_t>(result);
  auto* object = reinterpret_cast<RuntimeObject*>(word);
  switch (kind) {
    case GetterKind::kObject:
      if (object && object->refCount <= 1) KeepObject(object);
      RuntimeUnlockObject(object);
      break;
    case GetterKind::kArray:
      KeepObject(object);
      RuntimeUnlockObject(object);
      break;
    case GetterKind::kVariant:
      RuntimeUnlockObject(object);
      break;
    case GetterKind::kAuto:
      RuntimeUnlockAuto(word);
      break;
    case GetterKind::kString:
      StringRelease(reinterpret_cast<StringRecord*>(word));
      break;
    case GetterKind::kText:
      KeepText(reinterpret_cast<TextBuffer*>(word));
      break;
    default:
      break;
  }
}
