// Pictures decoded on worker threads come back whole, to the thread that asked, or are left to it.

#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {

/// The first picture that the decoder gives back; none when it gives none within a while.
std::optional<DecodedPicture> firstDecoded(PictureDecoder& decoder) {
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         std::chrono::steady_clock::now() < until;) {
        for (auto& [texture, picture] : decoder.takeDecoded()) {
            return std::move(picture);
        }
    }
    return std::nullopt;
}

TEST(PictureDecoderTest, DecodesBesideTheAskingThreadAndGivesEachPictureOnce) {
    PictureDecoder decoder;
    std::atomic<int> decodings = 0;
    std::atomic<bool> onAnotherThread = true;
    // The frames come first: a worker runs below the thread that asks.
    std::atomic<bool> belowTheAsker = true;
    const std::thread::id asking = std::this_thread::get_id();
    const int askersPriority = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    std::vector<RefPtr<Texture>> textures;
    for (int index = 0; index < 12; ++index) {
        textures.push_back(create<Texture>(std::to_string(index), PixelSize{4, 4}, [&, index] {
            ++decodings;
            onAnotherThread = onAnotherThread && std::this_thread::get_id() != asking;
            belowTheAsker =
                belowTheAsker && getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())) > askersPriority;
            return Image(4, 4, Color{static_cast<std::uint8_t>(index), 0, 0, 255});
        }));
        decoder.add(*textures.back());
        decoder.add(*textures.back()); // Once is enough.
    }
    std::map<const Texture*, DecodedPicture> decoded;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (decoded.size() < textures.size() && std::chrono::steady_clock::now() < until) {
        for (auto& [texture, pixels] : decoder.takeDecoded()) {
            EXPECT_TRUE(decoded.emplace(texture.get(), std::move(pixels)).second) << "given twice";
        }
    }
    ASSERT_EQ(decoded.size(), textures.size());
    EXPECT_EQ(decodings, 12);
    EXPECT_TRUE(onAnotherThread);
    EXPECT_TRUE(belowTheAsker);
    for (int index = 0; index < 12; ++index) {
        EXPECT_EQ(decoded[textures[index].get()].pixels.pixel(0, 0).r, index);
    }
    // What was given is gone from it; what was never added is the caller's to decode.
    EXPECT_EQ(decoder.take(*textures.front()), std::nullopt);
    EXPECT_TRUE(decoder.takeDecoded().empty());

    // A picture that the asking thread waits for: its worker runs at the asker's priority until it is done,
    // and below it again for the next, unless the system refuses to raise it, when the picture is left to
    // the asker and the worker's pixels are dropped.
    PictureDecoder alone(1);
    std::atomic<bool> begun = false;
    std::atomic<bool> raised = false;
    RefPtr<Texture> awaited = create<Texture>("awaited", PixelSize{2, 2}, [&] {
        begun = true;
        const pid_t self = gettid();
        for (const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
             !raised && std::chrono::steady_clock::now() < give_up;) {
            raised = getpriority(PRIO_PROCESS, static_cast<id_t>(self)) <= askersPriority;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Image(2, 2, Color{99, 0, 0, 255});
    });
    alone.add(*awaited);
    while (!begun) {
        std::this_thread::yield();
    }
    if (const std::optional<DecodedPicture> picture = alone.take(*awaited)) {
        EXPECT_TRUE(raised) << "the asker waited for a worker below it";
        EXPECT_EQ(picture->pixels.pixel(0, 0).r, 99);
    } else {
        EXPECT_FALSE(raised);
    }
    belowTheAsker = true;
    alone.add(*textures.back());
    std::vector<std::pair<RefPtr<Texture>, DecodedPicture>> next;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         next.empty() && std::chrono::steady_clock::now() < until;) {
        next = alone.takeDecoded();
    }
    ASSERT_EQ(next.size(), 1U) << "given twice, or never";
    EXPECT_EQ(next.front().first, textures.back());
    EXPECT_TRUE(belowTheAsker) << "the worker stayed raised";
    EXPECT_TRUE(alone.isIdle());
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
    const std::optional<DecodedPicture> decoded = decoder.take(*slow);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels.pixel(1, 1), kGreen);
    EXPECT_TRUE(decoder.takeDecoded().empty());
}

TEST(PictureDecoderTest, TheWorkerFindsWhatIsOpaqueAndWhatShows) {
    // A clear picture with an opaque square and a faint pixel: what shows reaches a pixel around both, for
    // the filter; what is opaque keeps a pixel in from the square's edge.
    Image image(64, 48, kTransparent);
    for (int row = 10; row < 30; ++row) {
        std::fill_n(image.line(row) + 20, 20, kRed);
    }
    image.line(40)[50] = Color{0, 0, 0, 1};
    PictureDecoder decoder;
    RefPtr<Texture> texture = create<Texture>(image);
    decoder.add(*texture);
    const std::optional<DecodedPicture> decoded = firstDecoded(decoder);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->shape.opaque);
    EXPECT_EQ(decoded->shape.visible, Rect(19, 9, 33, 33));
    EXPECT_EQ(decoded->shape.opaqueCore, Rect(21, 11, 18, 18));
    EXPECT_TRUE(PictureShape::of(Image(40, 40, kBlue), 1).opaque);
    EXPECT_EQ(PictureShape::of(Image(40, 40, kBlue), 1).opaqueCore, Rect(0, 0, 80, 80));
}

TEST(PictureDecoderTest, TheWorkerMakesTheHalvedCopiesAskedForWithTheirShapes) {
    // Odd sides, and an opaque band at the top: each copy is halved from the one before, rounding up.
    Image image(101, 61, kTransparent);
    for (int row = 0; row < 30; ++row) {
        std::fill_n(image.line(row), 101, kRed);
    }
    PictureDecoder decoder;
    RefPtr<Texture> texture = create<Texture>(image);
    decoder.add(*texture, 2);
    std::optional<DecodedPicture> decoded = firstDecoded(decoder);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->halved.size(), 2u);
    Image expected = image;
    for (int level = 1; level <= 2; ++level) {
        expected = expected.halved();
        const auto& [pixels, shape] = decoded->halved[static_cast<std::size_t>(level - 1)];
        ASSERT_EQ(std::pair(pixels.width(), pixels.height()), std::pair(expected.width(), expected.height()));
        EXPECT_TRUE(
            std::equal(pixels.line(0), pixels.line(0) + pixels.width() * pixels.height(), expected.line(0)))
            << level;
        const PictureShape found = PictureShape::of(expected, level);
        EXPECT_EQ(shape.visible, found.visible) << level;
        EXPECT_EQ(shape.opaqueCore, found.opaqueCore) << level;
    }

    // Asked for none, it makes none.
    RefPtr<Texture> plain = create<Texture>(image);
    decoder.add(*plain);
    decoded = firstDecoded(decoder);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->halved.empty());
}

} // namespace
