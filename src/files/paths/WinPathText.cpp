#include "files/paths/WinPathText.h"

#include <cstring>
#include <initializer_list>

#include "core/containers/GrowableBytes.h"
#include "strings/numbers/RadixText.h"

namespace {

uint8_t Lower(uint8_t c) { return c >= 'A' && c <= 'Z' ? uint8_t(c + ('a' - 'A')) : c; }

bool SameNoCase(const uint8_t* a, uint32_t na, const uint8_t* b, uint32_t nb) {
  if (na != nb) return false;
  for (uint32_t i = 0; i < na; ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool SameNoCase(const MORVstring& a, const MORVstring& b) {
  return SameNoCase(a.DataPtr(), a.ByteLength(), b.DataPtr(), b.ByteLength());
}

MORVstring Slice(const MORVstring& s, uint32_t start, uint32_t end) {
  if (end > s.ByteLength()) end = s.ByteLength();
  if (start >= end) return MORVstring();
  return MORVstring::FromBytes(s.DataPtr() + start, end - start, kEncodingUTF8);
}

MORVstring Joined(std::initializer_list<const MORVstring*> parts) {
  GrowableBytes out;
  for (const MORVstring* part : parts) out.Append(part->DataPtr(), part->ByteLength());
  return MORVstring::FromBytes(out.Data(), uint32_t(out.Length()), kEncodingUTF8);
}

MORVstring Text(const char* text) { return MORVstring(text, kEncodingUTF8); }

bool EndsWithBackslash(const MORVstring& s) {
  return s.ByteLength() && s.DataPtr()[s.ByteLength() - 1] == '\\';
}

// Cuts at every "\" (n backslashes give n + 1 pieces).
class Components {
 public:
  explicit Components(const MORVstring& s) : s_(s) {}
  bool Next(MORVstring& piece) {
    if (done_) return false;
    const uint8_t* data = s_.DataPtr();
    uint32_t end = start_;
    while (end < s_.ByteLength() && data[end] != '\\') ++end;
    piece = Slice(s_, start_, end);
    done_ = end >= s_.ByteLength();
    start_ = end + 1;
    return true;
  }

 private:
  const MORVstring& s_;
  uint32_t start_ = 0;
  bool done_ = false;
};

// Components of a path that ends with "\", without its volume and without
// the last, empty piece.
struct ComponentList {
  GrowableBytes offsets;  // pairs of uint32_t start, end into text
  MORVstring text;
  uint32_t Count() const { return uint32_t(offsets.Length() / 8); }
  MORVstring At(uint32_t i) const {
    uint32_t pair[2];
    std::memcpy(pair, offsets.Data() + 8 * i, 8);
    return Slice(text, pair[0], pair[1]);
  }
};

void ListComponents(const MORVstring& path, ComponentList& list) {
  list.text = path;
  const uint8_t* data = path.DataPtr();
  uint32_t n = path.ByteLength();
  uint32_t start = 0;
  bool first = true;
  for (uint32_t i = 0; i <= n; ++i) {
    if (i < n && data[i] != '\\') continue;
    if (!first && i < n) {
      uint32_t pair[2] = {start, i};
      list.offsets.Append(pair, sizeof pair);
    }
    first = false;
    start = i + 1;
  }
}

// The folder that holds a path: its volume and folder parts.
MORVstring ContainingFolder(const MORVstring& path) {
  WinPathParts parts = SplitWinPath(path);
  return Joined({&parts.volume, &parts.folder});
}

}  // namespace

WinPathParts SplitWinPath(const MORVstring& path) {
  WinPathParts parts;
  const uint8_t* data = path.DataPtr();
  const uint32_t n = path.ByteLength();
  const void* colon = n ? std::memchr(data, ':', n) : nullptr;
  int64_t i = colon ? static_cast<const uint8_t*>(colon) - data : -1;
  if (!colon) {
    if (!(n >= 2 && data[0] == '\\' && data[1] == '\\')) {
      parts.name = path;
      return parts;
    }
  }
  if (int64_t(n) > i + 2) {
    uint32_t volumeEnd = colon ? uint32_t(i + 2) : 2;
    parts.volume = Slice(path, 0, volumeEnd);
    MORVstring rest = Slice(path, volumeEnd, n);
    const uint8_t* r = rest.DataPtr();
    int64_t j = int64_t(rest.ByteLength()) - 1;
    while (j >= 0 && r[j] != '\\') --j;
    if (j >= 0) {
      parts.folder = Slice(rest, 0, uint32_t(j + 1));
      parts.name = Slice(rest, uint32_t(j + 1), rest.ByteLength());
    } else {
      parts.name = rest;
    }
  } else {
    parts.volume = Slice(path, 0, uint32_t(i + 1));
  }
  return parts;
}

MORVstring JoinToBase(const MORVstring& base, const MORVstring& path, JoinMode mode) {
  if (!SplitWinPath(path).volume.IsEmpty()) return path;
  if (mode == JoinMode::Append) {
    MORVstring backslash = Text("\\");
    return Joined({&base, &backslash, &path});
  }
  MORVstring folder = ContainingFolder(base);
  return Joined({&folder, &path});
}

MORVstring StripTrailingBackslash(const MORVstring& path) {
  return EndsWithBackslash(path) ? Slice(path, 0, path.ByteLength() - 1) : path;
}

MORVstring ParentPathOf(const MORVstring& path) {
  WinPathParts parts = SplitWinPath(path);
  if (parts.folder.IsEmpty()) return parts.volume;
  MORVstring folder = Slice(parts.folder, 0, parts.folder.ByteLength() - 1);
  return Joined({&parts.volume, &folder});
}

bool IsVolumePathText(const MORVstring& path) {
  const uint8_t* data = path.DataPtr();
  uint32_t n = path.ByteLength();
  if (n >= 2 && data[0] == '\\' && data[1] == '\\') {
    uint32_t pieces = 1;
    for (uint32_t i = 0; i < n; ++i) pieces += data[i] == '\\';
    return pieces == 4;
  }
  return n >= 2 && data[1] == ':' && (n == 2 || n == 3);
}

bool HasWildcard(const MORVstring& path) {
  const uint8_t* data = path.DataPtr();
  for (uint32_t i = 0; i < path.ByteLength(); ++i)
    if (data[i] == '*' || data[i] == '?') return true;
  return false;
}

MORVstring RelativePathText(const MORVstring& baseAbsolute, bool baseIsFolder,
                            const MORVstring& itemAbsolute, bool itemIsFolder) {
  WinPathParts base = SplitWinPath(baseAbsolute);
  WinPathParts item = SplitWinPath(itemAbsolute);
  if (!SameNoCase(StripTrailingBackslash(base.volume), StripTrailingBackslash(item.volume)))
    return MORVstring();
  MORVstring basePath = baseIsFolder ? baseAbsolute : Joined({&base.volume, &base.folder});
  MORVstring target = itemIsFolder ? itemAbsolute : Joined({&item.volume, &item.folder});
  MORVstring name = itemIsFolder ? MORVstring() : item.name;
  if (SameNoCase(target, basePath)) return name;

  ComponentList from, to;
  ListComponents(basePath, from);
  ListComponents(target, to);
  uint32_t common = 0;
  while (common < from.Count() && common < to.Count() &&
         SameNoCase(from.At(common), to.At(common)))
    ++common;
  GrowableBytes out;
  for (uint32_t i = common; i < from.Count(); ++i) out.Append("..\\");
  for (uint32_t i = common; i < to.Count(); ++i) {
    MORVstring piece = to.At(i);
    out.Append(piece.DataPtr(), piece.ByteLength());
    out.Append('\\');
  }
  out.Append(name.DataPtr(), name.ByteLength());
  return StripTrailingBackslash(
      MORVstring::FromBytes(out.Data(), uint32_t(out.Length()), kEncodingUTF8));
}

MORVstring ResolveRelativePathText(const MORVstring& baseAbsolute, bool baseIsFolder,
                                   const MORVstring& relative) {
  MORVstring basePath = baseIsFolder ? baseAbsolute : ContainingFolder(baseAbsolute);
  MORVstring current = StripTrailingBackslash(basePath);
  const uint32_t volumeLength = StripTrailingBackslash(SplitWinPath(current).volume).ByteLength();
  Components pieces(relative);
  MORVstring piece;
  while (!relative.IsEmpty() && pieces.Next(piece) && !piece.IsEmpty()) {
    if (piece.ByteLength() == 2 && std::memcmp(piece.DataPtr(), "..", 2) == 0) {
      const uint8_t* data = current.DataPtr();
      int64_t cut = int64_t(current.ByteLength()) - 1;
      while (cut >= 0 && data[cut] != '\\') --cut;
      if (cut < int64_t(volumeLength)) return MORVstring();
      current = Slice(current, 0, uint32_t(cut));
      continue;
    }
    MORVstring backslash = Text("\\");
    current = Joined({&current, &backslash, &piece});
  }
  return current;
}

MORVstring NativePathOfUrl(const MORVstring& url, uint8_t separator) {
  const uint8_t* data = url.DataPtr();
  uint32_t n = url.ByteLength();
  if (n < 8 || !SameNoCase(data, 7, reinterpret_cast<const uint8_t*>("file://"), 7) ||
      data[7] != '/')
    return MORVstring();
  GrowableBytes path;
  for (uint32_t i = 8; i < n; ++i) path.Append(data[i] == '/' ? separator : data[i]);
  GrowableBytes decoded;
  UrlPercentDecode(decoded, path.Data(), path.Length());
  if (decoded.Length() && std::memchr(decoded.Data(), 0, decoded.Length())) return MORVstring();
  return MORVstring::FromBytes(decoded.Data(), uint32_t(decoded.Length()), kEncodingUTF8);
}
