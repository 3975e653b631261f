/*
 * Builds a modal page once, in the constructor, from back to front: shade, frame with its title,
 * scrolling text, scroll bar, button. The page has to be filled before the bar is added, because
 * the bar's thumb is sized from the page's height and its content's. After that only scrolling
 * changes the picture, through the page's callback into showPlace. The button and the back key
 * both end in close, which takes the layer off its parent.
 */
#include "platform/desktop/TextPanel.h"

#include "platform/desktop/Dress.h"

#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace {

using dress::has;

// Ahead of everything, as a message box is: the panel first swallows what its page and button leave.
constexpr int kPriority = std::numeric_limits<int>::min();
constexpr engine::Size kLargest{940, 580};
constexpr float kScreenMargin = 40;
constexpr float kMargin = 32;
constexpr float kTextSize = 26;
constexpr float kHeadingSize = 28;
constexpr float kGap = 14;
constexpr float kTitleSize = 36;
constexpr engine::Size kButtonSize{190, 64};
constexpr engine::Color kShade{0, 0, 0, 170};
constexpr engine::Color kPanelColor{38, 30, 74};
constexpr engine::Color kHeadingColor{255, 214, 90};
constexpr engine::Color kButtonColor{46, 160, 84};
constexpr engine::Color kTrackColor{0, 0, 0, 90};
constexpr float kBarWidth = 8;
constexpr float kRibbonInset = 0.15f; // Of the ribbon's width: its tails, which the title stays clear of.
constexpr float kRibbonLift = 0.45f;  // Of the ribbon's height: how far its middle stands above the panel.

// The message boxes' dress, so that the page reads as one of the game's own notices.
constexpr const char* kPanelPicture = "MessageBox_panel.png";
constexpr const char* kButtonPicture = "MessageBox_first_button.png";
constexpr const char* kRibbonPicture = "MessageBox_ribbon.png";
constexpr const char* kTitleFont = "MessageBox_title.fnt";
constexpr const char* kButtonFont = "MessageBox_button.fnt";

engine::Label* fittedLettering(const std::string& text, const char* font, float fontSize, float maxWidth) {
    engine::Label* label = dress::lettering(text, font, fontSize);
    label->setMaxWidth(maxWidth);
    return label;
}

// Only the letters A to Z and a to z count. "ADS & VIDEOS 2" is a heading, "1. Ads" is not for its
// small letters, and "2024" or an empty paragraph is not for want of a capital.
bool isHeading(const std::string& paragraph) {
    return std::ranges::any_of(paragraph, [](char c) { return c >= 'A' && c <= 'Z'; }) &&
           std::ranges::none_of(paragraph, [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

TextPanel::TextPanel(const std::string& title, const std::vector<std::string>& paragraphs) {
    enableTouches(kPriority);
    setBackKeyEnabled(true);
    add<engine::ColorLayer>(kShade);
    const engine::Size screen = engine::visibleSize();
    // A screen of 1280 by 720 gives the largest panel, 940 by 580; one of 960 by 540 gives 880 by
    // 420. More is kept free in height than in width, since the ribbon stands out above the panel.
    const engine::Size size{std::min(kLargest.width, screen.width - 2 * kScreenMargin),
                            std::min(kLargest.height, screen.height - 3 * kScreenMargin)};
    engine::Node* panel = addFrame(size, title);

    // The button's 64 with a margin under and over it: the page starts 128 above the panel's lower
    // edge. In a panel 580 high that leaves the page 580 - 128 - 64 = 388.
    const float top = kButtonSize.height + 2 * kMargin;
    m_page = engine::create<engine::ScrollView>(
        // Below the ribbon's lower edge, which hangs into the panel.
        engine::Size{size.width - 2 * kMargin, size.height - top - 2 * kMargin},
        engine::ScrollView::Direction::Vertical);
    m_page->setTouchPriority(kPriority);
    m_page->setBounces(true);
    m_page->setClips(true);
    // The text is wrapped to the page's width, so the page comes first; scrolling to the top needs
    // the height that the wrapped text turns out to have.
    m_page->setContainer(setText(paragraphs, m_page->width()));
    m_page->scrollToTop();
    panel->addChild(m_page);
    m_page->setPosition(kMargin, top);
    addScrollBar(*panel);
    addCloseButton(*panel);
}

void TextPanel::addScrollBar(engine::Node& panel) {
    // The part of the text that fits in the page: 400 of 1600 gives 0.25, and a thumb a quarter of
    // the track's height. The floor of 1 keeps an empty text from dividing by zero. A text that
    // fits whole gets no bar, and `m_thumb` stays null.
    const float shown = m_page->height() / std::max(m_page->contentSize().height, 1.0f);
    if (shown >= 1) {
        return;
    }
    auto* track = panel.add<engine::ColorLayer>(kTrackColor, engine::Size{kBarWidth, m_page->height()});
    track->setPosition(m_page->position() + engine::Vec2{m_page->width() + (kMargin - kBarWidth) / 2, 0});
    m_thumb =
        track->add<engine::ColorLayer>(kHeadingColor, engine::Size{kBarWidth, m_page->height() * shown});
    // Connected only once the thumb exists, as showPlace uses it unchecked.
    m_page->onScroll([this] { showPlace(); });
    showPlace();
}

void TextPanel::showPlace() {
    // The offset runs from the lowest, which shows the top of the text, up to 0, which shows its end.
    const float lowest = m_page->minOffset().y;
    // With a lowest offset of -1200 and an offset of -300, `down` is 0.75; with 300 of room the
    // thumb then stands 75 above the track's foot. The clamp holds the thumb on the track while
    // the page bounces past either end.
    const float down = lowest < 0 ? std::clamp(1 - m_page->offset().y / lowest, 0.0f, 1.0f) : 0;
    const float room = m_page->height() - m_thumb->height();
    m_thumb->setPosition(0, room * (1 - down));
}

engine::Node* TextPanel::addFrame(engine::Size size, const std::string& title) {
    // The layer stays even when a picture covers its place, only transparent, so that children are
    // placed from the same lower left corner in both cases.
    auto* panel = add<engine::ColorLayer>(has(kPanelPicture) ? engine::kTransparent : kPanelColor, size);
    panel->setPosition(engine::screenCenter() - size.center());
    if (has(kPanelPicture)) {
        auto* picture = panel->add<engine::NineSlice>(kPanelPicture, size);
        picture->setPosition(size.center());
        picture->setZOrder(-1);
    }
    engine::Label* heading = fittedLettering(title, kTitleFont, kTitleSize, size.width - 2 * kMargin);
    if (has(kRibbonPicture)) {
        auto* ribbon = panel->add<engine::Sprite>(kRibbonPicture);
        // For a ribbon 100 high the middle lies 100 * -0.05 + 16 = 11 above the panel's edge, and
        // its lower 39 hang into the panel, clear of the page, which ends 64 below that edge.
        ribbon->setPosition(size.width / 2,
                            size.height + ribbon->height() * (kRibbonLift - 0.5f) + kMargin / 2);
        heading->setMaxWidth(ribbon->width() * (1 - 2 * kRibbonInset));
        ribbon->addChild(heading);
        heading->setPosition(ribbon->size().center());
    } else {
        heading->setColor(kHeadingColor);
        panel->addChild(heading);
        heading->setPosition(size.width / 2, size.height - kMargin);
    }
    return panel;
}

void TextPanel::addCloseButton(engine::Node& panel) {
    auto* button = engine::create<engine::MenuItem>();
    button->setFace(dress::face(kButtonPicture, kButtonColor, kButtonSize));
    engine::Label* caption = fittedLettering("CLOSE", kButtonFont, kTextSize, kButtonSize.width - kMargin);
    button->addChild(caption);
    caption->setPosition(kButtonSize.center());
    button->onPress([this] { close(); });
    auto* menu = engine::Menu::with({button});
    menu->setTouchPriority(kPriority);
    menu->setPosition(panel.width() / 2, kMargin + kButtonSize.height / 2);
    panel.addChild(menu);
}

// Works in two passes. Positions count up from the bottom, so no label can be placed until the
// height of all of them is known. A heading 30 high and a paragraph 60 high have their tops at
// depths 0 and 44, in a text 104 high, and so stand at 104 and 60.
engine::Node* TextPanel::setText(const std::vector<std::string>& paragraphs, float width) {
    auto* text = engine::create<engine::Node>();
    std::vector<std::pair<engine::TextLabel*, float>> placed; // Each paragraph and its top, from the top.
    float depth = 0;
    for (const std::string& paragraph : paragraphs) {
        const bool heading = isHeading(paragraph);
        auto* label = text->add<engine::TextLabel>(paragraph, "", heading ? kHeadingSize : kTextSize,
                                                   engine::Size{width, 0}, engine::Align::Left);
        if (!placed.empty()) {
            // A heading stands further from the paragraph before it than from the one that it heads.
            depth += heading ? 2 * kGap : kGap;
        }
        if (heading) {
            label->setColor(kHeadingColor);
        }
        placed.emplace_back(label, depth);
        depth += label->height();
    }
    text->setSize({width, depth});
    for (const auto& [label, top] : placed) {
        // Anchored by its upper left corner, so that the position is the label's top.
        label->setAnchor({0, 1});
        label->setPosition(0, depth - top);
    }
    return text;
}

void TextPanel::close() {
    removeFromParent();
}
