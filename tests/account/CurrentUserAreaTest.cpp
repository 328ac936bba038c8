// The display-name label: the held profile's name at its first frame and after every profile
// change, with its markup escaped.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProfileManagerFixture.h"
#include "account/ui/CurrentUserArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace {

using skyvane::CurrentUserArea;

class CurrentUserAreaTest : public account_testing::ProfileManagerTest {
protected:
    // The label is attached after the component is added, so a test must not step the engine
    // before this returns. The "-" shows whether the component has written to the label yet.
    CurrentUserArea& MakeArea() {
        engine::GameObject& object = engine::GameObject::Create("CurrentUserArea");
        auto& area = object.AddComponent<CurrentUserArea>();
        area.displayNameText = &engine::AddWidget<engine::Text>(object, "DisplayName");
        area.displayNameText->SetText("-");
        return area;
    }
    // What the player reads on the label.
    static std::string Shown(const CurrentUserArea& area) {
        return engine::RichTextPlainText(area.displayNameText->text());
    }
    // Each call hands over a new profile object and never edits the one already held.
    void HoldNamed(const std::string& name) {
        auto profile = std::make_shared<skyvane::UserProfileDataObject>();
        profile->UserID = "p-1";
        profile->DisplayName = name;
        Profiles().SetCurrentUserProfile(profile);
    }
};

TEST_F(CurrentUserAreaTest, WithoutAProfileTheTextStaysAsItIs) {
    // The manager exists here but holds no profile.
    Profiles();
    CurrentUserArea& area = MakeArea();
    engine.Step();
    EXPECT_EQ(area.displayNameText->text(), "-");
}

TEST_F(CurrentUserAreaTest, ItShowsTheHeldNameAtItsFirstFrameAndEachNewOne) {
    HoldNamed("Ann");
    CurrentUserArea& area = MakeArea();
    // Adding the component writes nothing; the first frame does.
    EXPECT_EQ(area.displayNameText->text(), "-");
    engine.Step();
    EXPECT_EQ(Shown(area), "Ann");
    HoldNamed("Bob");
    // There is no step in between: the change reaches the label within the call that sets the
    // profile.
    EXPECT_EQ(Shown(area), "Bob");
}

TEST_F(CurrentUserAreaTest, ANameWithTagsCannotChangeTheMarkup) {
    HoldNamed("<color=red>Ann</color>");
    CurrentUserArea& area = MakeArea();
    engine.Step();
    // Had the tags been taken as markup, the plain text would be just "Ann".
    EXPECT_EQ(Shown(area), "<color=red>Ann</color>");
}

}  // namespace
