#pragma once
// A reference from one designer record to another by id. The loader resolves it when the
// referring catalogue is loaded, so a reference that loaded fine always points at a record;
// an empty id means "no record" and is allowed.
#include <string>

namespace engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string id) : id_(std::move(id)) {}

    const std::string& id() const { return id_; }
    /// No id was given (not the same as an id that failed to resolve, which fails the load).
    bool empty() const { return id_.empty(); }
    /// The record, or none for an empty reference. Records are shared: a change through this
    /// pointer is seen by every holder.
    T* get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }

    /// Set by the loader.
    void Bind(T* target) { target_ = target; }

private:
    std::string id_;
    T* target_ = nullptr;
};

}  // namespace engine
