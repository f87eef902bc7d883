/*
 * Converts between Shift_JIS and EUC-JP or ISO-2022-JP in one pass, with the JIS X 0208 row and
 * cell as the common form of a two-byte character. Output goes through ByteSink, which counts
 * bytes whether or not it has a buffer, so a measuring call and a writing call agree. Nothing
 * checks the buffer's size: the caller must provide the measured count. The ISO-2022-JP directions
 * also track a mode, which escape sequences switch.
 */
#include "strings/encodings/JapaneseConverters.h"

namespace {

constexpr uint8_t kEscape = 0x1B;
enum class JisMode { Roman, Kanji, Katakana };

class ByteSink {
 public:
  explicit ByteSink(uint8_t* out) : out_(out) {}
  void Put(uint8_t byte) {
    if (out_) out_[count_] = byte;
    ++count_;
  }
  void PutEscape(uint8_t a, uint8_t b) {
    Put(kEscape);
    Put(a);
    Put(b);
  }
  size_t Count() const { return count_; }

 private:
  uint8_t* out_;
  size_t count_ = 0;
};

bool InRange(uint8_t b, uint8_t lo, uint8_t hi) { return b >= lo && b <= hi; }
bool IsShiftJisLead(uint8_t b) { return InRange(b, 129, 159) || InRange(b, 224, 239); }
bool IsHalfWidthKatakana(uint8_t b) { return InRange(b, 161, 223); }

// JIS X 0208 row r and cell c (33-126) as a Shift_JIS pair.
void PutJisPairAsShiftJis(ByteSink& sink, uint8_t r, uint8_t c) {
  // Two rows share a lead byte, and the row's parity picks the half of the trail range. Row 36,
  // cell 34 gives 18 + 112 = 130 and 34 + 126 = 160. From row 95 on, the lead jumps from 159 to
  // 224, over the half-width katakana; in odd rows the trail skips 127.
  sink.Put(static_cast<uint8_t>(((r + 1) >> 1) + (r < 95 ? 112 : 176)));
  sink.Put(static_cast<uint8_t>(c + ((r & 1) ? (c > 95 ? 32 : 31) : 126)));
}

void PutRomanByte(ByteSink& sink, JisMode& mode, uint8_t b) {
  if (mode != JisMode::Roman) sink.PutEscape('(', 'J');
  mode = JisMode::Roman;
  sink.Put(b);
}

// Reads the escape sequence at in[i] (the ESC itself) and returns the index
// of the byte after it.
size_t ReadJisEscape(const uint8_t* in, size_t length, size_t i, JisMode& mode) {
  if (i + 1 >= length) {
    mode = JisMode::Roman;
    return i + 1;
  }
  uint8_t kind = in[i + 1];
  if (kind == '(') {
    mode = (i + 2 < length && in[i + 2] == 'I') ? JisMode::Katakana : JisMode::Roman;
    return i + 3 < length ? i + 3 : length;
  }
  if (kind == '$') {
    mode = JisMode::Kanji;
    return i + 3 < length ? i + 3 : length;
  }
  // Sequences of two bytes: K starts kanji, and an unknown one is dropped and falls back to Roman.
  mode = kind == 'K' ? JisMode::Kanji : JisMode::Roman;
  return i + 2;
}

}  // namespace

void ShiftJisToJisPair(uint8_t& c1, uint8_t& c2) {
  // c1 must be computed first, because it needs the original c2. 130, 160 gives 18 * 2 - 0 = 36
  // and 160 - 126 = 34.
  c1 = static_cast<uint8_t>((c1 - (c1 < 160 ? 112 : 176)) * 2 - (c2 < 159 ? 1 : 0));
  c2 = static_cast<uint8_t>(c2 >= 159 ? c2 - 126 : c2 - (c2 > 127 ? 32 : 31));
}

size_t EucJpToShiftJis(const uint8_t* in, size_t length, uint8_t* out) {
  ByteSink sink(out);
  for (size_t i = 0; i < length; ++i) {
    uint8_t b = in[i];
    bool hasNext = i + 1 < length;
    if (InRange(b, 161, 254) && hasNext && InRange(in[i + 1], 161, 254)) {
      PutJisPairAsShiftJis(sink, b - 128, in[i + 1] - 128);
      ++i;
    } else if (b == 142 && hasNext && IsHalfWidthKatakana(in[i + 1])) {
      // Shift_JIS writes half-width katakana as one byte, so the prefix is dropped: 142, 177
      // becomes 177.
      sink.Put(in[++i]);
    } else if ((InRange(b, 161, 254) || b == 142) && hasNext) {
      // A pair with an unfitting second byte is copied whole, so that byte is not taken as the
      // start of another pair.
      sink.Put(b);
      sink.Put(in[++i]);
    } else {
      sink.Put(b);
    }
  }
  return sink.Count();
}

size_t JisToShiftJis(const uint8_t* in, size_t length, uint8_t* out) {
  ByteSink sink(out);
  JisMode mode = JisMode::Roman;
  for (size_t i = 0; i < length;) {
    uint8_t b = in[i];
    if (b == kEscape) {
      i = ReadJisEscape(in, length, i, mode);
    } else if (b == '\r' || b == '\n') {
      // A line end returns to Roman even without an escape, so a lost escape spoils one line at
      // most.
      mode = JisMode::Roman;
      sink.Put(b);
      ++i;
    } else if (mode == JisMode::Kanji && i + 1 < length) {
      PutJisPairAsShiftJis(sink, b, in[i + 1]);
      i += 2;
    } else {
      // Also takes a lone last byte in kanji mode, unchanged. Katakana gets its high bit back: 49
      // becomes 177.
      sink.Put(mode == JisMode::Katakana ? static_cast<uint8_t>(b + 128) : b);
      ++i;
    }
  }
  return sink.Count();
}

size_t ShiftJisToEucJp(const uint8_t* in, size_t length, uint8_t* out) {
  ByteSink sink(out);
  for (size_t i = 0; i < length; ++i) {
    uint8_t b = in[i];
    if (IsShiftJisLead(b) && i + 1 < length && InRange(in[i + 1], 64, 252)) {
      uint8_t c1 = b, c2 = in[++i];
      ShiftJisToJisPair(c1, c2);
      sink.Put(c1 + 128);
      sink.Put(c2 + 128);
    } else if (IsHalfWidthKatakana(b)) {
      sink.Put(142);
      sink.Put(b);
    } else if (IsShiftJisLead(b) && i + 1 < length) {
      sink.Put(b);
      sink.Put(in[++i]);
    } else {
      sink.Put(b);
    }
  }
  return sink.Count();
}

size_t ShiftJisToJis(const uint8_t* in, size_t length, uint8_t* out) {
  ByteSink sink(out);
  JisMode mode = JisMode::Roman;
  for (size_t i = 0; i < length; ++i) {
    uint8_t b = in[i];
    if (IsShiftJisLead(b) && i + 1 < length && InRange(in[i + 1], 64, 252)) {
      uint8_t c1 = b, c2 = in[++i];
      ShiftJisToJisPair(c1, c2);
      // An escape is written only when the mode changes, so a run of kanji shares one.
      if (mode != JisMode::Kanji) sink.PutEscape('$', 'B');
      mode = JisMode::Kanji;
      sink.Put(c1);
      sink.Put(c2);
    } else if (IsHalfWidthKatakana(b)) {
      if (mode != JisMode::Katakana) sink.PutEscape('(', 'I');
      mode = JisMode::Katakana;
      sink.Put(b - 128);
    } else {
      PutRomanByte(sink, mode, b);
    }
  }
  // Ends in Roman, the mode a reader starts in. 130, 160 thus becomes eight bytes: ESC $ B, 36,
  // 34, ESC ( J.
  if (mode != JisMode::Roman) sink.PutEscape('(', 'J');
  return sink.Count();
}
