// The announcement record: the escape and placeholder pass and the cut of link and image tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SettingsManager.h"
#include "engagement/announcements/Announcement.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"

namespace {

using skyvane::Announcement;
using Types = std::vector<Announcement::AcceptedTypes>;
using T = Announcement::AcceptedTypes;

// Placeholders are filled from static state, the device settings and the store address, so
// TearDown puts both back and no test depends on what ran before it.
class AnnouncementTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Application::Configure({});
        skyvane::SettingsManager::androidURL = m_androidURL;
    }

    // Read while the fixture object is built, which GoogleTest does afresh for each test, so it
    // holds the address from before the test body changes it.
    std::string m_androidURL = skyvane::SettingsManager::androidURL;

    static Announcement Body(std::string body) { return Announcement("a1", "Title", body, 10); }

    // Reads through the optional list, so the announcement must have been given a body. Without
    // one the list is absent.
    static std::vector<std::string> Sources(const Announcement& a) {
        std::vector<std::string> sources;
        for (const auto& image : *a.SpriteURLList()) {
            sources.push_back(image.SRC());
        }
        return sources;
    }
    static std::vector<std::string> Labels(const Announcement& a) {
        std::vector<std::string> labels;
        for (const auto& link : *a.LinkList()) {
            labels.push_back(link.Text());
        }
        return labels;
    }
};

TEST_F(AnnouncementTest, TagsAreCutLinksFirstAndTheRestIsTheOneTextPiece) {
    Announcement a = Body(
        R"(First <image src="https://pics/1"></image>second <link type="web" href="https://x.example/a">Open</link>)");
    EXPECT_EQ(a.PassedBody(), "First second ");
    EXPECT_EQ(*a.Content(), std::vector<std::string>{"First second "});
    // Links are cut in a pass of their own before images, so Link comes first although the image
    // stands earlier in the body. The text that remains is always the last entry.
    EXPECT_EQ(*a.TypesOrder(), (Types{T::Link, T::Image, T::DefaultTextType}));
    ASSERT_EQ(a.LinkList()->size(), 1u);
    const skyvane::Link& link = a.LinkList()->front();
    EXPECT_EQ(link.Type(), "web");
    EXPECT_EQ(link.Href(), "https://x.example/a");
    EXPECT_EQ(link.Text(), "Open");
    EXPECT_EQ(Sources(a), std::vector<std::string>{"https://pics/1"});
}

TEST_F(AnnouncementTest, SelfClosingTagsEndAtTheirOwnClose) {
    struct Case {
        const char* body;
        const char* text;
        std::vector<std::string> sources;
        std::vector<std::string> labels;
    };
    // Only the tag is cut, so the spaces on both sides of it remain: "A ", " B " and " C" join
    // with double spaces. A self-closing image followed by a link, or by an image with a closing
    // tag, must not run on to that later close and swallow the text between.
    const Case cases[] = {
        {R"(Text <image src="p"/>)", "Text ", {"p"}, {}},
        {R"(A <image src="p1"/> B <image src="p2"/> C)", "A  B  C", {"p1", "p2"}, {}},
        {R"(A <image src="p1"/> B <link href="h">L</link> C)", "A  B  C", {"p1"}, {"L"}},
        {R"(<image src="p1"/><image src="p2"></image>end)", "end", {"p1", "p2"}, {}},
    };
    for (const Case& c : cases) {
        Announcement a = Body(c.body);
        EXPECT_EQ(a.PassedBody(), c.text) << c.body;
        EXPECT_EQ(Sources(a), c.sources) << c.body;
        EXPECT_EQ(Labels(a), c.labels) << c.body;
    }
}

TEST_F(AnnouncementTest, ATagWithoutAnEndLosesOnlyItsOpener) {
    Announcement a = Body(R"(Broken <link href="x" and text)");
    // Just the bracket and the word "link" are removed. The space before the tag and the one
    // before href then meet, which gives the double space.
    EXPECT_EQ(a.PassedBody(), R"(Broken  href="x" and text)");
    EXPECT_TRUE(a.LinkList()->empty());
    EXPECT_EQ(*a.TypesOrder(), Types{T::DefaultTextType});

    // Set up after the first announcement, so the warning looked for below can only come from the
    // second.
    engine::LogCapture log;
    Announcement unlabelled = Body(R"(<link href="x">Label>)");
    ASSERT_EQ(unlabelled.LinkList()->size(), 1u);
    // The opener is complete but no closing tag follows its label. The link is kept with an empty
    // text and a warning is logged, so the reader of a link cannot rely on a label.
    EXPECT_EQ(unlabelled.LinkList()->front().Text(), "");
    EXPECT_TRUE(
        log.HasContaining(engine::LogLevel::Warning,
                          "ArgumentOutOfRangeException when trying to get link parameter - >"));
}

TEST_F(AnnouncementTest, NoMoreThanAHundredTagsAreCutFromOneBody) {
    std::string links;
    for (int i = 0; i < 120; ++i) {
        links += "<link href=\"h\">L</link>";
    }
    Announcement many = Body(links);
    // Of 120 links the first 100 are cut, and the other 20 stay in the text as they were written.
    EXPECT_EQ(many.LinkList()->size(), 100u);
    std::string rest;
    for (int i = 0; i < 20; ++i) {
        rest += "<link href=\"h\">L</link>";
    }
    EXPECT_EQ(many.PassedBody(), rest);

    std::string hundred;
    for (int i = 0; i < 100; ++i) {
        hundred += "<link href=\"h\">L</link>";
    }
    // The limit is shared by both kinds of tag. The 100 links, cut first, use it up, so the image
    // after them remains as plain text.
    Announcement withImage = Body(hundred + "<image src=\"p\"/>");
    EXPECT_TRUE(withImage.SpriteURLList()->empty());
    EXPECT_EQ(withImage.PassedBody(), "<image src=\"p\"/>");
}

TEST_F(AnnouncementTest, EscapesAndPlaceholdersAreFilledEverywhere) {
    engine::DeviceSettings device;
    device.platform = "android";
    device.appVersion = "2.4.1";
    // Has to come before the announcement is built, so that the platform and version are there to
    // be filled in.
    engine::Application::Configure(device);
    skyvane::SettingsManager::androidURL = "https://play.example/skyvane";

    Announcement a = Body(
        R"(Line\nbreak \"quoted\" on $platform $appVersion, $platform again; $storeName <link href="$storeURL?v=$appVersion">Update</link>)");
    EXPECT_EQ(a.PassedBody(),
              "Line\nbreak \"quoted\" on Android 2.4.1, Android again; Google Play ");
    EXPECT_EQ(a.LinkList()->front().Href(), "https://play.example/skyvane?v=2.4.1");

    EXPECT_EQ(Announcement::ChangeAllFieldsToActualUserData("no placeholders here"),
              "no placeholders here");
}

TEST_F(AnnouncementTest, WithoutABodyTheListsStayAbsent) {
    Announcement a("a1", "Title", std::nullopt, 5);
    // Absent lists are not empty lists: code that reads them has to check first. PassedBody is an
    // empty string in that case, and the title and time are kept.
    EXPECT_FALSE(a.Content());
    EXPECT_FALSE(a.LinkList());
    EXPECT_FALSE(a.TypesOrder());
    EXPECT_EQ(a.PassedBody(), "");
    EXPECT_EQ(a.Timestamp(), 5);
    EXPECT_EQ(a.Title(), "Title");
}

TEST_F(AnnouncementTest, TheSmallTextHelpersCutAndReplaceOnce) {
    EXPECT_EQ(Announcement::ReplaceFirstOccurrance("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(Announcement::ReplaceFirstOccurrance("abc", "x", "+"), "abc");
    // The search starts at the index given: the bracket at 2 is found from 1, while in the next
    // case the bracket at 1 lies before the start at 2.
    EXPECT_TRUE(Announcement::ContainsTagAfterIndex("ab<c", 1));
    EXPECT_FALSE(Announcement::ContainsTagAfterIndex("a<bc", 2));
    EXPECT_FALSE(Announcement::ContainsTagAfterIndex(std::nullopt, 0));
    // An index equal to the length is allowed and finds nothing.
    EXPECT_FALSE(Announcement::ContainsTagAfterIndex("ab", 2));
}

}  // namespace
