// The byte-level JSON parse over a sink of plain heap values: every value is
// released exactly once (the leak checker sees the rest), containers close in
// order, a refusal's offset lies inside the text, and well-formed UTF-8 with
// any escapes gives well-formed strings (unpaired surrogates read as U+FFFD).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "pelm/json/JsonParser.h"

namespace {

struct Node {
  int kind;  // 0 scalar, 1 map, 2 array
  int references = 1;
  std::vector<Node*> children;
};

// Units of well-formed bytes encode back to the same bytes, and bytes without
// a NUL count as many code points as the units hold.
void CheckDecoding(const uint8_t* bytes, size_t length) {
  int64_t units = WellFormedUtf16Length(bytes, length);
  if (units < 0) return;
  std::vector<uint16_t> decoded(size_t(units) + 1, 0xFFFF);
  DecodeWellFormedUtf8(bytes, length, decoded.data());
  FUZZ_EXPECT(decoded[size_t(units)] == 0xFFFF);
  std::string encoded;
  int64_t points = 0;
  for (int64_t i = 0; i < units; ++i, ++points) {
    uint32_t c = decoded[size_t(i)];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units)
      c = 0x10000 + ((c - 0xD800) << 10) + (decoded[size_t(++i)] - 0xDC00);
    if (c < 0x80) {
      encoded += char(c);
    } else if (c < 0x800) {
      encoded += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      encoded += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
      encoded += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)),
                  char(0x80 | (c & 0x3F))};
    }
  }
  FUZZ_EXPECT(encoded == std::string(reinterpret_cast<const char*>(bytes), length));
  if (std::find(bytes, bytes + length, 0) == bytes + length)
    FUZZ_EXPECT(CountUtf8Characters(bytes, length) == points);
}

class NodeSink : public JsonValueSink {
 public:
  NodeSink(int stopAfter, bool wellFormedText) : stopAfter_(stopAfter), wellFormedText_(wellFormedText) {}
  bool MakeNull(Value* out) override { return Make(0, out); }
  bool MakeBoolean(bool, Value* out) override { return Make(0, out); }
  bool MakeInteger(long long, Value* out) override { return Make(0, out); }
  bool MakeDouble(double, Value* out) override { return Make(0, out); }
  bool MakeString(const uint8_t* bytes, size_t length, Value* out) override {
    FUZZ_EXPECT(CountUtf8Characters(bytes, length) >= 0);
    FUZZ_EXPECT(!wellFormedText_ || WellFormedUtf16Length(bytes, length) >= 0);
    CheckDecoding(bytes, length);
    return Make(0, out);
  }
  bool MakeMap(Value* out) override { return Make(1, out); }
  bool MakeArray(Value* out) override { return Make(2, out); }
  bool AddToArray(Value array, Value element) override { return Add(array, 2, element); }
  bool AddToMap(Value map, Value key, Value value) override {
    FUZZ_EXPECT(As(key)->kind == 0);
    return Add(map, 1, value);
  }
  void Release(Value value) override { Drop(As(value)); }
  int live = 0;

 private:
  static Node* As(Value value) { return reinterpret_cast<Node*>(value); }
  bool Make(int kind, Value* out) {
    if (stopAfter_-- == 0) return false;
    *out = reinterpret_cast<Value>(new Node{kind});
    ++live;
    return true;
  }
  bool Add(Value container, int kind, Value child) {
    FUZZ_EXPECT(As(container)->kind == kind);
    ++As(child)->references;
    As(container)->children.push_back(As(child));
    return stopAfter_-- != 0;
  }
  // Iterative, as deep texts nest far.
  void Drop(Node* node) {
    std::vector<Node*> pending{node};
    while (!pending.empty()) {
      Node* n = pending.back();
      pending.pop_back();
      if (--n->references > 0) continue;
      pending.insert(pending.end(), n->children.begin(), n->children.end());
      delete n;
      --live;
    }
  }
  int stopAfter_;
  bool wellFormedText_;
};

// Mending keeps the length and leaves nothing to mend.
void CheckMending(const uint8_t* bytes, size_t length) {
  std::string mended, again;
  if (!MendUnpairedSurrogateEscapes(bytes, length, &mended)) return;
  FUZZ_EXPECT(mended.size() == length);
  FUZZ_EXPECT(!MendUnpairedSurrogateEscapes(reinterpret_cast<const uint8_t*>(mended.data()), length, &again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  int stopAfter = input.Flag() ? input.Byte() : -1;
  CheckMending(input.Rest(), input.RestSize());
  NodeSink sink(stopAfter, WellFormedUtf16Length(input.Rest(), input.RestSize()) >= 0);
  JsonParseResult result = ParseJsonBytes(input.Rest(), input.RestSize(), sink);
  if (result.status == JsonParseResult::kRefused) {
    FUZZ_EXPECT(!result.error.empty() && result.error.back() == '\n');
    FUZZ_EXPECT(result.offset >= 0 && size_t(result.offset) <= input.RestSize());
  }
  FUZZ_EXPECT(!result.hasRoot || result.status == JsonParseResult::kParsed);
  if (result.hasRoot) sink.Release(result.root);
  FUZZ_EXPECT(sink.live == 0);
  return 0;
}
