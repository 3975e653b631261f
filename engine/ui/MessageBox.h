// A modal notice or question over every scene. It needs no content, so it works when nothing else does; where
// the content has its pictures it wears them, and its first button, which goes ahead, stands apart from the
// others.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class MessageBox : public Layer {
public:
    /// Given the index of the chosen button, after the box has closed.
    using Callback = std::function<void(int)>;

    /// The back key chooses the last button. A `picture` that the content has stands between the title and
    /// the message.
    static MessageBox* show(std::string title, std::string message,
                            const std::vector<std::string>& buttons = {"OK"}, Callback onChoice = {},
                            const std::string& picture = {});
    /// The box in front, or null.
    static MessageBox* current();

    MessageBox(std::string title, std::string message, const std::vector<std::string>& buttons,
               Callback onChoice, const std::string& picture = {});

    const std::string& title() const { return m_title; }
    const std::string& message() const { return m_message; }
    void choose(int button);
    /// Hides the screen under the box wholly, as a store's own sheet stands over the game.
    void coverScreen();

    bool onTouchBegan(const Touch&) override { return true; }
    void onBackKey() override { choose(m_buttonCount - 1); }

private:
    std::string m_title;
    std::string m_message;
    Callback m_onChoice;
    int m_buttonCount;
    Layer* m_shade = nullptr;
};

} // namespace engine
