/*
 * Overwrites the play choice in the hand-over record and reports the record's fields to a state
 * writer, the current work by its ID only.
 */
#include "game/shell/SceneComunicator.h"

#include "engine/core/StateWriter.h"

namespace hueleaf {

// LastPictureTheme and IsShowMyWork stay as they were, while a null work drops the share held on
// the previous one.
void SceneComunicator::OnPlay(std::int32_t selectedPictureID, bool isRepaint, std::shared_ptr<MyWorkData> myWorkData) {
    PersistentData.CurrentMyWorkData = std::move(myWorkData);
    PersistentData.SelectedPictureID = selectedPictureID;
    PersistentData.IsRepaint = isRepaint;
}

void SceneComunicator::DescribeState(StateWriter& writer) const {
    writer.Set("selectedPictureID", PersistentData.SelectedPictureID);
    writer.Set("isRepaint", PersistentData.IsRepaint);
    writer.Set("currentMyWork", PersistentData.CurrentMyWorkData ? PersistentData.CurrentMyWorkData->ID : "");
    writer.Set("lastPictureTheme", static_cast<int>(PersistentData.LastPictureTheme));
    writer.Set("isShowMyWork", PersistentData.IsShowMyWork);
}

}  // namespace hueleaf
