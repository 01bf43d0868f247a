#pragma once
// Base of the scene-wide managers. Instance finds the scene's manager, or makes a bare one that
// survives scene changes; HasInstance only reports what an earlier Instance call stored.
#include <mutex>
#include <string>

#include "engine/core/Core.h"
#include "game/core/TypeName.h"

namespace game {

template <class T> class Singleton : public engine::Component {
public:
    /// The one T: the stored one while it lives, else the first active T of the loaded scenes,
    /// else a new bare object "<Type> (Singleton)" kept across scene changes. Never none.
    static T* Instance() {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (!m_Instance) {
            m_Instance = engine::Object::FindObjectOfType<T>();
            if (!m_Instance) {
                engine::GameObject* go = engine::GameObject::Create(ShortTypeName<T>() + " (Singleton)");
                m_Instance = go->template AddComponent<T>();
                engine::Object::DontDestroyOnLoad(go);
            }
        }
        return m_Instance.get();
    }

    /// True when a live T is stored; neither searches nor creates.
    static bool HasInstance() { return static_cast<bool>(m_Instance); }

protected:
    Singleton() = default;

private:
    static inline std::mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
};

}  // namespace game
