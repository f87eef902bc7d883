#pragma once
// ParseJSON reads bytes through this header: plain C++ over yajl, so it also
// builds natively for fuzzing.
#include <cstddef>
#include <cstdint>
#include <string>

// What a parse builds its values with. Values are opaque words with one
// reference each, held by the parser until it hands them to a container or
// releases them.
class JsonValueSink {
 public:
  using Value = uintptr_t;
  virtual ~JsonValueSink() = default;
  // Each answers false after a failure of its own (already reported), which
  // ends the parse.
  virtual bool MakeNull(Value* out) = 0;
  virtual bool MakeBoolean(bool value, Value* out) = 0;
  virtual bool MakeInteger(long long value, Value* out) = 0;
  virtual bool MakeDouble(double value, Value* out) = 0;
  // Valid UTF-8, as the parser checked it.
  virtual bool MakeString(const uint8_t* bytes, size_t length, Value* out) = 0;
  // A map's key; the same as a string unless the sink shares keys.
  virtual bool MakeKey(const uint8_t* bytes, size_t length, Value* out) {
    return MakeString(bytes, length, out);
  }
  virtual bool MakeMap(Value* out) = 0;
  virtual bool MakeArray(Value* out) = 0;
  // The container takes references of its own; the arguments stay the
  // parser's. A key given twice keeps the value given last.
  virtual bool AddToArray(Value array, Value element) = 0;
  virtual bool AddToMap(Value map, Value key, Value value) = 0;
  virtual void Release(Value value) = 0;
};

struct JsonParseResult {
  enum Status {
    kParsed,   // root holds the top container, or hasRoot is false for a lone scalar
    kRefused,  // the text is not JSON: error and offset tell why and where
    kStopped,  // the sink ended the parse
  };
  Status status = kStopped;
  std::string error;   // yajl's text, ended by a line feed
  int32_t offset = 0;  // code points before the last byte the parser consumed
  bool hasRoot = false;
  JsonValueSink::Value root = 0;  // one reference, the caller's
};

// yajl with its default options: no comments, valid UTF-8 only, one value and
// nothing after it but blanks. Nesting is bounded only by memory. Unpaired
// escaped surrogates are read as U+FFFD (MendUnpairedSurrogateEscapes).
JsonParseResult ParseJsonBytes(const uint8_t* bytes, size_t length, JsonValueSink& sink);

// Escaped surrogates without their partner (a low one alone, a high one not
// followed by an escaped low one) become escapes of U+FFFD, which yajl would
// otherwise decode as bytes no UTF-8 decoder takes, as a wrong code point made
// with the next escape, or as "?". The replacement has the same length, so
// offsets into the text stay the same. False, and `mended` untouched, when
// the text holds none.
bool MendUnpairedSurrogateEscapes(const uint8_t* bytes, size_t length, std::string* mended);

// The UTF-16 units that the bytes decode to, or -1 when they are not
// well-formed UTF-8 (an overlong form, a surrogate, a code point past
// U+10FFFF, a stray or cut sequence); yajl lets some of those through, and the
// general conversion then decides.
int64_t WellFormedUtf16Length(const uint8_t* bytes, size_t length);
// Writes the units of bytes that WellFormedUtf16Length accepted.
void DecodeWellFormedUtf8(const uint8_t* bytes, size_t length, uint16_t* units);

// The code points that the first n bytes decode to, counting until a NUL byte
// or the first malformed sequence.
int32_t CountUtf8Characters(const uint8_t* bytes, size_t n);
