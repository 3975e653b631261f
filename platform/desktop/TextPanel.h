#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class ScrollView;
} // namespace engine

/// A long text in the game's own panel, over everything: its title on the panel's ribbon, its paragraphs in
/// a window that the player drags up and down, beside a bar that shows how far down it is, and a CLOSE
/// button; the back key closes it too. A paragraph in capitals is set apart as a heading. It wears the
/// message boxes' pictures and lettering where the content has them, and plain colours where it does not.
class TextPanel : public engine::Layer {
public:
    TextPanel(const std::string& title, const std::vector<std::string>& paragraphs);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onBackKey() override { close(); }
    void close();

    engine::ScrollView* page() const { return m_page; }

private:
    engine::Node* addFrame(engine::Size size, const std::string& title);
    void addCloseButton(engine::Node& panel);
    engine::Node* setText(const std::vector<std::string>& paragraphs, float width);
    void addScrollBar(engine::Node& panel);
    void showPlace();

    engine::RefPtr<engine::ScrollView> m_page;
    engine::RefPtr<engine::Node> m_thumb;
};
