#pragma once

#include "object/World.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// How a shown advert ended.
enum class AdvertShown { Completed, Skipped, Failed };

/// How the advert stand-in answers: its delays, whether adverts can be had at all, and how a shown one ends.
struct AdvertBehaviour {
    float initializeSeconds = 0.5f;
    float loadSeconds = 1.0f;
    float showSeconds = 3.0f;
    bool available = true;
    AdvertShown ending = AdvertShown::Completed;
};

/// The advert service as the game sees one: a stand-in that behaves as a real service does, with its delays (on
/// real time, so a paused game still sees its advert end) and its callbacks, each called exactly once on a later
/// frame. No advert is fetched or shown; what each request ends in is set by Behaviour.
class Adverts final : public WorldSystem {
public:
    using Shown = AdvertShown;
    using Behaviour = AdvertBehaviour;
    static inline Behaviour behaviour;

    explicit Adverts(World& /*world*/) {}

    void Initialize(std::string gameId, std::function<void(bool ready)> done);
    /// Fetches an advert for the placement; `done` says whether one came.
    void Load(std::string placement, std::function<void(bool loaded)> done);
    bool IsLoaded(std::string_view placement) const;
    /// Shows the placement's loaded advert, which is used up; with none loaded, or while another is on the screen,
    /// `done` gets Failed.
    void Show(std::string placement, std::function<void(Shown)> done);
    bool Showing() const { return showing_; }
    std::size_t PendingCount() const { return pending_.size(); }

    void BeginFrame() override;

private:
    struct Pending {
        double due;
        std::function<void()> call;
    };
    void Later(float seconds, std::function<void()> call);

    bool initialized_ = false;
    bool showing_ = false;
    std::vector<std::string> loaded_;
    std::vector<Pending> pending_;
};

} // namespace bg
