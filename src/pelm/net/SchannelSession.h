#pragma once
// The layer's TCPSocket encrypts through this header.
#define SECURITY_WIN32
#include <windows.h>
#include <security.h>

#include <cstdint>
#include <string>

// The protocol versions an SSLSettings security level allows, as the
// client's enabled-protocol bits of Schannel credentials; 0 leaves the choice
// to the system. 1 (and 0): TLS 1.0 to 1.3; 2: TLS 1.1 to 1.3; 3: TLS 1.2 and
// 1.3; 4, a new object's level: the system's own set; 5 (and above): TLS 1.3
// only. SSL 2 and 3 are never offered.
uint32_t ProtocolsOfSecurityLevel(uint32_t level);

// The client side of one TLS connection through the system's Schannel: it
// turns bytes from the peer into handshake replies and plain text, and plain
// text into records. The peer's certificate chain is checked against the
// host name once the handshake ends, unless validation is off.
class SchannelSession {
 public:
  enum class Step { kMore, kEstablished, kFailed };

  // `protocols` as ProtocolsOfSecurityLevel gives them.
  SchannelSession(std::wstring host, bool validate, uint32_t protocols)
      : host_(std::move(host)), validate_(validate), protocols_(protocols) {}
  ~SchannelSession();
  SchannelSession(const SchannelSession&) = delete;
  SchannelSession& operator=(const SchannelSession&) = delete;

  // The first handshake bytes to send; false when none can be made.
  bool Start(std::string* out);
  // Takes what `received` holds of the handshake, leaving the rest there,
  // and appends the reply to `out`.
  Step Continue(std::string* received, std::string* out);
  // Whole records of `received` decrypted onto `plain`; false on a damaged
  // record. *closed once the peer said it closes.
  bool Decrypt(std::string* received, std::string* plain, bool* closed);
  bool Encrypt(const uint8_t* bytes, size_t length, std::string* out);
  // The status of the last failure (an SSPI or certificate code).
  int32_t Failure() const { return failure_; }

 private:
  Step Fail(int32_t status);
  bool PeerIsTrusted();

  std::wstring host_;
  bool validate_;
  uint32_t protocols_;
  CredHandle credentials_ = {};
  CtxtHandle context_ = {};
  bool haveCredentials_ = false;
  bool haveContext_ = false;
  SecPkgContext_StreamSizes sizes_ = {};
  int32_t failure_ = 0;
};
