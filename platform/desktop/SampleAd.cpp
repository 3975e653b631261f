#include "platform/desktop/SampleAd.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"

#include <limits>

using engine::TextLabel;

namespace {

constexpr int kPriority = std::numeric_limits<int>::min();
constexpr engine::Color kBackground{20, 14, 44};
constexpr engine::Color kHeadlineColor{255, 214, 90};
constexpr engine::Color kButtonColor{70, 60, 120};
constexpr engine::Size kButtonSize{170, 60};

} // namespace

SampleAd::SampleAd(const std::string& headline, int seconds, Callback onEnd)
    : m_secondsLeft(seconds), m_onEnd(std::move(onEnd)) {
    enableTouches(kPriority);
    add<engine::ColorLayer>(kBackground);
    const auto addLine = [this](const std::string& text, float fontSize, float height) {
        auto* label = add<TextLabel>(text, "", fontSize);
        label->setPosition(size().center() + engine::Vec2{0, height});
        return label;
    };
    addLine(headline, 64, 150)->setColor(kHeadlineColor);
    addLine("On a phone, an advertiser's message would play here.", 28, 70);
    m_countdown = addLine(std::to_string(seconds), 110, -50);

    auto* skip = engine::create<engine::MenuItem>();
    skip->setFace(engine::create<engine::ColorLayer>(kButtonColor, kButtonSize));
    skip->add<TextLabel>("Skip", "", 28.0f)->setPosition(kButtonSize.center());
    skip->onPress([this] { end(false); });
    auto* menu = engine::Menu::with({skip});
    menu->setTouchPriority(kPriority);
    menu->setPosition(size().center() + engine::Vec2{0, -200});
    addChild(menu);

    schedule(&SampleAd::countDown, 1);
}

void SampleAd::countDown() {
    if (--m_secondsLeft > 0) {
        m_countdown->setText(std::to_string(m_secondsLeft));
    } else {
        end(true);
    }
}

void SampleAd::end(bool watched) {
    removeFromParent();
    if (const Callback onEnd = std::exchange(m_onEnd, nullptr)) {
        onEnd(watched);
    }
}
