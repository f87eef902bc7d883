/*
 * Judges the encoding in one forward pass, stopping at the first sequence taken as proof of one
 * encoding. Step reads a byte and hands the cursor to a helper that consumes what follows, so
 * bytes are never read twice. The state so far is passed along, so that a helper that learns
 * nothing can return it unchanged.
 */
#include "strings/encodings/JapaneseGuess.h"

namespace {

// Lies below every byte range tested here, so the end of the data matches no range and needs no
// separate check.
constexpr int kEndOfData = -1;

class ByteCursor {
 public:
  ByteCursor(const uint8_t* bytes, size_t length) : p_(bytes), end_(bytes + length) {}
  bool More() const { return p_ < end_; }
  int Next() { return p_ < end_ ? *p_++ : kEndOfData; }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

bool In(int c, int low, int high) { return c >= low && c <= high; }
// 142 is left out because EUC-JP uses it as the prefix of half-width katakana; AfterSingleShift
// decides that case.
bool ShiftJisOnlyLead(int c) { return In(c, 129, 141) || In(c, 143, 159); }
bool ShiftJisTrail(int c) { return In(c, 64, 126) || In(c, 128, 160); }

JapaneseGuess AfterEscape(ByteCursor& in) {
  int c = in.Next();
  if (c == 'K') return JapaneseGuess::kNecJis;
  if (c != '$') return JapaneseGuess::kUndetermined;
  c = in.Next();
  if (c == 'B') return JapaneseGuess::kNewJis;
  return c == '@' ? JapaneseGuess::kOldJis : JapaneseGuess::kUndetermined;
}

JapaneseGuess AfterSingleShift(ByteCursor& in, JapaneseGuess state) {
  int c = in.Next();
  if (ShiftJisTrail(c) || In(c, 224, 252)) return JapaneseGuess::kShiftJis;
  // 142 and then 161-223 is katakana in EUC-JP but also a valid Shift_JIS pair.
  return In(c, 161, 223) ? JapaneseGuess::kEucOrShiftJis : state;
}

// After a byte of 161-223 and then one of 224-239: either encoding, until a
// byte only one of them uses, or one that ends a two-byte EUC character.
JapaneseGuess AfterKanaThenHigh(ByteCursor& in) {
  JapaneseGuess state = JapaneseGuess::kEucOrShiftJis;
  int c = in.Next();
  // Bytes that fit both encodings are passed over: 177, 224, 130 is settled as Shift_JIS by the
  // 130, and 177, 224, 253 as EUC-JP by the 253.
  while (c >= 64 && state == JapaneseGuess::kEucOrShiftJis) {
    if (ShiftJisOnlyLead(c)) state = JapaneseGuess::kShiftJis;
    else if (In(c, 253, 254)) state = JapaneseGuess::kEucJp;
    c = in.Next();
  }
  if (state == JapaneseGuess::kEucOrShiftJis && c <= 159) state = JapaneseGuess::kShiftJis;
  return state;
}

JapaneseGuess AfterKana(ByteCursor& in, JapaneseGuess state) {
  int c = in.Next();
  if (In(c, 240, 254)) return JapaneseGuess::kEucJp;
  if (In(c, 161, 223)) return JapaneseGuess::kEucOrShiftJis;
  return In(c, 224, 239) ? AfterKanaThenHigh(in) : state;
}

// 224-239 can lead a pair in both encodings, so the second byte decides: up to 160 it is too low
// for EUC-JP, and 253 or 254 is too high for Shift_JIS.
JapaneseGuess AfterHigh(ByteCursor& in, JapaneseGuess state) {
  int c = in.Next();
  if (ShiftJisTrail(c)) return JapaneseGuess::kShiftJis;
  if (In(c, 253, 254)) return JapaneseGuess::kEucJp;
  return In(c, 161, 252) ? JapaneseGuess::kEucOrShiftJis : state;
}

JapaneseGuess Step(ByteCursor& in, JapaneseGuess state) {
  int c = in.Next();
  if (c == 27) return AfterEscape(in);
  if (ShiftJisOnlyLead(c)) return JapaneseGuess::kShiftJis;
  if (c == 142) return AfterSingleShift(in, state);
  if (In(c, 161, 223)) return AfterKana(in, state);
  if (In(c, 240, 254)) return JapaneseGuess::kEucJp;
  if (In(c, 224, 239)) return AfterHigh(in, state);
  return state;
}

}  // namespace

JapaneseGuess GuessJapanese(const uint8_t* bytes, size_t length) {
  ByteCursor in(bytes, length);
  JapaneseGuess state = JapaneseGuess::kUndetermined;
  // An ambiguous state keeps reading, since a later byte may settle it. Empty or plain ASCII input
  // ends undetermined.
  while ((state == JapaneseGuess::kUndetermined || state == JapaneseGuess::kEucOrShiftJis) &&
         in.More()) {
    JapaneseGuess next = Step(in, state);
    // An escape that leads nowhere leaves what was judged before.
    if (next != JapaneseGuess::kUndetermined) state = next;
  }
  return state;
}
