/*
 * Runs the quest screen: fills two lists with rows, switches tabs, shows the coin and gem totals
 * and closes itself. Start creates rows from DataController's lists in an order that puts
 * claimable ones on top, then LayoutRows turns sibling order into positions. Rows keep pointers
 * into those lists, so the lists must not reallocate while the screen is open. After a claim a row
 * calls back to refresh the red dots.
 */
#include "missions/SystemQuest.h"
#include "missions/DataController.h"
#include "missions/QuestController.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

void SystemQuest::InitParam(Component* _mainA, GameObject* _pointPr) {
    _main = _mainA;
    pointParent = _pointPr;
}

void SystemQuest::Start() {
    if (GameObject* b = board.get()) {
        RectOf(b)->DOAnchorPosX(0, 0.25f).SetEase(Ease::OutSine);
    }
    // Opening goes through the tab click too, so the button sound plays here if it is plugged in.
    OnclickBtnAll(0);
    SetPointRed();
    auto& sys = DataController::ListSystemQuest;
    for (int i = 0; i < static_cast<int>(sys.size()); ++i) {
        if (DataController::IsSystemClaimable(i)) {
            // Claimable rows go to the front one by one, so ids 2 and 5 end up as 5, 2. idPos
            // counts them and is thus the first place below that group.
            LoadMission(&sys[i], 0, true);
            idPos += 1;
        } else {
            // With two claimable rows before it, an unclaimed mission 30 moves to index 2,
            // directly under them.
            LoadMission(&sys[i], 0, false, i == 30 && sys[i].starQuest < 1);
        }
    }
    auto& daily = DataController::ListQuestDaily;
    for (int i = 0; i < static_cast<int>(daily.size()); ++i)
        LoadMission(&daily[i], 1, DataController::IsDailyClaimable(i), false);
    LayoutRows();
}

void SystemQuest::Update() {
    if (Text* t = textCoin.get()) t->text = std::to_string(GameManager::totalCoin);
    if (Text* t = textGem.get()) t->text = std::to_string(GameManager::totalGem);
}

void SystemQuest::OnclickBtnAll(int id) {
    if (SystemQuest::buttonSound) SystemQuest::buttonSound();
    for (int i = 0; i < static_cast<int>(systemAll.size()); ++i) {
        if (i < static_cast<int>(btnOn.size()) && btnOn[i]) btnOn[i]->SetActive(i == id);
        if (i < static_cast<int>(btnOFF.size()) && btnOFF[i]) btnOFF[i]->SetActive(i != id);
        if (systemAll[i]) systemAll[i]->SetActive(i == id);
    }
}

void SystemQuest::OnclickClose() {
    if (SystemQuest::buttonSound) SystemQuest::buttonSound();
    // A second click during the slide must not refresh the hub or start the tween again.
    if (closing_) return;
    closing_ = true;
    if (Component* m = _main.get())
        if (mainSetPointRed) mainSetPointRed(m);
    // The tween may end after the screen is gone, hence a Ref instead of a plain pointer.
    Ref<GameObject> self(gameObject);
    auto finish = [self] {
        if (GameObject* g = self.get()) Destroy(g);
    };
    if (GameObject* b = board.get()) RectOf(b)->DOAnchorPosX(-2000, 0.25f).SetEase(Ease::Linear).OnComplete(finish);
    else finish();
}

void SystemQuest::OnclickAddShopGem() {
    if (Component* m = _main.get())
        if (mainShowShop) mainShowShop(m, 0);
}

void SystemQuest::OnclickAddShopCoin() {
    if (Component* m = _main.get())
        if (mainShowShop) mainShowShop(m, 1);
}

void SystemQuest::SetPointRed() {
    if (GameObject* d = pointRedQuestSystem.get()) d->SetActive(DataController::AnySystemClaimable());
    if (GameObject* d = pointRedQuestDaily.get()) d->SetActive(DataController::AnyDailyClaimable());
}

void SystemQuest::LoadMission(QuestMain* _qus, int _type, bool isComplete, bool isLast) {
    if (!_qus || _type < 0 || _type >= static_cast<int>(content.size()) || !content[_type]) return;
    GameObject* row = Instantiate(quest, content[_type].get());
    if (!row) return;
    if (isComplete) row->SetAsFirstSibling();
    else if (isLast) row->SetSiblingIndex(idPos);
    row->transform.localScale = {1, 1, 1};
    row->transform.localPosition = {0, 0, 0};
    if (auto* q = row->GetComponent<QuestController>()) {
        // These must be in place before the row's Start, which leaves the row unfilled while
        // _Quest is null.
        q->typeQuest = _type;
        q->_Quest = _qus;
        q->_systemQuest = this;
    }
}

void SystemQuest::LayoutRows() {
    for (auto& c : content) {
        GameObject* list = c.get();
        if (!list) continue;
        const int n = list->childCount();
        RectTransform* r = RectOf(list);
        // Ten rows give 10 * 112 + 8 = 1128; the first sits at y -8, the second at -120.
        r->SetSizeDelta({r->sizeDelta().x, n * RowHeight + 8});
        for (int i = 0; i < n; ++i)
            RectOf(list->GetChild(i))->SetAnchoredPosition({0, -8 - RowHeight * i});
    }
}

void SystemQuest::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemQuest>::Component();
    CONSOLE_FIELD(c, idPos);
    CONSOLE_METHOD(c, OnclickClose);
    auto questController = ConsoleClass<QuestController>::Component();
    CONSOLE_FIELD(questController, idQuest);
    CONSOLE_FIELD(questController, typeQuest);
}
