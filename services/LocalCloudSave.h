#pragma once
// The cloud saved game and key-value set as they run on this machine.
//
// The cloud copy of an account is <cloud>/accounts/<id>/GameData.json (bytes, metadata and a
// revision number). The device keeps, in <data>/services/account/<id>/, its key-value set cache
// and the cloud revision it last read or wrote. A device whose known revision is not the cloud's
// has diverged: its next upload is a conflict with both versions' data, exactly as a second
// device would cause it. A plain open for reading has no unsent device changes, so it meets a
// conflict only when one is produced with ProduceConflict.
//
// Controls (operation names): "open", "read", "write", "delete", "upload" (counted).
#include <memory>
#include <optional>
#include <string>

#include "services/CloudSave.h"
#include "services/LocalGameService.h"

namespace services {

class LocalCloudSave : public CloudSave {
public:
    /// `account` must outlive this object.
    explicit LocalCloudSave(LocalGameService& account);

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) const override;
    const KeyValueSet& LocalSet() const override;
    void ReplaceLocalSet(const KeyValueSet& set) override;
    bool StoreLocalCache() override;
    void MarkSetSaved() override { unsaved_ = false; }
    bool HasUnsavedChanges() const override { return unsaved_; }

    void UploadSet() override;
    void MarkSaveNotStarted() override { saveStarted_ = false; }
    void SetConflictHandler(ConflictHandler handler) override { conflictHandler_ = std::move(handler); }
    void SetReopenHandler(OpenHandler handler) override { reopenHandler_ = std::move(handler); }

    void OpenFromNetwork(const std::string& name, ConflictPolicy policy, OpenHandler done) override;
    void Read(const SavedGameMetadata& game,
              std::function<void(SavedGameStatus, std::optional<std::string>)> done) override;
    void Commit(const SavedGameMetadata& game, const std::string& bytes, const SavedGameUpdate& update,
                std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) override;
    void DeleteCloudCopy(std::function<void(bool)> done) override;
    double lastDownloadTime() const override { return lastDownloadTime_; }

    // --- controls --------------------------------------------------------------------------------
    ServiceControls& controls() { return controls_; }
    int uploadCount() const { return controls_.Calls("upload"); }
    /// Stores `bytes` as an account's cloud copy (any form: Base64, raw JSON, old member names).
    void SetCloudCopy(const std::string& accountId, const std::string& bytes, SavedGameMetadata metadata);
    /// The cloud copy of an account as stored, or none.
    std::optional<std::pair<SavedGameMetadata, std::string>> CloudCopy(const std::string& accountId) const;
    /// The next open meets exactly this conflict (either side may lack data).
    void ProduceConflict(std::optional<std::string> deviceBytes, SavedGameMetadata deviceMeta,
                         std::optional<std::string> cloudBytes, SavedGameMetadata cloudMeta);
    /// The next `times` reopens after a resolution meet the same conflict again.
    void RepeatConflictOnReopen(int times) { repeatConflicts_ = times; }
    bool saveStarted() const { return saveStarted_; }

private:
    struct Version {
        SavedGameMetadata meta;
        std::optional<std::string> bytes;
    };
    struct Conflict {
        Version cloud;
        Version device;
    };
    class Resolver;
    friend class Resolver;

    std::string accountId() const { return account_.accountId(); }
    void EnsureLoaded() const;
    std::string CloudFile(const std::string& id) const;
    std::string DeviceFile(const std::string& file) const;
    long long KnownRevision() const;
    void SetKnownRevision(long long revision);
    std::optional<Conflict> FindConflict(const std::optional<std::string>& deviceBytes);
    /// Writes a new cloud revision; none on failure.
    std::optional<SavedGameMetadata> WriteCloud(const SavedGameMetadata& base, const std::string& bytes,
                                                const SavedGameUpdate& update);
    void RaiseConflict(Conflict conflict, bool duringUpload, OpenHandler done);
    void Resolved(const Conflict& conflict, bool duringUpload, const SavedGameMetadata& chosen,
                  std::optional<std::string> newBytes, const SavedGameUpdate& update, OpenHandler done);
    void FinishUpload(bool ok);

    LocalGameService& account_;
    ServiceControls controls_;
    mutable KeyValueSet set_;
    mutable std::string loadedFor_;
    mutable bool loaded_ = false;
    bool unsaved_ = false;
    bool saveStarted_ = false;
    double lastDownloadTime_ = 0.0;
    int repeatConflicts_ = 0;
    std::optional<Conflict> forcedConflict_;
    ConflictHandler conflictHandler_;
    OpenHandler reopenHandler_;
};

}  // namespace services
