/*
 * Looks up key codes in two constant tables, one giving virtual keys by direct index and one
 * giving fixed names by search. Codes too large for the first table carry their virtual key within
 * themselves. A caller wanting a name asks here first and turns to the system on null.
 */
#include "app/keyboard/KeyCodes.h"

namespace {

// Index: the classic key code; value: the virtual key (0 none, -1 none either).
constexpr int16_t kVirtualKeys[128] = {
    65,  83,  68,  70,  72,  71,  90,  88,  67,  86,  0,   66,  81,  87,  69,  82,   // 0-15
    89,  84,  49,  50,  51,  52,  54,  53,  187, 57,  55,  189, 56,  48,  221, 79,   // 16-31
    85,  219, 73,  80,  13,  76,  74,  222, 75,  186, 220, 188, 191, 78,  77,  190,  // 32-47
    9,   32,  192, 8,   0,   27,  0,   91,  160, 20,  164, 162, 161, 165, 163, 0,    // 48-63
    0,   110, 0,   106, 0,   107, 0,   144, 0,   0,   0,   111, 13,  0,   109, 0,    // 64-79
    0,   -1,  96,  97,  98,  99,  100, 101, 102, 103, 0,   104, 105, 0,   0,   0,    // 80-95
    116, 117, 118, 114, 119, 120, 0,   122, 0,   44,  0,   145, 0,   121, 0,   123,  // 96-111
    0,   19,  45,  36,  33,  46,  115, 35,  113, 34,  112, 37,  39,  40,  38,  0,    // 112-127
};

// One code and its name; an empty name marks a code listed without one.
struct FixedName {
  int16_t code;
  const char* name;
};

// Searched from the front by code, so the order is free. Several codes may share a name, as 36, 52
// and 76 do with "Enter".
constexpr FixedName kNames[] = {
    {53, "Esc"},         {48, "Tab"},        {57, "CapsLock"},   {56, "Shift"},     {59, "Control"},
    {58, "Alt"},         {55, "Win"},        {60, "Shift(R)"},   {61, "Alt(R)"},    {62, "Control(R)"},
    {36, "Enter"},       {49, "Space"},      {52, "Enter"},      {63, "Fn"},        {51, "Backspace"},
    {114, "Insert"},     {115, "Home"},      {116, "PageUp"},    {117, "Delete"},   {119, "End"},
    {121, "PageDown"},   {122, "F1"},        {120, "F2"},        {99, "F3"},        {118, "F4"},
    {96, "F5"},          {97, "F6"},         {98, "F7"},         {100, "F8"},       {101, "F9"},
    {109, "F10"},        {103, "F11"},       {111, "F12"},       {105, "PrintScreen"}, {107, "ScrollLock"},
    {113, "Pause/Break"}, {71, "NumLock"},   {75, "KP/"},        {81, ""},          {67, "KP*"},
    {89, "KP7"},         {91, "KP8"},        {92, "KP9"},        {78, "KP-"},       {86, "KP4"},
    {87, "KP5"},         {88, "KP6"},        {69, "KP+"},        {83, "KP1"},       {84, "KP2"},
    {85, "KP3"},         {82, "KP0"},        {65, "KP."},        {76, "Enter"},     {126, "Up"},
    {123, "Left"},       {125, "Down"},      {124, "Right"},
};
// Stops the build when an entry is lost or added by mistake; a deliberate change to the table must
// change this count too.
static_assert(sizeof kNames / sizeof kNames[0] == 58);

}  // namespace

int32_t KeyCodeToVirtualKey(int32_t code) {
  // Virtual key 65 travels as 66 << 16, or 0x420000, and comes back as 66 - 1. A code from 128 to
  // 65535 has nothing in its high bits and gives -1, no key.
  if (code > 127) return (code >> 16) - 1;
  return code >= 0 ? kVirtualKeys[code] : 0;
}

const char* KeyCodeName(int32_t code) {
  // Code 81 is found but has an empty name, so it answers null just like a code that is not
  // listed.
  for (const FixedName& entry : kNames)
    if (entry.code == code) return entry.name[0] ? entry.name : nullptr;
  return nullptr;
}
