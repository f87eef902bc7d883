#include "net/NetText.h"

#include "strings/encodings/EncodingObjects.h"

StringRecord* LabelledBytes(MORVstring bytes, RuntimeObject* encoding) {
  if (bytes.IsEmpty()) return nullptr;
  TextEncodingCode code = encoding ? GetEncodingFromTEObject(encoding) : kEncodingUndetermined;
  // A record nobody else holds is relabelled in place.
  if (bytes.Record()->usageCount == 1) {
    bytes.Record()->mEncoding = code;
    return bytes.Detach();
  }
  MORVstring labelled;
  labelled.AssignBytes(bytes.DataPtr(), bytes.ByteLength(), code);
  return labelled.Detach();
}
