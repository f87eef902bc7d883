#include "net/info/WakeOnLan.h"

#include <new>

#include "net/info/WakeOnLanPacket.h"
#include "net/sockets/UDPSocketCore.h"
#include "strings/encodings/EncodingConversion.h"

void SendWakeOnLANPacket(const MORVstring& address, const MORVstring& mac) {
  // No address names no machine (the resolver would take it for this host's name).
  if (address.IsEmpty()) return;
  MORVstring macText = ConvertStringEncoding(kEncodingASCII, mac);
  uint8_t packet[kWakeOnLanPacketSize];
  BuildWakeOnLanPacket(macText.DataPtr(), macText.ByteLength(), packet);
  auto* core = new (std::nothrow) UDPSocketCore(nullptr);
  if (!core) return;
  core->Bind(0);
  MORVstring target = ConvertStringEncoding(kEncodingASCII, address);
  OutgoingDatagram datagram{reinterpret_cast<const char*>(target.DataPtr()), 9, packet,
                            kWakeOnLanPacketSize};
  core->Write(datagram);
  while (core->HasDataToSend() && core->ErrorCode() == 0) core->Poll();
  core->Release();
}
