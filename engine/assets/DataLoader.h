#pragma once
// Loading designer records from JSON files under the content folder. Include this only where
// records are read (it brings in the JSON library); holders of records need DataStore.h alone.
//
// A record type T gives:
//   - void from_json(const nlohmann::json&, T&) in T's namespace, declared where
//     LoadCatalogue<T> is called (see ReadField for members that may be missing), and
//   - optionally static std::unique_ptr<T> MakeRecord(const nlohmann::json&), which reads a record
//     that may be of a type derived from T (chosen from its members) in place of from_json, and
//   - optionally template <class V> void VisitRefs(V& visit) calling visit("field", ref) for
//     each AssetRef<U> or std::vector<AssetRef<U>> member, so the loader can resolve them.
// Every record is a JSON object with a text member "id", unique within its catalogue.
#include <nlohmann/json.hpp>

#include <concepts>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataStore.h"
#include "engine/assets/LoadResult.h"
#include "engine/core/Application.h"
#include "engine/core/JsonRead.h"

namespace engine {

/// Reads and parses one JSON file. A missing or unreadable file, or text that is not JSON
/// (with the parser's line and column), is a failure naming the file.
LoadResult ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out);

/// The ".json" files of a folder and its sub-folders in name order, or the path itself when it
/// is a file. A missing path is a failure naming it.
LoadResult ListDataFiles(const std::filesystem::path& fileOrFolder, std::vector<std::filesystem::path>& files);

/// Logs the failure of a load (once, as an error) and hands it back.
LoadResult ReportLoadFailure(LoadResult failure);

/// A content set loaded on first use into `slot`: `load(result)` makes it or fills `result`
/// with the failure. Only a good load is kept; a failed one is reported and tried again at the
/// next use.
template <class T, class Load> T* KeepGoodLoad(std::unique_ptr<T>& slot, Load&& load) {
    if (!slot) {
        LoadResult result;
        slot = load(result);
        if (!slot) ReportLoadFailure(result);
    }
    return slot.get();
}

/// Where a load of designer records stands: the file being read and the record in it, which a
/// fault is reported against.
struct RecordPlace {
    std::string file;
    std::string recordId;
};

/// Reads the data files of a file or folder in name order (see ListDataFiles), handing each to
/// `eachFile(at, doc)` with `at.file` set to it, then runs `afterAll(at)` for what needs every file
/// read. A file that does not list or parse is the failure; so is an exception either of them
/// throws, reported as "Designer data file <file>: <kind> "<record>": <what>" with `at` as it was
/// left.
template <class EachFile, class AfterAll>
LoadResult ReadRecordFiles(const std::filesystem::path& fileOrFolder, const char* kind, EachFile&& eachFile, AfterAll&& afterAll) {
    std::vector<std::filesystem::path> files;
    if (LoadResult listed = ListDataFiles(fileOrFolder, files); !listed) return listed;
    RecordPlace at;
    try {
        for (const auto& path : files) {
            nlohmann::json doc;
            if (LoadResult read = ReadJsonFile(path, doc); !read) return read;
            at.file = path.string();
            eachFile(at, doc);
        }
        afterAll(at);
    } catch (const std::exception& e) {
        return LoadResult::Failure(at.file, at.recordId,
                                   "Designer data file " + at.file + ": " + kind + " \"" + at.recordId + "\": " + e.what());
    }
    return LoadResult::Success();
}

template <class EachFile>
LoadResult ReadRecordFiles(const std::filesystem::path& fileOrFolder, const char* kind, EachFile&& eachFile) {
    return ReadRecordFiles(fileOrFolder, kind, std::forward<EachFile>(eachFile), [](RecordPlace&) {});
}

/// Reads member `key` into `field` when present and not null; a missing member keeps the
/// field's default. A member of the wrong type, or a number that does not fit the field, throws,
/// and the loader turns that into a failure naming the file and the record.
template <class F>
void ReadField(const nlohmann::json& j, std::string_view key, F& field) {
    ReadJsonMember(j, key, field);
}

template <class U>
void ReadField(const nlohmann::json& j, std::string_view key, AssetRef<U>& ref) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) ref = AssetRef<U>(it->get<std::string>());
}

template <class U>
void ReadField(const nlohmann::json& j, std::string_view key, std::vector<AssetRef<U>>& refs) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    refs.clear();
    for (auto& id : it->get<std::vector<std::string>>()) refs.emplace_back(std::move(id));
}

namespace detail {

// Binds each reference of one record, stopping at the first that does not resolve. References
// to the record's own type resolve within the catalogue being loaded.
template <class Self>
struct RefBinder {
    const DataStore& store;
    Catalogue<Self>& self;
    const std::string& file;
    const std::string& recordId;
    LoadResult result;

    template <class U>
    void operator()(std::string_view field, AssetRef<U>& ref) {
        if (!result || ref.empty()) return;
        Catalogue<U>* target = nullptr;
        if constexpr (std::is_same_v<U, Self>)
            target = &self;
        else
            target = store.Get<U>();
        if (!target) {
            result = LoadResult::Failure(file, recordId,
                                         "Designer data file " + file + ": record \"" + recordId + "\" field \"" +
                                             std::string(field) + "\" refers to \"" + ref.id() +
                                             "\", but that kind of record is not loaded yet");
            return;
        }
        U* found = target->Find(ref.id());
        if (!found) {
            result = LoadResult::Failure(file, recordId,
                                         "Designer data file " + file + ": record \"" + recordId + "\" field \"" +
                                             std::string(field) + "\" refers to missing id \"" + ref.id() + "\"");
            return;
        }
        ref.Bind(found);
    }

    template <class U>
    void operator()(std::string_view field, std::vector<AssetRef<U>>& refs) {
        for (auto& r : refs) (*this)(field, r);
    }
};

template <class T>
concept VisitsRefs = requires(T& t, RefBinder<T>& b) { t.VisitRefs(b); };

template <class T>
concept MakesRecords = requires(const nlohmann::json& j) {
    { T::MakeRecord(j) } -> std::same_as<std::unique_ptr<T>>;
};

LoadResult RecordFailure(const std::string& file, const std::string& id, const char* what);
LoadResult NotARecord(const std::string& file, size_t index);
LoadResult DuplicateId(const std::string& file, const std::string& id, const std::string& firstFile);

}  // namespace detail

/// Reads every record of a file or folder into `out` (not yet resolved). On failure `out`
/// holds what was read before the fault; callers discard it.
template <class T>
LoadResult LoadRecords(Catalogue<T>& out, const std::filesystem::path& fileOrFolder) {
    std::vector<std::filesystem::path> files;
    if (LoadResult r = ListDataFiles(fileOrFolder, files); !r) return r;
    for (const auto& path : files) {
        nlohmann::json doc;
        if (LoadResult r = ReadJsonFile(path, doc); !r) return r;
        const std::string file = path.string();
        std::vector<const nlohmann::json*> records;
        if (doc.is_array())
            for (const auto& e : doc) records.push_back(&e);
        else
            records.push_back(&doc);
        for (size_t i = 0; i < records.size(); ++i) {
            const nlohmann::json& j = *records[i];
            auto idIt = j.is_object() ? j.find("id") : j.end();
            if (idIt == j.end() || !idIt->is_string() || idIt->get_ref<const std::string&>().empty())
                return detail::NotARecord(file, i);
            const std::string& id = idIt->get_ref<const std::string&>();
            if (out.Contains(id)) return detail::DuplicateId(file, id, out.FileOf(id));
            try {
                if constexpr (detail::MakesRecords<T>) {
                    out.Add(id, T::MakeRecord(j), file);
                } else {
                    T record{};
                    j.get_to(record);
                    out.Add(id, std::move(record), file);
                }
            } catch (const std::exception& e) {
                return detail::RecordFailure(file, id, e.what());
            }
        }
    }
    out.SetSource(fileOrFolder.string());
    return LoadResult::Success();
}

/// Resolves every reference of the catalogue's records against the store's catalogues (and the
/// catalogue itself for references to T). The first reference that does not resolve is the
/// failure, naming the file, the record, the field and the missing id.
template <class T>
LoadResult ResolveReferences(Catalogue<T>& catalogue, const DataStore& store) {
    if constexpr (detail::VisitsRefs<T>) {
        for (auto& e : catalogue.entries()) {
            detail::RefBinder<T> binder{store, catalogue, e.file, e.id, LoadResult::Success()};
            e.record->VisitRefs(binder);
            if (!binder.result) return binder.result;
        }
    }
    return LoadResult::Success();
}

/// Loads the catalogue of T from `relativePath` (a file or folder under the content folder)
/// into the store, once per process: when T is already loaded this does nothing and succeeds.
/// References must point at catalogues loaded before (or at T itself). On any failure the
/// error is logged and nothing of T enters the store.
template <class T>
LoadResult LoadCatalogue(std::string_view relativePath, DataStore& store = DataStore::Shared()) {
    if (store.IsLoaded<T>()) return LoadResult::Success();
    auto catalogue = std::make_unique<Catalogue<T>>();
    std::filesystem::path path = std::filesystem::path(Application::contentPath()) / relativePath;
    if (LoadResult r = LoadRecords(*catalogue, path); !r) return ReportLoadFailure(std::move(r));
    if (LoadResult r = ResolveReferences(*catalogue, store); !r) return ReportLoadFailure(std::move(r));
    store.Adopt(std::move(catalogue));
    return LoadResult::Success();
}

}  // namespace engine
