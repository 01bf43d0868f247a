#pragma once
// The process's designer data: one catalogue per record type, loaded once and shared by
// reference. A change a caller makes to a record at run time is seen by every holder and lasts
// until the process ends. Loading lives in DataLoader.h (it needs the JSON library).
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/Catalogue.h"

namespace engine {

class DataStore {
public:
    /// The store the game uses. Tests may make their own.
    static DataStore& Shared();

    /// The loaded catalogue of T, or none when it was never loaded (or its load failed).
    template <class T>
    Catalogue<T>* Get() const {
        auto it = catalogues_.find(std::type_index(typeid(T)));
        return it == catalogues_.end() ? nullptr : static_cast<Catalogue<T>*>(it->second.get());
    }
    /// One record of a loaded catalogue, or none.
    template <class T>
    T* Find(std::string_view id) const {
        auto* c = Get<T>();
        return c ? c->Find(id) : nullptr;
    }
    template <class T>
    bool IsLoaded() const {
        return Get<T>() != nullptr;
    }

    /// Takes a fully loaded catalogue; a catalogue of T already present stays and the new one
    /// is dropped. Returns the one in the store.
    template <class T>
    Catalogue<T>& Adopt(std::unique_ptr<Catalogue<T>> catalogue) {
        auto& slot = catalogues_[std::type_index(typeid(T))];
        if (!slot) slot = std::move(catalogue);
        return *static_cast<Catalogue<T>*>(slot.get());
    }

    /// Forgets the catalogue of T (its records die with it).
    template <class T>
    void Drop() {
        catalogues_.erase(std::type_index(typeid(T)));
    }

    /// Forgets every catalogue (records and pointers to them die with it).
    void Clear() { catalogues_.clear(); }

private:
    std::unordered_map<std::type_index, std::unique_ptr<CatalogueBase>> catalogues_;
};

}  // namespace engine
