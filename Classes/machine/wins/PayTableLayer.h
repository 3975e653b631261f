#pragma once

#include "dialogs/CustomerLayer.h"

/// A machine's pay table: pages to leaf through, round and round.
class PayTableLayer : public CustomerLayer {
public:
    static PayTableLayer* open(engine::Node* parent, const std::string& themeName);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPressBtn(engine::Node* button);
    void showPage(int page);

    engine::RefPtr<engine::Node> m_pageLayer;
    engine::RefPtr<engine::Node> m_menu;
    std::vector<engine::RefPtr<engine::Node>> m_pages;
    int m_curPage = 0;
};
