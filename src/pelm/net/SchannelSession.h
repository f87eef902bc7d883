#pragma once
// The layer's TCPSocket encrypts through this header.
#define SECURITY_WIN32
#include <windows.h>
#include <security.h>

#include <cstdint>
#include <string>

// The client side of one TLS connection through the system's Schannel: it
// turns bytes from the peer into handshake replies and plain text, and plain
// text into records. The peer's certificate chain is checked against the
// host name once the handshake ends, unless validation is off.
class SchannelSession {
 public:
  enum class Step { kMore, kEstablished, kFailed };

  SchannelSession(std::wstring host, bool validate) : host_(std::move(host)), validate_(validate) {}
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
  CredHandle credentials_ = {};
  CtxtHandle context_ = {};
  bool haveCredentials_ = false;
  bool haveContext_ = false;
  SecPkgContext_StreamSizes sizes_ = {};
  int32_t failure_ = 0;
};
