#include "engine/render/SpritePreloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hueleaf {
namespace {

// A decoder that makes a 2 x 2 sprite named after the file and notes every file it was given;
// while held it stops before decoding, so a test can catch a file in the middle.
class HeldDecoder {
public:
    SpritePreloader::Decoder Decoder() {
        return [this](const std::filesystem::path& file, std::string name, std::string& error) -> std::shared_ptr<const Sprite> {
            std::unique_lock<std::mutex> lock(_mutex);
            _started.push_back(file.string());
            _changed.notify_all();
            _changed.wait(lock, [this] { return !_held; });
            if (file.string() == "broken") {
                error = "cannot read broken";
                return nullptr;
            }
            PixelBuffer pixels;
            pixels.width = pixels.height = pixels.stride = 2;
            pixels.format = PixelFormat::Alpha8;
            pixels.bytes.assign(4, 255);
            return Sprite::Make(std::move(name), std::move(pixels));
        };
    }
    void Release() {
        std::lock_guard<std::mutex> lock(_mutex);
        _held = false;
        _changed.notify_all();
    }
    // Waits until `count` files have been started.
    void AwaitStarted(std::size_t count) {
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait(lock, [&] { return _started.size() >= count; });
    }
    std::vector<std::string> Started() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _started;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _held = true;
    std::vector<std::string> _started;
};

class SpritePreloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SpritePreloader::DecodesAhead()) GTEST_SKIP() << "this build decodes nothing ahead";
    }
    HeldDecoder decoder;
};

TEST_F(SpritePreloaderTest, HandsOverDecodedSpritesAndErrorsOnceEach) {
    SpritePreloader preloader(decoder.Decoder());
    preloader.Queue("ui/a", "a");
    preloader.Queue("ui/broken", "broken");
    decoder.Release();
    decoder.AwaitStarted(2);
    SpritePreloader::Decoded decoded;
    ASSERT_TRUE(preloader.Take("ui/a", decoded));
    ASSERT_TRUE(decoded.sprite);
    EXPECT_EQ(decoded.sprite->Name(), "ui/a");
    SpritePreloader::Decoded failed;
    ASSERT_TRUE(preloader.Take("ui/broken", failed));
    EXPECT_FALSE(failed.sprite);
    EXPECT_EQ(failed.error, "cannot read broken");
    // Handed over: the store keeps it from now on, the preloader no longer.
    EXPECT_FALSE(preloader.Take("ui/a", decoded));
    EXPECT_FALSE(preloader.Take("ui/never-queued", decoded));
}

TEST_F(SpritePreloaderTest, TakeWaitsForTheFileBeingDecodedAndLeavesAQueuedOneToTheCaller) {
    SpritePreloader preloader(decoder.Decoder());
    preloader.Queue("ui/first", "first");
    preloader.Queue("ui/second", "second");
    preloader.Queue("ui/first", "first");  // already queued: decoded once
    decoder.AwaitStarted(1);
    SpritePreloader::Decoded decoded;
    // Still queued behind the held one: the caller decodes it, the thread skips it.
    EXPECT_FALSE(preloader.Take("ui/second", decoded));
    decoder.Release();
    ASSERT_TRUE(preloader.Take("ui/first", decoded));
    EXPECT_TRUE(decoded.sprite);
    preloader.Queue("ui/third", "third");  // a new thread after the first ran out of files
    decoder.AwaitStarted(2);
    ASSERT_TRUE(preloader.Take("ui/third", decoded));
    EXPECT_EQ(decoded.sprite->Name(), "ui/third");
    EXPECT_EQ(decoder.Started(), (std::vector<std::string>{"first", "third"}));
}

TEST_F(SpritePreloaderTest, StoppingDropsWhatIsStillQueued) {
    std::thread release;
    {
        SpritePreloader preloader(decoder.Decoder());
        for (const char* name : {"a", "b", "c", "d"}) preloader.Queue(name, name);
        decoder.AwaitStarted(1);
        // Let go of "a" only once the preloader is being destroyed.
        release = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            decoder.Release();
        });
    }
    release.join();
    // The destructor waited for the file in hand and decoded nothing more.
    EXPECT_EQ(decoder.Started(), (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace hueleaf
