/*
 * Runs a choice among presents that a car delivers. Creation fixes which places are offered and
 * where they stand, before entering hides a present in each and starts the drive. The car reveals
 * the offered presents one by one, and touches open only once it has left. A touch blocks the
 * layer again, plays the reveal, and lets timers call the present's grant on the screen and close
 * the layer. Places, presents, effects, offers and the table of presents share one index.
 */
#include "machine/freespins/choices/XmasGiftChoiceLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/EffectPlayer.h"
#include "reels/SymbolSpriteUnit.h"

namespace act = engine::act;

namespace {

constexpr float kRevealDelay = 1;
constexpr float kGrantDelay = 2;
constexpr auto kSock = static_cast<std::size_t>(BonusHandOff::Gift::Sock);

struct Present {
    const char* layout;
    const char* sound;
    void (*grant)(GameMainLayer&);
    float closeDelay;
};

// The grants take the screen as an argument and capture nothing, which lets them sit in a constant
// table as plain function pointers. The first two layers close half a second after their grant;
// the sock's closes at the delay of its grant.
constexpr Present kPresentOf[XmasGiftChoiceLayer::kPresents] = {
    {"BonusBellXmas.ccbi", "sound_xmas_choice_bell.mp3",
     [](GameMainLayer& screen) { screen.rewardSpins().setRewardAutoSpinInfo(); }, 2.5f},
    {"BonusGiftXmas.ccbi", "sound_xmas_choice_gift.mp3",
     [](GameMainLayer& screen) { screen.effects().resetPlayEffect(); }, 2.5f},
    {"BonusSockXmas.ccbi", "sound_xmas_choice_sock.mp3",
     [](GameMainLayer& screen) { screen.bonus().showEnterBonusGameEffect(); }, kGrantDelay},
};

SymbolSpriteUnit* addHidden(engine::Node& place, const char* layout) {
    SymbolSpriteUnit* unit = SymbolSpriteUnit::createWithName(layout);
    unit->setPosition(place.size().center());
    unit->setVisible(false);
    place.addChild(unit);
    return unit;
}

void appear(SymbolSpriteUnit& unit) {
    unit.setVisible(true);
    unit.runAnimation(ANIM_ACTION);
}

} // namespace

XmasGiftChoiceLayer* XmasGiftChoiceLayer::create(GameMainLayer* screen) {
    auto* layer = engine::loadLayoutAs<XmasGiftChoiceLayer>("BonusChoiceGift", "XmasBonusChoiceGiftLayer");
    // Each place is used later without a check, so a layout that lacks one gives no layer.
    if (!layer || !std::ranges::all_of(layer->m_places, &engine::RefPtr<Node>::get)) {
        return nullptr;
    }
    layer->m_screen = screen;
    layer->leaveOutSockWithoutBonusGame();
    return layer;
}

void XmasGiftChoiceLayer::bind(engine::LayoutBinder& layout) {
    layout.members("giftChoice{}", m_places, 1);
}

void XmasGiftChoiceLayer::onEnter() {
    CustomerLayer::onEnter();
    sound().playBackgroudMusic("xmas_choice_bg.mp3");
    addGift();
    addCar();
}

void XmasGiftChoiceLayer::onExit() {
    sound().playBackgroudMusic("xmas_freespin_bg.mp3");
}

/// The sock's place goes, and the two others close up around the middle of the three.
void XmasGiftChoiceLayer::leaveOutSockWithoutBonusGame() {
    // Without this gift on offer, its place is withheld from the car and from touches alike.
    if (std::ranges::count(BonusHandOff::offeredGifts(), BonusHandOff::Gift::Sock) > 0) {
        return;
    }
    m_offered[kSock] = false;
    m_places[kSock]->setVisible(false);
    // With places at 100, 300 and 500 the shift is 400 / 4 = 100, so the two left stand at 200 and
    // 400, even around 300. The loop relies on the sock being the last place.
    const float shift = (m_places[kSock]->x() - m_places[0]->x()) / 4;
    for (std::size_t index = 0; index < kSock; ++index) {
        m_places[index]->setPosition(m_places[index]->x() + shift, m_places[index]->y());
    }
}

// ---- The drive.

void XmasGiftChoiceLayer::addGift() {
    // A withheld place gets its units too, so that choose() can animate all the other presents
    // without asking which were offered. They stay unseen, as their place is hidden.
    for (std::size_t index = 0; index < kPresents; ++index) {
        m_presents[index] = addHidden(*m_places[index], kPresentOf[index].layout);
        m_effects[index] = addHidden(*m_places[index], "BonusEffectXmas.ccbi");
    }
}

void XmasGiftChoiceLayer::addCar() {
    SymbolSpriteUnit* car = SymbolSpriteUnit::createWithName("XmasCar.ccbi");
    const engine::Node* body = car->layoutChild(VALID_SYMBOL_TAG);
    const float width = body ? body->width() : 0;
    if (body) {
        auto* trail = body->parent()->add<engine::Particles>("shengdantuowei.plist");
        trail->setAnchor({0.5f, 0.5f});
        trail->setPosition(body->x() + width / 4 - trail->width(), body->y());
    }
    // Starts the car beyond the right edge, at the height of the first place.
    car->setPosition(engine::visibleSize().width + width / 2, m_places.front()->positionIn(this).y);
    addChild(car);
    car->runAnimation(ANIM_ACTION);
    playThrowGiftAnima(*car, width);
}

void XmasGiftChoiceLayer::playThrowGiftAnima(SymbolSpriteUnit& car, float carWidth) {
    constexpr float kLegSeconds = 1;
    constexpr float kLeaveSeconds = 2;
    constexpr float kParkedSeconds = 5;
    std::vector<engine::Action> drive;
    // The car comes from the right, so the places are visited from last to first. The test comes
    // before the decrement, which keeps the unsigned index from wrapping below 0.
    for (std::size_t index = kPresents; index-- > 0;) {
        if (!m_offered[index]) {
            continue;
        }
        // The car stops a quarter of its width left of the place: 400 wide, with the place at 600,
        // it stops at 500.
        drive.push_back(
            act::moveTo(kLegSeconds, {m_places[index]->positionIn(this).x - carWidth / 4, car.y()}));
        drive.push_back(act::call([this, index] { showGift(index); }));
    }
    drive.push_back(act::moveTo(kLeaveSeconds, {-carWidth, car.y()}));
    // Touches open after the last leg: 3 x 1 + 2 = 5 seconds with three presents, 4 with two. No
    // present can be taken before it has been shown.
    drive.push_back(act::call([this] { m_touchBlocked = false; }));
    drive.push_back(act::after(kParkedSeconds, act::removeSelf()));
    car.run(act::sequence(std::move(drive)));
}

void XmasGiftChoiceLayer::showGift(std::size_t index) {
    appear(*m_presents[index]);
    sound().playEffectMusic("sound_xmas_throw.mp3");
}

// ---- The choice.

bool XmasGiftChoiceLayer::onTouchBegan(const engine::Touch& touch) {
    // choose() blocks touches, so the loop ends at the first hit and one touch cannot take two
    // presents.
    for (std::size_t index = 0; index < kPresents && !m_touchBlocked; ++index) {
        if (m_offered[index] && isContainsTouchPoint(m_places[index], touch)) {
            choose(index);
        }
    }
    return true;
}

void XmasGiftChoiceLayer::choose(std::size_t index) {
    m_touchBlocked = true;
    playTimeline(fmt::format("action{}", index));
    for (std::size_t other = 0; other < kPresents; ++other) {
        if (other != index) {
            m_presents[other]->runAnimation(ANIM_ACTION_1);
        }
    }
    appear(*m_effects[index]);

    after(kRevealDelay, [this, index] {
        m_presents[index]->runAnimation(ANIM_ACTION_2);
        sound().playEffectMusic(kPresentOf[index].sound);
    });
    after(kGrantDelay, [this, index] {
        // The screen is held weakly and may be gone when the timer fires; then nothing is granted.
        if (m_screen) {
            kPresentOf[index].grant(*m_screen);
        }
    });
    after(kPresentOf[index].closeDelay, [this] { remove(); });
}
