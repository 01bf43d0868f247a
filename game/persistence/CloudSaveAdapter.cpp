/*
 * Settles conflicts between the device's and the cloud's copy of the saved game and carries the
 * outcome back to the cloud. Install routes the service's callbacks here: a conflict arrives in
 * ManuallyResolveConflict, which either picks a version at once or holds both sets and asks
 * through onChoiceNeeded. The answer comes in by SelectSaveData, goes to the resolver, and is
 * written when the service reopens the game and OnReopened runs. committing_ and conflictPending_
 * tell OnReopened which of these paths it is on.
 */
#include "game/persistence/CloudSaveAdapter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/persistence/Base64String.h"
#include "services/ServiceFiles.h"
#include "services/Services.h"

namespace game {

namespace {

constexpr const char* PLAYER_KEY = "PLAYER_SAVE_DATA";
constexpr const char* DATA_GUID_KEY = "dataGUID";
constexpr const char* DEVICE_ID_KEY = "deviceID";

std::unique_ptr<CloudSaveAdapter>& Slot() {
    static std::unique_ptr<CloudSaveAdapter> adapter;
    return adapter;
}

// Play time since the last download, added to a version's total when it is committed: a total of
// 3600, downloaded at 50 and committed at 170, becomes 3720. Without a download or a running
// engine it adds 0.
double SecondsSinceDownload() {
    double last = services::Services::Cloud().lastDownloadTime();
    if (last <= 0.0 || !engine::Engine::HasCurrent()) return 0.0;
    return engine::Engine::Current().time().realtimeSinceStartup - last;
}

// Absent, undecodable and unparsable data all become an empty set, so a damaged side still takes
// part in the conflict instead of stopping it.
services::KeyValueSet ParseOrEmpty(const std::optional<std::string>& bytes) {
    if (!bytes) return {};
    auto text = CloudSaveAdapter::GetDataString(*bytes);
    if (!text) return {};
    return services::KeyValueSet::Parse(*text).value_or(services::KeyValueSet{});
}

}  // namespace

CloudSaveAdapter& CloudSaveAdapter::Instance() {
    if (!Slot()) Slot() = std::make_unique<CloudSaveAdapter>();
    return *Slot();
}

// Destroys the adapter together with its screen callbacks, so references from Instance() must not
// be kept across it and the callbacks must be set again.
void CloudSaveAdapter::Reset() { Slot().reset(); }

void CloudSaveAdapter::Install() {
    auto& cloud = services::Services::Cloud();
    // The handlers look up Instance() on each call instead of capturing `this`, so after a Reset
    // they reach the new adapter and not the destroyed one.
    cloud.SetConflictHandler([](std::shared_ptr<services::ConflictResolver> resolver, const services::SavedGameMetadata& cloudMeta,
                                const std::optional<std::string>& cloudData, const services::SavedGameMetadata& deviceMeta,
                                const std::optional<std::string>& deviceData) {
        Instance().ManuallyResolveConflict(std::move(resolver), cloudMeta, cloudData, deviceMeta, deviceData);
    });
    cloud.SetReopenHandler(
        [](services::SavedGameStatus status, const services::SavedGameMetadata& game) { Instance().OnReopened(status, game); });
}

std::string CloudSaveAdapter::SavedGameDescription() { return "Saved game at " + services::LocalDateTimeText(); }

void CloudSaveAdapter::LoadDataString(std::function<void(std::optional<std::string>)> onDataLoaded) {
    engine::Debug::Log("Switching user. Loading default save game.");
    auto& cloud = services::Services::Cloud();
    // `onDataLoaded` is copied into both lambdas because the answers may come after this function
    // has returned. A failed open, a failed read and a read without bytes each end in none.
    cloud.OpenFromNetwork(services::kSavedGameName, services::ConflictPolicy::LONGEST_PLAYTIME,
                          [onDataLoaded](services::SavedGameStatus status, const services::SavedGameMetadata& game) {
                              if (status != services::SavedGameStatus::SUCCESS) return onDataLoaded(std::nullopt);
                              services::Services::Cloud().Read(
                                  game, [onDataLoaded](services::SavedGameStatus readStatus, std::optional<std::string> bytes) {
                                      if (readStatus != services::SavedGameStatus::SUCCESS || !bytes) return onDataLoaded(std::nullopt);
                                      onDataLoaded(GetDataString(*bytes));
                                  });
                          });
}

std::optional<std::string> CloudSaveAdapter::GetDataString(const std::string& bytes) {
    if (bytes.empty()) return std::string();
    // JSON is tried first because FromBase64 refuses characters such as "{", so a plain JSON
    // object would be lost there. The third argument turns parse errors into a discarded value
    // instead of an exception. Decoded Base64 is not checked to be a set; that is left to the
    // caller's parse.
    if (!nlohmann::json::parse(bytes, nullptr, false).is_discarded()) return bytes;
    auto decoded = Base64String::FromBase64(bytes);
    if (!decoded) {
        engine::Debug::LogWarning("Unable to deserialize cloud data!");
        return std::nullopt;
    }
    return std::string(decoded->begin(), decoded->end());
}

std::optional<services::KeyValueSet> CloudSaveAdapter::ReplaceLocalDataGetGameData(const std::string& otherData) {
    auto set = services::KeyValueSet::Parse(otherData);
    if (!set) {
        engine::Debug::LogWarning("Unable to deserialize cloud data!");
        return std::nullopt;
    }
    services::Services::Cloud().ReplaceLocalSet(*set);
    return set;
}

void CloudSaveAdapter::Choose(const std::shared_ptr<services::ConflictResolver>& resolver, const services::SavedGameMetadata& version) {
    if (resolver) resolver->ChooseVersion(version);
}

void CloudSaveAdapter::ManuallyResolveConflict(std::shared_ptr<services::ConflictResolver> resolver,
                                               const services::SavedGameMetadata& original, const std::optional<std::string>& originalData,
                                               const services::SavedGameMetadata& unmerged,
                                               const std::optional<std::string>& unmergedData) {
    // The service found another conflict while the choice was being committed. The player is not
    // asked again: the same side is sent once more from the held sets through the new resolver,
    // and the data passed in here is ignored.
    if (committing_) {
        resolver_ = resolver;
        SelectSaveData(selected_);
        return;
    }
    // Stays false on the paths that settle by themselves, which lets OnReopened go on with the
    // upload; only a real conflict sets it again below.
    conflictPending_ = false;
    engine::Debug::Log("Resolving merge conflict");
    // With one side missing the other wins unasked; with both missing this first test picks the
    // cloud version.
    if (!unmergedData) return Choose(resolver, original);
    if (!originalData) return Choose(resolver, unmerged);

    if (onEnableLoading) onEnableLoading();
    services::KeyValueSet device = ParseOrEmpty(unmergedData);
    services::KeyValueSet cloud = ParseOrEmpty(originalData);
    std::string deviceGuid = device.Get(DATA_GUID_KEY), cloudGuid = cloud.Get(DATA_GUID_KEY);
    // Both writers must be read before deviceID is overwritten below, or they would be equal in
    // each conflict. After the stamping, whichever set is committed names this device as its
    // writer.
    std::string deviceWriter = device.Get(DEVICE_ID_KEY), cloudWriter = cloud.Get(DEVICE_ID_KEY);
    std::string thisDevice = engine::Application::deviceUniqueIdentifier();
    device.Set(DEVICE_ID_KEY, thisDevice);
    cloud.Set(DEVICE_ID_KEY, thisDevice);

    // The two sides are compared with each other, not with this device. The same save by the same
    // writer means one is just an older copy, so the longer play time wins; on a tie, say 500
    // against 500, the device's version is taken.
    if (deviceGuid == cloudGuid && deviceWriter == cloudWriter) {
        engine::Debug::Log("Self conflict - self resolved");
        return Choose(resolver, original.totalPlayTimeSeconds > unmerged.totalPlayTimeSeconds ? original : unmerged);
    }
    engine::Debug::Log("Real conflict to resolve. LOCAL ID: " + deviceWriter + " REMOTE ID: " + cloudWriter);
    // All that SelectSaveData needs is stored before onChoiceNeeded runs, so the screen may answer
    // from inside that callback.
    resolver_ = std::move(resolver);
    deviceSet_ = std::move(device);
    cloudSet_ = std::move(cloud);
    deviceMeta_ = unmerged;
    cloudMeta_ = original;
    conflictPending_ = true;
    if (onChoiceNeeded) onChoiceNeeded(deviceSet_.Get(PLAYER_KEY), deviceMeta_, cloudSet_.Get(PLAYER_KEY), cloudMeta_);
}

void CloudSaveAdapter::SelectSaveData(MERGE_DATA_SELECTED userSelection) {
    engine::Debug::Log("Selected save data");
    // Remembered for a repeated conflict, which sends the same side again, and for the report in
    // onChoiceWritten.
    selected_ = userSelection;
    bool remote = userSelection == MERGE_DATA_SELECTED::REMOTE_DATA;
    const services::KeyValueSet& set = remote ? cloudSet_ : deviceSet_;
    const services::SavedGameMetadata& meta = remote ? cloudMeta_ : deviceMeta_;
    SaveMergedGame(meta, set.ToSavedGameBytes(), meta.totalPlayTimeSeconds + SecondsSinceDownload(), set);
    services::Services::Cloud().MarkSaveNotStarted();
}

void CloudSaveAdapter::SaveMergedGame(const services::SavedGameMetadata& game, const std::string& savedData, double totalPlaytime,
                                      const services::KeyValueSet& data) {
    engine::Debug::Log("Saving merged game");
    // The flag and the chosen values are set before the resolver is called, since OnReopened reads
    // them to write the game and a further conflict checks the flag.
    committing_ = true;
    chosenBytes_ = savedData;
    chosenPlaytime_ = totalPlaytime;
    chosenSet_ = data;
    services::SavedGameUpdate update{totalPlaytime, SavedGameDescription()};
    if (resolver_) resolver_->ResolveWithData(game, savedData, update);
}

void CloudSaveAdapter::OnReopened(services::SavedGameStatus status, const services::SavedGameMetadata& game) {
    auto& cloud = services::Services::Cloud();
    // This reopening follows the player's choice, so the chosen bytes are written. The flag and
    // resolver are cleared first, so a later reopening is not taken for this one.
    if (committing_ && resolver_) {
        committing_ = false;
        resolver_.reset();
        services::SavedGameUpdate update{chosenPlaytime_, SavedGameDescription()};
        // The callback gets its own copy, so a later choice that changes chosenSet_ cannot alter
        // what is reported for this write.
        services::KeyValueSet set = chosenSet_;
        cloud.Commit(game, chosenBytes_, update, [set](services::SavedGameStatus written, const services::SavedGameMetadata& meta) {
            Instance().MergedGameWritten(written, meta, set);
        });
        return;
    }
    // The player has not chosen yet; uploading the device's set now would settle the conflict for
    // them.
    if (conflictPending_) return;
    // Settled without the player: the upload goes on with the device's set.
    if (status != services::SavedGameStatus::SUCCESS) {
        cloud.cloudSaveFinished.Invoke(false);
        return;
    }
    services::SavedGameUpdate update{game.totalPlayTimeSeconds + SecondsSinceDownload(), SavedGameDescription()};
    cloud.Commit(game, cloud.LocalSet().ToSavedGameBytes(), update, [](services::SavedGameStatus written, const services::SavedGameMetadata&) {
        bool ok = written == services::SavedGameStatus::SUCCESS;
        // Marked before listeners are told, and only after a successful write, so a failed upload
        // does not count as saved.
        if (ok) services::Services::Cloud().MarkSetSaved();
        services::Services::Cloud().cloudSaveFinished.Invoke(ok);
    });
}

void CloudSaveAdapter::MergedGameWritten(services::SavedGameStatus status, const services::SavedGameMetadata&,
                                         const services::KeyValueSet& data) {
    bool ok = status == services::SavedGameStatus::SUCCESS;
    if (ok) {
        engine::Debug::Log("Merge data saved successful!");
        services::Services::Cloud().MarkSetSaved();
        // Cleared only once the write succeeded; after a failure conflictPending() still reports
        // the conflict.
        conflictPending_ = false;
    } else {
        engine::Debug::LogWarning(std::string("Failed to write saved game. Request status: ") + services::ToString(status));
    }
    // Called for success and failure alike, so the screen can end its wait. Unlike the automatic
    // path in OnReopened, this one does not raise cloudSaveFinished.
    if (onChoiceWritten) onChoiceWritten(ok, selected_, data);
}

}  // namespace game
