// Picture and JPEG values of fields and record columns: the bytes of an image
// file, decoded in memory and written as the picture's own export writes them.
#include "core/Export.h"
#include "database/recordsets/FieldValues.h"
#include "database/records/DatabaseRecord.h"
#include "graphics/media/MediaIO.h"
#include "graphics/pictures/Picture.h"
#include "values/memoryblock/MemoryBlock.h"

namespace {

RuntimeObject* Decode(const MORVstring& bytes) {
  return bytes.IsEmpty() ? nullptr : TheMediaIO().PictureFromBytes(bytes.DataPtr(), bytes.ByteLength());
}

// The block's bytes as a String of undetermined encoding, the block dropped;
// empty for nil.
MORVstring BytesOfData(RuntimeObject* data) {
  MemoryBlockFields* fields = data ? MemoryBlockFieldsOf(data) : nullptr;
  MORVstring bytes = fields && fields->size > 0
                         ? MORVstring::FromBytes(fields->data, static_cast<uint32_t>(fields->size), kEncodingUndetermined)
                         : MORVstring();
  RuntimeUnlockObject(data);
  return bytes;
}

// The picture in the type identifier's format (PictureExportToData), or as
// a JPEG file without one.
MORVstring Encoded(RuntimeObject* picture, StringRecord* format, int32_t quality, bool jpeg) {
  return BytesOfData(jpeg ? PictureJpegData(picture) : PictureExportToData(picture, format, quality));
}

// The pending value, or the delivered bytes of a text, binary or String value.
RuntimeObject* FieldPicture(DatabaseField* field) {
  return Decode(field ? FieldImageBytes(field->recordSet, field->column) : MORVstring());
}

// A picture that encodes to nothing has raised, and writes nothing.
void WritePicture(DatabaseField* field, RuntimeObject* picture, StringRecord* format, int32_t quality, bool jpeg) {
  if (!field) return;
  MORVstring bytes = picture ? Encoded(picture, format, quality, jpeg) : MORVstring();
  if (!picture || !bytes.IsEmpty()) RecordSetWrite(field->recordSet, field->column, bytes.Record(), kDBOpen);
}

void SetColumnPicture(DatabaseRecord* record, StringRecord* name, RuntimeObject* picture, StringRecord* format,
                      int32_t quality, bool jpeg) {
  MORVstring bytes = picture ? Encoded(picture, format, quality, jpeg) : MORVstring();
  if (!bytes.IsEmpty()) DatabaseRecordSetColumn(record, name, bytes.Record(), kDBString);
}

RuntimeObject* ColumnPicture(DatabaseRecord* record, StringRecord* name) {
  DBRecordColumn* column = FindRecordColumn(record, name);
  return Decode(MORVstring(column ? column->value : nullptr));
}

}  // namespace

QV_EXPORT RuntimeObject* cursorFieldJPEGGetter(DatabaseField* field) { return FieldPicture(field); }
QV_EXPORT void cursorFieldJPEGSetter(DatabaseField* field, int32_t, RuntimeObject* picture) {
  WritePicture(field, picture, nullptr, -1, true);
}

QV_EXPORT RuntimeObject* DatabaseFieldPictureGetter(DatabaseField* field) { return FieldPicture(field); }
QV_EXPORT void DatabaseFieldPictureSetter(DatabaseField* field, StringRecord* format, int32_t quality,
                                          RuntimeObject* picture) {
  WritePicture(field, picture, format, quality, false);
}

QV_EXPORT RuntimeObject* getDatabaseRecordJPEGColumn(DatabaseRecord* record, StringRecord* name) {
  return ColumnPicture(record, name);
}
QV_EXPORT void setDatabaseRecordJPEGColumn(DatabaseRecord* record, StringRecord* name, RuntimeObject* picture) {
  SetColumnPicture(record, name, picture, nullptr, -1, true);
}

QV_EXPORT RuntimeObject* DatabaseRecordPictureColumnGetter(DatabaseRecord* record, StringRecord* name) {
  return ColumnPicture(record, name);
}
QV_EXPORT void DatabaseRecordPictureColumnSetter(DatabaseRecord* record, StringRecord* name, StringRecord* format,
                                                 int32_t quality, RuntimeObject* picture) {
  SetColumnPicture(record, name, picture, format, quality, false);
}
