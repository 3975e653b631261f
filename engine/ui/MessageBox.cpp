#include "engine/ui/MessageBox.h"

#include "engine/io/Files.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"

#include <limits>

namespace engine {
namespace {

/// The box registers before its menu, so among these equals the newest box's menu comes first.
constexpr int kPriority = std::numeric_limits<int>::min();
constexpr float kWidth = 680;
constexpr float kMargin = 32;
constexpr float kTitleSize = 36;
constexpr float kTextSize = 28;
constexpr Size kButtonSize{190, 64};
// The box's words stand on its opaque panel and read there whatever lies beneath, as a window's of the game
// do: the shade has only to set the box apart, and leaves the screen beneath in sight as itself, as theirs
// does.
constexpr Color kShade{0, 0, 0, 120};
// A store's sheet hides the game wholly: a popup under it that is larger than the box, such as a sale under
// the store's question, stood out above the box's ribbon through any shade that let the screen show, and its
// title read as a second title.
constexpr Color kCover{8, 6, 20, 255};
constexpr Color kPanelColor{38, 30, 74};
constexpr Color kTitleColor{255, 214, 90};
constexpr Color kButtonColor{46, 160, 84};
constexpr Color kOtherButtonColor{96, 100, 128};
// The pictures that dress the box where the content has them: the panel, stretched to the box, the first
// button, which goes ahead, and the others, which hold back. Without them it is drawn in plain colours.
constexpr const char* kPanelPicture = "MessageBox_panel.png";
constexpr const char* kFirstButtonPicture = "MessageBox_first_button.png";
constexpr const char* kOtherButtonPicture = "MessageBox_other_button.png";
// Likewise the title's ribbon, which straddles the panel's upper edge, and the lettering of the title and of
// the buttons. Without them the title stands inside the panel and both are set in the system font.
constexpr const char* kRibbonPicture = "MessageBox_ribbon.png";
constexpr const char* kTitleFont = "MessageBox_title.fnt";
constexpr const char* kButtonFont = "MessageBox_button.fnt";
constexpr float kRibbonInset =
    0.3f; // Of the ribbon's width: its tails and folds, which the title stays clear of.
constexpr float kRibbonLift =
    0.45f; // Of the ribbon's height: how far its middle stands above the text below it.

Node* face(const char* picture, Color color, Size size) {
    if (Files::shared().exists(picture)) {
        return create<NineSlice>(picture, size);
    }
    return create<ColorLayer>(color, size);
}

/// A line in the content's lettering where it has it, or else in the system font.
Label* lettering(const std::string& text, const char* font, float fontSize, float maxWidth) {
    Label* label = nullptr;
    if (Files::shared().exists(font)) {
        label = create<BitmapLabel>(text, font, 0, Align::Center);
    } else {
        label = create<TextLabel>(text, "", fontSize);
    }
    label->setMaxWidth(maxWidth);
    return label;
}

MenuItem* makeButton(const std::string& caption, bool first) {
    auto* button = create<MenuItem>();
    button->setFace(first ? face(kFirstButtonPicture, kButtonColor, kButtonSize)
                          : face(kOtherButtonPicture, kOtherButtonColor, kButtonSize));
    Label* label = lettering(caption, kButtonFont, kTextSize, kButtonSize.width - kMargin);
    button->addChild(label);
    label->setPosition(kButtonSize.center());
    return button;
}

} // namespace

MessageBox* MessageBox::show(std::string title, std::string message, const std::vector<std::string>& buttons,
                             Callback onChoice, const std::string& picture) {
    return Director::get().overlay().add<MessageBox>(std::move(title), std::move(message), buttons,
                                                     std::move(onChoice), picture);
}

void MessageBox::coverScreen() {
    m_shade->setColor(kCover);
    m_shade->setOpacity(kCover.a);
}

MessageBox* MessageBox::current() {
    const auto boxes = Director::get().overlay().childrenOf<MessageBox>();
    return boxes.empty() ? nullptr : boxes.back();
}

MessageBox::MessageBox(std::string title, std::string message, const std::vector<std::string>& buttons,
                       Callback onChoice, const std::string& picture)
    : m_title(std::move(title)), m_message(std::move(message)), m_onChoice(std::move(onChoice)),
      m_buttonCount(static_cast<int>(buttons.size())) {
    enableTouches(kPriority);
    setBackKeyEnabled(true);
    m_shade = add<ColorLayer>(kShade);
    const bool dressed = Files::shared().exists(kPanelPicture);
    auto* panel = add<ColorLayer>(dressed ? kTransparent : kPanelColor);
    panel->setName("panel");

    auto* menu = panel->add<Menu>();
    menu->setTouchPriority(kPriority);
    menu->setPosition(kWidth / 2, kMargin + kButtonSize.height / 2);
    for (const std::string& caption : buttons) {
        MenuItem* button = makeButton(caption, menu->childCount() == 0);
        button->onPress([this, index = menu->childCount()] { choose(index); });
        menu->addChild(button);
    }
    menu->alignInRow(kMargin);

    float top = kButtonSize.height + 2 * kMargin;
    const auto stack = [&](Node* node) {
        panel->addChild(node);
        node->setPosition(kWidth / 2, top + node->height() / 2);
        top += node->height() + kMargin;
    };
    auto* body = create<TextLabel>(m_message, "", kTextSize, Size{kWidth - 2 * kMargin, 0});
    stack(body);
    if (!picture.empty() && Files::shared().exists(picture)) {
        stack(create<Sprite>(picture));
    }
    Label* heading = lettering(m_title, kTitleFont, kTitleSize, kWidth - 2 * kMargin);
    if (!Files::shared().exists(kTitleFont)) {
        heading->setColor(kTitleColor);
    }
    if (Files::shared().exists(kRibbonPicture)) {
        // The ribbon stands on the panel's upper edge, half over it, with the title on its face.
        auto* ribbon = panel->add<Sprite>(kRibbonPicture);
        const float lift = ribbon->height() * kRibbonLift;
        top += lift;
        ribbon->setPosition(kWidth / 2, top);
        heading->setMaxWidth(ribbon->width() * (1 - 2 * kRibbonInset));
        ribbon->addChild(heading);
        heading->setPosition(ribbon->size().center());
    } else {
        stack(heading);
    }
    panel->setSize({kWidth, top});
    panel->setPosition(screenCenter() - panel->size().center());
    if (dressed) {
        auto* picture = panel->add<NineSlice>(kPanelPicture, panel->size());
        picture->setPosition(panel->size().center());
        picture->setZOrder(-1);
    }
}

void MessageBox::choose(int button) {
    removeFromParent();
    if (const Callback callback = std::exchange(m_onChoice, nullptr)) {
        callback(button);
    }
}

} // namespace engine
