#pragma once

namespace hueleaf {

// The browser build's data folder lives in the page's IndexedDB: the page mounts it (IDBFS) and
// reads it back before the game starts (hueleaf-pre.js). Writes land in memory first; the page
// notes every file changed under the folder, and this copies the changes to IndexedDB.
class WebDataFolder {
public:
    // After a frame: starts copying the folder to IndexedDB when a file in it changed since the
    // last copy (one copy at a time; changes made meanwhile go with the next).
    static void PersistChanges();
    // True from a copy to IndexedDB that failed (storage full or refused, as in a private window)
    // until one that succeeded: what the game holds would not outlive the page.
    [[nodiscard]] static bool CopyFailing();
};

}  // namespace hueleaf
