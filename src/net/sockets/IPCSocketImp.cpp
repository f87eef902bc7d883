/*
 * Presents one TCPSocketCore as a connection addressed by path. Calls go down to core_, and its
 * events come back through the listener methods to sink_, with this object named as the sender.
 * SetPath must come before Listen or Connect. Without a core, calls here do nothing or return
 * zero, false or an empty string.
 */
#include "net/sockets/IPCSocketImp.h"

#include <new>

IPCSocketImp::IPCSocketImp(IPCSocketSink* sink)
    : sink_(sink), core_(new (std::nothrow) TCPSocketCore(nullptr, this)) {}

IPCSocketImp::~IPCSocketImp() {
  if (!core_) return;
  // Detached first because another holder, such as PollSockets during a poll, can keep the core
  // alive after this object is gone.
  core_->SetListener(nullptr);
  core_->Release();
}

void IPCSocketImp::SetPath(const MORVstring& path) {
  if (core_) core_->SetIPCPath(path);
  path_ = path;
}

void IPCSocketImp::Listen() {
  if (core_ && !path_.IsEmpty()) core_->Listen(0);
}

void IPCSocketImp::Connect() {
  // The core works from the path it was given, so address and port are left empty.
  if (core_ && !path_.IsEmpty()) core_->Connect(MORVstring(), 0);
}

void IPCSocketImp::PurgeSend() {
  if (core_) core_->PurgeSend();
}

int32_t IPCSocketImp::BytesAvailable() const {
  return core_ ? static_cast<int32_t>(core_->BytesAvailable()) : 0;
}

void IPCSocketImp::Poll() {
  if (core_) core_->Poll();
}

void IPCSocketImp::Close() {
  if (!core_) return;
  core_->Disconnect(false);
  core_->Reset(true);
}

int32_t IPCSocketImp::LastError() const { return core_ ? core_->ErrorCode() : 0; }

MORVstring IPCSocketImp::ReadAll() { return core_ ? core_->ReadAll() : MORVstring(); }

MORVstring IPCSocketImp::Read(uint32_t count) { return core_ ? core_->Read(count) : MORVstring(); }

void IPCSocketImp::Write(const void* bytes, uint32_t n) {
  if (core_) core_->Write(bytes, n);
}

MORVstring IPCSocketImp::Lookahead() { return core_ ? core_->Lookahead() : MORVstring(); }

bool IPCSocketImp::IsConnected() const { return core_ && core_->IsConnected(); }

int32_t IPCSocketImp::BytesLeftToSend() const {
  return core_ ? static_cast<int32_t>(core_->BytesLeftToSend()) : 0;
}

void IPCSocketImp::Connected(TCPSocketCore*) {
  if (sink_) sink_->Connected(this);
}

void IPCSocketImp::DataAvailable(TCPSocketCore*) {
  if (sink_) sink_->DataAvailable(this);
}

void IPCSocketImp::Error(TCPSocketCore*, int32_t code) {
  if (sink_) sink_->Error(this, code);
}
