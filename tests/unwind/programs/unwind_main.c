/* Raises through the handlers of markers.S and dwarf.S and checks what each
 * handler received: the result is 0 when all hold, else the number of the
 * first check that failed. */
#include "qvprogram.h"

typedef struct Object {
  void* methods;
  void* classRecord;
  void* events;
  int32_t refCount;
} Object;

void RuntimeUnlockObject(Object* object);
void RegisterFDE(const uint8_t* fde);
void UnregisterFDE(const uint8_t* fde);
Object* TakeCurrentException(void);

Object* MarkerCatchNew(void);
int32_t MarkerCatchNoVariable(Object* exception);
Object* MarkerCatchNested(Object* exception);
int32_t MarkerCatchThroughCallee(void);
Object* DwarfImageCatch(void);
extern const uint8_t DwarfImageCatchFde[];

/* The handler's variable holds the only reference left once the raise is over. */
static int32_t CheckMarkers(void) {
  Object* exception = MarkerCatchNew();
  if (!exception) return 1;
  if (exception->refCount != 1) return 2;
  if (MarkerCatchNoVariable(exception) != 1) return 3;
  if (exception->refCount != 1) return 4;
  if (MarkerCatchNested(exception) != exception) return 5;
  if (exception->refCount != 2) return 6;
  RuntimeUnlockObject(exception);
  RuntimeUnlockObject(exception);
  if (MarkerCatchThroughCallee() != 7) return 7;
  return 0;
}

static int32_t CheckDwarf(void) {
  RegisterFDE(DwarfImageCatchFde);
  Object* exception = DwarfImageCatch();
  UnregisterFDE(DwarfImageCatchFde);
  if (!exception) return 11;
  if (exception->refCount != 1) return 12;
  if (TakeCurrentException()) return 13;
  RuntimeUnlockObject(exception);
  return 0;
}

QV_MAIN {
  int32_t failed = CheckMarkers();
  return failed ? failed : CheckDwarf();
}
