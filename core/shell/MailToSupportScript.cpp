/*
 * Builds a mailto link with a ready-made subject and hands it to the system. The player id is
 * asked from the installed source at every call, so each mail names whoever is logged in then.
 */
#include "core/shell/MailToSupportScript.h"

#include "engine/device/Application.h"
#include "engine/http/UrlEncoding.h"

namespace skyvane {

namespace {

MailToSupportScript::PlayerIdSource& PlayerId() {
    static MailToSupportScript::PlayerIdSource source;
    return source;
}

}  // namespace

std::string MailToSupportScript::supportMailAddress = "support@skyvane.example.com";

void MailToSupportScript::SetPlayerIdSource(PlayerIdSource source) {
    PlayerId() = std::move(source);
}

std::string MailToSupportScript::SupportMailLink() {
    std::string link =
        "mailto:" + supportMailAddress + "?subject=" + "Skyvane%20feedback%20from%20player";
    // Calling an empty std::function throws, so an uninstalled source counts as no player.
    std::optional<std::string> id = PlayerId() ? PlayerId()() : std::nullopt;
    // Without a logged-in player the subject leaves the id out.
    if (id) {
        // A raw '#' would end the link's query, so it is written as %23 after an encoded space: id
        // 42 gives "player%20%2342".
        link += "%20%23" + engine::PercentEncode(*id);
    }
    return link;
}

void MailToSupportScript::Btn_Ask_OnClick() {
    engine::Application::OpenURL(SupportMailLink());
}

}  // namespace skyvane
