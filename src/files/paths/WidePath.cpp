#include "files/paths/WidePath.h"

#include "strings/classic/StringDerivations.h"

WidePath::WidePath(const MORVstring& path) : units_(StringToUtf16(path)) {}
