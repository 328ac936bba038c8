#pragma once
// Canned backend answers kept for trying screens by hand; no part of the game reads them.
#include <string>

namespace skyvane {

class MockManager {
public:
    static const std::string MockedNotification;
    static const std::string MockedClaimNotificationBody;
    static const std::string MockedRegisterUserBody;

    // The claim answer, failing with "ERRBANKTRANSACTION" or succeeding with a null error.
    static std::string MockedClaimNotification(bool fail);
};

}  // namespace skyvane
