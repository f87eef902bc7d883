/*
 * Runs the client side of a TLS connection on Windows Schannel without touching a socket: the
 * caller supplies the peer's bytes in `received` and sends whatever is appended to `out`. Start
 * must come first, then Continue until it answers kEstablished, and only then Encrypt and Decrypt,
 * which use the context and record sizes the handshake left. Bytes of an unfinished message stay
 * in `received`, so the caller adds to that string rather than replacing it. A failing step stores
 * its status in failure_.
 */
#include "pelm/net/SchannelSession.h"

#include <schannel.h>
#include <wincrypt.h>

#include <vector>

namespace {

constexpr uint32_t kTls10 = SP_PROT_TLS1_0_CLIENT;
constexpr uint32_t kTls11 = SP_PROT_TLS1_1_CLIENT;
constexpr uint32_t kTls12 = SP_PROT_TLS1_2_CLIENT;
constexpr uint32_t kTls13 = 0x00002000;  // SP_PROT_TLS1_3_CLIENT, newer than these headers
constexpr uint32_t kDefaultLevel = 4;

// Under ISC_REQ_ALLOCATE_MEMORY Schannel allocates the output tokens itself, which is why
// AppendToken has to free them.
constexpr ULONG kRequest = ISC_REQ_ALLOCATE_MEMORY | ISC_REQ_STREAM | ISC_REQ_CONFIDENTIALITY |
                           ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT;

void AppendToken(const SecBuffer& token, std::string* out) {
  if (token.pvBuffer && token.cbBuffer)
    out->append(static_cast<const char*>(token.pvBuffer), token.cbBuffer);
  if (token.pvBuffer) FreeContextBuffer(token.pvBuffer);
}

// What an extra buffer says is left over at the end of the input.
void KeepExtra(const SecBuffer& extra, std::string* received) {
  // With 300 bytes received and 40 extra, the first 260 are dropped and the last 40 stay for the
  // next round.
  if (extra.BufferType == SECBUFFER_EXTRA && extra.cbBuffer <= received->size())
    received->erase(0, received->size() - extra.cbBuffer);
  else
    received->clear();
}

}  // namespace

uint32_t ProtocolsOfSecurityLevel(uint32_t level) {
  switch (level) {
    case 0:
    case 1: return kTls10 | kTls11 | kTls12 | kTls13;
    case 2: return kTls11 | kTls12 | kTls13;
    case 3: return kTls12 | kTls13;
    // No protocol bits: Schannel applies the system's own choice.
    case kDefaultLevel: return 0;
    // Levels from 5 up keep just the newest bit.
    default: return kTls13;
  }
}

SchannelSession::~SchannelSession() {
  // The flags tell which handles were really obtained; the context goes before the credentials it
  // was made from.
  if (haveContext_) DeleteSecurityContext(&context_);
  if (haveCredentials_) FreeCredentialsHandle(&credentials_);
}

SchannelSession::Step SchannelSession::Fail(int32_t status) {
  failure_ = status;
  return Step::kFailed;
}

bool SchannelSession::Start(std::string* out) {
  SCHANNEL_CRED settings = {};
  settings.dwVersion = SCHANNEL_CRED_VERSION;
  // The chain is checked here, after the handshake, against the host name.
  settings.dwFlags = SCH_CRED_NO_DEFAULT_CREDS | SCH_CRED_MANUAL_CRED_VALIDATION;
  settings.grbitEnabledProtocols = protocols_;
  TimeStamp expiry;
  SECURITY_STATUS status = AcquireCredentialsHandleW(
      nullptr, const_cast<wchar_t*>(UNISP_NAME_W), SECPKG_CRED_OUTBOUND, nullptr, &settings,
      nullptr, nullptr, &credentials_, &expiry);
  if (status != SEC_E_OK) return Fail(status), false;
  haveCredentials_ = true;
  SecBuffer token = {0, SECBUFFER_TOKEN, nullptr};
  SecBufferDesc output = {SECBUFFER_VERSION, 1, &token};
  ULONG attributes = 0;
  // The first call has no context and no input; it creates context_ and the opening client
  // message. A handshake cannot finish without the server, so anything but SEC_I_CONTINUE_NEEDED
  // is a failure.
  status = InitializeSecurityContextW(&credentials_, nullptr, const_cast<wchar_t*>(host_.c_str()),
                                      kRequest, 0, 0, nullptr, 0, &context_, &output, &attributes,
                                      &expiry);
  if (status != SEC_I_CONTINUE_NEEDED) return Fail(status), false;
  haveContext_ = true;
  AppendToken(token, out);
  return true;
}

SchannelSession::Step SchannelSession::Continue(std::string* received, std::string* out) {
  while (!received->empty()) {
    SecBuffer in[2] = {{ULONG(received->size()), SECBUFFER_TOKEN, received->data()},
                       {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc input = {SECBUFFER_VERSION, 2, in};
    SecBuffer token = {0, SECBUFFER_TOKEN, nullptr};
    SecBufferDesc output = {SECBUFFER_VERSION, 1, &token};
    ULONG attributes = 0;
    TimeStamp expiry;
    SECURITY_STATUS status = InitializeSecurityContextW(
        &credentials_, &context_, const_cast<wchar_t*>(host_.c_str()), kRequest, 0, 0, &input, 0,
        nullptr, &output, &attributes, &expiry);
    // Nothing was consumed: `received` keeps the partial message until more bytes are appended and
    // Continue runs again.
    if (status == SEC_E_INCOMPLETE_MESSAGE) return Step::kMore;
    // Taken before the status is judged, so the token's memory is freed on failure too.
    AppendToken(token, out);
    if (status != SEC_E_OK && status != SEC_I_CONTINUE_NEEDED) return Fail(status);
    KeepExtra(in[1], received);
    if (status == SEC_E_OK) {
      // Start asked for manual validation, so the certificate check happens here or, without
      // validate_, not at all. PeerIsTrusted has already stored the failure.
      if (validate_ && !PeerIsTrusted()) return Step::kFailed;
      // Encrypt needs these sizes to lay out its records.
      QueryContextAttributesW(&context_, SECPKG_ATTR_STREAM_SIZES, &sizes_);
      return Step::kEstablished;
    }
  }
  return Step::kMore;
}

bool SchannelSession::PeerIsTrusted() {
  PCCERT_CONTEXT certificate = nullptr;
  if (QueryContextAttributesW(&context_, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &certificate) != SEC_E_OK)
    return Fail(SEC_E_CERT_UNKNOWN), false;
  CERT_CHAIN_PARA chainPara = {sizeof chainPara};
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  // The certificate's own store holds the other certificates the server sent, which the chain may
  // need.
  bool built = CertGetCertificateChain(nullptr, certificate, nullptr, certificate->hCertStore,
                                       &chainPara, 0, nullptr, &chain);
  CertFreeCertificateContext(certificate);
  if (!built) return Fail(int32_t(GetLastError())), false;
  SSL_EXTRA_CERT_CHAIN_POLICY_PARA extra = {};
  extra.cbSize = sizeof extra;
  extra.dwAuthType = AUTHTYPE_SERVER;
  extra.pwszServerName = const_cast<wchar_t*>(host_.c_str());
  CERT_CHAIN_POLICY_PARA policy = {sizeof policy, 0, &extra};
  CERT_CHAIN_POLICY_STATUS verdict = {sizeof verdict};
  // The return value only says whether the check could run; the verdict itself is in dwError.
  bool checked = CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &verdict);
  CertFreeCertificateChain(chain);
  if (!checked) return Fail(int32_t(GetLastError())), false;
  if (verdict.dwError != 0) return Fail(int32_t(verdict.dwError)), false;
  return true;
}

bool SchannelSession::Decrypt(std::string* received, std::string* plain, bool* closed) {
  while (!received->empty()) {
    SecBuffer buffers[4] = {{ULONG(received->size()), SECBUFFER_DATA, received->data()},
                            {0, SECBUFFER_EMPTY, nullptr},
                            {0, SECBUFFER_EMPTY, nullptr},
                            {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc message = {SECBUFFER_VERSION, 4, buffers};
    // Decrypts in place and retypes the buffers, so the loop below finds them by type, not by
    // position.
    SECURITY_STATUS status = DecryptMessage(&context_, &message, 0, nullptr);
    if (status == SEC_E_INCOMPLETE_MESSAGE) return true;
    if (status == SEC_I_CONTEXT_EXPIRED) {
      *closed = true;
      // The peer has closed its side; bytes left after that are dropped.
      received->clear();
      return true;
    }
    if (status != SEC_E_OK) return Fail(status), false;
    const SecBuffer* extra = nullptr;
    for (const SecBuffer& buffer : buffers) {
      if (buffer.BufferType == SECBUFFER_DATA && buffer.cbBuffer)
        plain->append(static_cast<const char*>(buffer.pvBuffer), buffer.cbBuffer);
      if (buffer.BufferType == SECBUFFER_EXTRA) extra = &buffer;
    }
    // The decrypted text lies inside `received`, so it is copied before the
    // consumed record goes.
    if (extra) received->erase(0, received->size() - extra->cbBuffer);
    else received->clear();
  }
  return true;
}

bool SchannelSession::Encrypt(const uint8_t* bytes, size_t length, std::string* out) {
  size_t largest = sizes_.cbMaximumMessage ? sizes_.cbMaximumMessage : 16384;
  std::vector<char> record;
  // With a limit of 16384, 40000 bytes become records of 16384, 16384 and 7232; zero bytes write
  // nothing and succeed.
  for (size_t done = 0; done < length;) {
    size_t n = length - done < largest ? length - done : largest;
    record.assign(sizes_.cbHeader + n + sizes_.cbTrailer, 0);
    std::copy(bytes + done, bytes + done + n, record.begin() + sizes_.cbHeader);
    SecBuffer buffers[4] = {
        {sizes_.cbHeader, SECBUFFER_STREAM_HEADER, record.data()},
        {ULONG(n), SECBUFFER_DATA, record.data() + sizes_.cbHeader},
        {sizes_.cbTrailer, SECBUFFER_STREAM_TRAILER, record.data() + sizes_.cbHeader + n},
        {0, SECBUFFER_EMPTY, nullptr}};
    SecBufferDesc message = {SECBUFFER_VERSION, 4, buffers};
    SECURITY_STATUS status = EncryptMessage(&context_, 0, &message, 0);
    if (status != SEC_E_OK) return Fail(status), false;
    // EncryptMessage may shorten the trailer, so the updated sizes count. The three parts lie back
    // to back, which makes their sum a prefix of the record.
    out->append(record.data(), buffers[0].cbBuffer + buffers[1].cbBuffer + buffers[2].cbBuffer);
    done += n;
  }
  return true;
}
