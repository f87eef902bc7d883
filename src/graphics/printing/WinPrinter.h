#pragma once
// The PrinterSetup exports, print jobs and the setup string work on a
// PrinterSetup's record through this header.
#include <windows.h>

#include <commdlg.h>

#include <cstdint>

#include "graphics/printing/PrinterDevices.h"
#include "graphics/printing/PrinterRecords.h"
#include "strings/classic/StringRecord.h"

// A record with the start values; nil when memory runs out.
WinPrinter* NewWinPrinter();
// Frees the record, its blocks and its information context.
void DeleteWinPrinter(WinPrinter* record);
// Frees the device-mode and device-names blocks of both dialog records (a
// block they share once) and clears both "has" flags.
void WinPrinterReleaseHandles(WinPrinter* record);
// The settings of jobs and information contexts: the given ones, else the
// accepted print dialog's, else the page setup's; nil blocks mean the
// default printer.
struct ContextBlocks {
  HGLOBAL devMode = nullptr, devNames = nullptr;
};
ContextBlocks WinPrinterContextBlocks(const WinPrinter& record, const PRINTDLGA* settings);
HDC WinPrinterCreateDC(const WinPrinter& record, ContextKind kind, const PRINTDLGA* settings);

// PrinterSetup's figures (PageFigures.h) from this record's own information
// context, made anew after the dialogs or a setup string changed the printer.
int32_t WinPrinterGetInfo(WinPrinter* record, int32_t index);
// The resolutions a device mode asks for, capped by the record's maxima.
void WinPrinterResolutionFromDevMode(WinPrinter* record, const DEVMODEA* devMode);
// The same from a device-mode block; false when there is none that holds
// the fields read.
bool WinPrinterResolutionFromBlock(WinPrinter* record, HGLOBAL devMode);
// Writes the record's orientation, when one is set, into the device mode.
void ApplyOrientation(const WinPrinter& record, HGLOBAL devMode);
// The default printer's settings as the print dialog gives them without
// showing, with the record's orientation; false (reported) without a printer.
bool WinPrinterDefaultSettings(const WinPrinter& record, PRINTDLGA* settings);

// The two dialogs; true when the user accepted.
bool WinPrinterPrintDialog(WinPrinter* record);
bool WinPrinterPageSetupDialog(WinPrinter* record);
// The page-setup values between hundredths of millimetres and the
// thousandths of inches a dialog shows, in single precision as it keeps them.
int32_t ToThousandthsOfInches(int32_t hundredthsOfMillimetres);
int32_t FromThousandthsOfInches(int32_t thousandthsOfInches);

// The setup string (SetupStringText.h) of the record, and the record from
// one; a text that is no setup string changes nothing and gives false.
MORVstring WinPrinterGetSetupString(const WinPrinter& record);
bool WinPrinterSetSetupString(WinPrinter* record, const MORVstring& text);
