/*
 * Runs the cooldowns of six skill buttons and builds those buttons' display parts on the battle
 * canvas. AttachToHud must fill the button, mask and lock references before Start runs, because
 * Start loads icons, sets locks and starts the summon's cooldown through them. Each cooldown lives
 * in one slot of slots_ and uses two named timers: a repeating one that shrinks the mask through
 * MaskTick, and a single one that gives the button back through EndCooldown. A slot index picks
 * the button, mask, counter and length, so the same code serves every slot.
 */
#include "battle/SkillUIController.h"
#include "battle/ButtonAttackGunController.h"
#include "battle/PlayerController.h"
#include "battle/UIGamePlay.h"
#include "platform/core/ConsoleClass.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "state/GameManager.h"

namespace {

// Both the period of the tick timer and the amount each tick takes off the counter. The two must
// stay equal, or the mask would empty sooner or later than the button returns.
constexpr float kTick = 0.1f;
// A counter a rounding error below zero on its last tick still counts as
// zero, so the mask shows its empty frame and hides on time.
constexpr float kTickSlack = 1e-4f;

// These values index slots_ and both name tables below, so a new slot needs an entry in each, a
// larger kSlots and a case in every switch.
enum SlotIndex { kSkill1, kSkill2, kSkill1Master, kSkill2Master, kSkill3Master, kSummon };

// Timer names in the order of SlotIndex. CancelInvoke finds a timer by its name, so two slots
// sharing one would stop each other's ticks.
const char* const kTickNames[] = {"LayerMask1Run",       "LayerMask2Run",       "LayerMask1RunMaster",
                                  "LayerMask2RunMaster", "LayerMask3RunMaster", "LayerMaskSummonMasterRun"};
const char* const kReadyNames[] = {"ReadySkill1",       "ReadySkill2",       "ReadySkill1Master",
                                   "ReadySkill2Master", "ReadySkill3Master", "ReadySummonMaster"};

}  // namespace

// The const_cast lets both overloads share one switch. The other overload only hands back a
// reference to a member and changes nothing.
const Ref<Button>& SkillUIController::ButtonOf(int i) const {
    return const_cast<SkillUIController*>(this)->ButtonOf(i);
}
// An index outside the first five slots lands on the summon button, here and in the three lookups
// that follow. The reference may be empty when the display lacks that button, so callers test it.
Ref<Button>& SkillUIController::ButtonOf(int i) {
    switch (i) {
        case kSkill1: return btnSkill1;
        case kSkill2: return btnSkill2;
        case kSkill1Master: return btnSkill1Master;
        case kSkill2Master: return btnSkill2Master;
        case kSkill3Master: return btnSkill3Master;
        default: return btnSummonMaster;
    }
}
Ref<Image>& SkillUIController::MaskOf(int i) {
    switch (i) {
        case kSkill1: return LayerSkill1;
        case kSkill2: return LayerSkill2;
        case kSkill1Master: return LayerSkill1Master;
        case kSkill2Master: return LayerSkill2Master;
        case kSkill3Master: return LayerSkill3Master;
        default: return LayerSummonMaster;
    }
}
float& SkillUIController::CounterOf(int i) {
    switch (i) {
        case kSkill1: return countTimeSkill1;
        case kSkill2: return countTimeSkill2;
        case kSkill1Master: return countTimeSkill1Master;
        case kSkill2Master: return countTimeSkill2Master;
        case kSkill3Master: return countTimeSkill3Master;
        default: return countTimeSummonMaster;
    }
}
// The first two lengths come from the skill levels through Start, the three master skills have
// fixed ones, and the summon uses timeMaster.
float SkillUIController::LengthOf(int i) const {
    switch (i) {
        case kSkill1: return maxTimeSkill1;
        case kSkill2: return maxTimeSkill2;
        case kSkill1Master: return 20.f;
        case kSkill2Master: return 30.f;
        case kSkill3Master: return 40.f;
        default: return timeMaster;
    }
}

// ---- battle start --------------------------------------------------------------

void SkillUIController::Start() {
    // levelSkill holds two entries for each hero: hero 1 uses entries 2 and 3. Levels of 5 there
    // give 16 s and 26 s, one second less per level above the first. A hero index outside 0 to 2
    // keeps the defaults of 20 s and 30 s.
    const int h = GameManager::idHero;
    if (h >= 0 && h < 3) {
        maxTimeSkill1 = SkillCooldown1(GameManager::levelSkill[static_cast<size_t>(2 * h)]);
        maxTimeSkill2 = SkillCooldown2(GameManager::levelSkill[static_cast<size_t>(2 * h + 1)]);
    }
    LoadIcons();
    ApplyLocks();
    // The master-summon lesson of the second stage (the tutorial's hand
    // waits on the summon button): the summon is ready at once, or the hand
    // would point at a button that cannot be pressed for its first minute.
    const bool summonLesson = GameManager::Tutorial == 5 && GameManager::stage == 1;
    if (!summonLesson) CooldownSummonMaster();
}

// The picture number is the icon's place in the list plus twice the hero index, so hero 2 gets
// pictures 4 and 5. The first skill's icon must therefore stand before the second's in IconSkill.
void SkillUIController::LoadIcons() {
    const int h = GameManager::idHero;
    for (size_t i = 0; i < IconSkill.size(); ++i)
        if (Image* icon = IconSkill[i].get()) {
            // The display sizes the icon to its button; the picture fills it.
            icon->SetSprite("IconSkill/" + std::to_string(static_cast<int>(i) + 2 * h));
        }
}

// The second and third master skills depend on the levels of heroes 1 and 2, where zero or less
// means locked; the first has no lock. The flag is kept in the slot because EndCooldown needs it
// later.
void SkillUIController::ApplyLocks() {
    const bool lock2 = GameManager::levelHero[1] <= 0;
    const bool lock3 = GameManager::levelHero[2] <= 0;
    slots_[kSkill2Master].locked = lock2;
    slots_[kSkill3Master].locked = lock3;
    if (GameObject* g = LockSkill2Master.get()) g->SetActive(lock2);
    if (GameObject* g = LockSkill3Master.get()) g->SetActive(lock3);
    // A running cooldown also keeps the button off, so applying the locks in the middle of one
    // does not release it early.
    for (int i : {kSkill2Master, kSkill3Master})
        if (Button* b = ButtonOf(i).get()) b->interactable = !slots_[i].locked && !slots_[i].running;
}

// ---- cooldowns ------------------------------------------------------------------

void SkillUIController::StartCooldown(int i) {
    SlotState& s = slots_[i];
    // A press while the cooldown still runs starts it afresh: the old ticks
    // and the old end must not cut the new one short.
    CancelInvoke(kTickNames[i]);
    CancelInvoke(kReadyNames[i]);
    // The length is copied at the press. A later change of maxTimeSkill1 or timeMaster thus waits
    // for the next press, and the mask and the end timer keep working from the same number.
    s.length = LengthOf(i);
    s.ticks = 0;
    s.running = true;
    if (Image* m = MaskOf(i).get()) {
        m->gameObject->SetActive(true);
        m->fillAmount = 1.f;
    }
    CounterOf(i) = s.length;
    // Set even on a locked slot; EndCooldown looks at the lock before it turns the button on
    // again.
    if (Button* b = ButtonOf(i).get()) b->interactable = false;
    // The first tick runs at once, so the mask is one tick ahead of the clock. A 20 s cooldown
    // shows 19.9 at the press, reaches zero on tick 200 at 19.9 s, and tick 201 hides the mask at
    // 20 s.
    MaskTick(i);
    if (s.running) InvokeRepeating(kTickNames[i], kTick, kTick, [this, i] { MaskTick(i); });
    // The button's return hangs on this timer alone and not on the tick count, so a late or extra
    // mask tick cannot change how long the button stays off.
    Invoke(kReadyNames[i], s.length, [this, i] { EndCooldown(i); });
}

// Moves the mask one step and stores the time left in the public counter. It leaves the running
// flag and the button alone; those belong to EndCooldown.
void SkillUIController::MaskTick(int i) {
    SlotState& s = slots_[i];
    ++s.ticks;
    // Counted from the press rather than summed, so 200 ticks of 0.1 s make
    // exactly 20 s.
    float& counter = CounterOf(i);
    counter = s.length - kTick * static_cast<float>(s.ticks);
    Image* m = MaskOf(i).get();
    if (counter >= -kTickSlack) {
        if (counter < 0) counter = 0;
        // The share of time left: tick 50 of a 20 s cooldown gives 15 / 20 = 0.75. The test on the
        // length avoids a division by zero.
        if (m) m->fillAmount = s.length > 0 ? counter / s.length : 0.f;
        return;
    }
    // Reached one tick after zero, when the counter is about -0.1. The empty frame has been shown
    // by then, and the repeating timer stops itself.
    if (m) m->gameObject->SetActive(false);
    CancelInvoke(kTickNames[i]);
}

// Clears the running flag first, so IsCoolingDown answers false from here on. A locked slot
// finishes its cooldown like the others, but its button stays off.
void SkillUIController::EndCooldown(int i) {
    SlotState& s = slots_[i];
    s.running = false;
    // The last mask tick falls on this same moment; whichever runs first,
    // the mask is gone when the button comes back.
    CancelInvoke(kTickNames[i]);
    if (Image* m = MaskOf(i).get()) m->gameObject->SetActive(false);
    if (Button* b = ButtonOf(i).get()) b->interactable = !s.locked;
}

// Looks at the running flag and not at whether the button can be pressed, so a locked button that
// is not cooling down gives false.
bool SkillUIController::IsCoolingDown(const Button* btn) const {
    for (int i = 0; i < kSlots; ++i)
        if (slots_[i].running && ButtonOf(i).get() == btn) return true;
    return false;
}

// These entry points do not test whether the slot is already running or locked; a second call
// simply restarts the full length.
void SkillUIController::CooldownSkill1() { StartCooldown(kSkill1); }
void SkillUIController::CooldownSKill2() { StartCooldown(kSkill2); }
void SkillUIController::CooldownSkill1Master() { StartCooldown(kSkill1Master); }
void SkillUIController::CooldownSKill2Master() { StartCooldown(kSkill2Master); }
void SkillUIController::CooldownSKill3Master() { StartCooldown(kSkill3Master); }
void SkillUIController::CooldownSummonMaster() { StartCooldown(kSummon); }

// Each call counts as one more tick. Calling one by hand shrinks the mask by 0.1 s but leaves the
// end timer where it was.
void SkillUIController::LayerMask1Run() { MaskTick(kSkill1); }
void SkillUIController::LayerMask2Run() { MaskTick(kSkill2); }
void SkillUIController::LayerMask1RunMaster() { MaskTick(kSkill1Master); }
void SkillUIController::LayerMask2RunMaster() { MaskTick(kSkill2Master); }
void SkillUIController::LayerMask3RunMaster() { MaskTick(kSkill3Master); }
void SkillUIController::LayerMaskSummonMasterRun() { MaskTick(kSummon); }

// ---- the display ------------------------------------------------------------------

namespace {

const Vector2 kBottomRight{1, 0};

// Pass the button's own diameter, so the mask covers it fully. It ignores touches and starts
// hidden until StartCooldown shows it.
Image* addMask(Button* b, float diameter) {
    Image* m = UIFactory::CreateImage("Layer", b->gameObject, Picture::Load("UI/buttonRound"), {0, 0},
                                      {diameter, diameter});
    m->color = {0.02f, 0.02f, 0.08f, 0.68f};
    m->type = Image::Type::Filled;
    m->fillMethod = Image::FillMethod::Radial360;
    m->fillOrigin = 2;  // sweeps from the top, like a clock running down
    m->raycastTarget = false;
    m->gameObject->SetActive(false);
    return m;
}

// Half as wide as the button, 53 on one of 106. ApplyLocks decides at the start of the battle
// whether it is seen.
GameObject* addLock(Button* b, float diameter) {
    Image* l = UIFactory::CreateImage("Lock", b->gameObject, Picture::Load("UI/lock"), {0, 0},
                                      {diameter * 0.5f, diameter * 0.5f});
    l->preserveAspect = true;
    l->raycastTarget = false;
    return l->gameObject;
}

// An empty icon name gives an empty picture, as for the jump button, which gets a text glyph
// instead. Pass iconOut when the icon must be changed later.
Button* round(const std::string& name, GameObject* parent, Vector2 pos, float diameter, const std::string& icon,
              InputAction key, Image** iconOut = nullptr, Color tint = Color::white()) {
    return UIStyle::RoundButton(name, parent, pos, diameter, icon.empty() ? Picture() : Picture::Load(icon), 0.7f, key,
                                 tint, iconOut);
}

// Finds the icon of a button that was built elsewhere by its child's name. A null button, a
// missing child or a child without an Image all give null.
Image* iconOf(Button* b) {
    GameObject* g = b ? b->gameObject->FindChild("Icon") : nullptr;
    return g ? g->GetComponent<Image>() : nullptr;
}

// The hero is made after the display: look it up at the press.
template <class Fn>
void onHero(Button* b, UIGamePlay* director, Fn op) {
    // The handler keeps a Ref and tests both it and the hero at each press, so a press without a
    // director or a hero does nothing.
    Ref<UIGamePlay> d(director);
    b->onClick.AddPersistentListener([d, op] {
        if (UIGamePlay* u = d.get())
            if (PlayerController* p = u->_PlayerCon.get()) op(*p);
    });
}

// Type 0 goes to the attack buttons and 1 to the gun button. The null test lets the caller pass a
// reference that may be empty.
void holdRepeat(Button* b, int type) {
    if (!b) return;
    auto* held = b->gameObject->AddComponent<ButtonAttackGunController>();
    held->typeOFBtn = type;
}

void buildAmmoDisplay(GameObject* lowerRight) {
    // Just above the fire button, between the two skills.
    RectTransform* box = UIFactory::CreateRect("systemBullet", lowerRight, {-290, 300}, {130, 44}, kBottomRight);
    GameObject* root = box->gameObject;
    Image* plate = UIFactory::CreateImage("Plate", root, Picture::Solid({0.05f, 0.06f, 0.12f, 0.55f}), {0, 0},
                                          {130, 44});
    plate->raycastTarget = false;
    GameObject* pips = UIFactory::CreateRect("bulletGunAll", root, {0, 10}, {120, 12})->gameObject;
    // Ten marks, 12 apart and 9 wide, centred on the row: their centres run from -54 to 54, which
    // fits the 120 wide parent.
    for (int i = 0; i < 10; ++i) {
        Image* pip = UIFactory::CreateImage("Pip" + std::to_string(i), pips,
                                            Picture::Solid({1.f, 0.84f, 0.3f, 1}), {-54.f + 12.f * i, 0}, {9, 12});
        pip->raycastTarget = false;
    }
    Text* count = UIFactory::CreateText("textCountBullet", root, "0/0", 18, {0, -10}, {124, 22});
    count->bold = true;
    count->raycastTarget = false;
    root->SetActive(false);  // shown in gun form only
}

}  // namespace

// Without a canvas or a director nothing is built and null comes back. Any other missing part is
// skipped and its references stay empty, which the cooldown code allows for.
SkillUIController* SkillUIController::AttachToHud(GameObject* canvas, UIGamePlay* d) {
    if (!canvas || !d) return nullptr;
    auto* ui = canvas->AddComponent<SkillUIController>();

    // Normal set: the second skill goes above the gun, out of the thumb's
    // way of the attack button; masks over both skills and the summon.
    if (Button* s1 = d->btnSkill1.get()) {
        // This button already exists on the director, so only its mask and icon are taken up here.
        // Its icon goes into the list first, as LoadIcons expects.
        ui->btnSkill1 = s1;
        ui->LayerSkill1 = addMask(s1, 106);
        if (Image* i = iconOf(s1)) ui->IconSkill.push_back(i);
    }
    if (GameObject* p = d->pointAtkSkill.get()) {
        Image* icon = nullptr;
        // The same number LoadIcons works out for the second place in the list: hero 1 gives 3.
        Button* s2 = round("btnSkill2", p, {-410, 330}, 100, "IconSkill/" + std::to_string(2 * GameManager::idHero + 1),
                           InputAction::Skill2, &icon);
        onHero(s2, d, [](PlayerController& h) { h.OnclickSkill2(); });
        ui->btnSkill2 = s2;
        ui->LayerSkill2 = addMask(s2, 100);
        if (icon) ui->IconSkill.push_back(icon);
    }
    if (Button* summon = d->btnSpecial.get()) {
        ui->btnSummonMaster = summon;
        ui->LayerSummonMaster = addMask(summon, 96);
    }
    holdRepeat(d->btnAtk.get(), 0);
    holdRepeat(d->btnGun.get(), 1);

    // Master set, in the same places as the normal one so the thumb finds
    // the attack and the jump where they were.
    if (GameObject* m = d->UIMaster.get()) {
        const Color gold{1, 0.9f, 0.6f, 1};
        Button* atk = round("btnAtkMaster", m, {-120, 118}, 172,
                            "IconWeapon/icon_weapon_" + std::to_string(GameManager::idSword), InputAction::Attack,
                            nullptr, gold);
        Button* jump = round("btnJumpMaster", m, {-306, 84}, 122, "", InputAction::Jump, nullptr, {0.8f, 0.95f, 1, 1});
        Text* arrow = UIFactory::CreateText("Glyph", jump->gameObject, "\u25B2", 54, {0, 0}, {120, 120});
        arrow->raycastTarget = false;
        arrow->bold = true;
        onHero(atk, d, [](PlayerController& h) { h.OnclickAttack(); });
        onHero(jump, d, [](PlayerController& h) { h.OnclickJump(); });
        holdRepeat(atk, 0);

        Button* m1 = round("btnSkill1Master", m, {-290, 222}, 106, "IconSkill/Master", InputAction::Skill1, nullptr, gold);
        Button* m2 = round("btnSkill2Master", m, {-174, 296}, 106, "IconSkill/Master", InputAction::Skill2, nullptr, gold);
        Button* m3 = round("btnSkill3Master", m, {-62, 312}, 96, "IconSkill/Master", InputAction::Summon, nullptr, gold);
        onHero(m1, d, [](PlayerController& h) { h.OnclickSkill1(); });
        onHero(m2, d, [](PlayerController& h) { h.OnclickSkill2(); });
        onHero(m3, d, [](PlayerController& h) { h.OnclickSkill3(); });
        ui->btnSkill1Master = m1;
        ui->btnSkill2Master = m2;
        ui->btnSkill3Master = m3;
        // The diameters repeat those of the three buttons above; change them together.
        ui->LayerSkill1Master = addMask(m1, 106);
        ui->LayerSkill2Master = addMask(m2, 106);
        ui->LayerSkill3Master = addMask(m3, 96);
        // Only these two get a lock mark, matching the two slots ApplyLocks handles.
        ui->LockSkill2Master = addLock(m2, 106);
        ui->LockSkill3Master = addLock(m3, 96);
    }
    if (GameObject* lowerRight = d->LowerRight ? d->LowerRight->gameObject : nullptr) buildAmmoDisplay(lowerRight);
    return ui;
}

// ---- console ---------------------------------------------------------------------

void SkillUIController::RegisterConsoleFields() {
    auto c = ConsoleClass<SkillUIController>::Component();
    // The countTime values are results: the next tick works them out again from the tick count, so
    // writing one does not shorten a cooldown. The maxTime values and timeMaster are inputs, read
    // when a cooldown starts.
    CONSOLE_FIELD(c, countTimeSkill1);
    CONSOLE_FIELD(c, countTimeSkill2);
    CONSOLE_FIELD(c, countTimeSkill1Master);
    CONSOLE_FIELD(c, countTimeSkill2Master);
    CONSOLE_FIELD(c, countTimeSkill3Master);
    CONSOLE_FIELD(c, countTimeSummonMaster);
    CONSOLE_FIELD(c, maxTimeSkill1);
    CONSOLE_FIELD(c, maxTimeSkill2);
    CONSOLE_FIELD(c, timeMaster);
    CONSOLE_METHOD(c, CooldownSkill1);
    CONSOLE_METHOD(c, CooldownSKill2);
    CONSOLE_METHOD(c, CooldownSummonMaster);
}
