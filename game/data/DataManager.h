#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/SingletonMono.h"
#include "game/data/GameData.h"

namespace hueleaf {

// Owner of the player's saved data: loads the document once at start-up, brings it in line with
// the picture catalogue, and writes it whole under DATA_KEY on every Save.
//
// A stored document that cannot be read is never overwritten unkept: before anything is saved,
// its value (a text, or whatever else a hand-edited file holds there) is copied as it is to a
// backup key ("GAME_DATA_unreadable_1", then _2, ...) and an error line says so; the run then
// starts from a new record. If the copy cannot be confirmed, this run's saves leave DATA_KEY
// alone.
class DataManager : public SingletonMono<DataManager> {
    HUELEAF_COMPONENT(DataManager)
public:
    static constexpr const char* DATA_KEY = "GAME_DATA";
    static constexpr const char* kUnreadablePrefix = "GAME_DATA_unreadable_";

    // The live record; none before LoadData.
    [[nodiscard]] ::hueleaf::GameData* GameData() const { return _gameData.get(); }

    void LoadData();
    // True when the document reached the store.
    bool Save();
    // Appends an entry for every catalogue picture that has none (locked when ad-marked).
    void UpdatePictureData();
    // Mutes the audio player's music and sound as the saved switches say.
    void UpdateSettingData();

    // The picture's live entry, made (locked, empty) when there is none. Never none.
    [[nodiscard]] std::shared_ptr<PictureData> GetCurrentPictureData(std::int32_t pictureId);
    // The entry of data.ConfigID takes data's layers and is marked complete; saves.
    bool SaveCurrentPictureData(const PictureData& data);
    void UnlockPicture(std::int32_t pictureId);
    void CompleteTutorial();

    // The live list of saved works, oldest first.
    [[nodiscard]] std::vector<std::shared_ptr<MyWorkData>>& GetMyWorkDatas();
    // Appends a new work (fresh UUID) with a copy of the picture's layers. Does not save.
    void SaveMyWorkData(const PictureData& pictureData);
    // Removes that very work object (not one that merely looks the same), then saves either way.
    void DeleteMyWork(const MyWorkData& data);
    // The work's layers become a copy of the picture's; ID and place stay. Does not save.
    void OverrideMyWorkData(MyWorkData& myWorkData, const PictureData& pictureData);
    // The work's picture entry takes a copy of the work's layers and is returned. Does not save.
    // A work whose picture has no entry gets one made, as GetCurrentPictureData would.
    [[nodiscard]] std::shared_ptr<PictureData> OverrideCurrentPictureData(const MyWorkData& myWorkData);

    // Where the unreadable document of this launch was kept; empty when there was none.
    [[nodiscard]] const std::string& UnreadableBackupKey() const { return _unreadableBackupKey; }

private:
    // Stores `written`, the document's text, unless saving is blocked for this launch.
    bool Save(const std::string& written);
    [[nodiscard]] bool HasRecord(const char* operation) const;
    // Reads the document under DATA_KEY (the default one when there is none); false, saying why,
    // when it is not a readable document, also when the value stored is not a text at all.
    // `storedText` receives the stored text when there is one, `asWritten` whether it is known to
    // be what the writer makes of the record read.
    static bool ReadStoredDocument(::hueleaf::GameData& record, std::string& storedText, std::string& problem,
                                   bool& asWritten);
    // Copies the stored value of DATA_KEY, of whatever kind, to a free backup key and checks the
    // copy is there.
    bool KeepUnreadableDocument(const std::string& problem);

    std::shared_ptr<::hueleaf::GameData> _gameData;
    std::string _unreadableBackupKey;
    // Set when an unreadable document could not be kept: saving would destroy it.
    bool _saveBlocked = false;
    // Handed out by GetMyWorkDatas before LoadData, so callers can still iterate.
    std::vector<std::shared_ptr<MyWorkData>> _noWorks;
};

}  // namespace hueleaf
