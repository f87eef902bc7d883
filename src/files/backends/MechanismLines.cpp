/*
 * Joins the line and CR LF first, so that the medium gets a single Write.
 */
#include "files/backends/MechanismValues.h"

#include "strings/classic/StringDerivations.h"

bool MechanismWriteLine(StreamMechanism* mechanism, const MORVstring& line) {
  MORVstring joined = StringConcat(line, MORVstring("\r\n", kEncodingASCII));
  return mechanism->Write(joined.DataPtr(), joined.ByteLength());
}
