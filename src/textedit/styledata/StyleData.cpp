/*
 * Packs character styles into short byte records and reads them back. A record is a flag byte,
 * then a length and face name if the face changed, three colour bytes if there is a colour, and a
 * size byte. Writer and reader both carry the last face along, so records make sense only when
 * read in order from the first.
 */
#include "textedit/styledata/StyleData.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// These bits are stored in the records, so writer and reader must agree on them.
enum : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4, kFaceFollows = 8, kColorFollows = 16 };

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameFace(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

}  // namespace

StyleDataWriter::StyleDataWriter(size_t characters) { bytes_.reserve((characters + 1) * kStyleRecordLimit); }

// Records after the first name no face, so they are all alike: the second
// is copied over the rest in doubling blocks.
void StyleDataWriter::Append(const CharacterStyle& style, size_t count) {
  if (count == 0) return;
  AppendOne(style);
  if (count == 1) return;
  const size_t start = bytes_.size();
  AppendOne(style);
  // For a count of 6, five records are alike: one is written, then blocks of 1, 2 and 1 fill the
  // rest.
  const size_t filled = bytes_.size() - start, total = filled * (count - 1);
  bytes_.resize(start + total);
  char* records = bytes_.data() + start;
  for (size_t done = filled; done < total; done *= 2) std::memcpy(records + done, records, std::min(done, total - done));
}

void StyleDataWriter::AppendOne(const CharacterStyle& style) {
  uint8_t flags = (style.bold ? kBold : 0) | (style.italic ? kItalic : 0) | (style.underline ? kUnderline : 0);
  std::string_view face = std::string_view(style.face).substr(0, kStyleFaceLimit);
  // Faces that differ only in ASCII case count as the same, so the earlier spelling is the one
  // read back.
  bool newFace = !SameFace(face, previousFace_);
  // Black is written as no colour, so it reads back with hasColor false.
  bool color = style.hasColor && (style.red || style.green || style.blue);
  if (newFace) flags |= kFaceFollows;
  if (color) flags |= kColorFollows;
  bytes_ += static_cast<char>(flags);
  if (newFace) {
    bytes_ += static_cast<char>(face.size());
    bytes_ += face;
    previousFace_.assign(face);
  }
  if (color) {
    bytes_ += static_cast<char>(style.red);
    bytes_ += static_cast<char>(style.green);
    bytes_ += static_cast<char>(style.blue);
  }
  bytes_ += static_cast<char>(style.size);
}

bool StyleDataReader::Next(CharacterStyle* style) {
  // Position and face are stored only once the record is complete, so a cut-off record changes
  // neither the reader nor the style.
  size_t at = at_;
  auto remaining = [&] { return data_.size() - at; };
  if (remaining() < 2) return false;
  uint8_t flags = static_cast<uint8_t>(data_[at++]);
  std::string_view face = face_;
  if (flags & kFaceFollows) {
    size_t length = static_cast<uint8_t>(data_[at++]);
    if (remaining() < length) return false;
    // An overlong name is cut, but its full length is still passed over to reach the next field.
    face = data_.substr(at, length < kStyleFaceLimit ? length : kStyleFaceLimit);
    at += length;
  }
  std::string kept(face);
  uint8_t rgb[3] = {};
  if (flags & kColorFollows) {
    if (remaining() < 3) return false;
    for (uint8_t& part : rgb) part = static_cast<uint8_t>(data_[at++]);
  }
  if (remaining() < 1) return false;
  style->size = static_cast<uint8_t>(data_[at++]);
  style->bold = flags & kBold;
  style->italic = flags & kItalic;
  style->underline = flags & kUnderline;
  style->hasColor = flags & kColorFollows;
  style->red = rgb[0], style->green = rgb[1], style->blue = rgb[2];
  face_ = kept;
  style->face = std::move(kept);
  at_ = at;
  return true;
}
