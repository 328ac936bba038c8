/*
 * Turns an announcement's raw body into plain text, links and image sources. The constructor first
 * resolves escapes and placeholders, then cuts out the links, then the images, and stores what
 * remains as a single text piece. Every piece goes through AddToProperList, which also notes its
 * kind. The noted order is therefore links, images, text, wherever the tags stood in the body.
 */
#include "engagement/announcements/Announcement.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "engagement/announcements/AnnouncementUserData.h"

namespace skyvane {

namespace {

constexpr char kQuote[] = "\"";

// The searched text must not be empty, or the loop would match forever. The search resumes behind
// the inserted text, so a replacement that contains the searched text is not replaced again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = text.find(from, at + to.size());
    }
}

// Where the tag that starts the rest ends (one past its last character), or npos when it has
// no end. A self-closing tag ends at its own "/>"; a paired one (opening tag, label, closing
// tag) at the second ">"; the last tag of a body may self-close without a second ">".
std::size_t TagEnd(std::string_view rest) {
    // A self-closing tag of 16 characters has its ">" at 15 behind a "/", so 16 comes back. A
    // paired link tag with the label Go and no attributes has its ">" at 5 and 14, so the result
    // is 15 and the label is part of the cut.
    std::size_t first = rest.find('>');
    if (first == std::string_view::npos) {
        return std::string_view::npos;
    }
    if (first > 0 && rest[first - 1] == '/') {
        return first + 1;
    }
    std::size_t second = rest.find('>', first + 1);
    if (second != std::string_view::npos) {
        return second + 1;
    }
    std::size_t selfClosing = rest.find("/>");
    return selfClosing == std::string_view::npos ? std::string_view::npos : selfClosing + 2;
}

}  // namespace

// The label has no field name, so the ">" that closes the opening tag serves as both name and
// starting mark. The href is filled here as well, so a Link built straight from raw text also gets
// the player's data.
Link::Link(std::string_view unformattedString)
    : m_type(TryToFindField("type", unformattedString, kQuote, kQuote)),
      m_href(Announcement::ChangeAllFieldsToActualUserData(
          TryToFindField("href", unformattedString, kQuote, kQuote))),
      m_text(TryToFindField(">", unformattedString, ">", "<")) {}

std::string Link::TryToFindField(std::string_view fieldName, std::string_view passedString,
                                 std::string_view startingChar, std::string_view closingChar) {
    return AuxiliaryMethods::TryToFindField(fieldName, passedString, startingChar, closingChar);
}

ImageLink::ImageLink(std::string_view unformattedString)
    : m_src(AuxiliaryMethods::TryToFindField("src", unformattedString, kQuote, kQuote)) {}

Announcement::Announcement(std::optional<std::string> announcementID,
                           std::optional<std::string> title, std::optional<std::string> contents,
                           std::int64_t timestamp, engine::SpritePtr sprite)
    : m_announcementID(std::move(announcementID)), m_title(std::move(title)) {
    // Without contents the four lists stay absent; an empty body still creates them, with one
    // empty text piece.
    if (contents) {
        m_content.emplace();
        m_linkList.emplace();
        m_spriteURLList.emplace();
        m_typesOrder.emplace();
        // Must run before the cuts: the tags' attributes are looked for between plain quotes, and
        // this call turns escaped quotes into plain ones.
        m_passedBody = ChangeAllFieldsToActualUserData(std::move(*contents));
        // One count for both kinds, so that no body costs more than a hundred cuts.
        int steps = 0;
        CutTags(steps, AcceptedTypes::Link);
        CutTags(steps, AcceptedTypes::Image);
        // Must come last, since it stores whatever the cuts left. Seventy links leave thirty steps
        // for images, and tags beyond that stay in this text.
        AddToProperList(m_passedBody, AcceptedTypes::DefaultTextType);
    }
    m_timestamp = timestamp;
    if (sprite) {
        m_sprite = std::move(sprite);
    }
}

void Announcement::CutTags(int& steps, AcceptedTypes type) {
    const std::string opener = Opener(type);
    while (steps < kMaxTagSteps) {
        std::size_t start = m_passedBody.find(opener);
        if (start == std::string::npos) {
            return;
        }
        std::size_t end = TagEnd(std::string_view(m_passedBody).substr(start));
        if (end == std::string_view::npos) {
            // Only the opener of a tag without an end is dropped, and the text behind it stays.
            // Left in place, it would be found again on every turn until the steps ran out.
            m_passedBody.erase(start, opener.size());
        } else {
            // TagEnd counts from the start of the tag, so end is a length here and not a position
            // in the body.
            std::string tag = m_passedBody.substr(start, end);
            m_passedBody.erase(start, end);
            AddToProperList(tag, type);
        }
        ++steps;
    }
}

std::string Announcement::Opener(AcceptedTypes type) {
    switch (type) {
        case AcceptedTypes::Link:
            return "<link";
        case AcceptedTypes::Image:
            return "<image";
        case AcceptedTypes::DefaultTextType:
            break;
    }
    // Plain text has no opener. CutTags must not be given this kind, because an empty opener is
    // found at the start of every body.
    return "";
}

std::string Announcement::ChangeAllFieldsToActualUserData(std::string passedString) {
    ReplaceAll(passedString, "\\n", "\n");
    ReplaceAll(passedString, "\\\"", "\"");
    // One snapshot serves all placeholders, and the table below points into it. An unknown value
    // is empty, so "$country" vanishes from the text while no station is known.
    const AnnouncementUserData data = AnnouncementUserData::Current();
    const std::pair<std::string_view, const std::string*> placeholders[] = {
        {"$userID", &data.userID},         {"$platform", &data.platform},
        {"$country", &data.country},       {"$weatherStationID", &data.weatherStationID},
        {"$appVersion", &data.appVersion}, {"$storeName", &data.storeName},
        {"$storeURL", &data.storeURL},
    };
    for (const auto& [placeholder, value] : placeholders) {
        ReplaceAll(passedString, placeholder, *value);
    }
    return passedString;
}

std::string Announcement::ReplaceFirstOccurrance(std::string passedBody,
                                                 std::string_view searchingFor,
                                                 std::string_view replaceFor) {
    std::size_t at = passedBody.find(searchingFor);
    if (at != std::string::npos) {
        passedBody.replace(at, searchingFor.size(), replaceFor);
    }
    return passedBody;
}

// A "<" at the index itself counts: "a<b" gives true for 1 and false for 2. An index at or past
// the end gives false.
bool Announcement::ContainsTagAfterIndex(const std::optional<std::string>& checkingString,
                                         std::size_t index) {
    return checkingString && checkingString->size() >= index + 1 &&
           checkingString->find('<', index) != std::string::npos;
}

void Announcement::AddToProperList(const std::string& passedString, AcceptedTypes passedType) {
    // The constructor creates the four lists together, so this one check covers the dereferences
    // below; a record without a body ignores the piece.
    if (!m_typesOrder) {
        return;
    }
    switch (passedType) {
        case AcceptedTypes::Image:
            m_spriteURLList->emplace_back(passedString);
            break;
        case AcceptedTypes::Link:
            m_linkList->emplace_back(passedString);
            break;
        case AcceptedTypes::DefaultTextType:
            m_content->push_back(passedString);
            break;
    }
    // One kind per stored piece keeps the lists in step: the second Link noted here belongs to the
    // second entry of the link list.
    m_typesOrder->push_back(passedType);
}

}  // namespace skyvane
