#pragma once
#include <cstdint>

// The loader's reports keep the source names and line numbers that earlier
// releases showed, so that users' reports stay comparable.
constexpr char kLoaderSource[] = "Common\\Loaders\\Loader";
constexpr char kLoaderWindowsSource[] = "Common\\Loaders\\LoaderWindows";

constexpr int32_t kMissingExportLine = 121;
constexpr int32_t kLibraryFailedLine = 173;
constexpr int32_t kMissingFunctionLine = 188;
constexpr int32_t kUnknownKindLine = 263;

constexpr int32_t kPlaceholderLine = 83;
constexpr int32_t kNoOffsetLine = 95;
constexpr int32_t kOpenFailedLine = 103;
constexpr int32_t kCodeLengthLine = 113;
constexpr int32_t kCodeLine = 119;
constexpr int32_t kDataLengthLine = 123;
constexpr int32_t kDataLine = 127;
constexpr int32_t kImportLengthLine = 131;
constexpr int32_t kImportLine = 135;
constexpr int32_t kSymbolLine = 142;
constexpr int32_t kResourceLine = 151;
constexpr int32_t kOptionsLine = 160;
constexpr int32_t kUnknownOptionLine = 203;
