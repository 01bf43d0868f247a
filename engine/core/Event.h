#pragma once
// Listener lists for widgets and scene-authored bindings. Authored bindings are kept apart from
// run-time listeners: RemoveAllListeners drops only the run-time ones.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args> class Event {
public:
    using Fn = std::function<void(Args...)>;

    /// Run-time listener; the id removes it.
    int AddListener(Fn fn) {
        int id = nextId_++;
        runtime_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) { std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; }); }
    void RemoveAllListeners() { runtime_.clear(); }
    /// An authored binding, skipped once its target is destroyed.
    void AddPersistent(Ref<Object> target, Fn fn) { persistent_.push_back({std::move(target), std::move(fn)}); }
    void AddPersistent(Fn fn) { persistent_.push_back({Ref<Object>(), std::move(fn), true}); }
    int listenerCount() const { return static_cast<int>(runtime_.size()); }
    int persistentCount() const { return static_cast<int>(persistent_.size()); }

    /// Authored bindings first, in order, then run-time listeners; a listener added or removed
    /// during the call does not change this call.
    void Invoke(Args... args) {
        auto persistent = persistent_;
        auto runtime = runtime_;
        for (auto& p : persistent)
            if (p.targetless || p.target) p.fn(args...);
        for (auto& r : runtime) r.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    struct Binding {
        Ref<Object> target;
        Fn fn;
        bool targetless = false;
    };
    std::vector<Entry> runtime_;
    std::vector<Binding> persistent_;
    int nextId_ = 1;
};

}  // namespace engine
