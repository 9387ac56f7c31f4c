/*
 * Holds the player's saved record in memory and moves it to and from the key-value store as one
 * JSON document. LoadData must come first: it reads the document, or sets an unreadable one aside
 * and starts anew, then adds missing catalogue pictures, applies the sound switches and saves if
 * the text changed. The other methods edit the live record through shared pointers, and some leave
 * saving to the caller. Before LoadData, those that need a record log an error and do nothing or
 * hand out a stand-alone object. Each save passes through the private Save, where a blocked launch
 * is stopped.
 */
#include "game/data/DataManager.h"

#include <algorithm>

#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameDataReader.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {
std::shared_ptr<PictureData> FindPicture(const GameData& data, std::int32_t pictureId) {
    // Null entries in the list are skipped, and the first match wins if an ID occurs twice.
    auto found = std::find_if(data.PictureDatas.begin(), data.PictureDatas.end(),
                              [&](const auto& entry) { return entry && entry->ConfigID == pictureId; });
    return found == data.PictureDatas.end() ? nullptr : *found;
}
}  // namespace

bool DataManager::HasRecord(const char* operation) const {
    if (_gameData) return true;
    Log::Error(std::string("DataManager.") + operation + " before LoadData: there is no saved data yet");
    return false;
}

void DataManager::LoadData() {
    // Both are reset so that a second load does not inherit the outcome of the first.
    _unreadableBackupKey.clear();
    _saveBlocked = false;
    auto record = std::make_shared<::hueleaf::GameData>();
    std::string storedText;
    std::string problem;
    bool storedAsWritten = false;
    if (!ReadStoredDocument(*record, storedText, problem, storedAsWritten)) {
        *record = ::hueleaf::GameData{};
        // The copy is made before anything in this load can save, since the first save replaces
        // the value under DATA_KEY.
        _saveBlocked = !KeepUnreadableDocument(problem);
    }
    // Set before the two updates below, which refuse to run without a record.
    _gameData = std::move(record);
    // UpdatePictureData only ever appends, so an unchanged count later proves that it left the
    // record alone.
    const std::size_t pictures = _gameData->PictureDatas.size();
    UpdatePictureData();
    UpdateSettingData();
    // A document that writes back as the very text stored is not committed again: with thousands
    // of works that commit would be most of the start-up. The reader mostly knows that already.
    if (storedAsWritten && _gameData->PictureDatas.size() == pictures) return;
    // Written once: compared with what is stored and, when it differs, saved as it is.
    std::string written = GameDataJson::Write(*_gameData);
    // An empty stored text means there was none to compare with, as on a first launch, so the new
    // document is saved.
    if (!storedText.empty() && written == storedText) return;
    // The old text is no longer needed; its memory is released before the new one goes to the
    // store.
    storedText.clear();
    storedText.shrink_to_fit();
    Save(written);
}

bool DataManager::ReadStoredDocument(::hueleaf::GameData& record, std::string& storedText, std::string& problem,
                                     bool& asWritten) {
    KeyValueStore& store = Services::Current().Store();
    switch (store.KindOf(DATA_KEY)) {
    case KeyValueStore::Kind::Absent:
        // A new record takes the same path as a stored one: the default document is written out
        // and read back. `storedText` stays empty, which makes LoadData save it.
        return GameDataReader::Read(GameDataJson::Write(::hueleaf::GameData{}), record, problem);
    case KeyValueStore::Kind::Text:
        // A text the store fails to hand over leaves the switch and gets the general message
        // below.
        if (!store.ReadText(DATA_KEY, storedText, GameDataReader::kSpareBytes)) break;
        return GameDataReader::Read(storedText, record, problem, &asWritten);
    case KeyValueStore::Kind::Integer:
        problem = "it is the number " + std::to_string(store.GetInt(DATA_KEY, 0)) + ", not a text";
        return false;
    case KeyValueStore::Kind::Other:
        break;
    }
    problem = "it is stored as a value that is neither a text nor a 32-bit integer";
    return false;
}

bool DataManager::KeepUnreadableDocument(const std::string& problem) {
    KeyValueStore& store = Services::Current().Store();
    // Counts up to the first free key, so earlier backups are kept: with _1 and _2 taken, the copy
    // goes to _3.
    int number = 1;
    while (store.HasKey(kUnreadablePrefix + std::to_string(number))) ++number;
    const std::string backupKey = kUnreadablePrefix + std::to_string(number);
    // A text is written from the copy in hand and read back. Any other kind (a number set by hand,
    // a value the store cannot hand out) is copied inside the store as it is.
    const KeyValueStore::Kind kind = store.KindOf(DATA_KEY);
    bool kept = false;
    if (kind == KeyValueStore::Kind::Text) {
        const std::string text = store.GetString(DATA_KEY, "");
        store.SetString(backupKey, text);
        // Reading the copy back is the proof that it is kept; SetString's call alone is not taken
        // as one.
        kept = store.KindOf(backupKey) == kind && store.GetString(backupKey, "") == text;
    } else {
        // Here the copy counts only if the store reports success, the kind is the same and both
        // keys give the same GetInt answer.
        kept = store.CopyValue(DATA_KEY, backupKey) && store.KindOf(backupKey) == kind &&
               store.GetInt(backupKey, 0) == store.GetInt(DATA_KEY, 0);
    }
    if (!kept) {
        Log::Error("The saved game data could not be read (" + problem +
                   ") and could not be copied aside either; it is left untouched under \"" + DATA_KEY +
                   "\" and nothing will be saved in this run");
        // False makes LoadData block saving, so the original stays the one remaining copy.
        return false;
    }
    _unreadableBackupKey = backupKey;
    Log::Error("The saved game data could not be read (" + problem +
               "); starting with new data. The unreadable document is kept as it was under the key \"" + backupKey +
               "\"");
    return true;
}

bool DataManager::Save() {
    if (!HasRecord("Save")) return false;
    return Save(GameDataJson::Write(*_gameData));
}

bool DataManager::Save(const std::string& written) {
    // The record can still be used and changed in memory during a blocked launch; only the writing
    // is refused.
    if (_saveBlocked) {
        Log::Error("Not saving: the unreadable saved data of this launch could not be kept aside");
        return false;
    }
    KeyValueStore& store = Services::Current().Store();
    store.SetString(DATA_KEY, written);
    // Asked after the write, so a store that cannot write is reported to the caller as a failed
    // save.
    return !store.WritesFailing();
}

void DataManager::UpdatePictureData() {
    if (!HasRecord("UpdatePictureData")) return;
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    if (!catalogue) return;
    for (const PictureConfig& config : catalogue->Configs) {
        // Pictures that already have an entry are passed over, so an unlock or a colouring the
        // player has is not reset when the catalogue's ad mark changes.
        if (FindPicture(*_gameData, config.ID)) continue;
        auto entry = std::make_shared<PictureData>();
        entry->ConfigID = config.ID;
        entry->IsUnlock = !config.IsAds;
        _gameData->PictureDatas.push_back(std::move(entry));
    }
}

void DataManager::UpdateSettingData() {
    if (!HasRecord("UpdateSettingData")) return;
    AudioPlayer& audio = Services::Current().Audio();
    // The record stores "on" while the player takes "muted", hence the negation.
    audio.SetMusicMuted(!_gameData->IsMusicOn);
    audio.SetSoundMuted(!_gameData->IsSoundOn);
}

std::shared_ptr<PictureData> DataManager::GetCurrentPictureData(std::int32_t pictureId) {
    if (!HasRecord("GetCurrentPictureData")) {
        // Still never none: a detached entry that no save will write.
        auto detached = std::make_shared<PictureData>();
        detached->ConfigID = pictureId;
        return detached;
    }
    if (auto found = FindPicture(*_gameData, pictureId)) return found;
    auto entry = std::make_shared<PictureData>();
    entry->ConfigID = pictureId;
    // The list and the caller share this one object, so what the caller changes in it is written
    // by the next Save.
    _gameData->PictureDatas.push_back(entry);
    return entry;
}

bool DataManager::SaveCurrentPictureData(const PictureData& data) {
    if (!HasRecord("SaveCurrentPictureData")) return false;
    const std::shared_ptr<PictureData> entry = GetCurrentPictureData(data.ConfigID);
    entry->LayerDatas = data.LayerDatas;
    // Set in memory before saving: if Save fails, the layers and the mark stay in the record and a
    // later Save can still write them.
    entry->IsComplete = true;
    return Save();
}

void DataManager::UnlockPicture(std::int32_t pictureId) {
    if (!HasRecord("UnlockPicture")) return;
    // A picture without an entry gets one here, so the unlock is recorded even if the catalogue
    // has not listed it.
    GetCurrentPictureData(pictureId)->IsUnlock = true;
    Save();
}

void DataManager::CompleteTutorial() {
    if (!HasRecord("CompleteTutorial")) return;
    _gameData->IsCompleteTutorial = true;
    _gameData->IsFirstOpen = true;
    Save();
}

std::vector<std::shared_ptr<MyWorkData>>& DataManager::GetMyWorkDatas() {
    if (!HasRecord("GetMyWorkDatas")) {
        // Emptied on every such call, so that works a caller added to this list earlier do not
        // show up again.
        _noWorks.clear();
        return _noWorks;
    }
    return _gameData->MyWorkDatas;
}

void DataManager::SaveMyWorkData(const PictureData& pictureData) {
    if (!HasRecord("SaveMyWorkData")) return;
    auto work = std::make_shared<MyWorkData>();
    // Several works may share one ConfigID, as a picture can be saved more than once; the fresh ID
    // tells them apart.
    work->ID = Services::Current().DeviceInfo().NewUuid();
    work->ConfigID = pictureData.ConfigID;
    work->LayerDatas = pictureData.LayerDatas;
    _gameData->MyWorkDatas.push_back(std::move(work));
}

void DataManager::DeleteMyWork(const MyWorkData& data) {
    if (!HasRecord("DeleteMyWork")) return;
    auto& works = _gameData->MyWorkDatas;
    // Compared by address, so `data` must be the object from the live list; a copy of it matches
    // nothing and the list stays as it is.
    auto found = std::find_if(works.begin(), works.end(), [&](const auto& work) { return work.get() == &data; });
    // This may destroy `data` itself if the list held the last pointer to it, so it must not be
    // used from here on.
    if (found != works.end()) works.erase(found);
    Save();
}

void DataManager::OverrideMyWorkData(MyWorkData& myWorkData, const PictureData& pictureData) {
    // Works directly on the object passed in, so the change reaches the saved list only if that
    // object is one of its entries.
    myWorkData.LayerDatas = pictureData.LayerDatas;
}

std::shared_ptr<PictureData> DataManager::OverrideCurrentPictureData(const MyWorkData& myWorkData) {
    // Before LoadData this is a detached entry: the caller still gets the layers, but no save will
    // write them.
    std::shared_ptr<PictureData> entry = GetCurrentPictureData(myWorkData.ConfigID);
    entry->LayerDatas = myWorkData.LayerDatas;
    return entry;
}

}  // namespace hueleaf
