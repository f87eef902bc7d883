// Movie objects: a URL to play, or a file, such as the one a movie resource
// is written to.
#include <windows.h>

#include <cwchar>

#include "core/objects/FrameworkClasses.h"
#include "core/resources/MovieTempFile.h"
#include "core/resources/ResourceManager.h"
#include "files/items/FolderItemFactories.h"
#include "media/movies/MoviePlayer.h"
#include "strings/encodings/WideText.h"

namespace {

ClassRef gMovieClass;
constexpr uint32_t kMovieById = FourCharCode("moov");

// A new Movie of the file written from the resource's data; nil when there
// is none or no file could be written.
RuntimeObject* MovieFromResource(const ResourceRecord& record) {
  if (!record.data) return nullptr;
  wchar_t path[MAX_PATH + 32];
  if (!WriteMovieTempFile(record.data, record.size, path, sizeof path / sizeof path[0], DrawTempFileNumber))
    return nullptr;
  FolderItemImp* file = FolderItemImpFromPath(Utf8FromWide(path));
  RuntimeObject* movie = file ? ClassRefNewObject(MovieClassRef()) : nullptr;
  MovieFields* fields = MovieFieldsOf(movie);
  if (!fields) {
    delete file;
    return nullptr;
  }
  fields->file = file;
  fields->kind = kMovieById;
  return movie;
}

}  // namespace

ClassRef* MovieClassRef() { return BindFrameworkClassRef(&gMovieClass, "Movie", nullptr, 0); }

QV_EXPORT RuntimeObject* openURLMovie(StringRecord* url) {
  RuntimeObject* movie = ClassRefNewObject(MovieClassRef());
  if (MovieFields* fields = MovieFieldsOf(movie)) fields->url = StringRetain(url);
  return movie;
}

QV_EXPORT void RuntimeMovieDestructor(RuntimeObject* movie) {
  MovieFields* fields = MovieFieldsOf(movie);
  if (!fields) return;
  delete fields->file;
  fields->file = nullptr;
  StringRecord* url = fields->url;
  fields->url = nullptr;
  StringRelease(url);
}

QV_EXPORT RuntimeObject* RuntimeGetMovieFromResource(int32_t id) {
  return MovieFromResource(TheResourceManager().ResourceFindById(kMovieById, static_cast<uint16_t>(id)));
}

QV_EXPORT RuntimeObject* RuntimeGetMovieByNameFromResourceManager(const char* name) {
  return MovieFromResource(TheResourceManager().ResourceFindByName(kNamedMovieResource, name));
}
