/*
 * Keeps the hero's ammunition and creates the shots, beams, skills and slashes that go with the
 * attacks. Start copies the chosen sword and gun from GameManager, fills the magazine, binds the
 * ammunition display and begins a one-second refill that books itself again. Both gun methods
 * check countBullet first, then play the sound, create the objects, take a round and redraw the
 * display through Checkbangdan. Everything created goes through MakeAt, which places and mirrors
 * it for the side the hero faces.
 */
#include "battle/EffectPlayerController.h"
#include <cmath>
#include <cstdint>
#include "battle/BulletController.h"
#include "battle/HitTargetController.h"
#include "battle/PlayerController.h"
#include "battle/SkillPlayerController.h"
#include "battle/UIGamePlay.h"
#include "audio/AudioController.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

namespace {

constexpr float kRegenInterval = 1.f;
constexpr float kShotLife = 0.5f;
constexpr float kFlashBehind = 0.1f;  // the flash sits at the muzzle, just behind the bullet's start

void PlaySound(const std::string& clip) {
    if (AudioController* a = AudioController::Instance()) a->RunClipNamed(clip);
}

float Dir(bool isright) { return isright ? 1.f : -1.f; }

void Mirror(GameObject* g, float dir) {
    Vector3& s = g->transform.localScale;
    s.x = std::fabs(s.x) * dir;
}

// Indexed by attack id and written for a hero facing right; MakeAt negates x for the left. A new
// attack needs an entry in both tables and a wider range check in SlashOffset and
// MasterSlashOffset.
constexpr Vector2 kSlashOffsets[5] = {{0.75f, 0.6f}, {0.75f, 0.2f}, {2.5f, 0.75f}, {2.1f, 0.9f}, {2.25f, 0.4f}};
constexpr Vector2 kMasterSlashOffsets[5] = {{2.2f, 1.4f}, {1.f, 1.f}, {2.2f, 1.75f}, {3.5f, 0.8f}, {4.f, 2.2f}};

}  // namespace

// ---- lifecycle ---------------------------------------------------------------

void EffectPlayerController::Start() {
    idSword = GameManager::idSword;
    idGun = GameManager::idGun;
    countBullet = MaxBullet();
    // The search runs only when neither pips nor text are set, so a display bound beforehand is
    // kept.
    if (bulletGunAll.empty() && !textCountBullet) BindDisplay(FindDisplay());
    Checkbangdan();
    Invoke("TinhBullet", kRegenInterval, [this] { TinhBullet(); });
}

GameObject* EffectPlayerController::FindDisplay() {
    UIGamePlay* d = FindObjectOfType<UIGamePlay>(true);
    if (!d || !d->LowerRight) return nullptr;
    return d->LowerRight->gameObject->FindChild("systemBullet");
}

void EffectPlayerController::BindDisplay(GameObject* systemBullet) {
    if (!systemBullet) return;
    bulletGunAll.clear();
    // Child order matters: Checkbangdan lights pips from index 0 upwards.
    if (GameObject* pips = systemBullet->FindChild("bulletGunAll"))
        for (int i = 0; i < pips->childCount(); ++i) bulletGunAll.emplace_back(pips->GetChild(i));
    if (GameObject* t = systemBullet->FindChild("textCountBullet")) textCountBullet = t->GetComponent<Text>();
}

// ---- ammunition ----------------------------------------------------------------

int EffectPlayerController::MaxBullet() const {
    // A gun id outside the table gives a capacity of 0, so the magazine fills to nothing and the
    // gun methods refuse to fire.
    if (idGun < 0 || idGun >= static_cast<int>(GameManager::maxBulletGun.size())) return 0;
    return static_cast<int>(GameManager::maxBulletGun[static_cast<size_t>(idGun)]);
}

void EffectPlayerController::TinhBullet() {
    // Only a count below the maximum grows; one already above it is left as it is.
    if (countBullet < MaxBullet()) ++countBullet;
    Checkbangdan();
    Invoke("TinhBullet", kRegenInterval, [this] { TinhBullet(); });
}

int EffectPlayerController::LitPips(int count, int maximum) {
    if (maximum <= 0 || count <= 0) return 0;
    if (count >= maximum) return 10;
    // Compared in integers: as a float 6/60 reads a hair above 0.1 and would
    // light a pip the player has not earned.
    const int64_t c = count, m = maximum;
    // Finds the largest k whose tenth of the magazine is strictly exceeded. With 60 rounds, 6
    // gives 60 > 60, which fails, so no pip lights; 7 gives 70 > 60 and lights one; 30 lights
    // four, not five. The 64-bit type keeps the products from overflowing.
    for (int k = 9; k >= 1; --k)
        if (c * 10 > m * k) return k;
    return 0;
}

void EffectPlayerController::Checkbangdan() {
    const int maximum = MaxBullet();
    const int lit = LitPips(countBullet, maximum);
    for (size_t i = 0; i < bulletGunAll.size(); ++i)
        if (GameObject* pip = bulletGunAll[i].get()) pip->SetActive(static_cast<int>(i) < lit);
    if (Text* t = textCountBullet.get()) t->text = std::to_string(countBullet) + "/" + std::to_string(maximum);
}

// Switching guns always hands over a full magazine; rounds left in the previous gun are not
// remembered.
void EffectPlayerController::TinhLaiBullet(int _idGun) {
    idGun = _idGun;
    countBullet = MaxBullet();
    // Show the new gun's numbers now rather than at the next tick.
    Checkbangdan();
}

void EffectPlayerController::SetAgainIdSword(int _idSword) { idSword = _idSword; }

bool EffectPlayerController::IsPower() const {
    const PlayerController* p = _playerCon.get();
    return p && p->isPower;
}

void EffectPlayerController::checkSoundGun() {
    // Ids count from 0 and clips from 1, so gun 0 plays "Gun1" and gun 5 "Gun6"; other ids are
    // silent.
    if (idGun >= 0 && idGun <= 5) PlaySound("Gun" + std::to_string(idGun + 1));
}

// ---- making things -------------------------------------------------------------

GameObject* EffectPlayerController::MakeAt(const std::string& path, Vector3 offset, bool isright, bool attach) {
    const float dir = Dir(isright);
    // Only x follows the facing: an offset of (0.75, 0.6) becomes (-0.75, 0.6) when the hero faces
    // left.
    const Vector3 local{offset.x * dir, offset.y, offset.z};
    GameObject* g = Instantiate(path, transform().position() + local, 0);
    if (!g) return nullptr;
    if (attach) g->SetParent(gameObject, true);
    Mirror(g, dir);
    return g;
}

// Returns false, with the error click, when the magazine is empty, and true once a round was
// fired. The flash is attached to this object and moves with it, while the bullet is left free to
// fly by its own body.
bool EffectPlayerController::LoadBulletStraight(const std::string& name, Vector3 offset, float force, bool isright) {
    if (countBullet <= 0) {
        PlaySound("GunError");
        return false;
    }
    checkSoundGun();
    const float dir = Dir(isright);
    MakeAt("BulletPlayer/Eff_Gun_" + name, {offset.x - kFlashBehind, offset.y, offset.z}, isright, true);
    if (GameObject* shot = MakeAt("BulletPlayer/" + name, offset, isright, false)) {
        if (auto* rb = shot->GetComponent<Rigidbody2D>()) rb->AddForce({dir * force, 0});
        // Replaces the template's damage with the current damageBullet, so later changes to that
        // field do not reach shots already in flight.
        if (auto* b = shot->GetComponent<BulletController>()) b->damageBl = damageBullet;
        Destroy(shot, kShotLife);
    }
    // While the hero's isPower is on, firing costs nothing, though an empty magazine still blocks
    // the shot above.
    if (!IsPower()) --countBullet;
    Checkbangdan();
    return true;
}

// Follows the same ammunition rule as the straight shot. The force parameter is unnamed because
// the beam is attached to this object instead of being launched.
bool EffectPlayerController::LoadBulletLaserStraight(const std::string& name, Vector3 offset, float, bool isright) {
    if (countBullet <= 0) {
        PlaySound("GunError");
        return false;
    }
    checkSoundGun();
    // Only the picture of the beam: the hero deals the laser's damage itself.
    if (GameObject* beam = MakeAt("BulletPlayer/" + name, offset, isright, true)) Destroy(beam, kShotLife);
    if (!IsPower()) --countBullet;
    Checkbangdan();
    return true;
}

GameObject* EffectPlayerController::LoadSkill(int damage, const std::string& name, Vector3 offset, bool isright,
                                              bool isParent) {
    GameObject* g = MakeAt("BulletPlayer/" + name, offset, isright, isParent);
    if (!g) return nullptr;
    HitTargetController* resolver = nullptr;
    // The hero's own resolver comes first; the search through the parents covers a missing
    // _playerCon or one without a resolver. If both fail, the skill receives a null resolver.
    if (PlayerController* p = _playerCon.get()) resolver = p->_HitTarget.get();
    if (!resolver) resolver = gameObject->GetComponentInParent<HitTargetController>();
    if (auto* s = g->GetComponent<SkillPlayerController>()) s->SetDamage(damage, isright, resolver);
    return g;
}

// ---- slashes ---------------------------------------------------------------------

std::string EffectPlayerController::SlashTemplate(int _idAttack, int _idSword) {
    // Swords 0 to 2 share one set of slashes and higher ids the other: attack 3 with sword 4 gives
    // "EffSword/Eff3Sword1".
    return "EffSword/Eff" + std::to_string(_idAttack) + "Sword" + (_idSword > 2 ? "1" : "0");
}
std::string EffectPlayerController::MasterSlashTemplate(int _idAttack) {
    return "EffSword/Eff" + std::to_string(_idAttack) + "Master";
}
Vector2 EffectPlayerController::SlashOffset(int _idAttack) {
    // An id outside 0 to 4 gets no offset, so the slash would appear at this object's own
    // position.
    return _idAttack >= 0 && _idAttack < 5 ? kSlashOffsets[_idAttack] : Vector2{0, 0};
}
Vector2 EffectPlayerController::MasterSlashOffset(int _idAttack) {
    return _idAttack >= 0 && _idAttack < 5 ? kMasterSlashOffsets[_idAttack] : Vector2{0, 0};
}

GameObject* EffectPlayerController::LoadEffAttack(int _idAttack, bool isright) {
    const Vector2 o = SlashOffset(_idAttack);
    return MakeAt(SlashTemplate(_idAttack, idSword), {o.x, o.y, 0}, isright, false);
}
GameObject* EffectPlayerController::LoadEffAttackMaster(int _idAttack, bool isright) {
    const Vector2 o = MasterSlashOffset(_idAttack);
    return MakeAt(MasterSlashTemplate(_idAttack), {o.x, o.y, 0}, isright, false);
}

void EffectPlayerController::ShowEffectAttack(int _idAttack, bool isright) { LoadEffAttack(_idAttack, isright); }
void EffectPlayerController::ShowEffectMasterAttack(int _idAttack, bool isright) {
    LoadEffAttackMaster(_idAttack, isright);
}

// ---- console -----------------------------------------------------------------------

void EffectPlayerController::RegisterConsoleFields() {
    // Writing one of these fields does not itself redraw the pips; Checkbangdan does, when called
    // here or at the next refill tick.
    auto c = ConsoleClass<EffectPlayerController>::Component();
    CONSOLE_FIELD(c, idSword);
    CONSOLE_FIELD(c, idGun);
    CONSOLE_FIELD(c, countBullet);
    CONSOLE_FIELD(c, damageBullet);
    CONSOLE_METHOD(c, Checkbangdan);
}
