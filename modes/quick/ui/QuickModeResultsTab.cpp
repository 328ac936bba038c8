// The results tab of the quick-mode screen: the resolved bets not yet claimed, a line with
// their number and the cash the won ones bring, and the claim of them all.
#include <cstdint>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "modes/quick/QuickModeManager.h"
#include "modes/quick/ui/QuickModeScreen.h"
#include "modes/ui/ModeScreenSupport.h"
#include "screens/widgets/TextFormat.h"

namespace skyvane {

namespace {

// Works on the first text found under the object. A missing object or one without a label changes
// nothing, so callers need no check of their own.
void SetInfoText(const engine::Ref<engine::GameObject>& info, const std::string& text) {
    if (engine::Text* label = info ? info->GetComponentInChildren<engine::Text>(true) : nullptr) {
        label->SetText(text);
    }
}

}  // namespace

// Puts the tab in its loading state. The cards and the tab's indicator are left as they are, and
// FillNotificationsUIWithData is what takes the loading indicator away again.
void QuickModeScreen::ClearNotificationsUI() {
    SetShown(loadingIndicatorReward, true);
    SetShown(notificationInfo, false);
    SetShown(notificationClaimButton, false);
    SetShown(buttonRefreshNotifications, false);
    SetShown(notificationInfoStatic, false);
}

void QuickModeScreen::RefreshNotificationsUI(double /*secondsToWait*/) {
    if (notificationsUIRefreshing) {
        return;
    }
    // The manager is looked up before the flag is set. Returning after setting it would leave the
    // flag up with no reply coming to lower it, and later refreshes would stop at the check above.
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick == nullptr) {
        return;
    }
    // Set before the request goes out, so that a reply that comes at once can still clear it in
    // FillNotificationsUIWithData.
    notificationsUIRefreshing = true;
    ClearNotificationsUI();
    engine::Ref<QuickModeScreen> self(this);
    quick->GetNotifications(
        [self](BetList* notifications, const std::optional<std::string>& error) {
            if (error && !error->empty()) {
                ShowOopsPopup(LocalizedWithReason("error.description.funny.1", *error),
                              PopupIcon::Information, TextSizeChange::Uppercase);
            }
            // After a failure the manager hands over the list it held, shown again.
            if (self) {
                self->FillNotificationsUIWithData(notifications);
            }
        });
}

// Rebuilds the tab from the list on every call. A null list and an empty one both lead to the view
// with the refresh button.
void QuickModeScreen::FillNotificationsUIWithData(const BetList* notifications) {
    DestroyChildren(notificationsScrollContents);
    if (notifications != nullptr && !notifications->empty()) {
        SetShown(notificationsNotificationsIndicator, true);
        // Lost bets get a card and count in the number, but add no cash. Two won bets of 100 and
        // 200 and a lost one with a reward of 50 give three resolved bets and 300 cash.
        std::int64_t won = 0;
        for (const QuickModeBetServerObject& bet : *notifications) {
            if (bet.hasPlayerWon) {
                won += bet.rewardCash;
            }
            AddCard(notificationsScrollContents, bet);
        }
        SetShown(notificationInfo, true);
        SetShown(notificationClaimButton, true);
        SetInfoText(notificationInfo,
                    "<color=#ffcb06><size=50>" +
                        FormatWithArgument(
                            LocalizationManager::GetLocalizedValue("quick.mode.resolved.bets"),
                            std::to_string(notifications->size())) +
                        "</size></color>\n<sprite=0>" + AuxiliaryMethods::CashFormat(won));
    } else {
        SetShown(buttonRefreshNotifications, true);
        SetShown(notificationInfo, true);
        SetShown(notificationInfoStatic, true);
        SetShown(notificationClaimButton, false);
        SetShown(notificationsNotificationsIndicator, false);
        SetInfoText(notificationInfo, "<color=#ffcb06>" + LocalizationManager::GetLocalizedValue(
                                                              "quick.mode.notification.info"));
    }
    SetShown(loadingIndicatorReward, false);
    // Both branches end here, which lets the next refresh through.
    notificationsUIRefreshing = false;
}

// The claim button is hidden before the request is sent. It comes back when a later fill finds
// bets still unclaimed.
void QuickModeScreen::Btn_ClaimNotifications() {
    SetShown(notificationsNotificationsIndicator, false);
    ClearNotificationsUI();
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick == nullptr) {
        return;
    }
    engine::Ref<QuickModeScreen> self(this);
    quick->ClaimNotifications([self](const std::optional<std::string>& error) {
        // Any error text, an empty one too, means the claim did not go through.
        if (error) {
            ShowOopsPopup(LocalizedWithReason("info.something.wrong.try.again", *error),
                          PopupIcon::Information, TextSizeChange::Uppercase);
        }
        // The profile update and the refetch follow a failed claim as well as a good one, so the
        // tab is filled again from the manager's answer in either case.
        if (UserProfileManager* profiles = UserProfileManager::Instance()) {
            profiles->UpdateUserProfileDelayed(0.9f);
        }
        if (self) {
            self->RefreshNotificationsUI(0.0);
        }
    });
}

}  // namespace skyvane
