#pragma once
// Win32 folder items work on path texts through this header; plain C++ over UTF-8 bytes.
#include <cstdint>

#include "strings/classic/StringRecord.h"

// A path's volume ("C:\", "C:" or "\\"), folder (ending with "\") and name.
struct WinPathParts {
  MORVstring volume;
  MORVstring folder;
  MORVstring name;
};
WinPathParts SplitWinPath(const MORVstring& path);

// Append: base + "\" + path. Sibling: the path in the folder that holds base.
// A path with a volume is kept as it is.
enum class JoinMode { Append, Sibling };
MORVstring JoinToBase(const MORVstring& base, const MORVstring& path, JoinMode mode);
// Without one trailing "\".
MORVstring StripTrailingBackslash(const MORVstring& path);
// The folder that holds the path, or its volume.
MORVstring ParentPathOf(const MORVstring& path);
// A drive ("C:", "C:\") or a share ("\\server\share").
bool IsVolumePathText(const MORVstring& path);
// The text holds "*" or "?", which file searches would take as a pattern.
bool HasWildcard(const MORVstring& path);

// The relative path from a base to an item ("" when they lie on different
// volumes). baseAbsolute and itemAbsolute end with "\" for folders; the base
// folder itself gives "".
MORVstring RelativePathText(const MORVstring& baseAbsolute, bool baseIsFolder,
                            const MORVstring& itemAbsolute, bool itemIsFolder);
// The path a relative path names from the base; "" when it climbs above the
// base's volume.
MORVstring ResolveRelativePathText(const MORVstring& baseAbsolute, bool baseIsFolder,
                                   const MORVstring& relative);

// The native path of a "file:///" URL given in UTF-8, "/" turned into the
// separator and percent-escapes decoded; "" for another scheme, a URL whose
// path does not start with "/", or one that decodes to a NUL byte.
MORVstring NativePathOfUrl(const MORVstring& url, uint8_t separator);
