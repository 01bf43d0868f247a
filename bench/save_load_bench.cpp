// Saving and loading a town scene's records through SaveLoadManager, against the bare cost of the
// same work done by hand, like for like:
//  * save: the manager serialises every record, encrypts it and writes it atomically; the raw side
//    encrypts the same JSON bytes (AES-128-CBC with OpenSSL) and writes them atomically.
//  * load: the manager builds the town scene, whose rows read, decrypt and parse their files into
//    records; the raw side reads, decrypts and parses the same files into the same records.
// Both are timed inside the same iteration, alternating which goes first, and the ratio is
// reported per run: these machines are too noisy to compare figures across runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/persistence/JsonDateTime.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/persistence/SaveData.h"
#include "game/persistence/SaveFileTable.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadFiles.h"
#include "game/persistence/SaveLoadManager.h"

namespace fs = std::filesystem;
using game::SaveLoadFileNames;
using game::SaveLoadFolderNames;

namespace {

// A record shaped like the game's larger ones: a header and a list of owned things.
struct BenchEntry {
    int id = 0;
    std::string name;
    int count = 0;
    int level = 1;
    bool unlocked = false;
    float progress = 0.0f;
    game::JsonDateTime when;
};
SAVE_RECORD_JSON(BenchEntry, id, name, count, level, unlocked, progress, when)

struct BenchRecord {
    int version = 3;
    std::string owner;
    int64_t gold = 0;
    std::vector<BenchEntry> entries;
    std::vector<int> flags;
    game::JsonDateTime savedAt;
};
SAVE_RECORD_JSON(BenchRecord, version, owner, gold, entries, flags, savedAt)

using Store = game::SaveLoad<BenchRecord>;

// Every file a town scene keeps: all but the example and the golf and battle temporaries.
const std::vector<SaveLoadFileNames>& TownFiles() {
    static const std::vector<SaveLoadFileNames> files = [] {
        std::vector<SaveLoadFileNames> out;
        for (int i = 0; i < game::SAVE_LOAD_FILE_COUNT; ++i) {
            auto f = static_cast<SaveLoadFileNames>(i);
            if (f == SaveLoadFileNames::EXAMPLE_CLUSTER || f == SaveLoadFileNames::GOLF_SAVE_DATA ||
                f == SaveLoadFileNames::BATTLE_SAVE_DATA || f == SaveLoadFileNames::COURSE_SAVE_TEMP)
                continue;
            out.push_back(f);
        }
        return out;
    }();
    return files;
}

SaveLoadFolderNames FolderOf(SaveLoadFileNames f) {
    return game::SaveFileTable::Entry(f).folder.value_or(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER);
}

// 8 to 22 entries: a few KB of pretty JSON per file, as the real records run.
BenchRecord MakeRecord(int index) {
    BenchRecord r;
    r.owner = std::string(game::EnumName(TownFiles()[index]));
    r.gold = 1000003LL * (index + 1);
    int n = 8 + (index * 7) % 15;
    for (int i = 0; i < n; ++i) {
        BenchEntry e;
        e.id = index * 100 + i;
        e.name = "Item " + std::to_string(index) + "-" + std::to_string(i) + (i % 3 ? " of the east orchard" : "");
        e.count = (i * 37) % 250;
        e.level = 1 + i % 9;
        e.unlocked = i % 2 == 0;
        e.progress = static_cast<float>(i) / static_cast<float>(n);
        e.when = game::JsonDateTime(638000000000000000LL + 10000000LL * 3600 * i);
        r.entries.push_back(e);
    }
    for (int i = 0; i < 24; ++i) r.flags.push_back((i * index) % 5);
    r.savedAt = game::JsonDateTime(638400000000000000LL + index);
    return r;
}

// One save component per file, as the town's managers each own their record.
class BenchOwner : public game::RequiresSaveLoad {
public:
    BenchRecord record;
    bool loadedFromFile = false;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override {
        auto loaded = Store::Load(folder, file);
        loadedFromFile = loaded.has_value();
        if (loaded) record = std::move(*loaded);
    }
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override {
        if (!isCloudSave) Store::Save(record, folder, file);
    }
    std::optional<game::ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) override {
        return Store::ConfigureBugReportData(record);
    }
    void PrintCurrentSaveData() override {}
    void LoadInTutorialData(SaveLoadFileNames, const std::string& data) override {
        if (auto r = Store::LoadTutorialData(data)) record = *r;
    }
};

// The bare path: what the store's work costs without the record layer or the engine.
namespace raw {

game::ByteBuffer Encrypt(const std::string& text, const game::ByteBuffer& key) {
    game::ByteBuffer out(16 + text.size() + 16);
    if (RAND_bytes(out.data(), 16) != 1) throw std::runtime_error("RAND_bytes failed");
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), out.data()) == 1 &&
              EVP_EncryptUpdate(ctx, out.data() + 16, &n1, reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, out.data() + 16 + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) throw std::runtime_error("encryption failed");
    out.resize(16 + static_cast<size_t>(n1 + n2));
    return out;
}

std::string Decrypt(const game::ByteBuffer& data, const game::ByteBuffer& key) {
    if (data.size() < 32) throw std::runtime_error("too short");
    std::string out(data.size() - 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), data.data()) == 1 &&
              EVP_DecryptUpdate(ctx, dst, &n1, data.data() + 16, static_cast<int>(data.size() - 16)) == 1 &&
              EVP_DecryptFinal_ex(ctx, dst + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) throw std::runtime_error("decryption failed");
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

void AtomicWrite(const fs::path& path, const game::ByteBuffer& bytes) {
    std::string tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("open failed");
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            ::close(fd);
            throw std::runtime_error("write failed");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) throw std::runtime_error("fsync failed");
    if (::rename(tmp.c_str(), path.c_str()) != 0) throw std::runtime_error("rename failed");
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

game::ByteBuffer ReadAll(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("open failed");
    game::ByteBuffer out;
    uint8_t buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            ::close(fd);
            throw std::runtime_error("read failed");
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return out;
}

}  // namespace raw

// An engine on a fresh data folder with an empty scene and the town scene. The folder goes under
// FAIRLUNE_BENCH_DIR when set, else the system's temporary folder; keep it off memory-backed file
// systems, where fsync costs nothing.
class Harness {
public:
    Harness() {
        const char* base = std::getenv("FAIRLUNE_BENCH_DIR");
        root_ = fs::path(base ? base : fs::temp_directory_path().string()) / ("fairlune-bench-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "raw");
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(root_.string());
        engine::Application::SetHeadless(true);
        engine_ = std::make_unique<engine::Engine>();
        for (size_t i = 0; i < TownFiles().size(); ++i) {
            records_.push_back(MakeRecord(static_cast<int>(i)));
            texts_.push_back(Store::ToJson(records_.back()));
            totalBytes_ += texts_.back().size();
        }
        key_ = game::AESEncryption::BuiltInKey();
        engine_->scenes().Register("Empty", [](engine::Scene&) {});
        engine_->scenes().Register("HomeTownScene", [this](engine::Scene&) { BuildTown(); });
        engine_->scenes().LoadSceneNow("Empty");
    }
    ~Harness() {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
        engine::Debug::SetEcho(true);
    }

    void EnterTown() { engine_->scenes().LoadSceneNow("HomeTownScene"); }
    void LeaveTown() { engine_->scenes().LoadSceneNow("Empty"); }

    game::SaveLoadManager* manager = nullptr;
    std::vector<BenchOwner*> owners;

    const std::vector<BenchRecord>& records() const { return records_; }
    const std::vector<std::string>& texts() const { return texts_; }
    const game::ByteBuffer& key() const { return key_; }
    size_t totalBytes() const { return totalBytes_; }
    fs::path RawPath(size_t i) const { return root_ / "raw" / (std::string(game::EnumName(TownFiles()[i])) + ".bin"); }

private:
    void BuildTown() {
        auto* root = engine::GameObject::Create("Managers");
        root->AddComponent<game::EventManager>();
        owners.clear();
        std::vector<game::SaveData> rows;
        for (size_t i = 0; i < TownFiles().size(); ++i) {
            auto* holder = engine::GameObject::Create(std::string(game::EnumName(TownFiles()[i])) + " Manager", root);
            auto* owner = holder->AddComponent<BenchOwner>();
            owner->record = records_[i];
            owners.push_back(owner);
            game::SaveData d;
            d.ScriptToSaveLoadTo = owner;
            d.FileName = TownFiles()[i];
            d.FolderName = FolderOf(TownFiles()[i]);
            rows.push_back(d);
        }
        manager = root->AddComponent<game::SaveLoadManager>();
        manager->AllSceneSaveLoadData = rows;
    }

    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<BenchRecord> records_;
    std::vector<std::string> texts_;
    game::ByteBuffer key_;
    size_t totalBytes_ = 0;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void Report(benchmark::State& state, const Harness& h, double managerSeconds, double rawSeconds, const char* what) {
    double passes = static_cast<double>(state.iterations());
    state.counters["files"] = static_cast<double>(TownFiles().size());
    state.counters["json_kb"] = static_cast<double>(h.totalBytes()) / 1024.0;
    state.counters["manager_ms"] = managerSeconds * 1e3 / passes;
    state.counters["raw_ms"] = rawSeconds * 1e3 / passes;
    state.counters["ratio"] = rawSeconds > 0 ? managerSeconds / rawSeconds : 0.0;
    state.SetLabel(what);
}

// The manager's save on "LoadingGolfScene": every row, serialised, encrypted and written atomically.
void BM_SaveTownRecords(benchmark::State& state) {
    Harness h;
    h.EnterTown();
    if (!h.manager || h.manager->ErrorThrownDoNotSave) {
        state.SkipWithError("the town scene did not start cleanly");
        return;
    }
    double managerSeconds = 0, rawSeconds = 0;
    bool managerFirst = true;
    for (auto _ : state) {
        auto managerPass = [&] {
            auto t = Clock::now();
            game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SCENE_LOADING);
            managerSeconds += Seconds(t);
        };
        auto rawPass = [&] {
            auto t = Clock::now();
            for (size_t i = 0; i < h.texts().size(); ++i) raw::AtomicWrite(h.RawPath(i), raw::Encrypt(h.texts()[i], h.key()));
            rawSeconds += Seconds(t);
        };
        // Alternating the order keeps either side from always meeting a warmer cache.
        if (managerFirst) {
            managerPass();
            rawPass();
        } else {
            rawPass();
            managerPass();
        }
        managerFirst = !managerFirst;
    }
    if (h.manager->ErrorThrownDoNotSave) {
        state.SkipWithError("the manager locked saving during the run");
        return;
    }
    // Both sides must have stored the same plain bytes, or the comparison means nothing.
    for (size_t i = 0; i < h.texts().size(); ++i) {
        auto stored = raw::ReadAll(game::SaveLoadFiles::GetFilePath(FolderOf(TownFiles()[i]), TownFiles()[i]));
        if (raw::Decrypt(stored, h.key()) != h.texts()[i] || raw::Decrypt(raw::ReadAll(h.RawPath(i)), h.key()) != h.texts()[i]) {
            state.SkipWithError("the stored records differ from the bytes the raw side wrote");
            return;
        }
    }
    Report(state, h, managerSeconds, rawSeconds, "manager: serialise+encrypt+atomic write; raw: encrypt+atomic write");
}

// The manager's load at scene creation (scene building included: that is where rows load), against
// reading, decrypting and parsing the same files into the same records.
void BM_LoadTownRecords(benchmark::State& state) {
    Harness h;
    for (size_t i = 0; i < h.records().size(); ++i) {
        Store::Save(h.records()[i], FolderOf(TownFiles()[i]), TownFiles()[i]);
        raw::AtomicWrite(h.RawPath(i), raw::Encrypt(h.texts()[i], h.key()));
    }
    double managerSeconds = 0, rawSeconds = 0;
    size_t rawEntries = 0;
    bool managerFirst = true;
    for (auto _ : state) {
        h.LeaveTown();
        auto managerPass = [&] {
            auto t = Clock::now();
            h.EnterTown();
            managerSeconds += Seconds(t);
        };
        auto rawPass = [&] {
            auto t = Clock::now();
            for (size_t i = 0; i < h.texts().size(); ++i) {
                std::string text = raw::Decrypt(raw::ReadAll(h.RawPath(i)), h.key());
                BenchRecord record = nlohmann::json::parse(text).get<BenchRecord>();
                rawEntries += record.entries.size();
                benchmark::DoNotOptimize(record.entries.data());
            }
            rawSeconds += Seconds(t);
        };
        if (managerFirst) {
            managerPass();
            rawPass();
        } else {
            rawPass();
            managerPass();
        }
        managerFirst = !managerFirst;
    }
    benchmark::DoNotOptimize(rawEntries);
    if (!h.manager || h.manager->ErrorThrownDoNotSave) {
        state.SkipWithError("the manager failed to load the town's records");
        return;
    }
    for (size_t i = 0; i < h.owners.size(); ++i) {
        if (!h.owners[i]->loadedFromFile || Store::ToJson(h.owners[i]->record) != h.texts()[i]) {
            state.SkipWithError("a loaded record differs from the one saved");
            return;
        }
    }
    Report(state, h, managerSeconds, rawSeconds, "manager: scene build+read+decrypt+parse; raw: read+decrypt+parse");
}

}  // namespace

BENCHMARK(BM_SaveTownRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTownRecords)->Unit(benchmark::kMillisecond);
