// Picture and JPEG values of fields and record columns: the bytes of an image
// file, decoded and encoded in memory.
#include "core/Export.h"
#include "database/recordsets/FieldValues.h"
#include "database/records/DatabaseRecord.h"
#include "graphics/media/MediaIO.h"
#include "graphics/media/PictureCoding.h"

namespace {

const MORVstring& Jpeg() {
  static const MORVstring format("jpeg", kEncodingASCII);
  return format;
}

RuntimeObject* Decode(const MORVstring& bytes) {
  return bytes.IsEmpty() ? nullptr : TheMediaIO().PictureFromBytes(bytes.DataPtr(), bytes.ByteLength());
}

// The pending value, or the delivered bytes of a text, binary or String value.
RuntimeObject* FieldPicture(DatabaseField* field) {
  return Decode(field ? FieldImageBytes(field->recordSet, field->column) : MORVstring());
}

void WritePicture(DatabaseField* field, RuntimeObject* picture, const MORVstring& format, int32_t quality) {
  if (!field) return;
  MORVstring bytes = picture ? EncodePicture(picture, format, quality) : MORVstring();
  RecordSetWrite(field->recordSet, field->column, bytes.Record(), kDBOpen);
}

void SetColumnPicture(DatabaseRecord* record, StringRecord* name, RuntimeObject* picture,
                      const MORVstring& format, int32_t quality) {
  if (picture) DatabaseRecordSetColumn(record, name, EncodePicture(picture, format, quality).Record(), kDBString);
}

RuntimeObject* ColumnPicture(DatabaseRecord* record, StringRecord* name) {
  DBRecordColumn* column = FindRecordColumn(record, name);
  return Decode(MORVstring(column ? column->value : nullptr));
}

}  // namespace

QV_EXPORT RuntimeObject* cursorFieldJPEGGetter(DatabaseField* field) { return FieldPicture(field); }
QV_EXPORT void cursorFieldJPEGSetter(DatabaseField* field, int32_t, RuntimeObject* picture) {
  WritePicture(field, picture, Jpeg(), -1);
}

QV_EXPORT RuntimeObject* DatabaseFieldPictureGetter(DatabaseField* field) { return FieldPicture(field); }
QV_EXPORT void DatabaseFieldPictureSetter(DatabaseField* field, StringRecord* format, int32_t quality,
                                          RuntimeObject* picture) {
  WritePicture(field, picture, MORVstring(format), quality);
}

QV_EXPORT RuntimeObject* getDatabaseRecordJPEGColumn(DatabaseRecord* record, StringRecord* name) {
  return ColumnPicture(record, name);
}
QV_EXPORT void setDatabaseRecordJPEGColumn(DatabaseRecord* record, StringRecord* name, RuntimeObject* picture) {
  SetColumnPicture(record, name, picture, Jpeg(), -1);
}

QV_EXPORT RuntimeObject* DatabaseRecordPictureColumnGetter(DatabaseRecord* record, StringRecord* name) {
  return ColumnPicture(record, name);
}
QV_EXPORT void DatabaseRecordPictureColumnSetter(DatabaseRecord* record, StringRecord* name, StringRecord* format,
                                                 int32_t quality, RuntimeObject* picture) {
  SetColumnPicture(record, name, picture, MORVstring(format), quality);
}
