#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ClassRef.h"
#include "files/system/SystemExports.h"
#include "files/system/SystemRecords.h"
#include "net/info/NetworkInfo.h"
#include "net/info/WakeOnLan.h"

// After the object model's headers: these define a macro named like a field.
#include <winsock2.h>
#include <iphlpapi.h>

// The System module's view of the machine's network, over the network
// information of the sockets layer.
namespace {

// What the address getters answer for a missing interface object.
constexpr int32_t kNoInterface = -2;
// Handed to the connectivity check, which does not consult it.
constexpr char kNetworkProbeHost[] = "www.example.com";

ClassRef& NetworkInterfaceClassRef() {
  static ClassRef ref{MORVstring("NetworkInterface", kEncodingASCII)};
  return ref;
}

ClassRef& NetworkClassRef() {
  static ClassRef ref{MORVstring("Network", kEncodingASCII)};
  return ref;
}

int32_t InterfaceIndex(RuntimeObject* networkInterface) {
  if (!QV_CHECK_TEXT(networkInterface, "networkInterfaceObject")) return kNoInterface;
  return SystemFieldsOf<NetworkInterfaceFields>(networkInterface)->index;
}

// The current DNS server, else the first of the list.
uint32_t PrimaryDNSAddress() {
  auto* params = static_cast<FIXED_INFO*>(NetworkParamsBlock());
  if (!params) return 0;
  const IP_ADDR_STRING* server = params->CurrentDnsServer ? params->CurrentDnsServer : &params->DnsServerList;
  char text[sizeof server->IpAddress.String + 1] = {};
  std::memcpy(text, server->IpAddress.String, sizeof server->IpAddress.String);
  uint32_t address = DottedAddress(text);
  GlobalFree(params);
  return address;
}

}  // namespace

QV_EXPORT int32_t SystemGetNetworkInterfaceCount(RuntimeObject*) { return NetworkInterfaceCount(); }

QV_EXPORT RuntimeObject* GetNetworkInterfaceObject(RuntimeObject*, int32_t index) {
  if (index < -1 || index > NetworkInterfaceCount() - 1) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  RuntimeObject* networkInterface = ClassRefNewObject(&NetworkInterfaceClassRef());
  if (networkInterface) SystemFieldsOf<NetworkInterfaceFields>(networkInterface)->index = index;
  return networkInterface;
}

QV_EXPORT StringRecord* SystemGetMACAddress(RuntimeObject* networkInterface) {
  return InterfaceMACAddressText(InterfaceIndex(networkInterface)).Detach();
}

QV_EXPORT StringRecord* SystemGetIPAddress(RuntimeObject* networkInterface) {
  return IPv4AddressToText(InterfaceIPAddress(InterfaceIndex(networkInterface))).Detach();
}

QV_EXPORT StringRecord* SystemGetSubnetMask(RuntimeObject* networkInterface) {
  return IPv4AddressToText(InterfaceSubnetMask(InterfaceIndex(networkInterface))).Detach();
}

QV_EXPORT StringRecord* SystemGetRouterAddress(RuntimeObject* networkInterface) {
  return IPv4AddressToText(InterfaceRouterAddress(InterfaceIndex(networkInterface))).Detach();
}

// The same answer for every interface: the system's DNS server.
QV_EXPORT StringRecord* SystemGetPrimaryDNSAddress(RuntimeObject*) {
  return IPv4AddressToText(PrimaryDNSAddress()).Detach();
}

QV_EXPORT RuntimeObject* SystemGetNetwork(RuntimeObject*) { return ClassRefNewObject(&NetworkClassRef()); }

QV_EXPORT bool NetworkSafeToConnect(RuntimeObject*) {
  return CheckNetworkAlive(MORVstring(kNetworkProbeHost, kEncodingASCII));
}

QV_EXPORT StringRecord* NetworkLookupIPAddress(RuntimeObject*, StringRecord* host) {
  return ForwardDNSLookup(MORVstring(host)).Detach();
}

QV_EXPORT StringRecord* NetworkLookupDNSAddress(RuntimeObject*, StringRecord* address) {
  return ReverseDNSLookup(MORVstring(address)).Detach();
}

QV_EXPORT void NetworkWakeOnLAN(RuntimeObject*, StringRecord* address, StringRecord* mac) {
  SendWakeOnLANPacket(MORVstring(address), MORVstring(mac));
}
