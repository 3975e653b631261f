#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "social/Mail.h"

namespace engine {
class Menu;
class Sprite;
class TextLabel;
} // namespace engine

/// One row of the inbox. When its mail is used it slides away, and has the list rebuilt.
class InboxItem : public engine::Layer, public engine::LayoutOwner {
public:
    /// The inbox takes no touches between these two.
    static constexpr const char* kMsgAddShield = "inbox_add_shield";
    static constexpr const char* kMsgRemoveShield = "inbox_rmove_shield";
    /// The lobby starts a rewarded video.
    static constexpr const char* kMsgPlayVideo = "play_inbox_video";

    static InboxItem* create(int touchPriority);
    /// Breaks a text into at most two lines of `width` bytes.
    static std::string getNewFormatStr(const std::string& text, std::size_t width);

    /// Shows the mail in the variant of its type.
    void setData(const Mail& mail);
    /// Shows a discount as an offer with a countdown. No type leads to it at present.
    void setDiscountType(const Mail& mail);

    void bind(engine::LayoutBinder& layout) override;

private:
    enum class Button { Collect = 1, Dismiss = 31, Update = 32, Buy = 33 };

    void showOnly(std::initializer_list<const engine::Node*> parts);
    void setCommonType();
    void setUpdateType();
    void setUnKnowType();
    void setVideoType();
    void setContent(const std::string& text);
    void updateDiscountTime();

    void onPressBtn(engine::Node* button);
    void clickShowVideo();
    void runItemAction();
    void actionDoneCallback();

    engine::RefPtr<engine::Menu> m_menu, m_updateMenu, m_discountMenu;
    engine::RefPtr<engine::Node> m_coinGroup, m_coinIconHolder, m_coinIcon, m_gemGroup, m_updateGroup,
        m_discountGroup;
    engine::RefPtr<engine::Node> m_noticeIcon, m_gift, m_giftBackground;
    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<engine::TextLabel> m_title, m_content, m_coinAmount, m_gemAmount, m_timeLeft;
    Mail m_mail;
    std::int64_t m_secondsLeft = 0;
    float m_contentFontSize = 0;
};
