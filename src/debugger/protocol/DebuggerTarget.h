#pragma once
// The dispatcher reaches the debugged program and the link through this
// header: memory as it stands, values as the runtime keeps them, and the
// link's own state. The runtime implements it; so does the fuzzer, over a
// buffer of its own.
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "debugger/protocol/DebuggerFields.h"

class DebuggerMessage;

// An array's element type: its code and, for objects and structures, the
// element class record or the structure's name (a zero-terminated text).
struct ElementType {
  int32_t code = -1;
  uint32_t detail = 0;
};

// What an Auto or a Variant holds beyond its word and type code.
struct ValueDescription {
  enum Extra { kNothing, kObjectClass, kArrayOf, kStructure } extra = kNothing;
  uint32_t typeCode = 0;
  uint32_t object = 0;      // kObjectClass: the object whose class name follows
  ElementType element;      // kArrayOf
  DebuggerString structureName;  // kStructure: the name's bytes
  uint32_t structureData = 0;    // kStructure: the address of its bytes
};

struct ArrayDescription {
  uint32_t data = 0;
  SimpleVector<int32_t> upperBounds;
  bool hasElementSize = false;
  int32_t elementSize = 0;
};

struct ThreadEntry {
  uint32_t record = 0;
  uint32_t state = 0;
  uint32_t object = 0;
  DebuggerString name;  // nil: the object's class name stands for it
};

// The result kinds of the property getters and inspection functions.
enum class GetterKind {
  kArray, kInt8, kInt16, kInt32, kInt64, kSingle, kDouble, kObject, kAuto, kString, kText,
  kCString, kWString, kPString, kPlatformString, kVariant,
};

class DebuggerTarget {
 public:
  virtual ~DebuggerTarget() = default;

  // Memory, read and written where the debugger says (it sends addresses
  // that the program gave it). A read gives false where nothing can be read.
  virtual bool Read(uint32_t address, void* out, uint32_t count) = 0;
  virtual void Write(uint32_t address, const void* bytes, uint32_t count) = 0;
  // Stored through the floating-point unit, as the program stores them.
  virtual void StoreDouble(uint32_t address, uint64_t bits) = 0;
  virtual void StoreSingle(uint32_t address, uint32_t bits) = 0;

  // The link.
  virtual uint64_t StopNumber() = 0;
  virtual void Send(const DebuggerMessage& message) = 0;
  virtual void Quit() = 0;
  virtual void Run() = 0;
  // Mode 1 into, 2 over, 3 out; thread 0 is the current one.
  virtual void Step(int32_t mode, uint32_t thread) = 0;
  virtual void BreakSoon() = 0;
  virtual void SetTrap(bool on) = 0;
  virtual void SetBreakpoint(uint32_t offset, bool set) = 0;
  virtual void Watch(uint32_t object, bool watch) = 0;

  // Values of the runtime. Text, objects and arrays are their addresses.
  // The String at the address, or its first `count` characters when count > 0.
  virtual void StringAt(uint32_t address, int32_t count, DebuggerString* out) = 0;
  // UTF-8 of the first `characters` characters (all when negative).
  virtual void TextUtf8(uint32_t text, int32_t characters, DebuggerString* out) = 0;
  // Code points of each character in turn.
  virtual void CharacterSizes(uint32_t text, SimpleVector<uint32_t>* sizes) = 0;
  virtual void DescribeAuto(uint32_t value, ValueDescription* out) = 0;
  // The Variant is kept alive until the stop ends.
  virtual void DescribeVariant(uint32_t variant, ValueDescription* out) = 0;
  // False (after reporting) for an array the runtime cannot describe.
  virtual bool DescribeArray(uint32_t array, ArrayDescription* out) = 0;
  virtual void ReplaceString(uint32_t address, const DebuggerString& text) = 0;
  virtual void LockObject(uint32_t object) = 0;
  virtual void UnlockObject(uint32_t object) = 0;

  // Threads and stacks.
  virtual uint32_t CurrentThread() = 0;
  virtual uint32_t ThreadCount() = 0;
  virtual bool ThreadAt(uint32_t index, ThreadEntry* out) = 0;
  // The thread's saved frame and the top of its stack (0 is the current thread).
  virtual bool ThreadStack(uint32_t thread, uint32_t* frame, uint32_t* limit) = 0;
  // The program symbol holding the frame's return address, as UTF-8.
  virtual bool FrameSymbol(uint32_t frame, DebuggerString* name, uint32_t* offset) = 0;

  // Getters and inspection functions: 0 when there is none of that name.
  virtual uint32_t LookupGetter(uint32_t object, ByteSpan name) = 0;
  // Runs the getter through the program's exception handling; false when
  // it raised. Results that carry a reference are taken over by Adopt.
  virtual bool CallGetter(uint32_t getter, uint32_t object, uint32_t index, GetterKind kind,
                          uint64_t* result) = 0;
  virtual uint32_t CallFunction(uint32_t function, uint32_t argument) = 0;
  // A getter's result after its reply: objects and arrays are kept until the
  // stop ends (an object counted once or not at all; the getter's count is
  // dropped), Text kept, Strings, Autos and Variants released.
  virtual void AdoptResult(GetterKind kind, uint64_t result) = 0;
};
