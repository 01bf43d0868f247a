/*
 * Keeps a key-value set and the last synced version per account on this device, and a numbered
 * saved-game copy in the account's cloud folder. UploadSet sends the set through the steps upload,
 * open and write, while OpenFromNetwork, Read and Commit offer single steps to a caller. An upload
 * meets a conflict when the revision in sync.json differs from the cloud's; RaiseConflict then
 * hands out a Resolver, whose choice returns through Resolved. WriteCloud and Read bring sync.json
 * level with the cloud. saveStarted_ turns away a second upload until FinishUpload or Commit
 * clears it.
 */
#include "services/LocalCloudSave.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/FrameLoopDispatch.h"
#include "services/SavedGameCopy.h"
#include "services/ServiceFiles.h"

namespace services {

namespace fs = std::filesystem;

namespace {

// None when the file cannot be read or parsed; the inner optional is empty when a readable version
// carries no bytes.
std::optional<std::pair<SavedGameMetadata, std::optional<std::string>>> ReadVersion(const std::string& path) {
    auto text = ReadWholeFile(path);
    if (!text) return std::nullopt;
    auto copy = ParseSavedGameCopy(*text, path);
    if (!copy) return std::nullopt;
    return std::make_pair(copy->meta, copy->bytes);
}

std::string VersionText(const SavedGameMetadata& m, const std::optional<std::string>& bytes) { return SavedGameCopyText(m, bytes); }

SavedGameMetadata NamedGame(const std::string& name) {
    SavedGameMetadata m;
    m.name = name;
    return m;
}

double NowSeconds() { return engine::Engine::Current().time().realtimeSinceStartup; }

}  // namespace

// Carries one conflict from RaiseConflict to Resolved. The handler gets it by shared pointer and
// may decide later, so the LocalCloudSave it refers to must still exist then. resolved_ is set
// before the write starts, which makes a second choice do nothing.
class LocalCloudSave::Resolver : public ConflictResolver {
public:
    Resolver(LocalCloudSave& owner, Conflict conflict, bool duringUpload, OpenHandler done)
        : owner_(owner), conflict_(std::move(conflict)), duringUpload_(duringUpload), done_(std::move(done)) {}

    void ChooseVersion(const SavedGameMetadata& chosen) override {
        if (resolved_) return;
        resolved_ = true;
        // The cloud side is picked when revision, writer and time all match; other metadata means
        // the device side. The revision alone could not tell two versions with the same number
        // apart.
        bool cloud = chosen.revision == conflict_.cloud.meta.revision &&
                     chosen.writerDevice == conflict_.cloud.meta.writerDevice &&
                     chosen.lastModifiedUnixMs == conflict_.cloud.meta.lastModifiedUnixMs;
        const Version& v = cloud ? conflict_.cloud : conflict_.device;
        engine::Debug::Log(std::string("Cloud save: conflict resolved with the ") + (cloud ? "cloud" : "device") +
                           " version");
        owner_.Resolved(conflict_, duringUpload_, v.meta, v.bytes, {}, done_);
    }
    void ResolveWithData(const SavedGameMetadata& chosen, const std::string& bytes,
                         const SavedGameUpdate& update) override {
        if (resolved_) return;
        resolved_ = true;
        engine::Debug::Log("Cloud save: conflict resolved with new data");
        owner_.Resolved(conflict_, duringUpload_, chosen, bytes, update, done_);
    }
    bool resolved() const override { return resolved_; }

private:
    LocalCloudSave& owner_;
    Conflict conflict_;
    bool duringUpload_;
    OpenHandler done_;
    bool resolved_ = false;
};

LocalCloudSave::LocalCloudSave(LocalGameService& account) : account_(account) {}

std::string LocalCloudSave::CloudFile(const std::string& id) const {
    return (fs::path(account_.AccountCloudFolder(id)) / (std::string(kSavedGameName) + ".json")).string();
}

std::string LocalCloudSave::DeviceFile(const std::string& file) const {
    return (fs::path(account_.AccountDeviceFolder(accountId())) / file).string();
}

// The cache belongs to one account id. When that id changes, the old values are cleared before the
// new file is read, so a missing or unreadable file gives an empty set and not the previous
// account's values.
void LocalCloudSave::EnsureLoaded() const {
    if (loaded_ && loadedFor_ == accountId()) return;
    set_.Clear();
    if (auto text = ReadWholeFile(DeviceFile("keyvalue.json"))) {
        if (auto set = KeyValueSet::Parse(*text))
            set_ = std::move(*set);
        else
            engine::Debug::LogWarning("Cloud save: the local key-value cache cannot be read; starting empty");
    }
    loaded_ = true;
    loadedFor_ = accountId();
}

void LocalCloudSave::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    set_.Set(key, value);
    unsaved_ = true;
    StoreLocalCache();
}

std::string LocalCloudSave::GetString(const std::string& key) const {
    EnsureLoaded();
    return set_.Get(key);
}

const KeyValueSet& LocalCloudSave::LocalSet() const {
    EnsureLoaded();
    return set_;
}

void LocalCloudSave::ReplaceLocalSet(const KeyValueSet& set) {
    // Must come before the assignment: StoreLocalCache also calls EnsureLoaded, and a reload there
    // would replace the new set with the one on disk.
    EnsureLoaded();
    set_ = set;
    StoreLocalCache();
}

bool LocalCloudSave::StoreLocalCache() {
    EnsureLoaded();
    if (WriteFileAtomic(DeviceFile("keyvalue.json"), set_.Serialize())) return true;
    engine::Debug::LogWarning("Cloud save: cannot store the local key-value cache");
    return false;
}

long long LocalCloudSave::KnownRevision() const {
    auto v = ReadVersion(DeviceFile("sync.json"));
    return v ? v->first.revision : 0;
}

std::optional<std::pair<SavedGameMetadata, std::string>> LocalCloudSave::CloudCopy(const std::string& id) const {
    auto v = ReadVersion(CloudFile(id));
    if (!v) return std::nullopt;
    return std::make_pair(v->first, v->second.value_or(std::string()));
}

void LocalCloudSave::SetCloudCopy(const std::string& id, const std::string& bytes, SavedGameMetadata metadata) {
    auto old = CloudCopy(id);
    metadata.name = kSavedGameName;
    // A positive revision is kept as given; otherwise the next one is used, so 4 is followed by 5
    // and a first copy gets 1. sync.json is left alone, so a revision other than the recorded one
    // makes the next upload a conflict.
    if (metadata.revision <= 0) metadata.revision = (old ? old->first.revision : 0) + 1;
    if (!WriteFileAtomic(CloudFile(id), VersionText(metadata, bytes)))
        engine::Debug::LogWarning("Cloud save: cannot write the cloud copy of " + id);
}

void LocalCloudSave::ProduceConflict(std::optional<std::string> deviceBytes, SavedGameMetadata deviceMeta,
                                     std::optional<std::string> cloudBytes, SavedGameMetadata cloudMeta) {
    // Conflict takes the cloud side first, the reverse of the parameters. It stays pending until
    // one upload or open uses it up.
    forcedConflict_ = Conflict{{std::move(cloudMeta), std::move(cloudBytes)}, {std::move(deviceMeta), std::move(deviceBytes)}};
}

std::optional<LocalCloudSave::Conflict> LocalCloudSave::FindConflict(const std::optional<std::string>& deviceBytes) {
    if (forcedConflict_) {
        auto c = std::move(*forcedConflict_);
        forcedConflict_.reset();
        return c;
    }
    auto cloud = CloudCopy(accountId());
    if (!cloud) return std::nullopt;
    auto known = ReadVersion(DeviceFile("sync.json"));
    long long knownRevision = known ? known->first.revision : 0;
    // Equal revisions mean this device has already seen the cloud version. With 3 recorded and 4
    // in the cloud, another write came between and the two conflict; so does a first cloud copy
    // with no record here, as 0 differs from 1.
    if (knownRevision == cloud->first.revision) return std::nullopt;
    Conflict c;
    c.cloud = {cloud->first, cloud->second};
    c.device.meta = known ? known->first : NamedGame(kSavedGameName);
    // The record may name another device as the writer of the last synced version, but the unsent
    // bytes are this device's.
    c.device.meta.writerDevice = account_.deviceId();
    c.device.bytes = deviceBytes;
    return c;
}

std::optional<SavedGameMetadata> LocalCloudSave::WriteCloud(const SavedGameMetadata& base, const std::string& bytes,
                                                            const SavedGameUpdate& update) {
    auto cloud = CloudCopy(accountId());
    SavedGameMetadata m = base;
    m.name = kSavedGameName;
    // Counted from the stored copy, not from `base`: with the cloud at 5, a chosen version of
    // revision 3 is written as 6, so a device that knows 5 notices the change.
    m.revision = (cloud ? cloud->first.revision : 0) + 1;
    m.writerDevice = account_.deviceId();
    m.lastModifiedUnixMs = UnixMillisNow();
    if (update.totalPlayTimeSeconds) m.totalPlayTimeSeconds = *update.totalPlayTimeSeconds;
    if (update.description) m.description = *update.description;
    std::string text = VersionText(m, bytes);
    if (!WriteFileAtomic(CloudFile(accountId()), text)) {
        engine::Debug::LogWarning("Cloud save: cannot write the cloud copy");
        return std::nullopt;
    }
    // Recording the same version lets the next FindConflict see equal revisions. The cloud copy is
    // already written by now, so a failure here is logged and the save still counts.
    if (!WriteFileAtomic(DeviceFile("sync.json"), text))
        engine::Debug::LogWarning("Cloud save: cannot record the written revision on this device");
    return m;
}

// Ends an upload on success or failure. The flag is cleared before the event is raised, so a
// listener may start another upload.
void LocalCloudSave::FinishUpload(bool ok) {
    saveStarted_ = false;
    if (ok) unsaved_ = false;
    engine::Debug::Log(ok ? "Cloud save: the set was uploaded" : "Cloud save: the upload failed");
    cloudSaveFinished.Invoke(ok);
}

void LocalCloudSave::UploadSet() {
    if (saveStarted_) {
        engine::Debug::Log("Cloud save: a save is already under way; this upload waits for it");
        return;
    }
    saveStarted_ = true;
    // The bytes are fixed here; the later steps send this snapshot, not the set as it is by then.
    std::string bytes = LocalSet().ToSavedGameBytes();
    controls_.Deliver("upload", [this, bytes](bool ok) {
        if (!ok || !account_.IsSignedIn()) return FinishUpload(false);
        controls_.Deliver("open", [this, bytes](bool opened) {
            if (!opened) {
                engine::Debug::LogWarning("Cloud save: cannot open the saved game");
                return FinishUpload(false);
            }
            if (auto conflict = FindConflict(bytes)) return RaiseConflict(std::move(*conflict), true, {});
            auto cloud = CloudCopy(accountId());
            SavedGameMetadata base = cloud ? cloud->first : NamedGame(kSavedGameName);
            // Play time grows by the time since the last Read: 100 s in the base, a clock of 50
            // and a Read at 20 give 130.
            SavedGameUpdate update{base.totalPlayTimeSeconds + (NowSeconds() - lastDownloadTime_),
                                   "Saved game at " + LocalDateTimeText()};
            controls_.Deliver("write", [this, base, bytes, update](bool writeOk) {
                FinishUpload(writeOk && WriteCloud(base, bytes, update).has_value());
            });
        });
    });
}

void LocalCloudSave::RaiseConflict(Conflict conflict, bool duringUpload, OpenHandler done) {
    engine::Debug::Log("Cloud save: the device copy and the cloud copy have diverged");
    auto resolver = std::make_shared<Resolver>(*this, conflict, duringUpload, std::move(done));
    if (!conflictHandler_) {
        // Nobody asked to decide: keep the longer play time, the device's on a tie.
        bool cloud = conflict.cloud.meta.totalPlayTimeSeconds > conflict.device.meta.totalPlayTimeSeconds;
        resolver->ChooseVersion(cloud ? conflict.cloud.meta : conflict.device.meta);
        return;
    }
    conflictHandler_(resolver, conflict.cloud.meta, conflict.cloud.bytes, conflict.device.meta, conflict.device.bytes);
}

void LocalCloudSave::Resolved(const Conflict& conflict, bool duringUpload, const SavedGameMetadata& chosen,
                              std::optional<std::string> newBytes, const SavedGameUpdate& update, OpenHandler done) {
    // Captured by copy: the references can point into the resolver, which may be gone when the
    // write runs.
    controls_.Deliver("write", [=, this](bool ok) {
        std::optional<SavedGameMetadata> written;
        // Choosing a version that has no bytes writes nothing and takes the failure path below.
        if (ok && newBytes) written = WriteCloud(chosen, *newBytes, update);
        if (!written) {
            engine::Debug::LogWarning("Cloud save: the resolution could not be written");
            if (duringUpload) return FinishUpload(false);
            if (done) done(SavedGameStatus::FAILURE, chosen);
            return;
        }
        // A round counts one down and offers the version just written as the cloud side. With
        // repeatConflicts_ at 2, three successful decisions are needed before the result is final.
        if (repeatConflicts_ > 0) {
            --repeatConflicts_;
            Conflict again = conflict;
            again.cloud = {*written, newBytes};
            return RaiseConflict(std::move(again), duringUpload, done);
        }
        if (duringUpload) {
            // With a reopen handler the upload is not finished here: saveStarted_ stays set until
            // Commit clears it.
            if (reopenHandler_) return reopenHandler_(SavedGameStatus::SUCCESS, *written);
            return FinishUpload(true);
        }
        if (done) done(SavedGameStatus::SUCCESS, *written);
    });
}

void LocalCloudSave::OpenFromNetwork(const std::string& name, ConflictPolicy policy, OpenHandler done) {
    controls_.Deliver("open", [this, name, policy, done = std::move(done)](bool ok) {
        if (!ok) return done(SavedGameStatus::FAILURE, NamedGame(name));
        if (!account_.IsSignedIn()) return done(SavedGameStatus::NOT_SIGNED_IN, NamedGame(name));
        // Reading never has unsent device changes of its own; only a forced conflict meets one.
        if (forcedConflict_) {
            auto conflict = std::move(*forcedConflict_);
            forcedConflict_.reset();
            if (policy == ConflictPolicy::LONGEST_PLAYTIME) {
                // Without a handler RaiseConflict picks the longer play time at once, so the
                // handler is taken away for this call and put back after it.
                auto saved = conflictHandler_;
                conflictHandler_ = nullptr;
                RaiseConflict(std::move(conflict), false, done);
                conflictHandler_ = saved;
            } else {
                RaiseConflict(std::move(conflict), false, done);
            }
            return;
        }
        auto cloud = CloudCopy(accountId());
        done(SavedGameStatus::SUCCESS, cloud ? cloud->first : NamedGame(name));
    });
}

void LocalCloudSave::Read(const SavedGameMetadata& game,
                          std::function<void(SavedGameStatus, std::optional<std::string>)> done) {
    controls_.Deliver("read", [this, done = std::move(done)](bool ok) {
        if (!ok) return done(SavedGameStatus::FAILURE, std::nullopt);
        if (!account_.IsSignedIn()) return done(SavedGameStatus::NOT_SIGNED_IN, std::nullopt);
        auto cloud = CloudCopy(accountId());
        lastDownloadTime_ = NowSeconds();
        // Recording what was read marks this revision as known, so a following upload meets no
        // conflict unless the cloud copy changes again.
        if (cloud && !WriteFileAtomic(DeviceFile("sync.json"), VersionText(cloud->first, cloud->second)))
            engine::Debug::LogWarning("Cloud save: cannot record the read revision on this device");
        done(SavedGameStatus::SUCCESS, cloud ? cloud->second : std::string());
    });
}

void LocalCloudSave::Commit(const SavedGameMetadata& game, const std::string& bytes, const SavedGameUpdate& update,
                            std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) {
    controls_.Deliver("write", [this, game, bytes, update, done = std::move(done)](bool ok) {
        // Cleared on failure too, since a save passed to the reopen handler would otherwise block
        // later uploads.
        saveStarted_ = false;
        std::optional<SavedGameMetadata> written;
        if (ok && account_.IsSignedIn()) written = WriteCloud(game, bytes, update);
        if (!written) return done(SavedGameStatus::FAILURE, game);
        done(SavedGameStatus::SUCCESS, *written);
    });
}

void LocalCloudSave::DeleteCloudCopy(std::function<void(bool)> done) {
    controls_.Deliver("delete", [this, done = std::move(done)](bool ok) {
        if (ok && account_.IsSignedIn()) {
            std::error_code ec;
            fs::remove(CloudFile(accountId()), ec);
            // Taken before `ec` is reused below. Removing a file that does not exist sets no
            // error, so deleting nothing counts as success.
            bool removed = !ec;
            fs::remove(DeviceFile("sync.json"), ec);
            // Loaded first, so that StoreLocalCache does not bring the old values back after the
            // clear.
            EnsureLoaded();
            set_.Clear();
            // The store stands on the left so that it runs even when the removal failed.
            removed = StoreLocalCache() && removed;
            engine::Debug::Log(removed ? "Cloud save: the cloud copy was deleted" : "Cloud save: deleting the cloud copy failed");
            if (done) done(removed);
            return;
        }
        engine::Debug::LogWarning("Cloud save: cannot delete the cloud copy");
        if (done) done(false);
    });
}

}  // namespace services
