// `./dev damage`: which nodes change a spinning machine's frames, and how many pixels each damages.
#include "engine/render/Offscreen.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tools/dev/PlayCommands.h"
#include "tools/driver/DamageListing.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SpinPress.h"

#include <fmt/format.h>

namespace {

// A frame in which nothing changed prints its totals alone. The totals come from the renderer and
// the lines below them from the listing, so the two need not add up to the same number.
void printFrame(int frame, const engine::Renderer::Statistics& drawn,
                const std::vector<DamageListing::Change>& changes) {
    fmt::print("frame {}: {:.0f} pixels drawn again, {:.0f} shaded\n", frame, drawn.damagedPixels,
               drawn.pixels);
    for (const DamageListing::Change& change : changes) {
        fmt::print("  {:>8.0f} {}x{} at {},{}  {}\n", change.pixels(), change.box.width, change.box.height,
                   change.box.x, change.box.y, change.path);
    }
}

} // namespace

int listDamage(const DamageArguments& arguments) {
    constexpr std::int64_t kPlentyOfCoins = 1'000'000'000'000;
    Driver game;
    game.options.keepsRequests = false;
    game.options.sendsReports = false;
    // The layer is asked for as well as the start's own result, and both must hold before any
    // coins are added or spins pressed.
    if (!game.startMachine(arguments.key) || !GameMainLayer::Instance()) {
        fmt::print(stderr, "{} did not open\n", arguments.key);
        return EXIT_FAILURE;
    }
    machine::gameState().addTotalCoinNum(kPlentyOfCoins);
    const std::unique_ptr<engine::Offscreen> surface = engine::Offscreen::open({1370, 768});
    if (!surface) {
        fmt::print(stderr, "no OpenGL ES here\n");
        return EXIT_FAILURE;
    }
    SpinPress press(game);
    // Draws the scene as it stands without moving the game on; only game.step() does that, so each
    // loop below chooses whether it steps, draws or does both.
    const auto draw = [&surface] {
        surface->render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
    };
    // As the bench's frames: spins undrawn, a second for the pictures to reach video memory, then the spins.
    constexpr int kUndrawnFrames = 1'200;
    for (int frame = 0; frame < kUndrawnFrames; ++frame) {
        press.whenIdle();
        game.step();
    }
    constexpr int kSettlingFrames = 60;
    // The game is not stepped here, so these draws all show the moment at which the undrawn spins
    // stopped.
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        draw();
    }
    // Made only after the settling draws, so that none of them enters the listing or the tally.
    DamageListing listing(surface->renderer());
    DamageTally tally;
    double damaged = 0;
    double shaded = 0;
    double listed = 0;
    // The first frame listed has every node in it, and is not counted.
    for (int frame = 0; frame <= arguments.frames; ++frame) {
        // The order matters: a press takes effect in the step, the step's result is drawn, and
        // only then can the listing and the renderer's statistics tell about that frame. The loop
        // runs once more than the frames asked for, so 300 frames take 301 draws.
        press.whenIdle();
        game.step();
        draw();
        const std::vector<DamageListing::Change> changes = listing.frameDrawn();
        if (frame == 0) {
            continue;
        }
        const engine::Renderer::Statistics& drawn = surface->renderer().statistics();
        if (arguments.eachFrame) {
            printFrame(frame, drawn, changes);
        }
        tally.add(changes);
        for (const DamageListing::Change& change : changes) {
            // Adds up the box of each change, so pixels where two boxes overlap count twice here.
            // The sum can therefore differ from the renderer's own damagedPixels.
            listed += change.pixels();
        }
        damaged += drawn.damagedPixels;
        shaded += drawn.pixels;
    }
    const double frames = arguments.frames;
    fmt::print(
        "{}, {} frames of spins: a frame draws {:.0f} pixels again (its nodes' boxes {:.0f}) and shades "
        "{:.0f}\n",
        arguments.key, arguments.frames, damaged / frames, listed / frames, shaded / frames);
    fmt::print("{:>10} {:>7}  {}\n", "pixels", "frames", "node");
    int count = 0;
    for (const DamageTally::Row& row : tally.rows()) {
        // The count is compared before it is raised: with 40 rows asked for, the loop stops on
        // meeting the 41st, and with 0 it prints none.
        if (count++ == arguments.rows) {
            break;
        }
        // The pixels are averaged over all the counted frames, not just those in the frames
        // column: 3000 pixels in a run of 300 frames show as 10, even if the node changed in only
        // 30 of them.
        fmt::print("{:>10.0f} {:>7}  {}\n", row.pixels / frames, row.frames, row.path);
    }
    return EXIT_SUCCESS;
}
