#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace bg {

/// Shared between a tracked object and every handle to it: the handles outlive the object and read it as gone.
/// Single-threaded by design (all game code runs on the main thread), so the counts are plain integers.
struct LifeRecord {
    bool alive = true;
    std::uint32_t handles = 0;
    /// The object still exists and frees the record itself; once it is gone the last handle frees it. Kept apart
    /// from `alive`, which ends earlier (when destruction starts) while the object is still in memory.
    bool owned = true;
};

/// Base of everything a handle may point at: scene objects and components. The life record is made when the
/// first handle is, so objects nobody holds a handle to cost no extra allocation.
class Tracked {
public:
    Tracked() = default;
    virtual ~Tracked() {
        if (!life_) return;
        life_->alive = false;
        life_->owned = false;
        if (life_->handles == 0) delete life_;
    }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeRecord* Life() const {
        if (!life_) life_ = new LifeRecord{!ended_, 0};
        return life_;
    }
    bool IsAlive() const { return !ended_; }

protected:
    friend class World;
    /// From here on every handle reads this object as gone, even before its memory is freed.
    void EndLife() {
        ended_ = true;
        if (life_) life_->alive = false;
    }

private:
    mutable LifeRecord* life_ = nullptr;
    bool ended_ = false;
};

/// Thrown when code reaches through a handle whose object has been destroyed.
class MissingObjectError : public std::logic_error {
public:
    MissingObjectError() : std::logic_error("the object behind this handle has been destroyed") {}
};

/// A checked handle: it reads as empty once its object is destroyed, so a list of handles never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Attach(object); }
    Ref(T& object) { Attach(&object); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Attach(other.Get()); }
    Ref(const Ref& other) { Attach(other.Get()); }
    Ref(Ref&& other) noexcept : object_(other.object_), life_(other.life_) {
        other.object_ = nullptr;
        other.life_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            T* object = other.Get();
            Release();
            Attach(object);
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Release();
            object_ = other.object_;
            life_ = other.life_;
            other.object_ = nullptr;
            other.life_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Release();
        return *this;
    }
    ~Ref() { Release(); }

    /// The object, or null when it is gone or was never set.
    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) throw MissingObjectError();
        return *object;
    }
    void Attach(T* object) {
        if (!object) return;
        object_ = object;
        life_ = object->Life();
        ++life_->handles;
    }
    void Release() {
        if (life_ && --life_->handles == 0 && !life_->owned) delete life_;
        object_ = nullptr;
        life_ = nullptr;
    }

    T* object_ = nullptr;
    LifeRecord* life_ = nullptr;
};

} // namespace bg
