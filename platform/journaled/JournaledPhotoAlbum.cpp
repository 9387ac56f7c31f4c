/*
 * Journals image saves and folder openings around the wrapped album. A save gives two entries, the
 * request before it is forwarded and the result when the callback runs; opening a folder gives
 * one, written afterwards because it includes the outcome.
 */
#include "platform/journaled/JournaledPhotoAlbum.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

JournaledPhotoAlbum::JournaledPhotoAlbum(std::unique_ptr<PhotoAlbum> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledPhotoAlbum::SaveImage(const RgbImage& image, const std::string& albumName,
                                    const std::string& fileName, SaveCallback done) {
    _journal.Record("album", "SaveImage", {albumName, fileName, image.Width, image.Height});
    // Lets the callback capture the journal and not this object, so a late result does not depend
    // on this object.
    Journal& journal = _journal;
    _inner->SaveImage(image, albumName, fileName,
                      [&journal, done = std::move(done)](bool success, const std::string& path) {
                          journal.Record("album", "SaveImageResult", {success, path});
                          if (done) done(success, path);
                      });
}

std::string JournaledPhotoAlbum::PlaceOf(const std::string& path) const { return _inner->PlaceOf(path); }

bool JournaledPhotoAlbum::CanOpenFolder() const { return _inner->CanOpenFolder(); }

bool JournaledPhotoAlbum::OpenFolder(const std::string& path) {
    const bool opened = _inner->OpenFolder(path);
    _journal.Record("album", "OpenFolder", {path, opened});
    return opened;
}

}  // namespace hueleaf
