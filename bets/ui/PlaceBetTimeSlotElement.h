#pragma once
// One slot button of the time-slot screen: the whole hours until the slot and its day and time,
// both fixed when the button is made. A tap slides the camera to the place-bet screen and hands
// it the slot, with the hours shown as the slot's hours.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"
#include "screens/tutorial/TutorialScreen.h"

namespace skyvane {

class PlaceBetTimeSlotElement : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> numberOfHours;
    engine::Ref<engine::Text> exactDate;
    engine::Ref<engine::Button> btn;

    // The form the screen uses: the hours come from the timestamp and the local clock.
    void Setup(double timestamp, ScreenController* whereToGo, TutorialScreen* passedTutorial);
    // The slot's own hours are not used.
    void Setup(double timestamp, std::int64_t timeslotHours, ScreenController* whereToGo,
               TutorialScreen* passTutorialScreen);
    // Marks the slot unavailable.
    void Setup();
    // Empties both texts and stops the button.
    void Disable();
    void Btn_Click();

    std::int64_t HoursToBet() const { return m_hoursToBet; }
    void SetHoursToBet(std::int64_t hours) { m_hoursToBet = hours; }
    double Timestamp() const { return timestamp; }

    // Whole hours from now to a local moment, rounded half to even: 2.5 h gives 2, 3.5 h 4.
    static std::int64_t HoursUntil(const engine::DateTime& slotStart);

private:
    double timestamp = 0.0;
    engine::Ref<CameraController> camController;
    engine::Ref<ScreenController> placeBetScreen;
    engine::DateTime timeSlotDate;
    std::int64_t m_hoursToBet = 0;
    engine::Ref<TutorialScreen> passedTutorial;
};

}  // namespace skyvane
