#pragma once

#include "core/GameCounts.hpp"
#include "hero/PlayerController.hpp"
#include "platform/net/NetValue.hpp"
#include "platform/net/StateStream.hpp"

#include <array>
#include <string>

namespace bg {

class NetworkView;
struct RpcInfo;

/// The networked hero's template, which every client spawns its player's hero from.
inline constexpr std::string_view CoopHeroTemplate = "coop/hero";
/// The scene view id of the co-op match director.
inline constexpr int CoopDirectorViewId = 1;

/// The hero of the online co-op defence: the single-player hero, whose rules it runs unchanged, with a network
/// layer. Every client holds a copy of every player's hero. The player's own copy (the owner's) takes the local
/// controls, writes the hero's state stream and relays the presses that start actions; the other copies follow
/// through those calls and the stream, and run their animations, keyframe strikes and shots themselves, each
/// against its own client's enemies.
///
/// The copies are made by RoomClient::Instantiate on the template CoopHeroTemplate, with the owner's weapon and
/// gun ids and loadout as the spawn's data (SpawnData), so every copy is set up with the owner's items before its
/// first frame.
class PlayerPUN : public PlayerController, public StreamObserver {
public:
    /// The name label above the hero, and the country its player plays from.
    Ref<TextMesh> txtPlayerName;
    Ref<TextMesh> txtCountry;
    /// The loadout of a copy whose player's saved levels this client does not have: levels as table rows, -1
    /// where the item is not owned.
    int idSkinFake = -1;
    int levelWeaponFake = 0;
    int levelGunFake = 0;
    int levelSkinFake = -1;
    int levelTalentDefFake9 = 0;
    std::array<int, SkinCount - 1> levelSkinFakeOf{};

    /// The values of the spawn's data, in order: weapon id, gun id, then the loadout fields above.
    static constexpr int SpawnDataCount = 7 + SkinCount - 1;
    /// The spawn's data for the local player's hero, from the equipped items and the saved levels.
    static NetValues SpawnData();
    /// The number of values the hero's stream carries.
    static constexpr int StreamValueCount = 35;
    /// The most a name label shows.
    static constexpr std::size_t NameLength = 24;

    /// The hero was made by this client's director for the local player.
    bool Local() const { return m_Local; }
    void SetLocal(bool local) { m_Local = local; }
    void SetViewID(int viewId);

    void Awake() override;
    void StreamState(StateStream& stream) override;

    // --- the owner's presses: each relays its action to every copy, this one included -------------------------------
    void OnclickAttack();
    void OnclickGun();
    void OnclickJump();
    void OnclickSkill1();
    void Gun6();
    /// The special button: the gauge is this client's, the special shows on every copy.
    void OnclickSpecial();
    /// Dresses every copy's weapon and gun skeletons in skin `idSkin`.
    void SetEquipment(int idSkin);
    /// Shows the player's name (and country, once known) on every copy.
    void SendIdentity();

    // --- remote calls, checked against their sender and their ranges ----------------------------------------------
    void OnclickAttackRpc(const RpcInfo& info);
    void OnclickGunRpc(const RpcInfo& info);
    void OnclickJumpRpc(const RpcInfo& info);
    void OnclickSkill1Rpc(const RpcInfo& info);
    void Gun6Rpc(const RpcInfo& info);
    void NgaXuong(const RpcInfo& info);
    void OnclickSpecialRpc(int sign, const RpcInfo& info);
    void SetEquipmentWpRpc(int id, const RpcInfo& info);
    void SetEquipmentGunRpc(int id, const RpcInfo& info);
    void SetName(std::string _name, const RpcInfo& info);
    /// Shows the country on every copy: its code as text and, where the hero has a flag badge, its flag.
    void SetCountry(std::string country, const RpcInfo& info);
    static constexpr std::string_view BadgeLayer = "Effects";
    static constexpr int BadgeOrder = 0;
    static constexpr Vector3 BadgeScale{0.4f, 0.4f, 1};

    NetworkView* View() const { return view_; }

protected:
    Loadout ItemLevels() const override;
    bool OwnsHero() const override;
    void KnockDownFromHit() override;
    void LoseLevel() override;

    /// Takes the weapon and gun ids and the loadout from the spawn's data; values out of their ranges leave the
    /// defaults.
    virtual void ReadSpawnData();
    /// A copy of another player's hero holds none of the local player's displays.
    void DropLocalDisplays();
    void Relay(const char* call);
    void Dress(int child, int id, const RpcInfo& info, const char* call);

    NetworkView* view_ = nullptr;
    bool m_Local = false;
};

} // namespace bg
