#include "platform/desktop/SampleAd.h"

#include "platform/desktop/Dress.h"

#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <limits>

using dress::has;
using dress::lettering;
using engine::TextLabel;

namespace {

constexpr int kPriority = std::numeric_limits<int>::min();
constexpr engine::Color kBackground{20, 14, 44};
constexpr engine::Color kCardColor{38, 30, 74};
constexpr engine::Color kHeadlineColor{255, 214, 90};
constexpr engine::Color kButtonColor{46, 110, 200};
constexpr engine::Size kCardSize{760, 460};
constexpr engine::Size kButtonSize{200, 64};
constexpr float kSentenceSize = 28;
constexpr float kCountSize = 72;
constexpr float kHeadlineSize = 44;
constexpr float kButtonTextSize = 30;
constexpr float kRibbonInset = 0.3f; // Of the ribbon's width: its tails, which the headline stays clear of.

// The content's dress, each part worn where it is: a backdrop stretched over the window, the card that
// stretches to its size, the headline's ribbon over the card's upper edge, the clock's dial and the ring that
// sweeps round it as the seconds run, the picture on the card's screen, the Skip button, and the lettering.
constexpr const char* kBackdropPicture = "SampleAd_backdrop.png";
constexpr const char* kCardPicture = "SampleAd_card.png";
constexpr const char* kRibbonPicture = "SampleAd_ribbon.png";
constexpr const char* kScreenPicture = "SampleAd_screen.png";
constexpr const char* kDialPicture = "SampleAd_dial.png";
constexpr const char* kSweepPicture = "SampleAd_sweep.png";
constexpr const char* kSkipPicture = "SampleAd_skip.png";
// What plays on the screen, while no advertiser has a film of its own to show.
constexpr const char* kFilmLayout = "SampleAd_film";
constexpr const char* kHeadlineFont = "SampleAd_headline.fnt";
constexpr const char* kCountFont = "SampleAd_count.fnt";
constexpr const char* kButtonFont = "SampleAd_button.fnt";

} // namespace

SampleAd::SampleAd(const std::string& headline, const std::string& sentence, int seconds, Callback onEnd)
    : m_seconds(std::max(1, seconds)), m_secondsLeft(seconds), m_onEnd(std::move(onEnd)) {
    enableTouches(kPriority);
    if (has(kBackdropPicture)) {
        auto* backdrop = add<engine::Sprite>(kBackdropPicture);
        backdrop->setScale(std::max(size().width / backdrop->width(), size().height / backdrop->height()));
        backdrop->setPosition(size().center());
    } else {
        add<engine::ColorLayer>(kBackground);
    }
    addCard(headline, sentence);
    schedule(&SampleAd::countDown, 1);
    scheduleUpdate();
}

void SampleAd::addCard(const std::string& headline, const std::string& sentence) {
    engine::Node* card = nullptr;
    if (has(kCardPicture)) {
        card = add<engine::NineSlice>(kCardPicture, kCardSize);
    } else {
        // A layer stands on its corner.
        card = add<engine::ColorLayer>(kCardColor, kCardSize);
    }
    card->setPosition(size().center() - (has(kCardPicture) ? engine::Vec2{} : kCardSize.center()));
    const engine::Vec2 middle = kCardSize.center();

    const engine::Vec2 screen = middle + engine::Vec2{0, 70};
    if (has(kScreenPicture)) {
        card->add<engine::Sprite>(kScreenPicture)->setPosition(screen);
    }
    if (engine::Node* film = engine::loadOptionalLayout(kFilmLayout)) {
        card->addChild(film);
        film->setPosition(screen);
    }
    auto* words = card->add<TextLabel>(sentence, "", kSentenceSize, engine::Size{kCardSize.width - 80, 0});
    words->setPosition(middle + engine::Vec2{0, -62});

    engine::Label* title = lettering(headline, kHeadlineFont, kHeadlineSize);
    if (has(kRibbonPicture)) {
        // Over the card's upper edge, as every popup's title stands.
        auto* ribbon = card->add<engine::Sprite>(kRibbonPicture);
        ribbon->setPosition(middle.x, kCardSize.height);
        title->setMaxWidth(ribbon->width() * (1 - 2 * kRibbonInset));
        ribbon->addChild(title);
        title->setPosition(ribbon->size().center());
    } else {
        title->setColor(kHeadlineColor);
        title->setMaxWidth(kCardSize.width - 80);
        card->addChild(title);
        title->setPosition(middle.x, kCardSize.height - 50);
    }
    addClock(*card, {middle.x - 150, 72});
    addSkip(*card, {middle.x + 110, 72});
}

void SampleAd::addClock(engine::Node& card, engine::Vec2 centre) {
    if (has(kDialPicture)) {
        card.add<engine::Sprite>(kDialPicture)->setPosition(centre);
    }
    if (has(kSweepPicture)) {
        // What is left of the ad, running down clockwise from twelve.
        m_sweep = card.add<engine::Progress>(kSweepPicture, engine::Progress::Fill::Radial);
        m_sweep->setPosition(centre);
        m_sweep->setPercent(100);
    }
    m_countdown = lettering(std::to_string(m_secondsLeft), kCountFont, kCountSize);
    card.addChild(m_countdown);
    m_countdown->setPosition(centre);
}

void SampleAd::addSkip(engine::Node& card, engine::Vec2 centre) {
    auto* skip = engine::create<engine::MenuItem>();
    skip->setFace(dress::face(kSkipPicture, kButtonColor, kButtonSize));
    engine::Label* caption = lettering("SKIP", kButtonFont, kButtonTextSize);
    caption->setMaxWidth(kButtonSize.width - 40);
    skip->addChild(caption);
    caption->setPosition(kButtonSize.center());
    skip->onPress([this] { end(false); });
    auto* menu = engine::Menu::with({skip});
    menu->setTouchPriority(kPriority);
    menu->setPosition(centre);
    card.addChild(menu);
}

void SampleAd::update(float dt) {
    m_elapsed += dt;
    if (m_sweep) {
        const float left = 1 - m_elapsed / static_cast<float>(m_seconds);
        m_sweep->setPercent(std::clamp(left, 0.0f, 1.0f) * 100);
    }
}

void SampleAd::countDown() {
    if (--m_secondsLeft > 0) {
        m_countdown->setText(std::to_string(m_secondsLeft));
    } else {
        end(true);
    }
}

void SampleAd::end(bool watched) {
    unscheduleUpdate();
    removeFromParent();
    if (const Callback onEnd = std::exchange(m_onEnd, nullptr)) {
        onEnd(watched);
    }
}
