/* Registers one definition of every kind with a current interface version. */
#include "LoggingControls.h"

static int Answer(void) { return 42; }
static int Caption(void) { return 7; }
static int Construct(void) { return 1; }
static int Nested(void) { return 13; }
static int GaugeValue(void) { return 99; }
/* Adds the length to the result so that the caller can see it arrived: 4 bytes of data give 5004. */
static uint32_t OpenTestEngine(const void* data, uint32_t length) { return 5000 + length; }

static Property48 widgetProperties[] = {{0, "Caption", {0}, FN(Caption), NONE, {0}}};
static Method24 widgetMethods[] = {{FN(Answer), NONE, "Answer() As Integer", {0}}};
/* Both numbers start at 0 and are printed after registration, so a value written there by the
   library shows up. */
static EventDefinition16 widgetEvents[] = {{"Changed(value As Integer)", 0, {0}}, {"Opened()", 0, {0}}};
static ClassDefinition widget = {10, "PluginWidget", {0}, 0, FN(Construct), 0,
                                 {widgetProperties, 1}, {widgetMethods, 1}, {widgetEvents, 2}};

static Method24 nestedMethods[] = {{FN(Nested), NONE, "Nested() As Integer", {0}}};
static ClassDefinition nested = {10, "Inner", {0}, 0, 0, 0, {0}, {nestedMethods, 1}};
/* Classes are listed as pointers to definitions, unlike the method and property arrays, which hold
   the records themselves. */
static ClassDefinition* moduleClasses[] = {&nested};
static ModuleDefinition module = {13, "PluginTools", {nestedMethods, 1}, {0}, {0}, {0}, {moduleClasses, 1}};

static Property48 gaugeProperties[] = {{0, "Value", {0}, FN(GaugeValue), FN(GaugeValue), {0}}};
static ControlDefinition gauge = {13, "PluginGauge", 0, 0, {0}, {gaugeProperties, 1}, {0}, {0}, loggingBehaviour};
/* An older record: the library asks it neither acceptFocus nor unfilteredKeyDown. */
static ControlDefinition dial = {7, "PluginDial", 0, 0, {0}, {0}, {0}, {0}, loggingBehaviour};

static Method24 answer = {FN(Answer), NONE, "PluginAnswer() As Integer", {0}};

/* Prints the outcome before the caller makes the call, so the log already holds the name when the
   service runs. */
static void* Use(Resolver resolve, const char* name) {
  void* service = resolve(name);
  Say("resolved %s: %ld\n", name, service != 0);
  return service;
}

/* UseLoggingServices has to come before the first control is registered, because the callbacks in
   loggingBehaviour call through the pointers it fills. The second control resolves its service
   without Use, which keeps the log at one line per name. Offsets and event numbers are read last,
   once all registrations have returned. */
PLUGIN_MAIN {
  ((void (*)(int32_t))Use(resolve, "RegisterPluginVersion"))(10);
  ((void (*)(void*))Use(resolve, "PluginRegisterClass"))(&widget);
  ((void (*)(void*))Use(resolve, "PluginRegisterModule"))(&module);
  UseLoggingServices(resolve);
  ((void (*)(void*))Use(resolve, "PluginRegisterControl"))(&gauge);
  ((void (*)(void*))resolve("PluginRegisterControl"))(&dial);
  ((void (*)(void*))Use(resolve, "PluginRegisterMethod"))(&answer);
  ((void (*)(const char*, void*))Use(resolve, "RegisterDataSource"))("TestEngine", OpenTestEngine);
  Say("%s data offset %ld\n", widget.name, (long)widget.dataOffset);
  Say("%s Changed is event %ld\n", widget.name, widgetEvents[0].number);
  Say("%s Opened is event %ld\n", widget.name, widgetEvents[1].number);
  Say("%s data offset %ld\n", gauge.name, (long)gauge.dataOffset);
}
