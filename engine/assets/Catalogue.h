#pragma once
// Designer records of one type by id, in load order. Records live as long as the catalogue
// and never move, so pointers and references to them stay valid.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Hash that lets lookups by string_view skip building a string.
struct CatalogueIdHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

/// Lets a store hold catalogues of different record types.
class CatalogueBase {
public:
    virtual ~CatalogueBase() = default;
    /// Where the catalogue was loaded from (file or folder).
    const std::string& source() const { return source_; }
    void SetSource(std::string s) { source_ = std::move(s); }

private:
    std::string source_;
};

template <class T>
class Catalogue : public CatalogueBase {
public:
    /// The record with this id, or none.
    T* Find(std::string_view id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : entries_[it->second].record.get();
    }
    bool Contains(std::string_view id) const { return Find(id) != nullptr; }
    /// The data file a record came from; empty for an unknown id.
    const std::string& FileOf(std::string_view id) const {
        static const std::string none;
        auto it = index_.find(id);
        return it == index_.end() ? none : entries_[it->second].file;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    /// Adds a record; returns none when the id is already taken (the catalogue is unchanged).
    T* Add(std::string id, T record, std::string file) {
        if (index_.find(std::string_view(id)) != index_.end()) return nullptr;
        index_.emplace(id, entries_.size());
        entries_.push_back({std::move(id), std::move(file), std::make_unique<T>(std::move(record))});
        return entries_.back().record.get();
    }
    /// Adds a record made elsewhere (it may be of a type derived from T); none when the id is
    /// taken or the record is none.
    T* Add(std::string id, std::unique_ptr<T> record, std::string file) {
        if (!record || index_.find(std::string_view(id)) != index_.end()) return nullptr;
        index_.emplace(id, entries_.size());
        entries_.push_back({std::move(id), std::move(file), std::move(record)});
        return entries_.back().record.get();
    }

    struct Entry {
        std::string id;
        std::string file;
        std::unique_ptr<T> record;
    };
    /// Every record in load order: files in name order, records in file order.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t, CatalogueIdHash, std::equal_to<>> index_;
};

}  // namespace engine
