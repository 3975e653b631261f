/*
 * Hangs a newly built tournament table in the layout's holder on each entry, clearing out the
 * previous one first.
 */
#include "tournaments/TournamentScene.h"

#include "tournaments/TournamentTableViewLayer.h"

void TournamentScene::bind(engine::LayoutBinder& layout) {
    bindList(layout, "spr_main");
    layout.member("tableview_node", m_tableHolder);
}

void TournamentScene::onEnter() {
    TournamentListLayer::onEnter();
    m_tableHolder->removeAllChildren();
    m_tableHolder->add<TournamentTableViewLayer>();
}
