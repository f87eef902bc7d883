/*
 * Makes stream objects and ties each to the back-end it owns. NewStreamObject and
 * BinaryStreamHandleCtor both end in Adopt, which stores the back-end at the start of the fields,
 * where all three classes keep it. CloseStreamMechanism ends that ownership.
 */
#include "files/streams/StreamRecords.h"

#include "core/exceptions/Raise.h"
#include "core/objects/ClassRef.h"
#include "files/backends/DataFileFactories.h"
#include "files/streams/StreamExports.h"

namespace {

ClassRef& StreamClass(StreamKind kind) {
  // All three are built on the first call, whichever kind is asked for.
  static ClassRef binary{MORVstring("BinaryStream", kEncodingASCII)};
  static ClassRef input{MORVstring("TextInputStream", kEncodingASCII)};
  static ClassRef output{MORVstring("TextOutputStream", kEncodingASCII)};
  switch (kind) {
    case StreamKind::TextInput:
      return input;
    case StreamKind::TextOutput:
      return output;
    case StreamKind::Binary:
      break;
  }
  return binary;
}

// A constructor's new back-end replaces whatever the stream held.
void Adopt(RuntimeObject* stream, StreamMechanism* mechanism) {
  // The old pointer is deleted unconditionally, so it must be null or a live back-end by now.
  StreamMechanism*& field = StreamFieldsOf<BinaryStreamFields>(stream)->mechanism;
  delete field;
  field = mechanism;
}

}  // namespace

void CloseStreamMechanism(StreamMechanism*& mechanism, int32_t& savedLastError) {
  if (!mechanism) return;
  mechanism->Close();
  // Read after Close, so that an error from closing is kept too, and before the delete.
  savedLastError = int32_t(mechanism->lastError);
  delete mechanism;
  mechanism = nullptr;
}

RuntimeObject* NewStreamObject(StreamKind kind, StreamMechanism* mechanism) {
  RuntimeObject* stream = ClassRefNewObject(&StreamClass(kind));
  if (!stream) {
    delete mechanism;
    return nullptr;
  }
  Adopt(stream, mechanism);
  return stream;
}

QV_EXPORT void BinaryStreamHandleCtor(RuntimeObject* stream, intptr_t descriptor, int32_t kind) {
  if (!stream) return;
  StreamMechanism* mechanism = DataFileFromDescriptor(descriptor, kind);
  // The stream keeps its previous back-end when no new one can be made.
  if (!mechanism) {
    RaiseExceptionNamed("UnsupportedFormatException", 0, nullptr);
    return;
  }
  Adopt(stream, mechanism);
}

QV_EXPORT int32_t BinaryStreamHandleGetter(RuntimeObject* stream, int32_t kind) {
  StreamMechanism* mechanism = MechanismOf(stream);
  return mechanism ? mechanism->NativeDescriptor(kind) : 0;
}
