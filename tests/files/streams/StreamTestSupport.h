/*
 * Gives the stream tests a common fixture: runtime classes, streams over memory, and helpers that
 * turn results into std::string. The fixture registers the classes under their names before a test
 * body runs, since objects are then created by looking a class up by name. A test builds a stream
 * with Over, calls the exported functions on the raw pointer, and checks the bytes with Written or
 * Bytes. ObjectRef unlocks the object at the end of its scope.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/exceptions/Raise.h"
#include "core/objects/RuntimeClass.h"
#include "core/objects/RuntimeObject.h"
#include "files/backends/GrowableMemoryMechanism.h"
#include "files/streams/StreamExports.h"
#include "files/streams/StreamRecords.h"
#include "strings/encodings/EncodingObjects.h"
#include "values/memoryblock/MemoryBlock.h"
#include "values/memoryblock/NativeFields.h"
#include "strings/text/TextValue.h"

struct ObjectUnlocker {
  void operator()(RuntimeObject* object) const { RuntimeUnlockObject(object); }
};
using ObjectRef = std::unique_ptr<RuntimeObject, ObjectUnlocker>;

// The program's stream, MemoryBlock and TextEncoding classes, made once for
// the process as compiled code makes them.
inline void MakeStreamClasses() {
  // The flag lasts for the process, so later tests don't add second classes with the same names.
  static bool made = false;
  if (made) return;
  made = true;
  auto make = [](const char* name, uint32_t fields, ObjectHook init, ObjectHook destructor,
                 ObjectHook finalizer) {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    cls->name = name;
    // An instance is the common object header followed directly by the class's own fields.
    cls->size = sizeof(RuntimeObject) + fields;
    cls->initializer = init;
    cls->destructor = destructor;
    cls->finalizer = finalizer;
  };
  make("BinaryStream", sizeof(BinaryStreamFields), BinaryStreamInitializer, BinaryStreamDestructor,
       nullptr);
  make("TextInputStream", sizeof(TextInputStreamFields), TextInputStreamInitializer,
       TextInputStreamDestructor, nullptr);
  make("TextOutputStream", sizeof(TextOutputStreamFields), TextOutputStreamInitializer,
       TextOutputStreamDestructor, nullptr);
  make(kMemoryBlockClassName, sizeof(MemoryBlockFields), MemoryBlockInitializer, nullptr,
       MemoryBlockFinalizer);
  make("TextEncoding", sizeof(EncodingObjectFields), nullptr, nullptr, nullptr);
}

class StreamTest : public testing::Test {
 protected:
  void SetUp() override {
    MakeStreamClasses();
    ClearLastRaisedException();
  }

  // A new object of the program's class of that name, as the runtime makes it.
  static ObjectRef NewEmpty(const char* className) {
    return ObjectRef(RuntimeNewObject(BuiltinClassNamed(className)));
  }
  // A stream of that kind over a growable buffer holding the bytes.
  static ObjectRef Over(StreamKind kind, const std::string& bytes) {
    auto* memory = new GrowableMemoryMechanism;
    memory->Write(bytes.data(), uint32_t(bytes.size()));
    // Writing leaves the position after the last byte; without the rewind a reading stream would
    // start at its end.
    memory->SetPosition(0);
    return ObjectRef(NewStreamObject(kind, memory));
  }
  // The cast is unchecked, so use it only for streams whose back-end is a GrowableMemoryMechanism
  // or derives from it.
  static GrowableMemoryMechanism* Memory(RuntimeObject* stream) {
    return static_cast<GrowableMemoryMechanism*>(MechanismOf(stream));
  }
  static std::string Written(RuntimeObject* stream) {
    GrowableMemoryMechanism* memory = Memory(stream);
    return std::string(reinterpret_cast<const char*>(memory->Data()), size_t(memory->Length()));
  }
  static std::string Bytes(StringRecord* s) {
    // Adopting takes over the caller's reference, so a record passed here must not be released
    // again.
    MORVstring owned = MORVstring::Adopt(s);
    return std::string(reinterpret_cast<const char*>(owned.DataPtr()), owned.ByteLength());
  }
  static std::string Raised() {
    return LastRaisedException().count ? LastRaisedException().className : "";
  }
};
