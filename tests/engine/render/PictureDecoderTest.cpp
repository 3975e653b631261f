// Pictures decoded on worker threads come back whole, to the thread that asked, or are left to it.

#include "engine/render/PictureDecoder.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(PictureDecoderTest, DecodesBesideTheAskingThreadAndGivesEachPictureOnce) {
    PictureDecoder decoder;
    std::atomic<int> decodings = 0;
    std::atomic<bool> onAnotherThread = true;
    const std::thread::id asking = std::this_thread::get_id();
    std::vector<RefPtr<Texture>> textures;
    for (int index = 0; index < 12; ++index) {
        textures.push_back(create<Texture>(std::to_string(index), PixelSize{4, 4}, [&, index] {
            ++decodings;
            onAnotherThread = onAnotherThread && std::this_thread::get_id() != asking;
            return Image(4, 4, Color{static_cast<std::uint8_t>(index), 0, 0, 255});
        }));
        decoder.add(*textures.back());
        decoder.add(*textures.back()); // Once is enough.
    }
    std::map<const Texture*, Image> decoded;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (decoded.size() < textures.size() && std::chrono::steady_clock::now() < until) {
        for (auto& [texture, pixels] : decoder.takeDecoded()) {
            EXPECT_TRUE(decoded.emplace(texture.get(), std::move(pixels)).second) << "given twice";
        }
    }
    ASSERT_EQ(decoded.size(), textures.size());
    EXPECT_EQ(decodings, 12);
    EXPECT_TRUE(onAnotherThread);
    for (int index = 0; index < 12; ++index) {
        EXPECT_EQ(decoded[textures[index].get()].pixel(0, 0).r, index);
    }
    // What was given is gone from it; what was never added is the caller's to decode.
    EXPECT_EQ(decoder.take(*textures.front()), std::nullopt);
    EXPECT_TRUE(decoder.takeDecoded().empty());
}

TEST(PictureDecoderTest, AskingForOneThatAWorkerHasBegunWaitsForIt) {
    PictureDecoder decoder;
    std::atomic<bool> begun = false;
    RefPtr<Texture> slow = create<Texture>("slow", PixelSize{2, 2}, [&] {
        begun = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Image(2, 2, kGreen);
    });
    decoder.add(*slow);
    while (!begun) {
        std::this_thread::yield();
    }
    const std::optional<Image> pixels = decoder.take(*slow);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->pixel(1, 1), kGreen);
    EXPECT_TRUE(decoder.takeDecoded().empty());
}

} // namespace
