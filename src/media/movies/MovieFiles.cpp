/*
 * Opens a folder item's file as a Movie object, or gives nil when the file is refused or missing.
 */
#include "media/movies/MovieFiles.h"

#include "files/objects/FolderItemAccess.h"
#include "graphics/media/MediaRefusals.h"
#include "media/movies/MovieFields.h"

RuntimeObject* OpenMovieFile(FolderItemImp* file) {
  if (RefusedToOpen(file) || !file->Exists()) return nullptr;
  RuntimeObject* movie = ClassRefNewObject(MovieClassRef());
  // The movie owns this clone and its destructor deletes it, so the caller's item stays the
  // caller's.
  if (MovieFields* fields = MovieFieldsOf(movie)) fields->file = file->Clone();
  return movie;
}

QV_EXPORT RuntimeObject* FolderItemOpenMovie(RuntimeObject* item) {
  FolderItemImp* imp = CheckedImp(item);
  return imp ? OpenMovieFile(imp) : nullptr;
}

// There are no resource forks to hold a movie.
QV_EXPORT RuntimeObject* FolderItemOpenResourceMovie(RuntimeObject* item) {
  CheckedImp(item, "obj->mImp");
  return nullptr;
}
