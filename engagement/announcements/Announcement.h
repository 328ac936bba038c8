#pragma once
// One news item of the announcements host. Its body is a text with placeholders for the
// player's own data and with inline link and image tags: the record fills the placeholders,
// cuts the tags out into LinkList and SpriteURLList, and keeps the rest as the one text piece.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

namespace skyvane {

// A link tag: <link type="..." href="...">Label</link>.
class Link {
public:
    explicit Link(std::string_view unformattedString);

    // The same cut as AuxiliaryMethods::TryToFindField.
    static std::string TryToFindField(std::string_view fieldName, std::string_view passedString,
                                      std::string_view startingChar, std::string_view closingChar);

    const std::string& Type() const { return m_type; }
    // With its placeholders filled.
    const std::string& Href() const { return m_href; }
    // The label of the announcement's link button.
    const std::string& Text() const { return m_text; }

private:
    std::string m_type;
    std::string m_href;
    std::string m_text;
};

// An image tag: <image src="..."/> or <image src="..."></image>.
class ImageLink {
public:
    explicit ImageLink(std::string_view unformattedString);

    const std::string& SRC() const { return m_src; }

private:
    std::string m_src;
};

class Announcement {
public:
    enum class AcceptedTypes : std::int32_t { DefaultTextType = 0, Link = 1, Image = 2 };

    // The most tags cut from one body, links and images together.
    static constexpr int kMaxTagSteps = 100;

    Announcement(std::optional<std::string> announcementID, std::optional<std::string> title,
                 std::optional<std::string> contents, std::int64_t timestamp,
                 engine::SpritePtr sprite = nullptr);

    // Turns "\n" and "\"" into a line break and a quote, then fills every placeholder
    // ("$userID", "$platform", "$country", "$weatherStationID", "$appVersion", "$storeName",
    // "$storeURL") from the player's data.
    static std::string ChangeAllFieldsToActualUserData(std::string passedString);
    static std::string ReplaceFirstOccurrance(std::string passedBody, std::string_view searchingFor,
                                              std::string_view replaceFor);
    static bool ContainsTagAfterIndex(const std::optional<std::string>& checkingString,
                                      std::size_t index);
    // The tag opener of a kind: "<link" or "<image".
    static std::string Opener(AcceptedTypes type);

    void AddToProperList(const std::string& passedString, AcceptedTypes passedType);

    const std::optional<std::string>& AnnouncementID() const { return m_announcementID; }
    const std::optional<std::string>& Title() const { return m_title; }
    const std::string& PassedBody() const { return m_passedBody; }
    std::int64_t Timestamp() const { return m_timestamp; }
    const engine::SpritePtr& sprite() const { return m_sprite; }
    // The lists exist only when the record was given a body.
    const std::optional<std::vector<std::string>>& Content() const { return m_content; }
    const std::optional<std::vector<Link>>& LinkList() const { return m_linkList; }
    const std::optional<std::vector<ImageLink>>& SpriteURLList() const { return m_spriteURLList; }
    const std::optional<std::vector<AcceptedTypes>>& TypesOrder() const { return m_typesOrder; }

private:
    void CutTags(int& steps, AcceptedTypes type);

    std::optional<std::string> m_announcementID;
    std::optional<std::string> m_title;
    std::string m_passedBody;
    std::int64_t m_timestamp = 0;
    engine::SpritePtr m_sprite;
    std::optional<std::vector<std::string>> m_content;
    std::optional<std::vector<Link>> m_linkList;
    std::optional<std::vector<ImageLink>> m_spriteURLList;
    std::optional<std::vector<AcceptedTypes>> m_typesOrder;
};

}  // namespace skyvane
