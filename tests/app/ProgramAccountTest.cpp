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

}  // namespace
