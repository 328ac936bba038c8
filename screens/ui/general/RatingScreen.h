#pragma once
// Asks the player for one to five stars, opened on top of the home screen from its template.
// The stars go to the backend; four or five also open the store page. Closing returns to the
// caller and destroys the screen; only the two stored markers survive it. The back key closes it
// as its close button does; the balances hide here.
#include <any>
#include <string>
#include <vector>

#include "account/UserReviewResponseObject.h"
#include "core/shell/LoadingScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "screens/navigation/ScreenOnTop.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class RatingScreen : public ScreenScriptBase {
public:
    // Set in the template.
    engine::Ref<engine::GameObject> button;
    std::vector<engine::Ref<engine::GameObject>> stars;

    ScreenOnTop caller;

    void PassAdditionalData(std::any data) override { caller.Take(data); }
    void OnEnter() override;
    void OnExit() override {}

    void Btn_RateStars(int howManyStars);
    void Btn_Rate();
    void Btn_CloseScreen();
    void ShowInformationAboutError(const std::string& additionamText);

    int StarsGiven() const { return starsGiven; }

    Balances BalancesOnScreen() const override { return Balances::Hidden; }

protected:
    void Start() override;
    ScreenController* BackTarget() const override { return caller.callingScreenController.Get(); }
    void GoBack(CameraController& /*cam*/, ScreenController& /*target*/) override {
        Btn_CloseScreen();
    }

private:
    void HandleAnswer(const UserReviewResponsePtr& answer);
    void SetInteractable(bool interactable);
    void FinishRequestLoading();
    static void OpenStorePage();

    engine::Ref<ScreenController> m_screenCtrl;
    engine::Ref<LoadingScript> loadingScript;
    int starsGiven = 0;
    // Whether this screen counted itself into the busy indicator and has not counted out.
    bool m_loadingStarted = false;
};

}  // namespace skyvane
