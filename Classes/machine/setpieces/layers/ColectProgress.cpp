#include "machine/setpieces/layers/ColectProgress.h"

#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"

#include <algorithm>

using namespace machine;

namespace {
constexpr int kFull = 100;
constexpr int kStep = 5;
} // namespace

ColectProgress* ColectProgress::create(GameMainLayer* owner) {
    auto* meter = engine::loadLayoutAs<ColectProgress>("dragon_progress", "QDragon.ccbi");
    if (!meter || !meter->m_bar) {
        return nullptr;
    }
    meter->m_owner = owner;
    return meter;
}

void ColectProgress::bind(engine::LayoutBinder& layout) {
    layout.member("progress", m_filling);
    layout.member("progressBG", m_frame);
    layout.member("collectNum", m_countLabel);
}

void ColectProgress::onNodeLoaded() {
    // A damaged record may hold any numbers: the meter stands within its twenty steps, and its hoard within
    // what the record's amounts hold, so that no step can wrap it. The repair is stored at once, so that the
    // payout prompt, which reads the record, shows the hoard that is paid.
    UserDataCenter& record = *UserDataCenter::ShareUserDataCenter();
    m_percent = std::clamp(record.getQDragonColectNum(), 0, kFull);
    m_coins = std::clamp<std::int64_t>(record.getQDragonColectGold(), 0, RecordBounds::kMaxAmount);
    if (m_percent != record.getQDragonColectNum() || m_coins != record.getQDragonColectGold()) {
        engine::log::warning("The dragon meter's stored count {} and hoard {} are repaired to {} and {}",
                             record.getQDragonColectNum(), record.getQDragonColectGold(), m_percent, m_coins);
        saveColectNum();
    }
    if (m_filling && m_frame && m_countLabel) {
        initProgress();
    }
}

void ColectProgress::initProgress() {
    constexpr float kLabelInset = 30;
    constexpr int kFrameZOrder = -5;
    m_countLabel->setX(m_frame->width() * m_frame->scale() / 2 - kLabelInset);
    m_countLabel->setAnchor({1, 0.5f});
    writeCount();

    m_frame->setZOrder(kFrameZOrder);
    m_bar = engine::create<engine::Progress>(m_filling.get());
    m_bar->setPosition(m_filling->position());
    m_bar->setPercent(static_cast<float>(m_percent));
    m_filling->parent()->addChild(m_bar, -1);
    m_filling->setVisible(false);
}

engine::Size ColectProgress::getBarSize() const {
    return m_filling->size();
}

void ColectProgress::addCollectCount(std::int64_t coins) {
    constexpr float kFillTick = 0.01f;
    if (m_percent < kFull) {
        m_coins += coins;
        m_percent += kStep;
        writeCount();
        saveColectNum();
        schedule(&ColectProgress::updataProgress, kFillTick);
    }
    if (m_percent >= kFull) {
        lineLogic().addNewEffectToCurrSpinEffect(EFFECT_COLLECT_LAYER);
    }
}

void ColectProgress::updataProgress() {
    constexpr float kFillStep = 0.5f;
    if (m_bar->percent() >= static_cast<float>(std::min(m_percent, kFull))) {
        unschedule(&ColectProgress::updataProgress);
    } else {
        m_bar->setPercent(m_bar->percent() + kFillStep);
    }
}

void ColectProgress::colectCoin() {
    unscheduleAll();
    sound().playEffectMusic("Orchard_sound_daily_reward.mp3");
    const std::int64_t banked = std::exchange(m_coins, 0);
    m_percent = 0;
    {
        // The balance and the emptied meter are stored in one write: a kill can neither pay the hoard and
        // leave it full, to be paid again, nor empty it unpaid.
        const RewardMarks::Paying paying({});
        gameState().addTotalCoinNum(banked);
        gameState().saveTotalCoinNumToXml();
        saveColectNum();
    }
    if (m_owner) {
        m_owner->addWinToServerStatistics(banked);
    }
    engine::post(ScreenMessage::kBalanceGained);
    m_bar->setPercent(0);
    writeCount();
    removeCollectPro();
}

void ColectProgress::removeCollectPro() {
    if (m_owner) {
        m_owner->showNewAllEffect();
    }
}

void ColectProgress::writeCount() {
    m_countLabel->setText(fmt::format("{}/{}", m_percent / kStep, kFull / kStep));
}

void ColectProgress::saveColectNum() const {
    UserDataCenter::ShareUserDataCenter()->setQDragonClolectData(m_coins, m_percent);
}
