#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/loader/ImageLoader.h"

// Bytes of image records, little-endian, as the packer writes them.
class Bytes {
 public:
  Bytes& U8(uint8_t v) { bytes_.push_back(v); return *this; }
  Bytes& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
  Bytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  // A one-byte length, the text and a zero byte.
  Bytes& Name(const std::string& s) {
    U8(static_cast<uint8_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return U8(0);
  }
  Bytes& Raw(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); return *this; }
  std::vector<uint8_t>& Vector() { return bytes_; }
  const uint8_t* Data() const { return bytes_.data(); }
  uint32_t Size() const { return static_cast<uint32_t>(bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
};

class FakeLibrary : public LoadedLibrary {
 public:
  explicit FakeLibrary(std::map<std::string, void*> functions) : functions_(std::move(functions)) {}
  void* GetProcAddress(const char* name) override {
    auto found = functions_.find(name);
    return found == functions_.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, void*> functions_;
};

// A loader whose exports and libraries are tables, over a code and data
// buffer owned by the test.
class TestLoader : public ImageLoader {
 public:
  std::map<std::string, void*> exports;
  std::map<std::string, std::map<std::string, void*>> libraries;  // by lower-case name
  std::vector<std::string> opened;

  TestLoader(std::vector<uint8_t>& code, std::vector<uint8_t>& data) {
    ImageSection codeSection{code.data(), static_cast<uint32_t>(code.size()), 0};
    ImageSection dataSection{data.data(), static_cast<uint32_t>(data.size()), 0};
    SetSections(codeSection, dataSection, {}, {}, {}, {});
  }
  void SetSymbols(const Bytes& symbols) {
    ImageSection code{CodeBase(), CodeSize(), 0}, data{DataBase(), data_.length, 0};
    SetSections(code, data, {}, {const_cast<uint8_t*>(symbols.Data()), symbols.Size(), 0}, {}, {});
  }
  LoadedLibrary* OpenLibrary(const char* path, char* error, size_t errorSize) override {
    opened.push_back(path);
    std::string key(path);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto found = libraries.find(key);
    if (found == libraries.end()) {
      std::snprintf(error, errorSize, "Failed to load library %s\r\nnot here", path);
      return nullptr;
    }
    return new FakeLibrary(found->second);
  }
  int32_t Run() override { return 0; }
  void* GetProcAddress(const char* name) override {
    auto found = exports.find(name);
    return found == exports.end() ? nullptr : found->second;
  }
};

inline uint32_t WordAt(const std::vector<uint8_t>& bytes, uint32_t offset) {
  uint32_t value;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}
inline void PutWord(std::vector<uint8_t>& bytes, uint32_t offset, uint32_t value) {
  std::memcpy(bytes.data() + offset, &value, 4);
}
inline uint32_t AddressOf(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }
