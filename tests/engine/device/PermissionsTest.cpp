#include "engine/device/Permissions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::CallbackHandle;
using engine::PermissionAnswer;
using engine::Permissions;
using engine::PermissionState;

constexpr const char* kFineLocation = "android.permission.ACCESS_FINE_LOCATION";

// Callbacks that note which one ran, with the permission it named.
struct AnswerLog {
    std::vector<std::string> calls;

    // The order is fixed by position: granted, denied, denied for good. The callbacks hold a
    // pointer to this log, so it must outlive the requests that use them.
    engine::PermissionCallbacks Callbacks() {
        return {
            [this](const std::string& permission) { calls.push_back("granted " + permission); },
            [this](const std::string& permission) { calls.push_back("denied " + permission); },
            [this](const std::string& permission) {
                calls.push_back("denied for good " + permission);
            },
        };
    }
};

TEST(Permissions, TheDesktopGrantsEveryPermissionOnTheNextTick) {
    Permissions permissions;
    EXPECT_TRUE(permissions.HasUserAuthorizedPermission(kFineLocation));
    EXPECT_EQ(permissions.Check("android.permission.CAMERA"), PermissionState::Granted);

    AnswerLog log;
    CallbackHandle handle = permissions.RequestUserPermission(kFineLocation, log.Callbacks());
    EXPECT_TRUE(log.calls.empty()) << "the answer never comes inside the request";
    permissions.Tick();
    // The second tick shows that an answered request is dropped and not answered twice.
    permissions.Tick();
    EXPECT_EQ(log.calls, std::vector<std::string>{std::string("granted ") + kFineLocation});
    EXPECT_EQ(permissions.requests(), std::vector<std::string>{kFineLocation});
}

TEST(Permissions, AScriptedDialogAnswersAndChangesThePermissionsState) {
    struct Case {
        PermissionState before;
        PermissionAnswer answer;
        const char* call;
        PermissionState after;
    };
    // Each row gives the state before, the scripted answer, the callback expected and the state
    // after. Only a permission that may still be asked for follows the script: a plain denial
    // leaves it open to another request, while a denial with no further asking closes it.
    const std::vector<Case> cases = {
        {PermissionState::MayAsk, PermissionAnswer::Granted, "granted", PermissionState::Granted},
        {PermissionState::MayAsk, PermissionAnswer::Denied, "denied", PermissionState::MayAsk},
        {PermissionState::MayAsk, PermissionAnswer::DeniedAndDontAskAgain, "denied for good",
         PermissionState::RefusedForGood},
        // A permission already decided is answered by the system without a dialog.
        {PermissionState::RefusedForGood, PermissionAnswer::Granted, "denied for good",
         PermissionState::RefusedForGood},
        {PermissionState::Granted, PermissionAnswer::Denied, "granted", PermissionState::Granted},
    };
    for (const Case& c : cases) {
        // A new object for each row keeps the state left by one answer from deciding the next.
        Permissions permissions;
        permissions.SetScripted(true);
        permissions.SetState(kFineLocation, c.before);
        permissions.SetAnswer(kFineLocation, c.answer);
        AnswerLog log;
        CallbackHandle handle = permissions.RequestUserPermission(kFineLocation, log.Callbacks());
        permissions.Tick();
        // For the first row this is the single entry "granted
        // android.permission.ACCESS_FINE_LOCATION", so a second or a wrong callback would fail the
        // check.
        EXPECT_EQ(log.calls, std::vector<std::string>{std::string(c.call) + " " + kFineLocation})
            << c.call;
        EXPECT_EQ(permissions.Check(kFineLocation), c.after) << c.call;
        EXPECT_EQ(permissions.HasUserAuthorizedPermission(kFineLocation),
                  c.after == PermissionState::Granted);
    }
}

TEST(Permissions, AScriptedPermissionStartsUndecidedAndIsDeniedWithoutAnAnswer) {
    Permissions permissions;
    permissions.SetScripted(true);
    EXPECT_EQ(permissions.Check(kFineLocation), PermissionState::MayAsk);
    EXPECT_FALSE(permissions.HasUserAuthorizedPermission(kFineLocation));
    AnswerLog log;
    CallbackHandle handle = permissions.RequestUserPermission(kFineLocation, log.Callbacks());
    // No answer was scripted, so the request ends in a plain denial and does not stay open.
    permissions.Tick();
    EXPECT_EQ(log.calls, std::vector<std::string>{std::string("denied ") + kFineLocation});
}

TEST(Permissions, AnOpenDialogWaitsUntilTheSettingsPageGrantsThePermission) {
    Permissions permissions;
    permissions.SetScripted(true);
    // NoAnswer has to be set explicitly: it models a dialog left open, and the request stays
    // queued through any number of these ticks.
    permissions.SetAnswer(kFineLocation, PermissionAnswer::NoAnswer);
    AnswerLog log;
    CallbackHandle handle = permissions.RequestUserPermission(kFineLocation, log.Callbacks());
    for (int i = 0; i < 5; ++i) {
        permissions.Tick();
    }
    EXPECT_TRUE(log.calls.empty());

    permissions.OpenApplicationSettings();
    EXPECT_EQ(permissions.settingsPageOpenings(), 1);
    // Opening the settings page grants nothing by itself; the test sets the state as the user
    // would there. The waiting request sees the new state on the next tick and is answered once.
    permissions.SetState(kFineLocation, PermissionState::Granted);
    permissions.Tick();
    permissions.Tick();
    EXPECT_EQ(log.calls, std::vector<std::string>{std::string("granted ") + kFineLocation});
}

// Covers both ways to give up a request: the first handle goes out of scope at once, the second is
// reset by hand. Neither callback runs on the tick.
TEST(Permissions, ADroppedHandleCancelsTheAnswer) {
    Permissions permissions;
    AnswerLog log;
    { CallbackHandle handle = permissions.RequestUserPermission(kFineLocation, log.Callbacks()); }
    CallbackHandle reset =
        permissions.RequestUserPermission("android.permission.CAMERA", log.Callbacks());
    reset.Reset();
    permissions.Tick();
    EXPECT_TRUE(log.calls.empty());
}

TEST(Permissions, ACallbackThatDropsALaterRequestOfTheSameFrameStopsItsAnswer) {
    Permissions permissions;
    std::vector<std::string> calls;
    // Declared ahead of the first request so that its callback can refer to it; the handle is
    // filled in only afterwards.
    CallbackHandle second;
    CallbackHandle first =
        permissions.RequestUserPermission(kFineLocation, {[&](const std::string&) {
                                                              calls.push_back("first");
                                                              // Both requests fall due in the same tick. The
                                                              // second one must be checked again right before its
                                                              // turn, since a list of callbacks fixed at the start
                                                              // of the tick would still call it.
                                                              second.Reset();
                                                          },
                                                          nullptr, nullptr});
    second = permissions.RequestUserPermission(
        kFineLocation, {[&](const std::string&) { calls.push_back("second"); }, nullptr, nullptr});
    permissions.Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST(Permissions, AMissingCallbackIsSkipped) {
    Permissions permissions;
    permissions.SetScripted(true);
    // With all three callbacks empty the denial has nothing to call, and the tick must pass over
    // it instead of calling an empty function, which would throw.
    CallbackHandle handle = permissions.RequestUserPermission(kFineLocation, {});
    permissions.Tick();
    EXPECT_EQ(permissions.Check(kFineLocation), PermissionState::MayAsk);
}

}  // namespace
