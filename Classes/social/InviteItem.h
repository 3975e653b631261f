#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "social/InviteMode.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One friend in the table. Its tick mirrors InviteMode's selection.
class InviteItem : public engine::Layer, public engine::LayoutOwner {
public:
    /// The selection has changed as a whole.
    static constexpr const char* kMsgSelectAll = "inviteLayerSelectAll";

    static InviteItem* create(const Friend& person, int touchPriority);
    /// Where the picture of an address is kept; empty when it gives no name that is safe to keep.
    static std::string cachePathOf(const std::string& pictureUrl);

    void bind(engine::LayoutBinder& layout) override;

private:
    void setData(const Friend& person);
    void onPressBtn();
    void showSelectState();
    void setHead();
    void showHead(std::string_view bytes);

    engine::RefPtr<engine::Node> m_menu, m_checkbox, m_giftSent;
    engine::RefPtr<engine::Label> m_name;
    engine::RefPtr<engine::Sprite> m_head;
    Friend m_friend;
};
