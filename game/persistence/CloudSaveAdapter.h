#pragma once
// The game's side of the cloud saved game "GameData": the download of the key-value set as text,
// making a downloaded set the service's own, and the conflict between the device's copy and the
// cloud copy, settled by itself (one save on one device) or by the player's choice of one side
// whole. Its state lives for the process; every callback arrives on the frame loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/CloudSave.h"
#include "services/KeyValueSet.h"

namespace game {

enum class MERGE_DATA_SELECTED { LOCAL_DATA = 0, REMOTE_DATA = 1 };

class CloudSaveAdapter {
public:
    static CloudSaveAdapter& Instance();
    /// Forgets every conflict (tests, and a fresh installation of the services).
    static void Reset();

    /// Registers the conflict and reopen handlers with the service.
    void Install();

    /// Downloads "GameData" (network only, longest play time wins); `onDataLoaded` gets the set's
    /// text, or none when nothing could be read.
    void LoadDataString(std::function<void(std::optional<std::string>)> onDataLoaded);
    /// The saved game's bytes as set text: "" stays "", JSON as it is, anything else from Base64;
    /// none (with a warning) when it does not decode.
    static std::optional<std::string> GetDataString(const std::string& bytes);
    /// Makes the set in `otherData` the service's local set and stores its cache; none when the
    /// text is not a set.
    std::optional<services::KeyValueSet> ReplaceLocalDataGetGameData(const std::string& otherData);

    /// The service's conflict callback: `original` is the cloud version, `unmerged` the device's.
    void ManuallyResolveConflict(std::shared_ptr<services::ConflictResolver> resolver, const services::SavedGameMetadata& original,
                                 const std::optional<std::string>& originalData, const services::SavedGameMetadata& unmerged,
                                 const std::optional<std::string>& unmergedData);
    /// Commits the chosen side whole to the cloud.
    void SelectSaveData(MERGE_DATA_SELECTED userSelection);

    bool conflictPending() const { return conflictPending_; }
    bool choiceBeingCommitted() const { return committing_; }

    /// The screen: busy indicator, the two sides to choose from (player record texts and
    /// metadata of the device and the cloud), and the end of a choice with the chosen set.
    std::function<void()> onEnableLoading;
    std::function<void(const std::string& localPlayer, const services::SavedGameMetadata& localMeta,
                       const std::string& remotePlayer, const services::SavedGameMetadata& remoteMeta)>
        onChoiceNeeded;
    std::function<void(bool succeeded, MERGE_DATA_SELECTED side, const services::KeyValueSet& set)> onChoiceWritten;

private:
    void Choose(const std::shared_ptr<services::ConflictResolver>& resolver, const services::SavedGameMetadata& version);
    void SaveMergedGame(const services::SavedGameMetadata& game, const std::string& savedData, double totalPlaytime,
                        const services::KeyValueSet& data);
    void OnReopened(services::SavedGameStatus status, const services::SavedGameMetadata& game);
    void MergedGameWritten(services::SavedGameStatus status, const services::SavedGameMetadata& game,
                           const services::KeyValueSet& data);
    static std::string SavedGameDescription();

    bool conflictPending_ = false;
    bool committing_ = false;
    std::shared_ptr<services::ConflictResolver> resolver_;
    services::KeyValueSet deviceSet_, cloudSet_;
    services::SavedGameMetadata deviceMeta_, cloudMeta_;
    MERGE_DATA_SELECTED selected_ = MERGE_DATA_SELECTED::LOCAL_DATA;
    services::KeyValueSet chosenSet_;
    std::string chosenBytes_;
    double chosenPlaytime_ = 0.0;
};

}  // namespace game
