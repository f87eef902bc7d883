#include "textedit/styledata/RtfFormats.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr size_t kWordLimit = 32;
constexpr size_t kParamDigitLimit = 10;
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

static_assert(std::is_sorted(std::begin(kDestinations), std::end(kDestinations)));
static_assert(std::is_sorted(std::begin(kNotCharacterWords), std::end(kNotCharacterWords)));
static_assert(std::is_sorted(std::begin(kUnitWords), std::end(kUnitWords),
                             [](const UnitWord& a, const UnitWord& b) { return a.word < b.word; }));

template <size_t N>
bool Listed(const std::string_view (&words)[N], std::string_view word) {
  return std::binary_search(std::begin(words), std::end(words), word);
}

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

struct ControlWord {
  std::string_view name;
  int32_t param = kNoParam;
};

// One character setting: a word, by its number among the words seen, and
// its parameter.
struct Setting {
  uint32_t word;
  int32_t param;
};

// Words and formats are looked up by their bytes, without a copy.
struct BytesHash {
  using is_transparent = void;
  size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
};
using Numbers = std::unordered_map<std::string, uint32_t, BytesHash, std::equal_to<>>;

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
  bool ReadWord(ControlWord* word);
  bool PeekDestination();
  bool SkipGroup();
  void SkipBinary(int32_t count);
  void Text(char16_t unit);
  void Set(std::string_view word, int32_t param);
  uint32_t FormatNow();

  std::string_view rtf_;
  RtfFormats* out_;
  size_t at_ = 0;
  std::vector<Group> groups_;
  std::vector<Setting> settings_;
  int32_t fallbackCount_ = kDefaultFallbackCount;
  int32_t toSkip_ = 0;  // fallback characters still to pass over
  bool settingsChanged_ = true;
  bool done_ = false;
  uint32_t format_ = 0;
  Numbers wordNumbers_;
  Numbers formatNumbers_;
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
    } else {
      ++at_;
      if (c != '\r' && c != '\n') Text(static_cast<uint8_t>(c) < 0x80 ? static_cast<char16_t>(c) : kRtfCodePageUnit);
    }
    if (!ok) return false;
  }
  return done_;
}

bool Reader::Open() {
  ++at_;
  toSkip_ = 0;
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
  size_t kept = at_;
  ControlWord word;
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
      if (word.name == "bin") SkipBinary(word.param);
    } else {
      at_ += c == '\\' ? 2 : 1;
    }
  }
  return false;
}

void Reader::SkipBinary(int32_t count) {
  size_t left = rtf_.size() - at_;
  at_ += count > 0 && static_cast<size_t>(count) < left ? static_cast<size_t>(count) : count > 0 ? left : 0;
}

// A word of letters, then an optional signed number, then an optional space
// that belongs to it.
bool Reader::ReadWord(ControlWord* word) {
  size_t start = ++at_;
  while (!AtEnd() && IsLetter(rtf_[at_])) ++at_;
  if (at_ - start > kWordLimit) return false;
  word->name = rtf_.substr(start, at_ - start);
  bool negative = !AtEnd() && rtf_[at_] == '-' && at_ + 1 < rtf_.size() && IsDigit(rtf_[at_ + 1]);
  if (negative) ++at_;
  if (!AtEnd() && IsDigit(rtf_[at_])) {
    int64_t value = 0;
    size_t digits = 0;
    for (; !AtEnd() && IsDigit(rtf_[at_]); ++at_) {
      if (++digits > kParamDigitLimit) return false;
      value = value * 10 + (rtf_[at_] - '0');
    }
    if (value > INT32_MAX) return false;
    word->param = static_cast<int32_t>(negative ? -value : value);
  }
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
      Text(byte < 0x80 ? static_cast<char16_t>(byte) : kRtfCodePageUnit);
      return true;
    }
    case '\\':
    case '{':
    case '}': Text(static_cast<char16_t>(symbol)); return true;
    case '~': Text(0x00A0); return true;
    case '-': Text(0x00AD); return true;
    case '_': Text(0x2011); return true;
    case '\r':
    case '\n': Text(0x000D); return true;
    default:
      if (toSkip_ > 0) --toSkip_;
      return true;
  }
}

bool Reader::Word(const ControlWord& word) {
  if (toSkip_ > 0) {
    --toSkip_;
    return true;
  }
  if (word.name == "u") {
    if (word.param == kNoParam) return true;
    Text(static_cast<char16_t>(word.param < 0 ? word.param + 0x10000 : word.param));
    toSkip_ = fallbackCount_;
    return true;
  }
  if (word.name == "uc") {
    fallbackCount_ = word.param == kNoParam || word.param < 0 ? kDefaultFallbackCount : std::min(word.param, kFallbackLimit);
    return true;
  }
  auto unit = std::lower_bound(std::begin(kUnitWords), std::end(kUnitWords), word.name,
                               [](const UnitWord& entry, std::string_view name) { return entry.word < name; });
  if (unit != std::end(kUnitWords) && unit->word == word.name) {
    Text(unit->unit);
    return true;
  }
  if (word.name == "ansicpg") return !IsDoubleByteCodePage(word.param);
  if (word.name == "bin") {
    SkipBinary(word.param);
    return true;
  }
  if (word.name == "plain") {
    settingsChanged_ = settingsChanged_ || !settings_.empty();
    settings_.clear();
    return true;
  }
  if (!Listed(kNotCharacterWords, word.name)) Set(word.name, word.param);
  return true;
}

void Reader::Set(std::string_view name, int32_t param) {
  auto found = wordNumbers_.find(name);
  if (found == wordNumbers_.end()) found = wordNumbers_.emplace(name, static_cast<uint32_t>(wordNumbers_.size())).first;
  uint32_t number = found->second;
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
  if (found == formatNumbers_.end()) found = formatNumbers_.emplace(key, out_->formatCount++).first;
  return format_ = found->second;
}

void Reader::Text(char16_t unit) {
  if (toSkip_ > 0) {
    --toSkip_;
    return;
  }
  if (groups_.empty()) return;
  uint32_t format = FormatNow();
  out_->units.push_back(unit);
  if (!out_->stretches.empty() && out_->stretches.back().format == format)
    ++out_->stretches.back().units;
  else
    out_->stretches.push_back({1, format});
}

}  // namespace

bool ReadRtfFormats(std::string_view rtf, RtfFormats* out) {
  *out = RtfFormats();
  if (Reader(rtf, out).Read()) return true;
  *out = RtfFormats();
  return false;
}

bool MatchRtfText(RtfFormats* formats, std::u16string_view text) {
  std::u16string& units = formats->units;
  if (units.size() == text.size() + 1 && units.back() == 0x000D) {
    units.pop_back();
    if (--formats->stretches.back().units == 0) formats->stretches.pop_back();
  }
  if (units.size() != text.size()) return false;
  for (size_t i = 0; i < units.size(); ++i)
    if (units[i] != text[i] && !(units[i] == kRtfCodePageUnit && text[i] > 0x7F)) return false;
  return true;
}
