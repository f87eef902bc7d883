/*
 * Runs yajl over UTF-8 bytes and turns its callbacks into calls on a JsonValueSink. ParseJsonBytes
 * mends unpaired surrogate escapes, then gives yajl a Parse as its context; the callbacks reach it
 * through Of, and a 0 from one of them ends the parse. Parse keeps the open containers on a stack:
 * a finished value goes into the top one, and the outermost container becomes the root when it
 * closes. The UTF-8 helpers serve the sink's string decoding, a validating count followed by a
 * decode that relies on it, and the error offset in code points.
 */
#include "pelm/json/JsonParser.h"

#include <yajl/yajl_parse.h>

#include <cstring>
#include <deque>

#include "core/exceptions/Assert.h"

namespace {

using Value = JsonValueSink::Value;

// Holds one reference to the container and, while hasKey is set, one to the key.
struct Frame {
  Value container;
  bool isMap;
  bool hasKey;  // a map's key waiting for its value
  Value key;
};

class Parse {
 public:
  explicit Parse(JsonValueSink& sink) : sink_(sink) {}
  // A parse that ends early leaves frames behind: after {"a":[ there are two, the outer one with
  // its key. An inner container is not yet in its parent, so each frame's reference is released on
  // its own.
  ~Parse() {
    for (Frame& frame : frames_) {
      if (frame.hasKey) sink_.Release(frame.key);
      sink_.Release(frame.container);
    }
    // A root can be left untaken when the text is refused after it closed, as in [] x.
    if (hasRoot_) sink_.Release(root_);
  }

  // The root leaves the parse with its reference.
  bool TakeRoot(Value* root) {
    if (!hasRoot_) return false;
    *root = root_;
    // Cleared so that the destructor does not release what the caller now owns.
    hasRoot_ = false;
    return true;
  }

  // Takes over the caller's reference to value and releases it whether or not the adding succeeds,
  // since a container takes its own. The result is yajl's: 0 ends the parse.
  int Add(bool made, Value value) {
    if (!made) return 0;
    if (frames_.empty()) {
      sink_.Release(value);  // a lone scalar: the caller refuses it
      return 1;
    }
    Frame& top = frames_.back();
    bool added = top.isMap ? sink_.AddToMap(top.container, top.key, value)
                           : sink_.AddToArray(top.container, value);
    sink_.Release(value);
    if (top.hasKey) sink_.Release(top.key);
    // Cleared even when the adding failed, or the destructor would release the key a second time.
    top.hasKey = false;
    return added;
  }

  // yajl reports a key only inside a map, so there is a frame on the stack. The key waits there
  // until Add or Close uses it up.
  int Key(const uint8_t* bytes, size_t length) {
    Value key;
    if (!sink_.MakeKey(bytes, length, &key)) return 0;
    Frame& top = frames_.back();
    if (top.hasKey) sink_.Release(top.key);
    top.key = key;
    top.hasKey = true;
    return 1;
  }

  // The new container is not added to its parent yet; Close does that once it is filled. Until
  // then the parent's frame keeps the key it is meant for.
  int Open(bool isMap) {
    Value container;
    if (!(isMap ? sink_.MakeMap(&container) : sink_.MakeArray(&container))) return 0;
    frames_.push_back({container, isMap, false, 0});
    return 1;
  }

  // The outermost container becomes the root with its frame's reference.
  int Close(bool isMap) {
    // Copied before the pop, which destroys the frame. After it, the parent is on top, where Add
    // expects it.
    Frame top = frames_.back();
    frames_.pop_back();
    QV_CHECK_TEXT(top.isMap == isMap, isMap ? "Pelm_DictionaryClass().IsInstance(top.container)"
                                            : "IsArray(top.container.Get())");
    if (isMap) QV_CHECK_TEXT(!top.hasKey, "!top.dictionaryKey");
    if (top.hasKey) sink_.Release(top.key);
    if (frames_.empty()) {
      hasRoot_ = true;
      root_ = top.container;
      return 1;
    }
    return Add(true, top.container);
  }

  JsonValueSink& sink_;

 private:
  std::deque<Frame> frames_;
  bool hasRoot_ = false;
  Value root_ = 0;
};

Parse& Of(void* context) { return *static_cast<Parse*>(context); }

// Each value is made before it is added: the two steps are sequenced here.
template <typename Make>
int Made(void* c, Make make) {
  Value value = 0;
  // When making fails, value is not used: Add returns 0 before it looks at it.
  bool made = make(Of(c).sink_, &value);
  return Of(c).Add(made, value);
}

int OnNull(void* c) {
  return Made(c, [](JsonValueSink& sink, Value* v) { return sink.MakeNull(v); });
}
int OnBoolean(void* c, int value) {
  return Made(c, [=](JsonValueSink& sink, Value* v) { return sink.MakeBoolean(value != 0, v); });
}
int OnInteger(void* c, long long value) {
  return Made(c, [=](JsonValueSink& sink, Value* v) { return sink.MakeInteger(value, v); });
}
int OnDouble(void* c, double value) {
  return Made(c, [=](JsonValueSink& sink, Value* v) { return sink.MakeDouble(value, v); });
}
int OnString(void* c, const unsigned char* bytes, size_t length) {
  return Made(c, [=](JsonValueSink& sink, Value* v) { return sink.MakeString(bytes, length, v); });
}
int OnMapKey(void* c, const unsigned char* bytes, size_t length) { return Of(c).Key(bytes, length); }
int OnStartMap(void* c) { return Of(c).Open(true); }
int OnEndMap(void* c) { return Of(c).Close(true); }
int OnStartArray(void* c) { return Of(c).Open(false); }
int OnEndArray(void* c) { return Of(c).Close(false); }

// Without a number callback yajl reports integers and doubles itself.
const yajl_callbacks kCallbacks = {OnNull,    OnBoolean,  OnInteger,  OnDouble,     nullptr,   OnString,
                                   OnStartMap, OnMapKey, OnEndMap, OnStartArray, OnEndArray};

// Where a refused text went wrong, in code points; an error found at the end
// of the text is reported past a blank of yajl's own and counts as 0.
int32_t OffsetOf(yajl_handle parser, const uint8_t* bytes, size_t length) {
  size_t consumed = yajl_get_bytes_consumed(parser);
  // The last byte consumed is left out: with 7 bytes consumed of ["é" x, the first 6 are counted,
  // which gives 5 code points as é takes two bytes.
  size_t counted = consumed > 0 ? consumed - 1 : 0;
  return CountUtf8Characters(bytes, counted < length ? counted : length);
}

// UTF-8 decoding states: how many continuation bytes are still due, and the
// range the next one must lie in (narrower after E0, ED, F0 and F4, so that
// overlong forms and surrogates are rejected).
struct Utf8State {
  int due = 0;
  uint8_t low = 0x80, high = 0xBF;
};

bool Lead(uint8_t byte, Utf8State* state) {
  *state = {};
  if (byte < 0x80) return true;
  // 80 to BF are continuation bytes, C0 and C1 could begin only overlong forms, and F5 and up
  // would pass U+10FFFF, so none of them can lead.
  if (byte >= 0xC2 && byte <= 0xDF) state->due = 1;
  else if (byte >= 0xE0 && byte <= 0xEF) state->due = 2;
  else if (byte >= 0xF0 && byte <= 0xF4) state->due = 3;
  else return false;
  if (byte == 0xE0) state->low = 0xA0;
  if (byte == 0xED) state->high = 0x9F;
  if (byte == 0xF0) state->low = 0x90;
  if (byte == 0xF4) state->high = 0x8F;
  return true;
}

int HexDigit(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Folds A to F onto a to f; no other characters are moved into that range.
  c |= 0x20;
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The unit of the \uXXXX escape at bytes[at], or -1 when the bytes there are
// not one.
int32_t EscapedUnit(const uint8_t* bytes, size_t length, size_t at) {
  // The first test keeps the unsigned subtraction from wrapping, and the second ensures all six
  // bytes are there before any is read.
  if (at > length || length - at < 6 || bytes[at] != '\\' || bytes[at + 1] != 'u') return -1;
  int32_t unit = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    int digit = HexDigit(bytes[i]);
    if (digit < 0) return -1;
    unit = unit << 4 | digit;
  }
  return unit;
}

bool IsHigh(int32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(int32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool MendUnpairedSurrogateEscapes(const uint8_t* bytes, size_t length, std::string* mended) {
  bool found = false;
  for (size_t at = 0; at < length;) {
    const void* slash = std::memchr(bytes + at, '\\', length - at);
    if (!slash) break;
    at = size_t(static_cast<const uint8_t*>(slash) - bytes);
    int32_t unit = EscapedUnit(bytes, length, at);
    if (IsHigh(unit) && IsLow(EscapedUnit(bytes, length, at + 6))) {
      at += 12;
    } else if (IsHigh(unit) || IsLow(unit)) {
      // The copy is made only at the first repair. The scan goes on over the original bytes, whose
      // positions match the copy's.
      if (!found) mended->assign(reinterpret_cast<const char*>(bytes), length);
      found = true;
      mended->replace(at + 2, 4, "FFFD");
      at += 6;
    } else {
      at += unit < 0 ? 2 : 6;  // any other escape
    }
  }
  return found;
}

int64_t WellFormedUtf16Length(const uint8_t* bytes, size_t length) {
  int64_t units = 0;
  for (size_t i = 0; i < length;) {
    if (bytes[i] < 0x80) {
      ++units;
      ++i;
      continue;
    }
    Utf8State state;
    if (!Lead(bytes[i], &state)) return -1;
    size_t due = size_t(state.due);
    if (length - i - 1 < due) return -1;
    // Only the first continuation byte has the narrowed range; the loop below checks the others
    // for the plain 80 to BF.
    if (due && (bytes[i + 1] < state.low || bytes[i + 1] > state.high)) return -1;
    for (size_t k = 2; k <= due; ++k)
      if ((bytes[i + k] & 0xC0) != 0x80) return -1;
    // Four-byte sequences lie past U+FFFF and need a surrogate pair: a, é and U+1F600 count 1 + 1
    // + 2 = 4 units.
    units += due == 3 ? 2 : 1;
    i += 1 + due;
  }
  return units;
}

// Checks nothing: malformed bytes could lead it to read past length or write more units than were
// counted.
void DecodeWellFormedUtf8(const uint8_t* bytes, size_t length, uint16_t* units) {
  for (size_t i = 0; i < length;) {
    uint32_t c = bytes[i];
    int due = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // Keeps the lead byte's payload: 5, 4 or 3 bits for one, two or three continuation bytes. E2
    // 82 AC starts from 2 and grows to 0x82, then 0x20AC.
    c &= due ? 0x3Fu >> due : 0x7Fu;
    for (int k = 1; k <= due; ++k) c = c << 6 | (bytes[i + k] & 0x3Fu);
    i += 1 + size_t(due);
    if (c < 0x10000) {
      *units++ = uint16_t(c);
    } else {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and whose lower ten bits 0x200 give
      // DE00.
      c -= 0x10000;
      *units++ = uint16_t(0xD800 | c >> 10);
      *units++ = uint16_t(0xDC00 | (c & 0x3FF));
    }
  }
}

int32_t CountUtf8Characters(const uint8_t* bytes, size_t n) {
  int32_t characters = 0;
  Utf8State state;
  for (size_t i = 0; i < n && bytes[i] != 0; ++i) {
    uint8_t byte = bytes[i];
    if (state.due == 0) {
      if (!Lead(byte, &state)) break;
    } else {
      if (byte < state.low || byte > state.high) break;
      --state.due;
      state.low = 0x80;
      state.high = 0xBF;
    }
    // A character counts once its last byte is in, so a sequence cut off at n is not counted.
    if (state.due == 0) ++characters;
  }
  return characters;
}

JsonParseResult ParseJsonBytes(const uint8_t* bytes, size_t length, JsonValueSink& sink) {
  // Declared at this level because bytes may point into it until the parse and its error report
  // are done.
  std::string mended;
  if (MendUnpairedSurrogateEscapes(bytes, length, &mended))
    bytes = reinterpret_cast<const uint8_t*>(mended.data());
  JsonParseResult result;
  Parse parse(sink);
  yajl_handle parser = yajl_alloc(&kCallbacks, nullptr, &parse);
  // The result still says kStopped here, with no root.
  if (!parser) return result;
  yajl_status status = yajl_parse(parser, bytes, length);
  // yajl_parse alone accepts a text that breaks off, such as [1; completing the parse turns that
  // into an error.
  if (status == yajl_status_ok) status = yajl_complete_parse(parser);
  if (status == yajl_status_error) {
    unsigned char* error = yajl_get_error(parser, 0, bytes, length);
    result.status = JsonParseResult::kRefused;
    result.error = error ? reinterpret_cast<const char*>(error) : "";
    // Both the message and the offset come from the parser, so they are taken before it is freed.
    result.offset = OffsetOf(parser, bytes, length);
    yajl_free_error(parser, error);
  } else if (status == yajl_status_ok) {
    result.status = JsonParseResult::kParsed;
    result.hasRoot = parse.TakeRoot(&result.root);
  }
  yajl_free(parser);
  return result;
}
