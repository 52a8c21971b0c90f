/*
 * Runs the flag loader against an HTTP server on loopback and checks which picture is shown, what
 * lands in the disk cache and how often the server is asked. The fixture points the loader's
 * static address, cache folder and time-out at its own for the length of a test. Its Show helper
 * asks for a country code and steps frames until the load ends, while the server answers on other
 * threads and chooses the kind of reply by the picture's name. The last two tests need neither
 * world nor server: they check the decoder's limits and the cache names of the country table.
 */
#include "menus/FlagController.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/PictureRenderer.hpp"
#include "platform/web/WebRequest.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace bg {
namespace {

/// A picture server on loopback: a flag as a PNG, an error page, garbage with a 200, nothing, a reply too large
/// and one too late; it counts the requests of each path.
class FlagServer {
public:
    // The path's three-letter name picks the reply, so asking for "it" requests ita.png and gets
    // the HTML page. The constructor returns only when the server is running, so no test can ask
    // too early.
    explicit FlagServer(std::vector<std::uint8_t> png) : png_(std::move(png)) {
        server_.Get(R"(/flags/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            {
                // Handlers run on the server's threads while the test reads the counts, hence the
                // lock on both sides.
                std::lock_guard lock(mutex_);
                ++hits_[name];
            }
            if (name == "fra" || name == "deu") {
                response.set_content(std::string(png_.begin(), png_.end()), "image/png");
            } else if (name == "ita") {
                // The type still claims a PNG, so only the body can give the page away.
                response.set_content("<html>captive portal</html>", "image/png");
            } else if (name == "esp") {
                response.set_content("", "image/png");
            } else if (name == "jpn") {
                // One byte over the limit, the smallest reply that has to be refused for its size.
                std::string big(FlagController::FlagMaxBytes + 1, 'x');
                response.set_content(big, "image/png");
            } else if (name == "usa") {
                // Three times the fixture's 500 ms time-out, so the client has given up before a
                // good picture arrives.
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                response.set_content(std::string(png_.begin(), png_.end()), "image/png");
            } else {
                response.status = 404;
            }
        });
        // One request a connection: the game's client keeps no connection that would hold the server's stop.
        server_.set_keep_alive_max_count(1);
        // Binding comes before listening, so the free port the system picked is known before the
        // thread starts.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FlagServer() {
        // The stop must come before the join: the thread's listen call returns only once the
        // server is stopped.
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }
    int Hits(const std::string& name) {
        std::lock_guard lock(mutex_);
        // A name never requested gets an entry of 0 here, which is the right count for it.
        return hits_[name];
    }

private:
    std::vector<std::uint8_t> png_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, int> hits_;
};

/// A small flag in three bands, as the picture server sends it.
std::vector<std::uint8_t> FlagPng(const std::filesystem::path& folder) {
    constexpr int Width = 30;
    constexpr int Height = 20;
    std::vector<std::uint8_t> rgba(Width * Height * 4);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * Width + x) * 4)];
            // Columns 0-9 come out as (0, 35, 149), 10-19 as (255, 255, 149) and 20-29 as (255, 0,
            // 0). The cache test reads the first band's blue back as 149 / 255.
            p[0] = x < 10 ? 0 : 255;
            p[1] = x < 10 ? 35 : x < 20 ? 255 : 0;
            p[2] = x < 20 ? 149 : 0;
            p[3] = 255;
        }
    const auto path = folder / "flag.png";
    EXPECT_TRUE(Picture(Width, Height, rgba).SavePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FlagControllerTest : public test::WorldTest {
protected:
    FlagControllerTest() : server(FlagPng(folder.Path())) {
        previousPrefix = FlagController::FlagUrlPrefix;
        previousFolder = FlagController::persistentDataPath;
        FlagController::FlagUrlPrefix = "http://127.0.0.1:" + std::to_string(server.Port()) + "/flags/";
        // A folder below the temporary one, so the flag.png written beside it is not counted by
        // CacheFiles.
        FlagController::persistentDataPath = folder.Path() / "cache";
        std::filesystem::create_directories(FlagController::persistentDataPath);
        FlagController::FlagTimeoutMilliseconds = 500;
        harness.Build([this](World& world) { flag = &world.CreateObject("hero").AddComponent<FlagController>(); });
    }
    ~FlagControllerTest() override {
        FlagController::FlagUrlPrefix = previousPrefix;
        FlagController::persistentDataPath = previousFolder;
        FlagController::FlagTimeoutMilliseconds = 5000;
    }

    /// Asks for the flag of `code` and steps until its load ends.
    std::shared_ptr<const Picture> Show(std::string_view code) {
        flag->GetFlag(code, "Default", 3, {1, 1, 1});
        // The time-out runs in real time, so each frame also sleeps 2 ms: 600 frames last at least
        // 1.2 s, over twice the 500 ms time-out. The bound keeps a stuck load from hanging the
        // run.
        for (int frame = 0; frame < 600 && flag->Loading(); ++frame) {
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(flag->Loading()) << "the load of " << code << " never ended";
        return flag->Shown();
    }
    // Takes the three-letter picture name, such as "fra", not the two-letter code given to Show.
    bool Cached(std::string_view picture) {
        return std::filesystem::exists(FlagController::CachePath(FlagController::UrlOf(picture)));
    }
    int CacheFiles() {
        int files = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(FlagController::persistentDataPath))
            ++files;
        return files;
    }

    // Declared before the server, because the server's PNG is written into this folder while the
    // members are being constructed.
    test::TempFolder folder;
    FlagServer server;
    FlagController* flag = nullptr;
    std::string previousPrefix;
    std::filesystem::path previousFolder;
};

TEST_F(FlagControllerTest, APictureIsFetchedOnceThenReadFromTheCacheInAnyLetterCase) {
    const auto shown = Show("FR");
    ASSERT_NE(shown, nullptr);
    // The default flag is one shared picture, so comparing pointers is enough to tell it from a
    // fetched one.
    EXPECT_NE(shown, FlagController::DefaultFlag());
    EXPECT_EQ(shown->Width(), 30);
    EXPECT_EQ(shown->At(0, 0).b, 149 / 255.f);
    EXPECT_EQ(server.Hits("fra"), 1);
    EXPECT_TRUE(Cached("fra"));

    // The other letter case must lead to the same cache file; a second name would show up as a
    // second hit.
    const auto again = Show("fr");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Width(), 30);
    EXPECT_EQ(server.Hits("fra"), 1) << "the second call reads the cache";
    // The sorting order that Show passes to GetFlag reaches the renderer.
    EXPECT_EQ(flag->_sprite->GetComponent<PictureRenderer>()->SortingOrder(), 3);
}

TEST_F(FlagControllerTest, ARepliesThatIsNoPictureTooLargeOrLateLeavesTheDefaultFlagAndNoCacheFile) {
    for (const char* code : {"it", "es", "jp", "us"}) {
        EXPECT_EQ(Show(code), FlagController::DefaultFlag()) << code;
    }
    // These hits prove that the requests were really made, so the default flag above comes from
    // refused replies.
    EXPECT_EQ(server.Hits("ita"), 1);
    EXPECT_EQ(server.Hits("jpn"), 1);
    EXPECT_EQ(CacheFiles(), 0) << "nothing but a picture is cached";
    ExpectErrors(0);
}

TEST_F(FlagControllerTest, NoServerLeavesTheDefaultFlag) {
    // Replaces the fixture's address with a port where nothing listens; the destructor puts the
    // first one back.
    FlagController::FlagUrlPrefix = "http://127.0.0.1:1/flags/";
    EXPECT_EQ(Show("fr"), FlagController::DefaultFlag());
    EXPECT_EQ(CacheFiles(), 0);
}

TEST_F(FlagControllerTest, ACorruptCacheFileIsDroppedAndFetchedAgainNextTime) {
    {
        // Written under the very name the loader looks up, so the next load finds a cache file and
        // has no reason to ask the server.
        std::ofstream garbage(FlagController::CachePath(FlagController::UrlOf("deu")), std::ios::binary);
        garbage << "not a png";
    }
    // The load that meets the bad file ends with the default flag and only removes the file, with
    // 0 requests; the load after it goes to the server.
    EXPECT_EQ(Show("de"), FlagController::DefaultFlag());
    EXPECT_FALSE(Cached("deu"));
    EXPECT_EQ(server.Hits("deu"), 0);
    EXPECT_NE(Show("de"), FlagController::DefaultFlag());
    EXPECT_EQ(server.Hits("deu"), 1);
}

TEST_F(FlagControllerTest, AnUnknownCodeShowsTheLastFlagOrTheDefault) {
    // No flag has been shown yet, so an unknown code falls back to the default. After "fr" the
    // same kind of code keeps "fra".
    EXPECT_EQ(Show("zz"), FlagController::DefaultFlag());
    EXPECT_EQ(flag->nameFlag, FlagController::FlagDefaultPicture);
    Show("fr");
    EXPECT_EQ(flag->nameFlag, "fra");
    // A letter of two UTF-8 bytes and an x: bytes outside ASCII must simply miss the table.
    Show("\xc3\xa9x");
    EXPECT_EQ(flag->nameFlag, "fra") << "a code not in the table keeps the last flag";
    // A path in place of a code is treated as one more unknown code.
    Show("../../etc/passwd");
    EXPECT_EQ(flag->nameFlag, "fra");
}

TEST_F(FlagControllerTest, AHeroThatLeavesDuringItsDownloadTakesTheRequestWithIt) {
    // The slow reply is chosen so that the request is still running two frames later; without a
    // live request the count of 0 at the end would prove nothing.
    flag->GetFlag("us", "Default", 0, {1, 1, 1});
    harness.Step(2);
    ASSERT_EQ(WebRequest::Live(), 1);
    harness.GetWorld().Destroy(flag->GetObject());
    harness.Step(3);
    EXPECT_EQ(WebRequest::Live(), 0);
    EXPECT_EQ(CacheFiles(), 0);
}

TEST(FlagPicture, OnlyAPngOfASaneSizeDecodesAndItsClaimedSizeIsCheckedFirst) {
    test::TempFolder folder;
    const std::vector<std::uint8_t> png = FlagPng(folder.Path());
    std::string why;
    ASSERT_TRUE(Picture::Decode(png, FlagController::FlagMaxSide, why)) << why;
    EXPECT_FALSE(Picture::Decode(png, 10, why)) << "wider than allowed";
    // A header claiming a picture far larger than its file: refused before any pixel is decoded.
    std::vector<std::uint8_t> bomb = png;
    // In a PNG the width stands at byte 16 and the height at byte 20, high byte first. 00 01 86 a0
    // is 100000, so the header claims 100000 by 100000.
    for (std::size_t at : {16u, 20u}) {
        bomb[at] = 0x00;
        bomb[at + 1] = 0x01;
        bomb[at + 2] = 0x86;
        bomb[at + 3] = 0xa0;
    }
    EXPECT_FALSE(Picture::Decode(bomb, FlagController::FlagMaxSide, why));
    // The changed header no longer matches its checksum either, so the reason is checked too: the
    // size must be what refused it.
    EXPECT_NE(why.find("too large"), std::string::npos) << why;
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>";
    EXPECT_FALSE(Picture::Decode(std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()),
                                 FlagController::FlagMaxSide, why));
    EXPECT_FALSE(Picture::Decode({}, FlagController::FlagMaxSide, why));
    // The first 30 bytes hold the width and height but end inside the header chunk, which is
    // complete only at byte 33.
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + 30);
    EXPECT_FALSE(Picture::Decode(cut, FlagController::FlagMaxSide, why));
}

TEST(FlagCache, TheTableGivesDistinctCacheNamesOfDigitsOnly) {
    // Two pictures with the same hash would share one cache file. They would also merge in this
    // set and leave it smaller than the country count.
    std::set<std::int32_t> hashes;
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    int countries = 0;
    // Tries all 676 pairs of letters and skips those the table doesn't know, so the count covers
    // the whole table.
    for (char a : letters)
        for (char b : letters) {
            const std::string code{a, b};
            const auto picture = FlagController::PictureOf(code);
            if (!picture) continue;
            ++countries;
            const std::string url = FlagController::UrlOf(*picture);
            hashes.insert(FlagController::GetInt64HashCode(url));
            const std::string name = FlagController::CachePath(url).filename().string();
            // The minus sign is allowed because the hash is signed.
            EXPECT_EQ(name.find_first_not_of("-0123456789"), std::string::npos) << name;
        }
    EXPECT_EQ(countries, FlagController::CountryCount);
    EXPECT_EQ(hashes.size(), static_cast<std::size_t>(FlagController::CountryCount));
    // Stable across runs and machines: a fixed value for a fixed address.
    EXPECT_EQ(FlagController::GetInt64HashCode("https://a/fra.png"), -575853151);
    // The file name is the hash in decimal, with its sign and no extension.
    EXPECT_EQ(FlagController::CachePath("https://a/fra.png").filename(), "-575853151");
    EXPECT_NE(FlagController::GetInt64HashCode("https://a/fra.png"),
              FlagController::GetInt64HashCode("https://a/deu.png"));
}

} // namespace
} // namespace bg
