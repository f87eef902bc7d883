#include "app/shortcuts/ShortcutRegistry.h"

#include <new>
#include <string>

#include "app/keyboard/KeyTranslation.h"
#include "app/menus/MenuItemImp.h"
#include "app/messages/ModifierState.h"
#include "core/exceptions/Assert.h"
#include "strings/search/ByteCompare.h"

namespace {

ShortcutEntry* gHead = nullptr;

std::string BytesOf(const MORVstring& text) {
  return std::string(reinterpret_cast<const char*>(text.DataPtr()), text.ByteLength());
}

MORVstring Utf8(const std::string& text) {
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

// Every "+" but the last character becomes "-".
MORVstring Dashed(const MORVstring& text) {
  std::string bytes = BytesOf(text);
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '+') bytes[i] = '-';
  return MORVstring::FromBytes(bytes.data(), static_cast<uint32_t>(bytes.size()), text.Encoding());
}

bool IsAlt(const std::string& field) { return CStringCompareNoCase(field.c_str(), "Alt") == 0; }

const char* const kNamesFrom0x20[] = {"Space",      "Page Up",     "Page Down",  "End",
                                      "Home",       "Left Arrow",  "Up Arrow",   "Right Arrow",
                                      "Down Arrow", "Select",      "Print",      "Execute",
                                      "Snapshot",   "Ins",         "Del",        "Help"};

std::string KeyName(uint32_t vk, bool shifted) {
  if (vk >= 0x70 && vk <= 0x87) return "F" + std::to_string(vk - 0x6F);
  switch (vk) {
    case 0x1B: return "Esc";
    case 0x08: return "Bksp";
    case 0x09: return "Tab";
    case 0x0C: return "Clr";
    case 0x2D: return "Ins";
    case 0x0D: return "Enter";
    default: break;
  }
  if (vk >= 0x20 && vk <= 0x2F) return kNamesFrom0x20[vk - 0x20];
  return std::string(1, static_cast<char>(VirtualKeyToKeyCode(vk, shifted)));
}

}  // namespace

ShortcutEntry* ShortcutListHead() { return gHead; }

void RemoveShortcut(uint32_t kind, uint32_t target, uint32_t extra) {
  for (ShortcutEntry** link = &gHead; *link; link = &(*link)->next) {
    ShortcutEntry* entry = *link;
    if (entry->kind != kind || entry->target != target || entry->extra != extra) continue;
    *link = entry->next;
    delete entry;
    return;
  }
}

void AddShortcut(uint32_t kind, uint32_t target, uint32_t extra, MORVstring text) {
  auto* entry = new (std::nothrow) ShortcutEntry{nullptr, target, extra, kind, MORVstring()};
  if (!entry) return;
  RemoveShortcut(kind, target, extra);
  entry->keyText = CanonicalShortcutText(static_cast<uint16_t>(kind & 0xFFFF), Dashed(text));
  entry->next = gHead;
  gHead = entry;
}

MORVstring CanonicalShortcutText(uint16_t kind, MORVstring text) {
  if (kind == kShortcutMenuItem) return NormalizeShortcutText(text);
  std::string bytes = BytesOf(text);
  bool hasAlt = false;
  std::string field;
  for (size_t start = 0;; ) {
    size_t dash = bytes.find('-', start);
    field = bytes.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
    hasAlt = hasAlt || IsAlt(field);
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  QV_CHECK_TEXT(hasAlt, "hasAlt");
  return Utf8("Alt+" + (field.empty() ? std::string("-") : field));
}

MORVstring ShortcutKeyText(uint16_t modifiers, uint32_t virtualKey) {
  std::string text;
  if (modifiers & kModifierControl) text += "Ctrl+";
  if (modifiers & kModifierShift) text += "Shift+";
  if (modifiers & kModifierAlt) text += "Alt+";
  return Utf8(text + KeyName(virtualKey, modifiers & kModifierShift));
}
