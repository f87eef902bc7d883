/* A behaviour table whose callbacks print what they are called with, each
 * line "control <n> <callback> ...". Paints and enter/exit are left out,
 * since the display sends them at will; what idle and acceptFocus saw is
 * told once, at close and at destruction. */
#include "LoggingControls.h"

/* The plugin's own data, where the registration placed it. */
typedef struct {
  int32_t number;
  int32_t idles;
  int32_t askedFocus;
} GaugeData;
#define DATA(control) ((GaugeData*)((char*)(control) + 128))

typedef uint32_t (*ControlQuery)(void* control);
static ControlQuery getEnabled, getHandle;
static void* (*buildString)(const void* bytes, uint32_t length);
static void (*unlockString)(void* string);
static void (*setAccelerator)(int32_t target, void* caption);
static int32_t gLastNumber;

static void Line(void* control, const char* callback, const char* format, long a, long b, long c) {
  printf("control %ld %s", (long)DATA(control)->number, callback);
  if (format) printf(format, a, b, c);
  printf("\n");
  fflush(stdout);
}

static void Constructor(void* c) {
  DATA(c)->number = ++gLastNumber;
  Line(c, "constructor", 0, 0, 0, 0);
}
static void Destructor(void* c) {
  Line(c, "destructor", ", idle after close %ld, asked for the focus %ld", DATA(c)->idles, DATA(c)->askedFocus, 0);
}
/* The first control takes Alt+G. */
static void Open(void* c) {
  Line(c, "open", 0, 0, 0, 0);
  if (DATA(c)->number != 1) return;
  void* caption = buildString("&Gauge", 6);
  setAccelerator((int32_t)(intptr_t)c, caption);
  unlockString(caption);
}
static void Close(void* c) {
  Line(c, "close", ", idle ran %ld", DATA(c)->idles > 0, 0, 0);
  DATA(c)->idles = 0;
}
static void Idle(void* c) { ++DATA(c)->idles; }
static int MouseDown(void* c, int32_t x, int32_t y, uint32_t modifiers) {
  Line(c, "mouseDown", " %ld,%ld %ld", x, y, modifiers);
  Line(c, "enabled", " %ld, has a window %ld", getEnabled(c), getHandle(c) != 0, 0);
  return 1;
}
/* Where the button went up is where the pointer is, which a program that
 * posts its clicks does not choose. */
static void MouseUp(void* c, int32_t x, int32_t y) { Line(c, "mouseUp", 0, 0, 0, 0); }
static void MouseDrag(void* c, int32_t x, int32_t y) { Line(c, "mouseDrag", " %ld,%ld", x, y, 0); }
static void MouseMove(void* c, int32_t x, int32_t y) { Line(c, "mouseMove", " %ld,%ld", x, y, 0); }
static int KeyDown(void* c, uint32_t character, uint32_t key, uint32_t modifiers) {
  Line(c, "keyDown", " %ld %ld %ld", character, key, modifiers);
  return 1;
}
static void StateChanged(void* c, int32_t change) { Line(c, "stateChanged", " %ld", change, 0, 0); }
static int AcceptFocus(void* c) {
  DATA(c)->askedFocus = 1;
  return 1;
}

void* loggingBehaviour[29] = {
    Constructor, Destructor, 0, MouseDown, MouseDrag, MouseUp, 0, 0, KeyDown, Open, Close, Idle, 0, 0, 0, 0,
    0,           0,          MouseMove, StateChanged, 0, 0, 0, 0, 0, AcceptFocus, 0, 0, 0,
};

void UseLoggingServices(Resolver resolve) {
  getEnabled = (ControlQuery)resolve("MORVGetControlEnabled");
  getHandle = (ControlQuery)resolve("MORVGetControlHandle");
  buildString = (void* (*)(const void*, uint32_t))resolve("MORVBuildString");
  unlockString = (void (*)(void*))resolve("MORVUnlockString");
  setAccelerator = (void (*)(int32_t, void*))resolve("MORVSetAccelerator");
}
