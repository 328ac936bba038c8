/*
 * Checks that a picture request turns a downloaded PNG into a texture, and that a bad status,
 * undecodable data or a network failure gives an error text and no texture. The fixture's tests
 * make real HTTP requests through the libcurl transport to a local test server, with Finish
 * polling until the request ends. The network failure is scripted on a fake transport instead,
 * where a single poll is enough.
 */
#include "engine/http/PictureRequest.h"

#include <gtest/gtest.h>

#include "engine/graphics/ImageCodec.h"
#include "engine/http/CurlTransport.h"
#include "engine/http/FakeTransport.h"
#include "support/TestHttpServer.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using engine::PictureRequest;
using test::ServerAnswer;

// Builds a real encoded picture, returned as a string because the server's answers take text. The
// last pixel has four distinct values and partial alpha, so a test can recognise it after
// decoding.
std::string SmallPng() {
    engine::Texture picture(2, 2);
    const std::uint8_t pixels[4][4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 8, 7, 100}};
    for (int i = 0; i < 4; ++i) {
        // Index i runs along the rows: i = 3 gives x = 1, y = 1, the pixel read back by the
        // download test.
        std::copy(pixels[i], pixels[i] + 4, picture.PixelAt(i % 2, i / 2));
    }
    std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(picture);
    return std::string(png.begin(), png.end());
}

class PictureRequestTest : public ::testing::Test {
protected:
    // Polls until the request is done and waits briefly between polls. The limit of 1000 rounds
    // makes a stuck download fail the test instead of hanging it.
    bool Finish(const PictureRequest& request) {
        for (int i = 0; i < 1000 && !request.isDone(); ++i) {
            transport.Poll();
            if (!request.isDone()) {
                transport.WaitForActivity(0.01);
            }
        }
        return request.isDone();
    }

    test::TestHttpServer server;
    engine::CurlTransport transport;
};

TEST_F(PictureRequestTest, ADownloadedPngBecomesATexture) {
    server.On("GET", "/pics/sun.png", ServerAnswer::Text(200, SmallPng(), "image/png"));
    PictureRequest request(server.Url("/pics/sun.png"));
    request.Send(transport);
    EXPECT_FALSE(request.isError());
    // Before the download ends there is neither an error nor a texture, so a null texture alone
    // does not mean failure.
    EXPECT_EQ(request.texture(), nullptr);
    ASSERT_TRUE(Finish(request));
    EXPECT_FALSE(request.isError());
    EXPECT_EQ(request.error(), "");
    engine::TexturePtr texture = request.texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(texture->PixelAt(1, 1)[0], 9);
    EXPECT_EQ(texture->PixelAt(1, 1)[3], 100);
    EXPECT_EQ(server.requests()[0].method, "GET");
}

TEST_F(PictureRequestTest, AnErrorStatusOrDataThatIsNoPictureIsAnError) {
    // An error page is no picture even when its body would decode.
    server.On("GET", "/missing.png", ServerAnswer::Text(404, SmallPng(), "image/png"));
    server.On("GET", "/page.png", ServerAnswer::Text(200, "<html></html>", "text/html"));
    PictureRequest missing(server.Url("/missing.png"));
    PictureRequest page(server.Url("/page.png"));
    missing.Send(transport);
    page.Send(transport);
    ASSERT_TRUE(Finish(missing));
    ASSERT_TRUE(Finish(page));

    EXPECT_TRUE(missing.isError());
    EXPECT_EQ(missing.error(), "HTTP 404 Not Found");
    EXPECT_EQ(missing.texture(), nullptr);
    EXPECT_TRUE(page.isError());
    EXPECT_EQ(page.error(), "Picture data could not be decoded");
    EXPECT_EQ(page.texture(), nullptr);
}

TEST(PictureRequest, ANetworkFailureIsAnError) {
    engine::FakeTransport fake;
    fake.On(HttpMethod::Get, "https://assets.test/*",
            FakeAnswer::Failure(engine::NetworkError::Timeout));
    PictureRequest request("https://assets.test/a.png");
    request.Send(fake);
    fake.Poll();
    ASSERT_TRUE(request.isDone());
    EXPECT_TRUE(request.isError());
    EXPECT_EQ(request.error(), "Request timeout");
    EXPECT_EQ(request.texture(), nullptr);
}

}  // namespace
