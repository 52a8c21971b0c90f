#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"

#include <string>
#include <typeinfo>
#include <vector>

namespace bg {

/// The singleton types whose instance has ended in a world: Instance brings none back while that world goes on
/// (it is shutting down, or the instance was destroyed on purpose). A new world starts with none ended.
class EndedSingletons final : public WorldSystem {
public:
    explicit EndedSingletons(World&) {}
    bool Has(const void* type) const;
    void Add(const void* type);

private:
    std::vector<const void*> types_;
};

/// The object of a type, named as the type is, for Singleton.
std::string SingletonObjectName(const std::type_info& type);

/// Base of the account package's managers that live on a scene object: one instance, kept across scene loads.
/// Instance makes it on first use; a second copy, from a template or a scene, destroys its own object. A derived
/// class that overrides Awake or OnDestroy calls these first.
template <class T>
class Singleton : public Component {
public:
    /// The instance, made on a new object when there is none; null once the instance has ended in this world.
    static T* Instance() {
        if (T* found = _instance.Get()) return found;
        if (IsApplicationQuitting()) return nullptr;
        T& made = World::Current().CreateObject(SingletonObjectName(typeid(T))).template AddComponent<T>();
        _instance = &made;
        return &made;
    }
    static bool IsApplicationQuitting() {
        World* world = World::CurrentOrNull();
        if (!world) return true;
        const EndedSingletons* ended = world->FindSystem<EndedSingletons>();
        return ended && ended->Has(&typeKey);
    }

    void Awake() override {
        if (_instance && _instance.Get() != this) {
            GetWorld().Destroy(GetObject());
            return;
        }
        _instance = static_cast<T*>(this);
        GetWorld().DontDestroyOnLoad(GetObject());
        Init();
    }
    void OnDestroy() override {
        if (_instance.Get() != this) return;
        Cleanup();
        GetWorld().template GetSystem<EndedSingletons>().Add(&typeKey);
    }

protected:
    /// Set-up of the kept instance, after it is made.
    virtual void Init() {}
    /// Clean-up of the kept instance, as it goes.
    virtual void Cleanup() {}

private:
    static inline Ref<T> _instance;
    static inline const char typeKey = 0;
};

} // namespace bg
