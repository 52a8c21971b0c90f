#pragma once

#include "object/Tracked.hpp"
#include "schedule/Scheduler.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace bg {

/// A list of handlers raised together, as the game's events are (an enemy's death, an animation's end).
/// A member handler is named by its object and method, so it can be removed again, or checked before adding to
/// keep one copy; a handler whose object is destroyed is skipped and dropped. Handlers added while the event is
/// being raised wait for the next raise; handlers removed while it is raised are not called after their removal.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;

    template <class C>
    void Add(C& target, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<Tracked, C>, "member handlers belong to tracked objects");
        handlers_.push_back(
            {Ref<Tracked>(static_cast<Tracked&>(target)), MethodKey::Of(method), &Call<C>, {}, nextToken_++});
    }
    /// Adds a free handler; the token removes it.
    Token Add(std::function<void(Args...)> handler) {
        handlers_.push_back({{}, {}, nullptr, std::move(handler), nextToken_});
        return nextToken_++;
    }
    /// Removes the most recently added copy of this handler, if any.
    template <class C>
    void Remove(C& target, void (C::*method)(Args...)) {
        const MethodKey key = MethodKey::Of(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->live && it->thunk && it->target.Get() == static_cast<Tracked*>(&target) && it->key == key) {
                Drop(*it);
                return;
            }
        }
    }
    void Remove(Token token) {
        for (auto& handler : handlers_) {
            if (handler.live && handler.token == token) Drop(handler);
        }
    }
    template <class C>
    bool Contains(C& target, void (C::*method)(Args...)) const {
        const MethodKey key = MethodKey::Of(method);
        for (auto& handler : handlers_) {
            if (handler.live && handler.thunk && handler.target.Get() == static_cast<Tracked*>(&target) &&
                handler.key == key)
                return true;
        }
        return false;
    }
    /// Live handlers whose object still exists.
    int Count() const {
        int count = 0;
        for (auto& handler : handlers_)
            count += handler.live && (!handler.thunk || handler.target) ? 1 : 0;
        return count;
    }
    void Clear() {
        for (auto& handler : handlers_)
            Drop(handler);
    }

    /// Calls every live handler in the order they were added. A throw from a handler reaches the caller.
    void Raise(Args... args) {
        ++raising_;
        struct Done {
            Event& event;
            ~Done() {
                if (--event.raising_ == 0 && event.dropped_) event.Prune();
            }
        } done{*this};
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!handlers_[i].live) continue;
            if (handlers_[i].thunk) {
                Tracked* target = handlers_[i].target.Get();
                if (!target) {
                    Drop(handlers_[i]);
                    continue;
                }
                handlers_[i].thunk(*target, handlers_[i].key, args...);
            } else {
                // A copy: the handler may add to this event, which can move the list.
                auto handler = handlers_[i].function;
                handler(args...);
            }
        }
    }

private:
    struct Handler {
        Ref<Tracked> target;
        MethodKey key;
        void (*thunk)(Tracked&, const MethodKey&, Args...);
        std::function<void(Args...)> function;
        Token token = 0;
        bool live = true;
    };

    template <class C>
    static void Call(Tracked& target, const MethodKey& key, Args... args) {
        void (C::*method)(Args...);
        std::memcpy(&method, key.bytes, sizeof(method));
        (static_cast<C&>(target).*method)(args...);
    }
    void Drop(Handler& handler) {
        handler.live = false;
        dropped_ = true;
        if (raising_ == 0) Prune();
    }
    void Prune() {
        dropped_ = false;
        std::erase_if(handlers_, [](const Handler& handler) { return !handler.live; });
    }

    std::vector<Handler> handlers_;
    Token nextToken_ = 1;
    int raising_ = 0;
    bool dropped_ = false;
};

} // namespace bg
