/*
 * Reads an RTF stream in one pass into body text and stretches of equal character format, then
 * checks that text against a control's own. Read dispatches on each byte: braces save and restore
 * the character settings, control words change them or yield a character, and plain bytes go in as
 * whole spans. Text that is kept goes through AddUnits, which asks FormatNow for the number of the
 * current settings and extends or starts a stretch. Anything the reader cannot follow makes a step
 * return false, and this ends the whole read.
 */
#include "textedit/styledata/RtfFormats.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr size_t kWordLimit = 32;
// Ten digits are enough for 2147483647, and the limit keeps the 64-bit sum in ReadWord far from
// overflow.
constexpr size_t kParamDigitLimit = 10;
// ReadWord accepts magnitudes up to INT32_MAX, so the lowest real parameter is -2147483647 and
// this value cannot be mistaken for one.
constexpr int32_t kNoParam = INT32_MIN;
// Unicode characters a \u is followed by for readers without Unicode.
constexpr int32_t kDefaultFallbackCount = 1;
constexpr int32_t kFallbackLimit = 255;

// Groups whose text is not the document's.
constexpr std::string_view kDestinations[] = {
    "author", "bkmkend", "bkmkstart", "colortbl", "comment", "datastore", "field", "fldinst", "fonttbl",
    "footer", "footerf", "footerl", "footerr", "footnote", "generator", "header", "headerf", "headerl",
    "headerr", "info", "listoverridetable", "listtable", "listtext", "object", "operator", "pict", "pn",
    "pntext", "pntxta", "pntxtb", "revtbl", "rsidtbl", "stylesheet", "subject", "themedata", "title",
    "xmlnstbl"};

// Words of the document, section and paragraph, which no character's format
// depends on. A word missing here only splits stretches more finely.
constexpr std::string_view kNotCharacterWords[] = {
    "adeflang", "adjustright", "ansi", "ansicpg", "aspalpha", "aspnum", "cols", "deff", "deflang",
    "deflangfe", "deftab", "faauto", "fi", "htmautsp", "hyphpar", "ilvl", "intbl", "itap", "keep", "keepn",
    "li", "lin", "ls", "ltrpar", "mac", "margb", "margl", "margr", "margt", "nouicompat", "nowidctlpar",
    "outlinelevel", "paperh", "paperw", "pard", "pc", "pca", "qc", "qd", "qj", "ql", "qr", "ri", "rin", "rtf",
    "rtlpar", "s", "sa", "saauto", "sb", "sbauto", "sbknone", "sectd", "sl", "slmult", "tb", "tqc", "tqdec",
    "tqr", "tx", "viewkind", "viewscale", "widctlpar"};

struct UnitWord {
  std::string_view word;
  char16_t unit;
};
constexpr UnitWord kUnitWords[] = {
    {"bullet", 0x2022}, {"emdash", 0x2014},  {"emspace", 0x2003},   {"endash", 0x2013},    {"enspace", 0x2002},
    {"ldblquote", 0x201C}, {"line", 0x000B}, {"lquote", 0x2018},    {"ltrmark", 0x200E},   {"page", 0x000C},
    {"par", 0x000D},     {"qmspace", 0x2005}, {"rdblquote", 0x201D}, {"rquote", 0x2019},    {"rtlmark", 0x200F},
    {"sect", 0x000D},    {"tab", 0x0009},     {"zwbo", 0x200B},      {"zwj", 0x200D},       {"zwnj", 0x200C}};

// Listed and EntryOf search these tables by halves, so a word added out of byte order would be
// missed; these checks stop the build instead.
static_assert(std::is_sorted(std::begin(kDestinations), std::end(kDestinations)));
static_assert(std::is_sorted(std::begin(kNotCharacterWords), std::end(kNotCharacterWords)));
static_assert(std::is_sorted(std::begin(kUnitWords), std::end(kUnitWords),
                             [](const UnitWord& a, const UnitWord& b) { return a.word < b.word; }));

template <size_t N>
bool Listed(const std::string_view (&words)[N], std::string_view word) {
  return std::binary_search(std::begin(words), std::end(words), word);
}

// Bytes that are not the text's own.
bool IsMarkup(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

// Bytes from 0x80 up depend on a code page that is not decoded here, so 0xE9 becomes the
// placeholder, while 0x41 stays 'A'.
char16_t UnitOfByte(char c) { return static_cast<uint8_t>(c) < 0x80 ? static_cast<char16_t>(c) : kRtfCodePageUnit; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Code pages whose characters take two bytes.
bool IsDoubleByteCodePage(int32_t page) {
  return page == 932 || page == 936 || page == 949 || page == 950 || page == 1361 || (page >= 10001 && page <= 10003) ||
         page == 10008;
}

// The name is a view into the stream, not a copy.
struct ControlWord {
  std::string_view name;
  int32_t param = kNoParam;
};

// One character setting: a word, by its number among the words seen, and
// its parameter.
struct Setting {
  // Two four-byte fields leave no padding, so FormatNow can use the raw bytes of a settings list
  // as a key. A field that brought padding in could make equal lists look different.
  uint32_t word;
  int32_t param;
};

// Words and formats are looked up by their bytes, without a copy.
struct BytesHash {
  using is_transparent = void;
  size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
};
template <typename T>
using ByBytes = std::unordered_map<std::string, T, BytesHash, std::equal_to<>>;

// What a control word does, found once for each word the stream uses.
enum class WordKind : uint8_t { kUnicode, kFallbackCount, kUnit, kCodePage, kBinary, kPlain, kNotCharacter, kSetting };
struct WordEntry {
  WordKind kind;
  char16_t unit;    // of a kUnit
  uint32_t number;  // of a kSetting, among the settings seen
};

// What an opening brace saves, so that Close can undo the settings and fallback count changed
// inside the group.
struct Group {
  std::vector<Setting> settings;  // by word number
  int32_t fallbackCount;
};

class Reader {
 public:
  Reader(std::string_view rtf, RtfFormats* out) : rtf_(rtf), out_(out) {}
  bool Read();

 private:
  bool AtEnd() const { return at_ >= rtf_.size(); }
  bool Open();
  bool Close();
  bool Control();
  bool Symbol(char symbol);
  bool Word(const ControlWord& word);
  const WordEntry& EntryOf(std::string_view name);
  bool ReadWord(ControlWord* word);
  bool PeekDestination();
  bool SkipGroup();
  void SkipBinary(int32_t count);
  void Text(char16_t unit);
  void Texts(std::string_view bytes);
  void AddUnits(size_t count);
  void Set(uint32_t number, int32_t param);
  uint32_t FormatNow();

  std::string_view rtf_;
  RtfFormats* out_;
  size_t at_ = 0;
  std::vector<Group> groups_;
  // Sorted by word number with one entry a word, so equal settings have equal bytes in whatever
  // order they were stated.
  std::vector<Setting> settings_;
  int32_t fallbackCount_ = kDefaultFallbackCount;
  int32_t toSkip_ = 0;  // fallback characters still to pass over
  // Starts true so that the first text gets a format number even if no setting came before it.
  bool settingsChanged_ = true;
  bool done_ = false;
  uint32_t format_ = 0;
  ByBytes<WordEntry> words_;
  uint32_t settingWords_ = 0;
  ByBytes<uint32_t> formatNumbers_;
};

bool Reader::Read() {
  if (rtf_.substr(0, 5) != "{\\rtf") return false;
  while (!AtEnd() && !done_) {
    char c = rtf_[at_];
    bool ok = true;
    if (c == '{') {
      ok = Open();
    } else if (c == '}') {
      ok = Close();
    } else if (c == '\\') {
      ok = Control();
    } else if (c == '\r' || c == '\n') {
      ++at_;
    } else {
      // Taking the bytes up to the next markup as one span means one format lookup for the span,
      // not one for each character.
      size_t end = at_ + 1;
      while (end < rtf_.size() && !IsMarkup(rtf_[end])) ++end;
      Texts(rtf_.substr(at_, end - at_));
      at_ = end;
    }
    if (!ok) return false;
  }
  // A stream that runs out before its outermost group closes is a failure, even though text was
  // read.
  return done_;
}

bool Reader::Open() {
  ++at_;
  // Fallback characters do not reach across a brace, so any still owed are forgotten here and in
  // Close.
  toSkip_ = 0;
  // SkipGroup also consumes the closing brace, so a skipped group must not be pushed: no Close
  // would come to pop it.
  if (PeekDestination()) return SkipGroup();
  if (groups_.size() >= kRtfDepthLimit) return false;
  groups_.push_back({settings_, fallbackCount_});
  return true;
}

// The outermost group ends the document; what follows it is not read.
bool Reader::Close() {
  ++at_;
  toSkip_ = 0;
  if (groups_.empty()) return false;
  // The comparison has to come before the restore below. An earlier change that FormatNow has not
  // seen yet stays pending, and the sizes are tested first because std::equal reads as many saved
  // settings as there are current ones.
  settingsChanged_ = settingsChanged_ || groups_.back().settings.size() != settings_.size() ||
                     !std::equal(settings_.begin(), settings_.end(), groups_.back().settings.begin(),
                                 [](const Setting& a, const Setting& b) { return a.word == b.word && a.param == b.param; });
  settings_ = std::move(groups_.back().settings);
  fallbackCount_ = groups_.back().fallbackCount;
  groups_.pop_back();
  done_ = groups_.empty();
  return true;
}

// At a group's start: "\*" or a destination word.
bool Reader::PeekDestination() {
  if (at_ + 1 < rtf_.size() && rtf_[at_] == '\\' && rtf_[at_ + 1] == '*') return true;
  // Reading the word moves at_, so it is put back: this is only a look ahead, and SkipGroup or the
  // main loop reads the word again.
  size_t kept = at_;
  ControlWord word;
  // A word that ReadWord rejects counts as no destination here; Control then meets it again and
  // fails the read.
  bool isWord = at_ + 1 < rtf_.size() && rtf_[at_] == '\\' && IsLetter(rtf_[at_ + 1]) && ReadWord(&word);
  at_ = kept;
  return isWord && Listed(kDestinations, word.name);
}

// From just inside the group's brace to just past its close; binary data
// is passed over whole, whatever braces it holds.
bool Reader::SkipGroup() {
  for (size_t depth = 1; !AtEnd();) {
    char c = rtf_[at_];
    if (c == '{') {
      ++depth, ++at_;
    } else if (c == '}') {
      ++at_;
      if (--depth == 0) return true;
    } else if (c == '\\' && at_ + 1 < rtf_.size() && IsLetter(rtf_[at_ + 1])) {
      ControlWord word;
      if (!ReadWord(&word)) return false;
      // Without a number the parameter is kNoParam, which is negative, so SkipBinary passes over
      // nothing.
      if (word.name == "bin") SkipBinary(word.param);
    } else {
      // An escape takes two bytes so that "\}" does not close the group. A backslash as the last
      // byte puts at_ one past the end, which AtEnd allows for.
      at_ += c == '\\' ? 2 : 1;
    }
  }
  return false;
}

void Reader::SkipBinary(int32_t count) {
  // The count is held to what is left: with 10 bytes left, 4 skips 4, 50 skips 10, and zero or a
  // negative count skips none.
  size_t left = rtf_.size() - at_;
  at_ += count > 0 && static_cast<size_t>(count) < left ? static_cast<size_t>(count) : count > 0 ? left : 0;
}

// A word of letters, then an optional signed number, then an optional space
// that belongs to it.
bool Reader::ReadWord(ControlWord* word) {
  // Expects at_ on the backslash and steps over it first.
  size_t start = ++at_;
  while (!AtEnd() && IsLetter(rtf_[at_])) ++at_;
  if (at_ - start > kWordLimit) return false;
  word->name = rtf_.substr(start, at_ - start);
  // A hyphen belongs to the word only if a digit follows: "\fs-2" has the parameter -2, but in
  // "\b-x" the text "-x" remains.
  bool negative = !AtEnd() && rtf_[at_] == '-' && at_ + 1 < rtf_.size() && IsDigit(rtf_[at_ + 1]);
  if (negative) ++at_;
  if (!AtEnd() && IsDigit(rtf_[at_])) {
    int64_t value = 0;
    size_t digits = 0;
    for (; !AtEnd() && IsDigit(rtf_[at_]); ++at_) {
      if (++digits > kParamDigitLimit) return false;
      value = value * 10 + (rtf_[at_] - '0');
    }
    // Ten digits can still be too large: 9999999999 passes the digit limit and fails here.
    if (value > INT32_MAX) return false;
    word->param = static_cast<int32_t>(negative ? -value : value);
  }
  // Only one space is the delimiter, so a second one is text of the document.
  if (!AtEnd() && rtf_[at_] == ' ') ++at_;
  return true;
}

bool Reader::Control() {
  if (at_ + 1 >= rtf_.size()) return false;
  char next = rtf_[at_ + 1];
  if (IsLetter(next)) {
    ControlWord word;
    return ReadWord(&word) && Word(word);
  }
  // Both bytes are passed before Symbol runs, because it expects the hex digits of "\'" at at_.
  at_ += 2;
  return Symbol(next);
}

bool Reader::Symbol(char symbol) {
  switch (symbol) {
    case '\'': {
      if (at_ + 2 > rtf_.size()) return false;
      int high = HexValue(rtf_[at_]), low = HexValue(rtf_[at_ + 1]);
      if (high < 0 || low < 0) return false;
      at_ += 2;
      int byte = high * 16 + low;
      // "\'41" gives 4 * 16 + 1 = 65, the letter A; "\'e9" gives 233 and so the code page
      // placeholder.
      Text(UnitOfByte(static_cast<char>(byte)));
      return true;
    }
    case '\\':
    case '{':
    case '}': Text(static_cast<char16_t>(symbol)); return true;
    case '~': Text(0x00A0); return true;
    case '-': Text(0x00AD); return true;
    case '_': Text(0x2011); return true;
    // An escaped line break is a paragraph mark, unlike a bare one, which Read passes over.
    case '\r':
    case '\n': Text(0x000D); return true;
    default:
      // Other symbols give no text, but each still uses up one fallback character.
      if (toSkip_ > 0) --toSkip_;
      return true;
  }
}

bool Reader::Word(const ControlWord& word) {
  // A control word among the fallbacks counts as one character and has no effect.
  if (toSkip_ > 0) {
    --toSkip_;
    return true;
  }
  const WordEntry& entry = EntryOf(word.name);
  switch (entry.kind) {
    case WordKind::kUnicode:
      if (word.param == kNoParam) return true;
      // The parameter is a signed 16-bit number, so units above 0x7FFF come as negatives: -4064 +
      // 65536 = 61472, which is 0xF020.
      Text(static_cast<char16_t>(word.param < 0 ? word.param + 0x10000 : word.param));
      // Set after the call above, since Text would otherwise drop the character itself as a
      // fallback.
      toSkip_ = fallbackCount_;
      return true;
    case WordKind::kFallbackCount:
      fallbackCount_ = word.param == kNoParam || word.param < 0 ? kDefaultFallbackCount : std::min(word.param, kFallbackLimit);
      return true;
    case WordKind::kUnit: Text(entry.unit); return true;
    // Each byte gives one unit here, so a character of two bytes would put the units out of step
    // with the text; the read stops instead.
    case WordKind::kCodePage: return !IsDoubleByteCodePage(word.param);
    case WordKind::kBinary: SkipBinary(word.param); return true;
    case WordKind::kPlain:
      settingsChanged_ = settingsChanged_ || !settings_.empty();
      settings_.clear();
      return true;
    case WordKind::kNotCharacter: return true;
    case WordKind::kSetting: Set(entry.number, word.param); return true;
  }
  return true;
}

// Classifies a word at its first use and keeps the answer. The reference stays good when the map
// grows, as unordered_map does not move its elements.
const WordEntry& Reader::EntryOf(std::string_view name) {
  auto found = words_.find(name);
  if (found != words_.end()) return found->second;
  WordEntry entry = {WordKind::kSetting, 0, 0};
  auto unit = std::lower_bound(std::begin(kUnitWords), std::end(kUnitWords), name,
                               [](const UnitWord& e, std::string_view n) { return e.word < n; });
  if (name == "u") {
    entry.kind = WordKind::kUnicode;
  } else if (name == "uc") {
    entry.kind = WordKind::kFallbackCount;
  } else if (unit != std::end(kUnitWords) && unit->word == name) {
    entry = {WordKind::kUnit, unit->unit, 0};
  } else if (name == "ansicpg") {
    entry.kind = WordKind::kCodePage;
  } else if (name == "bin") {
    entry.kind = WordKind::kBinary;
  } else if (name == "plain") {
    entry.kind = WordKind::kPlain;
  } else if (Listed(kNotCharacterWords, name)) {
    entry.kind = WordKind::kNotCharacter;
  } else {
    // An unlisted word is taken as a character setting, and its number holds for the whole stream.
    entry.number = settingWords_++;
  }
  return words_.emplace(name, entry).first->second;
}

// Inserting in word order makes "\b\i" and "\i\b" the same list. Parameters are compared as
// written, so "\b" and "\b1" count as different settings.
void Reader::Set(uint32_t number, int32_t param) {
  auto at = std::lower_bound(settings_.begin(), settings_.end(), number,
                             [](const Setting& s, uint32_t n) { return s.word < n; });
  if (at != settings_.end() && at->word == number) {
    if (at->param == param) return;
    at->param = param;
  } else {
    settings_.insert(at, {number, param});
  }
  settingsChanged_ = true;
}

uint32_t Reader::FormatNow() {
  if (!settingsChanged_) return format_;
  settingsChanged_ = false;
  std::string_view key(reinterpret_cast<const char*>(settings_.data()), settings_.size() * sizeof(Setting));
  auto found = formatNumbers_.find(key);
  // Only AddUnits leads here, so settings that no text uses get no number, and numbers run from 0
  // in order of first use.
  if (found == formatNumbers_.end()) found = formatNumbers_.emplace(key, out_->formatCount++).first;
  return format_ = found->second;
}

void Reader::Text(char16_t unit) {
  if (toSkip_ > 0) {
    --toSkip_;
    return;
  }
  if (groups_.empty()) return;
  out_->units.push_back(unit);
  AddUnits(1);
}

// A span of plain bytes, the fallbacks still to pass over first.
void Reader::Texts(std::string_view bytes) {
  size_t skipped = std::min(static_cast<size_t>(toSkip_), bytes.size());
  toSkip_ -= static_cast<int32_t>(skipped);
  bytes.remove_prefix(skipped);
  if (bytes.empty() || groups_.empty()) return;
  std::u16string& units = out_->units;
  size_t at = units.size();
  units.resize(at + bytes.size());
  for (char c : bytes) units[at++] = UnitOfByte(c);
  AddUnits(bytes.size());
}

void Reader::AddUnits(size_t count) {
  uint32_t format = FormatNow();
  // Going back to the same settings extends the last stretch: "{\b a}{\b b}" gives one stretch of
  // two units.
  if (!out_->stretches.empty() && out_->stretches.back().format == format)
    out_->stretches.back().units += static_cast<uint32_t>(count);
  else
    out_->stretches.push_back({static_cast<uint32_t>(count), format});
}

}  // namespace

// On failure out is emptied again, so the caller never gets the part read before the error.
bool ReadRtfFormats(std::string_view rtf, RtfFormats* out) {
  *out = RtfFormats();
  if (Reader(rtf, out).Read()) return true;
  *out = RtfFormats();
  return false;
}

bool MatchRtfText(RtfFormats* formats, std::u16string_view text) {
  std::u16string& units = formats->units;
  // The mark is dropped only if the units are exactly one longer than the text, so a text that
  // itself ends in 0x000D keeps its own. The last stretch shrinks with it, and goes if it held
  // nothing else, so that the stretches still add up to the units. This change stays even when the
  // match then fails.
  if (units.size() == text.size() + 1 && units.back() == 0x000D) {
    units.pop_back();
    if (--formats->stretches.back().units == 0) formats->stretches.pop_back();
  }
  if (units.size() != text.size()) return false;
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i] != text[i] && !(units[i] == kRtfCodePageUnit && text[i] > 0x7F)) return false;
  return true;
}
