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
        engine::GameObject* made = nullptr;
        T* found = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            if (!m_Instance) {
                m_Instance = engine::Object::FindObjectOfType<T>();
                if (!m_Instance) {
                    // Made asleep and stored first: a manager whose Awake asks for its own
                    // Instance then finds itself instead of waiting on the lock it is inside.
                    made = engine::GameObject::Create(ShortTypeName<T>() + " (Singleton)");
                    made->SetActive(false);
                    m_Instance = made->template AddComponent<T>();
                    engine::Object::DontDestroyOnLoad(made);
                }
            }
            found = m_Instance.get();
        }
        if (made) made->SetActive(true);
        return found;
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
