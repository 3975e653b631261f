#include "machine/wins/LineDisplay.h"

#include "lines/DrawLineLayer.h"
#include "lines/GameLineLogic.h"
#include "machine/screen/GameMainLayer.h"
#include "state/DataCenter.h"

void LineDisplay::prepareSpinAfterValidLine() {
    constexpr int kLineZOrder = 20;
    m_vecDrawLineLayer.clear();
    m_vecSavedValidLine = GameLineLogic::SharedLineInfo()->getSpinValidLineInfo();
    for (int index = 0; index < getValidLineNum(); ++index) {
        DataCenter::SharedDataCenter()->setLineColorNum(index);
        DrawLineLayer* line = DrawLineLayer::create(m_vecSavedValidLine[static_cast<std::size_t>(index)]);
        line->setVisible(false);
        m_vecDrawLineLayer.emplace_back(line);
        m_screen.addChild(line, kLineZOrder, index);
    }
}

void LineDisplay::clearBeforLineInfo() {
    for (DrawLineLayer* line : std::exchange(m_vecDrawLineLayer, {})) {
        if (line) {
            line->removeFromParent();
        }
    }
}

int LineDisplay::getValidLineNum() const {
    return static_cast<int>(m_vecSavedValidLine.size());
}

bool LineDisplay::judgePosIsInLine(const MatrixPos&) const {
    // TODO(machine/wins)
    return false;
}

void LineDisplay::displayValidLine() {
    // TODO(machine/wins)
}

void LineDisplay::displayHideAllLine() {
    // TODO(machine/wins)
}

void LineDisplay::dropModeDisplayLine() {
    // TODO(machine/wins)
}

void LineDisplay::showAllValidLine() {
    // TODO(machine/wins)
    m_screen.showNewAllEffect();
}

void LineDisplay::hideAllValidLine() {
    // TODO(machine/wins)
}

void LineDisplay::hideNormalAllLine() {
    // TODO(machine/wins)
}

void LineDisplay::displayValidLineSequence() {
    // TODO(machine/wins)
}

void LineDisplay::displayValidLineSequenceLightning() {
    // TODO(machine/wins)
}
