/*
 * Declares the flat functions through which compiled code reaches the mouse, environment, logging,
 * network and pen features of the System module. The leading object is a System, Network or
 * NetworkInterface, and of these only the interface getters read a field from theirs.
 */
#pragma once
// The System module, its NetworkInterface and Network objects and the
// key-chain stubs, exported to compiled code. Every export ignores its System
// object; Strings returned are new UTF-8 Strings.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT int32_t getMouseX(RuntimeObject* system);
QV_EXPORT int32_t getMouseY(RuntimeObject* system);
QV_EXPORT bool getMouseDown(RuntimeObject* system);
QV_EXPORT StringRecord* SystemGetCommandLine(RuntimeObject* system);
// A null name gives a null result, as does a value that could not be read.
QV_EXPORT StringRecord* SystemGetEnvVariable(RuntimeObject* system, StringRecord* name);
QV_EXPORT void SystemSetEnvVariable(RuntimeObject* system, StringRecord* name, StringRecord* value);
QV_EXPORT void SystemDebugLogger(RuntimeObject* system, StringRecord* message);
QV_EXPORT void QV_System_DebugLog(StringRecord* message);
QV_EXPORT void SystemLogger(RuntimeObject* system, int32_t level, StringRecord* message);
// Returns false in all cases; a result pointer that is given is set to 0 first.
QV_EXPORT bool systemGestalt(RuntimeObject* system, int32_t selector, int32_t* result);
// Stores 0 through each pointer that is not null.
QV_EXPORT void SystemGetWindowMetrics(RuntimeObject* system, int32_t ignored, int32_t* first,
                                      int32_t* second, int32_t* third);
QV_EXPORT double SystemGetPenPressure(RuntimeObject* system);
QV_EXPORT int32_t SystemGetPenType(RuntimeObject* system);
QV_EXPORT bool SystemGetPenButton(RuntimeObject* system, int32_t button);

QV_EXPORT int32_t SystemGetNetworkInterfaceCount(RuntimeObject* system);
// Takes -1 up to the count less one: with two interfaces, -1, 0 and 1 are accepted, and 2 raises
// an out-of-bounds exception and returns null.
QV_EXPORT RuntimeObject* GetNetworkInterfaceObject(RuntimeObject* system, int32_t index);
QV_EXPORT StringRecord* SystemGetMACAddress(RuntimeObject* networkInterface);
QV_EXPORT StringRecord* SystemGetIPAddress(RuntimeObject* networkInterface);
QV_EXPORT StringRecord* SystemGetSubnetMask(RuntimeObject* networkInterface);
QV_EXPORT StringRecord* SystemGetRouterAddress(RuntimeObject* networkInterface);
// Does not look at the interface, so a null one makes no difference here.
QV_EXPORT StringRecord* SystemGetPrimaryDNSAddress(RuntimeObject* networkInterface);
QV_EXPORT RuntimeObject* SystemGetNetwork(RuntimeObject* system);
QV_EXPORT bool NetworkSafeToConnect(RuntimeObject* network);
QV_EXPORT StringRecord* NetworkLookupIPAddress(RuntimeObject* network, StringRecord* host);
QV_EXPORT StringRecord* NetworkLookupDNSAddress(RuntimeObject* network, StringRecord* address);
QV_EXPORT void NetworkWakeOnLAN(RuntimeObject* network, StringRecord* address, StringRecord* mac);

QV_EXPORT void KeyChainItemDestructor(RuntimeObject* item);
