#pragma once
// DIBs built byte by byte for the reader's tests: packed or with a file
// header, core or info header, rows either way.
#include <cstdint>
#include <string>
#include <vector>

struct DibSpec {
  int32_t width = 3;
  int32_t height = 2;
  uint16_t bits = 24;
  bool core = false;        // a 12-byte header with three-byte table entries
  bool fileHeader = false;  // the 14-byte header of a .bmp file in front
  bool topDown = false;
  std::vector<uint32_t> table;   // 0x00RRGGBB entries, written as the depth asks
  std::vector<uint32_t> pixels;  // top row first: indices, 5-5-5 words or 0x00RRGGBB
};

inline void PutLE(std::string* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>(value >> (8 * i)));
}

inline std::string DibRow(const DibSpec& spec, int32_t y) {
  std::string row;
  uint32_t acc = 0;
  int used = 0;
  for (int32_t x = 0; x < spec.width; ++x) {
    uint32_t value = spec.pixels[size_t(y) * spec.width + x];
    if (spec.bits < 8) {
      acc = acc << spec.bits | value;
      used += spec.bits;
      if (used == 8) row.push_back(static_cast<char>(acc)), acc = 0, used = 0;
    } else {
      PutLE(&row, value, spec.bits / 8);
    }
  }
  if (used) row.push_back(static_cast<char>(acc << (8 - used)));
  while (row.size() % 4) row.push_back('\0');
  return row;
}

inline std::string DibBytes(const DibSpec& spec) {
  std::string header;
  if (spec.core) {
    PutLE(&header, 12, 4);
    PutLE(&header, spec.width, 2);
    PutLE(&header, spec.height, 2);
    PutLE(&header, 1, 2);
    PutLE(&header, spec.bits, 2);
  } else {
    PutLE(&header, 40, 4);
    PutLE(&header, spec.width, 4);
    PutLE(&header, static_cast<uint32_t>(spec.topDown ? -spec.height : spec.height), 4);
    PutLE(&header, 1, 2);
    PutLE(&header, spec.bits, 2);
    for (int i = 0; i < 6; ++i) PutLE(&header, 0, 4);
  }
  for (uint32_t entry : spec.table) PutLE(&header, entry, spec.core ? 3 : 4);
  std::string rows;
  for (int32_t i = 0; i < spec.height; ++i) rows += DibRow(spec, spec.topDown ? i : spec.height - 1 - i);
  if (!spec.fileHeader) return header + rows;
  std::string file = "BM";
  PutLE(&file, static_cast<uint32_t>(14 + header.size() + rows.size()), 4);
  PutLE(&file, 0, 4);
  PutLE(&file, static_cast<uint32_t>(14 + header.size()), 4);
  return file + header + rows;
}
