/*
 * Builds the toast template and runs each toast through a chain in which every step starts the
 * next. Start picks the text and slides the board in, the end of that slide starts holdThenLeave,
 * and the end of the slide out destroys the object. Start reads typeNotifice once, so it must be
 * set before then. The steps carry a Ref to the toast and test it again, since the object may be
 * gone by the time they run.
 */
#include "state/Notification.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "state/GameManager.h"

namespace {
// A type is a position in this table, so 4 selects the connection notice. Inserting an entry
// anywhere but at the end renumbers the types after it.
constexpr const char* kTerms[] = {
    "Notification/Notifice_DontHaveGem",       "Notification/Notifice_DontHaveCoin",
    "Notification/Notifice_NoEnougnBookToAwake", "Notification/Notifice_NoBookToLearn",
    "Notification/Notifice_NoConnectInternet", "Notification/Notifice_NotEnough_PieceOfWeapon",
};
// Used for both slides, so a full run takes 0.15 + 1.5 + 0.15 = 1.8 s.
constexpr float kSlide = 0.15f;
constexpr float kHold = 1.5f;

GameObject* build() {
    RectTransform* root = UIFactory::CreateRect("NotificeToast", nullptr, {0, 0}, {560, 84});
    auto* toast = root->gameObject->AddComponent<Notification>();
    Image* board = UIFactory::CreateImage("Board", root->gameObject, "UI/panelDark", {0, 0}, {560, 84});
    board->raycastTarget = false;
    Text* text = UIStyle::Outlined(
        UIFactory::CreateText("textNotifice", board->gameObject, "", 30, {0, 2}, {520, 64}), Color::white());
    text->bestFit = true;
    text->raycastTarget = false;
    // What a toast says when it is shown with a type the game does not know.
    text->text = "!";
    // Start and holdThenLeave reach the board and the text only through these references.
    toast->Board = RectOf(board->gameObject);
    toast->textNotifice = text;
    return root->gameObject;
}

// The Ref is taken by value so that the coroutine owns its copy across the wait; a reference
// parameter could dangle once the caller returns.
Routine holdThenLeave(Ref<Notification> self) {
    co_await WaitForSeconds{kHold};
    Notification* n = self.get();
    if (!n) co_return;
    RectTransform* board = n->Board.get();
    if (!board) {
        // Without a board there is no tween whose completion could remove the toast, so it is
        // destroyed directly.
        Destroy(n->gameObject);
        co_return;
    }
    Tweens::ToFloat(board->gameObject, [board] { return board->anchoredPosition().x; },
                    [board](float x) { board->SetAnchoredPositionX(x); }, 80, kSlide)
        .SetEase(Ease::OutBack)
        .OnComplete([self] {
            if (Notification* t = self.get()) Destroy(t->gameObject);
        });
    // Runs alongside the slide for the same 0.15 s. A board with no Image still slides out and is
    // removed.
    if (auto* img = board->gameObject->GetComponent<Image>()) img->DOFade(0.6f, kSlide).SetEase(Ease::Linear);
}
}  // namespace

const char* Notification::TermOf(int type) {
    if (type < 0 || type >= static_cast<int>(std::size(kTerms))) return nullptr;
    return kTerms[type];
}

void Notification::Start() {
    RectTransform* board = Board.get();
    if (const char* term = TermOf(typeNotifice)) {
        if (Text* t = textNotifice.get()) t->term = term;
    } else {
        // Kept visible with the template's own text, so the player still
        // sees that the request was refused; the log says which caller erred.
        Log::Error("notice type " + std::to_string(typeNotifice) + " has no text; showing the plain toast");
    }
    if (!board) return;
    // The tween takes its starting x from the getter, so the board must be moved first; build
    // leaves it at 0, which is also the target.
    board->SetAnchoredPosition({-80, 0});
    Ref<Notification> self(this);
    Tweens::ToFloat(board->gameObject, [board] { return board->anchoredPosition().x; },
                    [board](float x) { board->SetAnchoredPositionX(x); }, 0, kSlide)
        .SetEase(Ease::OutBack)
        .OnComplete([self] {
            // The hold starts only once the board has arrived, so the slide does not eat into the
            // 1.5 s.
            if (Notification* n = self.get()) n->StartCoroutine(holdThenLeave(self));
        });
}

void Notification::RegisterTemplates() { Resources::RegisterTemplate("NotificeToast", build); }

void Notification::RegisterConsoleFields() {
    Reflection::RegisterComponent<Notification>("Notification");
    Reflection::Field("Notification", "typeNotifice", &Notification::typeNotifice);
    Reflection::Class("Notification").members["text"] = [](void* self) -> NodePtr {
        // The node captures its own Ref, not the component pointer, and reads as an empty quoted
        // string once the text is gone.
        Ref<Text> t = static_cast<Notification*>(self)->textNotifice;
        return MakeReadOnlyNode([t] { return ValueText::Quote(t ? t->DisplayText() : std::string()); });
    };
}
