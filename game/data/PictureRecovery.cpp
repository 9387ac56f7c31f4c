#include "game/data/PictureRecovery.h"

#include "game/data/DataManager.h"
#include "game/data/GameDataJson.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {

KeyValueStore& Store() { return Services::Current().Store(); }

// The record is a saved document holding the one picture: the reader and writer of the document
// (with every check of kinds and depth) serve it as they are.
std::string RecordText(const PictureData& picture) {
    GameData record;
    record.PictureDatas.push_back(std::make_shared<PictureData>(picture));
    return GameDataJson::Write(record);
}

}  // namespace

PictureRecovery::PictureRecovery(Clock clock) : _clock(std::move(clock)) {}

void PictureRecovery::Changed(const std::function<PictureData()>& current) {
    _pending = true;
    WriteIfDue(current);
}

void PictureRecovery::WriteIfDue(const std::function<PictureData()>& current) {
    if (!_pending) return;
    const auto now = _clock();
    if (_lastWrite && now - *_lastWrite < kSpacingSeconds) return;
    _lastWrite = now;
    _pending = false;
    Write(current());
}

void PictureRecovery::Write(const PictureData& picture) { Store().SetString(kKey, RecordText(picture)); }

void PictureRecovery::Drop() {
    _pending = false;
    if (Store().HasKey(kKey)) Store().DeleteKey(kKey);
}

std::optional<std::int32_t> PictureRecovery::Restore(DataManager& data) {
    KeyValueStore& store = Store();
    if (!store.HasKey(kKey)) return std::nullopt;
    GameData record;
    std::string problem;
    const bool readable = store.KindOf(kKey) == KeyValueStore::Kind::Text &&
                          GameDataJson::Read(store.GetString(kKey, ""), record, problem);
    if (!readable || record.PictureDatas.size() != 1 || !record.PictureDatas.front()) {
        Log::Error("The picture left open by the last run could not be restored (" +
                   (problem.empty() ? std::string("not one picture") : problem) + ")");
        store.DeleteKey(kKey);
        return std::nullopt;
    }
    const PictureData& picture = *record.PictureDatas.front();
    // Kept for the next start when the document could not be stored now.
    if (!data.SaveCurrentPictureData(picture)) return std::nullopt;
    store.DeleteKey(kKey);
    return picture.ConfigID;
}

}  // namespace hueleaf
