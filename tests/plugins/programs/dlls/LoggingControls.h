/* The behaviour table of the test plugins' controls, which logs its calls. */
#ifndef LOGGING_CONTROLS_H
#define LOGGING_CONTROLS_H
#include "TestPlugin.h"

/* 29 slots in the library's order; the ones left nil count as absent. */
extern void* loggingBehaviour[29];
/* Finds the services the callbacks call. */
void UseLoggingServices(Resolver resolve);
#endif
