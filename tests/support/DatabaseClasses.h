#pragma once

// The program's database classes ("Database", "RecordSet", "DatabaseField",
// "DatabaseRecord", "ScrollableCursor" and "DatabaseQuery" with its
// QueryComplete handler, which counts its calls in gQueryCompletes), with the
// library's constructors and destructors; made once.
void InstallDatabaseClasses();
extern int gQueryCompletes;
