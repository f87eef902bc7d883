// The object sizes of the kit's text stream classes and of the TextEncoding
// their reads default to, from the library's own records.
#include <cstdint>

#include "files/streams/StreamRecords.h"
#include "strings/encodings/EncodingObjects.h"

namespace qvkit {

constexpr uint32_t kHeader = sizeof(RuntimeObject);
extern const uint32_t kTextInputStreamSize = kHeader + sizeof(TextInputStreamFields);
extern const uint32_t kTextOutputStreamSize = kHeader + sizeof(TextOutputStreamFields);
extern const uint32_t kTextEncodingSize = kHeader + sizeof(EncodingObjectFields);

}  // namespace qvkit
