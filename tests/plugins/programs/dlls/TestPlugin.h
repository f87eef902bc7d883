/* The records a test plugin hands to the library, as 32-bit words. */
#ifndef TEST_PLUGIN_H
#define TEST_PLUGIN_H
#include <stdint.h>
#include <stdio.h>

typedef void* (*Resolver)(const char* name);
#define PLUGIN_MAIN __declspec(dllexport) void MORVPluginMain(Resolver resolve)
/* Marks an absent setter in the method and property records; class records leave an absent
   constructor or destructor 0 instead. */
#define NONE 0xFFFFFFFFu

typedef struct { uint32_t function, setter; const char* declaration; uint32_t rest[3]; } Method24;
typedef struct { uint32_t unread; const char* name; uint32_t unread2[2]; uint32_t getter, setter, rest[6]; } Property48;
typedef struct { const char* declaration; int32_t number; uint32_t rest[2]; } EventDefinition16;
typedef struct { const char* text; uint32_t function; } EventHandler;
typedef struct { const void* records; uint32_t count; } Array;

/* The number in an unread field's name is its byte offset with 4-byte pointers: 4 + 4 + 8 + 12 + 4
   * 8 = 60 puts unread60 at byte 60. Adding, dropping or reordering a field shifts all that follow
   it. */
typedef struct {
  int32_t version;
  const char* name;
  uint32_t unread8[2];
  uint32_t dataOffset, constructor, destructor;
  Array properties, methods, eventDefinitions, eventHandlers;
  uint32_t unread60[6];
  Array sharedProperties, sharedMethods;
} ClassDefinition;

typedef struct {
  int32_t version;
  const char* name;
  uint32_t unread8, flags, unread16[4];
  Array properties, methods, eventDefinitions;
  const void* behaviour;
  uint32_t dataOffset;
  Array eventHandlers;
  uint32_t unread72[5];
} ControlDefinition;

typedef struct {
  uint32_t words[6];
  Array properties, methods, eventDefinitions;
  const void* behaviour;
  uint32_t dataOffset;
} ControlDefinitionV1;

typedef struct {
  int32_t version;
  const char* name;
  Array methods;
  uint32_t unread16[2];
  Array properties;
  uint32_t unread32[8];
  Array classes;
  uint32_t unread72[2];
  Array modules, controls;
} ModuleDefinition;

/* Goes through uintptr_t to turn an address into one record word, which keeps the whole address
   only where pointers are 32 bits wide. */
#define FN(f) ((uint32_t)(uintptr_t)(f))

static inline void Say(const char* format, const char* text, long value) {
  printf(format, text, value);
  fflush(stdout);
}
#endif
