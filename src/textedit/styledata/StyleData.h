#pragma once
// Text areas write and read their per-character style data through this header; plain C++, so it also builds for fuzzing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One character's style as the data keeps it. The face is 8-bit text of the
// system code page, at most kStyleFaceLimit bytes; size is whole units.
struct CharacterStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string face;
  bool hasColor = false;  // else black
  uint8_t red = 0, green = 0, blue = 0;
  uint8_t size = 0;
  bool operator==(const CharacterStyle&) const = default;
};

// The face that comes before the first record.
constexpr char kStyleDataFirstFace[] = "MS Sans Serif";
// What a face-name field of a character format holds before its terminator.
constexpr size_t kStyleFaceLimit = 31;
// The longest record: flags, length, face, colour and size.
constexpr size_t kStyleRecordLimit = 1 + 1 + kStyleFaceLimit + 3 + 1;

// Appends records, naming the face only where it differs (case ignored) from
// the record before.
class StyleDataWriter {
 public:
  // Room for so many characters' worst-case records, so appending never grows.
  explicit StyleDataWriter(size_t characters);
  // So many records of the style, the face named at most in the first.
  void Append(const CharacterStyle& style, size_t count = 1);
  const std::string& Bytes() const { return bytes_; }

 private:
  void AppendOne(const CharacterStyle& style);
  std::string bytes_;
  std::string previousFace_ = kStyleDataFirstFace;
};

// Reads records one by one; a record without a face keeps the one before.
// A face longer than kStyleFaceLimit is cut to it, and a record that runs
// past the end of the data ends the reading.
class StyleDataReader {
 public:
  explicit StyleDataReader(std::string_view data) : data_(data) {}
  // False once the data is used up or the next record is cut short.
  bool Next(CharacterStyle* style);

 private:
  std::string_view data_;
  size_t at_ = 0;
  std::string face_ = kStyleDataFirstFace;
};
