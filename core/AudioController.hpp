#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"

#include <string_view>

namespace bg {

/// The game's one sound player. Every effect has its own method that plays its clip once on a temporary
/// object, if sound effects are on; the player also keeps the menu music on BGmusic muted or audible. It lives
/// on one object that survives scene loads; a copy in a later scene removes itself.
class AudioController final : public Component {
public:
    /// Start of the names of the temporary objects, followed by the clip's name.
    static constexpr std::string_view TemporaryObjectPrefix = "OneShot ";

    /// The sound player, or null while none exists (or the one there was has been destroyed).
    static AudioController* Instance();

    // The clips, set on the template; an empty one plays nothing.
    AudioClipPtr NoneAtk;
    AudioClipPtr NoneSkill1;
    AudioClipPtr NunAtk;
    AudioClipPtr ScytheAtk;
    AudioClipPtr SwordAtk;
    AudioClipPtr SwordSkill2;
    AudioClipPtr SwordSkill3;
    AudioClipPtr XoayAtk;
    AudioClipPtr XoayRange;
    AudioClipPtr CloudAtk;
    AudioClipPtr CloudSkill3;
    AudioClipPtr Gun1;
    AudioClipPtr Gun2;
    AudioClipPtr Gun3;
    AudioClipPtr Gun4;
    AudioClipPtr Gun5;
    AudioClipPtr Gun6;
    AudioClipPtr GunMusic1;
    AudioClipPtr GunMusic2;
    AudioClipPtr Gun6Special;
    AudioClipPtr GunError;
    AudioClipPtr EnemyDie;
    AudioClipPtr lvUP;
    AudioClipPtr CoinDrop;
    AudioClipPtr GemDrop;
    AudioClipPtr LazePet;
    AudioClipPtr buttonAll;
    AudioClipPtr Win;
    AudioClipPtr Lose;
    AudioClipPtr Error;
    AudioClipPtr IncreaseDef;
    AudioClipPtr IncreaseAttack;
    AudioClipPtr Jump;
    AudioClipPtr Shield;
    AudioClipPtr PaladinAtk;
    AudioClipPtr PaladinSkill1;
    AudioClipPtr PaladinSkill2;
    AudioClipPtr PaladinAtk5;
    AudioClipPtr double_Kill;
    AudioClipPtr triple_Kill;
    AudioClipPtr ultra_Kill;
    AudioClipPtr penta_Kill;
    AudioClipPtr hammerSkill3;
    AudioClipPtr hammerFire;
    AudioClipPtr ballAtk1;
    AudioClipPtr ballAtk2;

    /// The music; its clip, volume and looping are set on the template.
    Ref<AudioSource> BGmusic;

    // One method per effect. SoundEnemyDie and SoundGunMusic2 have no caller in code: scene bindings use them.
    void SoundAtkBall1() { Request(ballAtk1); }
    void SoundAtkBall2() { Request(ballAtk2); }
    void SoundLazePet() { Request(LazePet); }
    void SoundError() { Request(Error); }
    void SoundErrorGun() { Request(GunError); }
    void SoundScythe() { Request(ScytheAtk); }
    void SoundNoneAtk() { Request(NoneAtk); }
    void SoundNoneSkill1() { Request(NoneSkill1); }
    void SoundNunAtk() { Request(NunAtk); }
    void SoundSwordAtk() { Request(SwordAtk); }
    void SoundSwordSkill2() { Request(SwordSkill2); }
    void SoundSwordSkill3() { Request(SwordSkill3); }
    void SoundXoayAtk() { Request(XoayAtk); }
    void SoundXoayRange() { Request(XoayRange); }
    void SoundCloudAtk() { Request(CloudAtk); }
    void SoundCloudSkill3() { Request(CloudSkill3); }
    void SoundGun1() { Request(Gun1); }
    void SoundGun2() { Request(Gun2); }
    void SoundGun3() { Request(Gun3); }
    void SoundGun4() { Request(Gun4); }
    void SoundGun5() { Request(Gun5); }
    void SoundGun6() { Request(Gun6); }
    void SoundGun6Special() { Request(Gun6Special); }
    void SoundEnemyDie() { Request(EnemyDie); }
    void SoundWin() { Request(Win); }
    void SoundLose() { Request(Lose); }
    void SoundLevelUp() { Request(lvUP); }
    void SoundCoin() { Request(CoinDrop); }
    void SoundGem() { Request(GemDrop); }
    void SoundJump() { Request(Jump); }
    void SoundItemDef() { Request(IncreaseDef); }
    void SoundShield() { Request(Shield); }
    void SoundItemAttack() { Request(IncreaseAttack); }
    void SoundButtonAll() { Request(buttonAll); }
    void SoundPaladinAtk() { Request(PaladinAtk); }
    void SoundPaladinSkill1() { Request(PaladinSkill1); }
    void SoundPaladinSkill2() { Request(PaladinSkill2); }
    void SoundHammerSkill3() { Request(hammerSkill3); }
    void SoundHammerFire() { Request(hammerFire); }
    void SoundGunMusic1() { Request(GunMusic1); }
    void SoundGunMusic2() { Request(GunMusic2); }
    void SoundPaladin5() { Request(PaladinAtk5); }
    void SoundDoubleKill() { Request(double_Kill); }
    void SoundTripleKill() { Request(triple_Kill); }
    void SoundUltraKill() { Request(ultra_Kill); }
    void SoundPentaKill() { Request(penta_Kill); }

    void Awake() override;
    /// The music rule, once a frame.
    void Update() override;

private:
    /// Plays the clip if sound effects are on and there is a clip; otherwise nothing at all happens.
    void Request(const AudioClipPtr& clip);
    /// Makes the temporary object, plays the clip once on it, waits the clip's length on the game clock and
    /// removes the object, unless a scene load took it first. Runs on the sound player, so it outlives the caller.
    Routine PlaySound(AudioClipPtr clip);
};

} // namespace bg
