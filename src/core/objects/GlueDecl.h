#pragma once
#include <cstddef>
#include <cstdint>

struct RuntimeObject;
struct RuntimeClass;
struct EventNameBinding;

// Builds and tears down a built-in class's native data inside an object.
struct GlueOperations {
  void (*construct)(RuntimeObject* object);
  void (*destruct)(RuntimeObject* object);
};

// Binds a built-in native class to the runtime class of the same name.
struct GlueDecl {
  const GlueOperations* operations;
  GlueDecl* super;
  uint32_t mDataSize;
  uint32_t mDataAlignment;  // a power of two
  const char* name;
  EventNameBinding* events;  // hooks are set when the descriptor binds
  uint32_t eventCount;
  RuntimeClass* mClassPtr;
  GlueDecl* next;
};
static_assert(offsetof(GlueDecl, operations) == 0);
static_assert(offsetof(GlueDecl, super) == 4);
static_assert(offsetof(GlueDecl, mDataSize) == 8);
static_assert(offsetof(GlueDecl, mDataAlignment) == 12);
static_assert(offsetof(GlueDecl, name) == 16);
static_assert(offsetof(GlueDecl, events) == 20);
static_assert(offsetof(GlueDecl, eventCount) == 24);
static_assert(offsetof(GlueDecl, mClassPtr) == 28);
static_assert(offsetof(GlueDecl, next) == 32);
static_assert(sizeof(GlueDecl) == 36);
