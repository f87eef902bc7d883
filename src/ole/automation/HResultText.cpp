#include "ole/automation/HResultText.h"

namespace {

struct HResultRow {
  uint32_t code;
  const char* text;
};

constexpr HResultRow kRows[] = {
    {0x80040154, "Class not registered"},
    {0x800401F2, "Class of object cannot be determined"},
    {0x800401F3, "Invalid class string"},
    {0x800401F8, "DLL for class not found"},
    {0x80020001, "Unknown interface"},
    {0x80020003, "Member not found"},
    {0x80020004, "Parameter not found"},
    {0x80020005, "Type mismatch"},
    {0x80020006, "Unknown name"},
    {0x80020007, "No named arguments"},
    {0x80020008, "Bad variable type"},
    {0x80020009, "Exception"},
    {0x8002000A, "Out of present range"},
    {0x8002000B, "Invalid index"},
    {0x8002000C, "Unknown language"},
    {0x8002000D, "Memory is locked"},
    {0x8002000E, "Invalid number of parameters"},
    {0x8002000F, "Parameter not optional"},
    {0x80020010, "Invalid callee"},
    {0x80020011, "Does not support a collection"},
    {0x80020012, "Division by zero"},
    {0x80020013, "Buffer too small"},
};

}  // namespace

const char* HResultText(uint32_t hresult) {
  for (const HResultRow& row : kRows)
    if (row.code == hresult) return row.text;
  return nullptr;
}
