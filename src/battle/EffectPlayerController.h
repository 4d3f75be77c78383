#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class PlayerController;
class Text;

// The hero's effect and ammunition component. It sits at the hero's origin
// and moves with the hero, so every offset below is relative to the hero and
// given for facing right (mirrored in x when facing left). It makes the
// sword slashes, the skill objects and the gun shots, and it owns the gun's
// ammunition: a count per battle that regenerates one shot per second and
// the ten pips plus the "45/60" label of the display.
class EffectPlayerController : public Component {
    BG_COMPONENT(EffectPlayerController)
public:
    int idSword = 0;
    int idGun = 0;
    int countBullet = 0;   // current ammunition, read by the hero
    int damageBullet = 0;  // given to every gun projectile, set by the hero
    std::vector<Ref<GameObject>> bulletGunAll;  // the ammunition pips, normally 10
    Ref<Text> textCountBullet;
    Ref<PlayerController> _playerCon;

    // Slash effect of sword hit 0..4 in the normal or the master form.
    void ShowEffectAttack(int _idAttack, bool isright);
    void ShowEffectMasterAttack(int _idAttack, bool isright);
    // A skill object "BulletPlayer/" + name; parented ones move with the hero.
    GameObject* LoadSkill(int damage, const std::string& name, Vector3 offset, bool isright, bool isParent);
    // Gun shots. Both refuse a shot without ammunition (the error click and
    // nothing else) and return whether the shot was fired: a laser deals its
    // damage through the hero, who must only do so for a fired shot.
    bool LoadBulletStraight(const std::string& name, Vector3 offset, float force, bool isright);
    bool LoadBulletLaserStraight(const std::string& name, Vector3 offset, float force, bool isright);
    // The weapon changed during the battle.
    void SetAgainIdSword(int _idSword);
    void TinhLaiBullet(int _idGun);

    // Regeneration tick (every second of game time).
    void TinhBullet();
    // Refreshes the pips and the label.
    void Checkbangdan();
    void checkSoundGun();
    GameObject* LoadEffAttack(int _idAttack, bool isright);
    GameObject* LoadEffAttackMaster(int _idAttack, bool isright);

    // The gun's maximum ammunition (0 for an index outside the table).
    int MaxBullet() const;
    // Lit pips for a count and a maximum.
    static int LitPips(int count, int maximum);
    // The slash template of a hit for a sword, and its offset (facing right).
    static std::string SlashTemplate(int _idAttack, int _idSword);
    static std::string MasterSlashTemplate(int _idAttack);
    static Vector2 SlashOffset(int _idAttack);
    static Vector2 MasterSlashOffset(int _idAttack);

    // Takes the pips and the label of an ammunition display built by the
    // battle display ("systemBullet": "bulletGunAll/Pip0".., "textCountBullet").
    void BindDisplay(GameObject* systemBullet);
    // The battle display's ammunition box, if the scene has one.
    static GameObject* FindDisplay();

    static void RegisterConsoleFields();

    void Start() override;

private:
    bool IsPower() const;
    GameObject* MakeAt(const std::string& path, Vector3 localOffset, bool isright, bool attach);
};
