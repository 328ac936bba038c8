/*
 * Fetches the bet time slots and the wager limit on entry and shows each when its reply comes.
 * OnEnter starts both requests independently, so neither waits for the other. OnSlots sorts a copy
 * of the slots, clears the old buttons and spawns new ones into the grid, recording them in
 * spawnedTimeslots, the list ClearUI destroys from. OnWagerLimit fills the banner.
 */
#include "bets/ui/ChooseBetTimeScreen.h"

#include <string>
#include <utility>

#include "account/UserProfileManager.h"
#include "bets/BetsManager.h"
#include "bets/ui/PlaceBetTimeSlotElement.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

namespace {

bool IsActive(const engine::Ref<TutorialScreen>& step) {
    return step && step->IsThisTutorialActive();
}

void OfferTutorial(const engine::Ref<TutorialScreen>& step) {
    if (step) {
        step->ShowTutorialIfShould("");
    }
}

}  // namespace

void ChooseBetTimeScreen::SortByTimestamp(std::vector<BetTimeSlotData>& slots) {
    // Full passes until one swaps nothing; a pair is swapped only when strictly out of order,
    // so slots of one moment stay in the backend's order.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // Comparing i + 1 with the size keeps an empty list out of the loop, where size() - 1
        // would wrap around. Timestamps 30, 10, 20 become 10, 20, 30 in the first pass; the second
        // swaps nothing and ends the sort.
        for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
            if (slots[i].timestamp > slots[i + 1].timestamp) {
                std::swap(slots[i], slots[i + 1]);
                swapped = true;
            }
        }
    }
}

void ChooseBetTimeScreen::OnEnter() {
    // A missing template or grid skips only the slots; the wager limit is still requested.
    if (timeslotTemplate && gridWithElements) {
        StartRoutine(FetchBetSlotsAndBets());
    } else {
        engine::Log::Warning("Timeslot or gridWithelements is null!");
    }
    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
        // The profile manager outlives the game scene: a reply after it is gone is dropped.
        profiles->UpdateWagerLimit(
            [self = engine::Ref<ChooseBetTimeScreen>(this)](WagerLimitDetailsPtr details) {
                if (self) {
                    self->OnWagerLimit(details.get());
                }
            });
    }
}

engine::Routine ChooseBetTimeScreen::FetchBetSlotsAndBets() {
    if (loading) {
        loading->StartLoading();
    }
    if (BetsManager* bets = BetsManager::Instance()) {
        bets->GetAvailableBetSlots([self = engine::Ref<ChooseBetTimeScreen>(this)](
                                       const std::optional<BetTimeSlots>& reply) {
            if (self) {
                self->OnSlots(reply);
            }
        });
    }
    // The routine does not wait for the reply, which arrives through OnSlots. This await makes the
    // function a coroutine.
    co_await engine::NextFrame{};
}

void ChooseBetTimeScreen::OnSlots(const std::optional<BetTimeSlots>& reply) {
    // The loading display ends and the tutorials are offered before the reply is checked, so a
    // failed fetch does both too.
    if (loading) {
        loading->FinishLoading();
    }
    OfferTutorial(tutorialScreenToShow);
    OfferTutorial(tutorialScreenToShow8);
    if (!reply || !reply->slots) {
        return;
    }
    std::vector<BetTimeSlotData> slots = *reply->slots;
    SortByTimestamp(slots);
    // Clearing only once slots have arrived means a failed reply leaves existing buttons alone; it
    // also restarts the numbering at 1.
    ClearUI();
    for (const BetTimeSlotData& slot : slots) {
        engine::GameObject* button = engine::Instantiate(timeslotTemplate);
        if (button == nullptr) {
            continue;
        }
        if (auto* element = button->GetComponent<PlaceBetTimeSlotElement>()) {
            element->Setup(slot.timestamp, placeBetScreen.Get(), tutorialScreenToShow.Get());
        }
        if (gridWithElements) {
            button->SetParent(&gridWithElements->gameObject(), engine::WorldPosition::Reset);
        }
        // Stored before naming, since the name takes its number from the list's size; a failed
        // copy uses up no number.
        spawnedTimeslots.emplace_back(button);
        // "Btn_Click 1" is the earliest slot, so that scripts can press a slot by its place.
        button->name = "Btn_Click " + std::to_string(spawnedTimeslots.size());
    }
}

void ChooseBetTimeScreen::ClearUI() {
    for (const auto& button : spawnedTimeslots) {
        if (button) {
            engine::Destroy(button.Get());
        }
    }
    spawnedTimeslots.clear();
}

void ChooseBetTimeScreen::OnWagerLimit(const WagerLimitDetails* details) {
    if (details == nullptr) {
        return;
    }
    if (wagerText) {
        // A next level marked IsMaxLevel counts as none, so the banner then shows the maxed-out
        // text instead of an amount.
        const bool hasNext = details->NextLevel && !details->NextLevel->IsMaxLevel;
        wagerText->SetText(
            hasNext ? "<color=yellow>" +
                          LocalizationManager::GetLocalizedValue("upgrade.increase.to.long") +
                          ":</color> " + std::to_string(details->NextLevel->MaxWager)
                    : "<color=yellow>" + LocalizationManager::GetLocalizedValue("wager.limit") +
                          " - " + LocalizationManager::GetLocalizedValue("upgrade.tier.maxed.out"));
    }
    if (wagerAnimatorController) {
        wagerAnimatorController->SetBool("showWager", true);
    }
}

bool ChooseBetTimeScreen::IsBackKeyBlocked() const {
    // The third step counts here although OnSlots does not offer it; a step not set in the scene
    // counts as inactive.
    return IsActive(tutorialScreenToShow) || IsActive(tutorialScreenToShow8) ||
           IsActive(tutorialScreenToShow9);
}

void ChooseBetTimeScreen::GoBack(CameraController& cam, ScreenController& target) {
    cam.SlideToScreen(&target);
    cam.ChangeCameraFloorTo(0);
}

}  // namespace skyvane
