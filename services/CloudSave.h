#pragma once
// The cloud saved game of the game-service account and its key-value set.
//
// The set lives on the device (with a local cache) and travels whole: UploadSet writes it as the
// saved game "GameData", a download reads the saved game's bytes and the game makes them the set
// with ReplaceLocalSet. When the device's copy and the cloud copy have diverged (another device
// wrote since this one last read or wrote), opening with manual resolution calls the conflict
// handler with both versions; the resolver settles it by choosing a version or by new bytes with
// a metadata update, after which the saved game reopens. Every answer arrives on the frame loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "services/KeyValueSet.h"

namespace services {

constexpr const char* kSavedGameName = "GameData";

struct SavedGameMetadata {
    std::string name;
    double totalPlayTimeSeconds = 0.0;
    /// Milliseconds since 1970-01-01 UTC; 0 when never written.
    long long lastModifiedUnixMs = 0;
    std::string description;
    /// The cloud revision this version is (0: not in the cloud yet).
    long long revision = 0;
    std::string writerDevice;
};

/// A metadata change made with a commit; absent members stay as they are.
struct SavedGameUpdate {
    std::optional<double> totalPlayTimeSeconds;
    std::optional<std::string> description;
};

enum class SavedGameStatus { SUCCESS, FAILURE, NOT_SIGNED_IN, NOT_FOUND };
const char* ToString(SavedGameStatus status);

enum class ConflictPolicy { MANUAL, LONGEST_PLAYTIME };

/// Settles one conflict; the first call wins, later calls are ignored.
class ConflictResolver {
public:
    virtual ~ConflictResolver() = default;
    virtual void ChooseVersion(const SavedGameMetadata& chosen) = 0;
    virtual void ResolveWithData(const SavedGameMetadata& chosen, const std::string& bytes,
                                 const SavedGameUpdate& update) = 0;
    virtual bool resolved() const = 0;
};

/// (resolver, cloud version, its bytes, device version, its bytes); a missing side has no bytes.
using ConflictHandler = std::function<void(std::shared_ptr<ConflictResolver> resolver,
                                           const SavedGameMetadata& cloud, const std::optional<std::string>& cloudData,
                                           const SavedGameMetadata& device, const std::optional<std::string>& deviceData)>;
using OpenHandler = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;

class CloudSave {
public:
    virtual ~CloudSave() = default;

    // --- the key-value set ---------------------------------------------------------------------
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// "" when absent.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual const KeyValueSet& LocalSet() const = 0;
    /// Makes `set` the local set (keys it lacks read as "") and stores the local cache.
    virtual void ReplaceLocalSet(const KeyValueSet& set) = 0;
    virtual bool StoreLocalCache() = 0;
    /// The set has been written to the cloud; clears the unsaved mark.
    virtual void MarkSetSaved() = 0;
    virtual bool HasUnsavedChanges() const = 0;

    // --- uploading the set ----------------------------------------------------------------------
    /// Opens "GameData" from the network with manual resolution and the data pre-fetched. Without a
    /// conflict it writes the set's bytes with the play time raised by the seconds since the last
    /// download and the description "Saved game at " + local date and time, then raises
    /// `cloudSaveFinished`. With one it calls the conflict handler.
    virtual void UploadSet() = 0;
    /// Lets the next UploadSet open the game again although a save is under way.
    virtual void MarkSaveNotStarted() = 0;
    virtual void SetConflictHandler(ConflictHandler handler) = 0;
    /// Called when the saved game reopens after a resolution during an upload; the handler
    /// commits (or not) by itself.
    virtual void SetReopenHandler(OpenHandler handler) = 0;
    engine::Event<bool> cloudSaveFinished;

    // --- the saved game ---------------------------------------------------------------------------
    virtual void OpenFromNetwork(const std::string& name, ConflictPolicy policy, OpenHandler done) = 0;
    /// Reads an opened game; the bytes are none on failure.
    virtual void Read(const SavedGameMetadata& game,
                      std::function<void(SavedGameStatus, std::optional<std::string>)> done) = 0;
    virtual void Commit(const SavedGameMetadata& game, const std::string& bytes, const SavedGameUpdate& update,
                        std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) = 0;
    /// Deletes the saved game in the cloud and every key of the local set.
    virtual void DeleteCloudCopy(std::function<void(bool)> done) = 0;
    /// Unscaled seconds since start when the cloud copy was last read; 0 when never.
    virtual double lastDownloadTime() const = 0;
};

}  // namespace services
