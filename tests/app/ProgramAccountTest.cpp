// The real program against the stand-in in this process: a player with a stored token and a
// position is logged in at start-up and its profile read, with the token going to the backend
// only and never into the log.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/storage/CredentialStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "standin/AccountArea.h"
#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/TestHttpServer.h"

namespace {

using testing_support::LinesStartingWith;
using testing_support::RunProgram;
using testing_support::ScratchFolder;

TEST(ProgramAccount, AStoredTokenLogsThePlayerInAndReadsTheProfileFromTheBackendAlone) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    const std::string token = "0123456789abcdef0123456789abcdef";
    std::string playerId;
    server.context().Locked([&] {
        playerId = server.context().State<standin::AccountState>().NewPlayer("google", token).id;
    });
    // The announcements and pictures come from another host, which must never see the token.
    test::TestHttpServer otherHost;

    ScratchFolder scratch;
    {
        auto store = engine::SqliteKeyValueStore::Open(scratch / "prefs.sqlite");
        store->SetInt("settings_temperature_units", 1);
        store->SetInt("settings_windspeed_units", 3);
        ASSERT_TRUE(store->Save());
        engine::FileCredentialStore credentials(scratch / "credentials");
        ASSERT_TRUE(credentials.Set("jwt", token));
    }
    // The run ends once the wager limit is read and the other host has been asked for the
    // announcements, with a second to spare for what follows them.
    std::ofstream(scratch / "account.script")
        << "until request answered GET " << server.Url("/skyvane/wager-limit/upgrade-level/1")
        << " 20\nuntil request answered GET " << otherHost.Url("/announcements") << " 20\nwait 1\n"
        << "quit\n";
    testing_support::ProgramRun run =
        RunProgram("--headless --trace --seconds 30 --position 52.2297,21.0122 --data-dir '" +
                   scratch.path().string() + "' --backend " + server.Url() + " --announcements " +
                   otherHost.Url("") + " --assets " + otherHost.Url("") + " --script '" +
                   (scratch / "account.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;

    // The stand-in answers the login and the profile only to the player's own token.
    EXPECT_NE(run.output.find("trace: request answered POST " +
                              server.Url("/skyvane/user-profile/login") + " 200"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("trace: request answered GET " +
                              server.Url("/skyvane/user-profile/profile/" + playerId) + " 200"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("trace: request answered GET " +
                              server.Url("/skyvane/wager-limit/upgrade-level/1") + " 200"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("no saved credentials found"), std::string::npos);
    EXPECT_EQ(run.output.find(token), std::string::npos) << run.output;
    for (const test::ServerRequest& request : otherHost.requests()) {
        EXPECT_EQ(request.Header("Authentication"), std::nullopt) << request.path;
        EXPECT_EQ(request.Header("x-coordinates"), std::nullopt) << request.path;
    }
}

// The lines of the trace that record a request of that method sent to that path, whatever its
// query.
int RequestsSent(const std::string& output, const std::string& method, const std::string& url) {
    int count = 0;
    for (const std::string& sent : LinesStartingWith(output, "trace: request sent ")) {
        const std::string wanted = method + " " + url;
        if (sent == wanted || sent.starts_with(wanted + "?")) {
            ++count;
        }
    }
    return count;
}

TEST(ProgramAccount, AReturningPlayerLogsInThroughTheProfileServiceAndReachesHome) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    const std::string token = "fedcba9876543210fedcba9876543210";
    server.context().Locked(
        [&] { server.context().State<standin::AccountState>().NewPlayer("google", token); });
    ScratchFolder scratch;
    {
        auto store = engine::SqliteKeyValueStore::Open(scratch / "prefs.sqlite");
        store->SetInt("settings_temperature_units", 1);
        store->SetInt("settings_windspeed_units", 3);
        store->SetString("loginProvider", "google");
        ASSERT_TRUE(store->Save());
        engine::FileCredentialStore credentials(scratch / "credentials");
        ASSERT_TRUE(credentials.Set("jwt", token));
    }
    std::ofstream(scratch / "play.script")
        << "wait 8\ntap Btn_Play_Load_Game_OnClick\nwait 6\nquit\n";
    const std::string url = server.Url();
    testing_support::ProgramRun run =
        RunProgram("--headless --trace --seconds 40 --position 52.2297,21.0122 --data-dir '" +
                   scratch.path().string() + "' --backend " + url + " --announcements " + url +
                   " --assets " + url + " --script '" + (scratch / "play.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;

    EXPECT_NE(run.output.find("trace: request answered POST " +
                              server.Url("/skyvane/user-profile/login") + " 200"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("trace: screen entered HomeScreen"), std::string::npos) << run.output;
    // The start asks for the station, its weather and its celebrity once each: the checks and
    // the first tick of the location manager share one read.
    const std::pair<const char*, const char*> once[] = {
        {"GET", "/skyvane/location/closest-location"},
        {"GET", "/skyvane/weather-data/current/3"},
        {"GET", "/skyvane/weather-data/cached/forecast/3"},
        {"GET", "/skyvane/celebrities/celebrity/closest-to/3"},
        {"POST", "/skyvane/user-profile/login"},
    };
    for (const auto& [method, path] : once) {
        EXPECT_EQ(RequestsSent(run.output, method, server.Url(path)), 1) << path << "\n"
                                                                         << run.output;
    }
}

}  // namespace
