#pragma once
// The objects whose final destruction the debugger wants to hear of.
#include <cstdint>

// OWLS and OWLR; watching holds no reference.
void WatchObject(uint32_t object, bool watch);
bool IsWatched(uint32_t object);
// Installs the notifier that sends "ODN" for a watched object as it is destroyed.
void WatchDestroyedObjects();
