#include <string>
#include <string_view>

#include "app/menus/MenuItemImp.h"
#include "strings/search/ByteCompare.h"

namespace {

constexpr TextEncodingCode kUtf8Mark = kEncodingUTF8;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ContainsNoCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (size_t at = 0; at + word.size() <= text.size(); ++at) {
    size_t i = 0;
    while (i < word.size() && Lower(text[at + i]) == Lower(word[i])) ++i;
    if (i == word.size()) return true;
  }
  return false;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  for (std::string_view word : words)
    if (ContainsNoCase(text, word)) return true;
  return false;
}

std::string Modifiers(std::string_view text) {
  std::string result;
  if (ContainsAny(text, {"Ctrl", "Control", "Cmd", "Command", "MenuModifier"})) result += "Ctrl+";
  if (ContainsAny(text, {"shift", "AlternateMenuModifier", "shft"})) result += "Shift+";
  if (ContainsNoCase(text, "option") ||
      (ContainsNoCase(text, "alt") && !ContainsNoCase(text, "AlternateMenuModifier")))
    result += "Alt+";
  return result;
}

struct KeyName {
  const char* given;
  const char* canonical;
};
constexpr KeyName kKeyNames[] = {
    {"Insert", "Ins"},           {"Backspace", "Bksp"},        {"Bsp", "Bksp"},
    {"Delete", "Del"},           {"Escape", "Esc"},            {"Left", "Left Arrow"},
    {"Left Arrow", "Left Arrow"}, {"LeftArrow", "Left Arrow"}, {"Right", "Right Arrow"},
    {"Right Arrow", "Right Arrow"}, {"RightArrow", "Right Arrow"}, {"Up", "Up Arrow"},
    {"Up Arrow", "Up Arrow"},     {"UpArrow", "Up Arrow"},     {"Down", "Down Arrow"},
    {"Down Arrow", "Down Arrow"}, {"DownArrow", "Down Arrow"}, {"PgUp", "Page Up"},
    {"Pg Up", "Page Up"},         {"PageUp", "Page Up"},       {"PgDn", "Page Down"},
    {"Pg Dn", "Page Down"},       {"PageDown", "Page Down"},   {"PageDn", "Page Down"},
};

// The key after the last separator that is neither the first nor the last byte.
std::string_view Key(std::string_view text) {
  for (size_t at = text.size() - 2; at >= 1; --at)
    if (text[at] == '-' || text[at] == '+') return text.substr(at + 1);
  return text;
}

std::string CanonicalKey(std::string_view text) {
  std::string_view key = Key(text);
  if (key.data() == text.data()) return std::string(key);
  for (const KeyName& name : kKeyNames)
    if (key.size() == std::char_traits<char>::length(name.given) &&
        BytesCompareNoCase(reinterpret_cast<const uint8_t*>(key.data()), key.size(),
                           reinterpret_cast<const uint8_t*>(name.given), key.size()) == 0)
      return name.canonical;
  return std::string(key);
}

}  // namespace

MORVstring NormalizeShortcutText(const MORVstring& text) {
  if (text.IsEmpty()) return MORVstring();
  std::string_view bytes(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
  if (bytes.size() == 1) {
    std::string result = std::string("Ctrl+") + bytes[0];
    return MORVstring::FromBytes(result.data(), static_cast<uint32_t>(result.size()), kUtf8Mark);
  }
  std::string result = Modifiers(bytes) + CanonicalKey(bytes);
  return MORVstring::FromBytes(result.data(), static_cast<uint32_t>(result.size()), kUtf8Mark);
}
