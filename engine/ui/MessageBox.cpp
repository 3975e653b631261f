#include "engine/ui/MessageBox.h"

#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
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
constexpr Color kShade{0, 0, 0, 170};
constexpr Color kPanelColor{38, 30, 74};
constexpr Color kTitleColor{255, 214, 90};
constexpr Color kButtonColor{46, 160, 84};
constexpr Color kOtherButtonColor{96, 100, 128};
// The pictures that dress the box where the content has them: the panel, stretched to the box, the first
// button, which goes ahead, and the others, which hold back. Without them it is drawn in plain colours.
constexpr const char* kPanelPicture = "MessageBox_panel.png";
constexpr const char* kFirstButtonPicture = "MessageBox_first_button.png";
constexpr const char* kOtherButtonPicture = "MessageBox_other_button.png";

Node* face(const char* picture, Color color, Size size) {
    if (Files::shared().exists(picture)) {
        return create<NineSlice>(picture, size);
    }
    return create<ColorLayer>(color, size);
}

MenuItem* makeButton(const std::string& caption, bool first) {
    auto* button = create<MenuItem>();
    button->setFace(first ? face(kFirstButtonPicture, kButtonColor, kButtonSize)
                          : face(kOtherButtonPicture, kOtherButtonColor, kButtonSize));
    auto* label = button->add<TextLabel>(caption, "", kTextSize);
    label->setMaxWidth(kButtonSize.width - kMargin);
    label->setPosition(kButtonSize.center());
    return button;
}

} // namespace

MessageBox* MessageBox::show(std::string title, std::string message, const std::vector<std::string>& buttons,
                             Callback onChoice) {
    return Director::get().overlay().add<MessageBox>(std::move(title), std::move(message), buttons,
                                                     std::move(onChoice));
}

MessageBox* MessageBox::current() {
    const auto boxes = Director::get().overlay().childrenOf<MessageBox>();
    return boxes.empty() ? nullptr : boxes.back();
}

MessageBox::MessageBox(std::string title, std::string message, const std::vector<std::string>& buttons,
                       Callback onChoice)
    : m_title(std::move(title)), m_message(std::move(message)), m_onChoice(std::move(onChoice)),
      m_buttonCount(static_cast<int>(buttons.size())) {
    enableTouches(kPriority);
    setBackKeyEnabled(true);
    add<ColorLayer>(kShade);
    const bool dressed = Files::shared().exists(kPanelPicture);
    auto* panel = add<ColorLayer>(dressed ? kTransparent : kPanelColor);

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
    const auto stack = [&](const std::string& text, float fontSize, Color color) {
        auto* label = panel->add<TextLabel>(text, "", fontSize, Size{kWidth - 2 * kMargin, 0});
        label->setColor(color);
        label->setPosition(kWidth / 2, top + label->height() / 2);
        top += label->height() + kMargin;
    };
    stack(m_message, kTextSize, kWhite);
    stack(m_title, kTitleSize, kTitleColor);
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
