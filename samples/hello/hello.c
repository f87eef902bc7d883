/* The first sample program: it makes a class and objects of it, builds and
 * cuts strings, prints what it built and returns a result computed from all
 * of that: the length of the joined text (10) plus the values that the
 * objects' destructor saw (1 + 2 + 3), that is 16. */
#include "qvprogram.h"

/* The framework's exports that this program calls. */
typedef struct RuntimeObject RuntimeObject;
typedef struct RuntimeClass {
  struct RuntimeClass* next;
  struct RuntimeClass* base;
  const char* name;
  uint32_t size;
  uint32_t flags;
  void* glue;
  void (*initializer)(RuntimeObject*);
  void (*destructor)(RuntimeObject*);
  void (*finalizer)(RuntimeObject*);
  uint32_t words[11];
} RuntimeClass;
RuntimeClass* RuntimeNewClass(RuntimeClass* base, uint32_t methods, uint32_t interfaces,
                              uint32_t events, uint32_t sTableSize, uint32_t properties,
                              uint32_t extras);
RuntimeObject* RuntimeNewObject(RuntimeClass* cls);
void RuntimeUnlockObject(RuntimeObject* object);
QVStringRecord* StringLeft(QVStringRecord* text, int32_t count);
QVStringRecord* StringMid3(QVStringRecord* text, int32_t start, int32_t length);
QVStringRecord* RuntimeAddString(QVStringRecord* a, QVStringRecord* b);
int32_t StringLen(QVStringRecord* text);
void RuntimeUnlockString(QVStringRecord* text);
/* From the C runtime library, bound by the loader as another library's function. */
int puts(const char* text);

/* An object of class Counter: the six-word object header, then one field. */
typedef struct Counter {
  uint32_t header[6];
  int32_t value;
} Counter;

static int32_t destroyedTotal;

static void CounterDestructor(RuntimeObject* object) { destroyedTotal += ((Counter*)object)->value; }

static RuntimeClass* MakeCounterClass(void) {
  RuntimeClass* cls = RuntimeNewClass(0, 0, 0, 0, 0, 0, 0);
  cls->name = "Counter";
  cls->size = sizeof(Counter);
  cls->destructor = CounterDestructor;
  return cls;
}

static int32_t UseObjects(void) {
  RuntimeClass* cls = MakeCounterClass();
  for (int32_t i = 1; i <= 3; ++i) {
    Counter* counter = (Counter*)RuntimeNewObject(cls);
    counter->value = i;
    RuntimeUnlockObject((RuntimeObject*)counter);
  }
  return destroyedTotal;
}

QV_STRING(greeting, "Hello, world");

static int32_t UseStrings(void) {
  QVStringRecord* hello = StringLeft(greeting, 5);
  QVStringRecord* world = StringMid3(greeting, 8, 5);
  QVStringRecord* joined = RuntimeAddString(hello, world);
  int32_t length = StringLen(joined);
  puts((const char*)joined->buffer + 1);
  RuntimeUnlockString(hello);
  RuntimeUnlockString(world);
  RuntimeUnlockString(joined);
  return length;
}

QV_MAIN { return UseStrings() + UseObjects(); }
