#pragma once
// OpenPrinter, OpenPrinterDialog and the page surface start, turn and end
// print jobs through this header.
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "graphics/printing/PrinterRecords.h"
#include "strings/classic/StringRecord.h"

class PrinterPane;

// Starts a job of the record named after the text on its printer: a
// printer Graphics in the record's resolutions whose port owns the job's
// page, which locks the setup. Nil, after a report, when there is no printer
// or the job cannot be started.
RuntimeObject* WinPrinterBeginJob(WinPrinter* record, RuntimeObject* setup, const MORVstring& jobName);
// The same with its first sheet started, as OpenPrinter gives it.
RuntimeObject* WinPrinterOpenJob(WinPrinter* record, RuntimeObject* setup, const MORVstring& jobName);
// A sheet on the page's context, mapped so that one unit is 1/resolution
// inch from the paper's corner; ending it; ending the page's job.
void WinPrinterStartPage(PrinterPane* page);
void WinPrinterEndPage(PrinterPane* page);
void WinPrinterEndJob(PrinterPane* page);

// A job on the setup's printer (a new PrinterSetup for nil), named after the
// front window; the dialog form shows the print dialog first (nil when it is
// cancelled) and names the job after the given window. The Graphics has one
// reference for the caller; dropping it ends the job.
QV_EXPORT RuntimeObject* RuntimeOpenPrinter(RuntimeObject* setup, RuntimeObject* window);
QV_EXPORT RuntimeObject* RuntimeOpenPrinterDialog(RuntimeObject* setup, RuntimeObject* window);
