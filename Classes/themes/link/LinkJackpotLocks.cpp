/*
 * Shows whether the Major and Grand jackpots are locked, by marks and timelines on a panel, and
 * announces a change with a prompt, a sound and a wave that crosses the window. attach hands over
 * the nodes, and loadPrompt can replace the prompt. showPrompt starts the prompt and a timer that
 * ends in closePrompt, while hidePrompt cuts it short. Nodes that are null are skipped.
 */
#include "themes/link/LinkJackpotLocks.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "machine/MachineServices.h"
#include "themes/link/LinkRound.h"

#include <fmt/format.h>

namespace {

constexpr const char* kPromptKey = "link_jackpot_prompt";
constexpr const char* kAfterLocksKey = "link_jackpot_after_locks";

} // namespace

LinkJackpotLocks::~LinkJackpotLocks() {
    m_owner.unschedule(kPromptKey);
    m_owner.unschedule(kAfterLocksKey);
}

void LinkJackpotLocks::attach(engine::Node* panel, engine::Node* jackpotLayer, engine::Node* prompt) {
    m_panel = panel;
    m_jackpotLayer = jackpotLayer;
    m_prompt = prompt;
}

engine::Node* LinkJackpotLocks::loadPrompt(const char* layout) {
    engine::Node* layer = m_jackpotLayer.get();
    engine::Node* prompt = layer && layout ? engine::loadOptionalLayout(linkName(layout)) : nullptr;
    if (!prompt) {
        return nullptr;
    }
    // The old prompt goes only once the new one has loaded; when loading fails it stays.
    if (engine::Node* old = m_prompt.get()) {
        old->removeFromParent();
    }
    layer->addChild(prompt);
    m_prompt = prompt;
    if (engine::Node* item = promptItem()) {
        item->setVisible(false);
    }
    return prompt;
}

// The lock state is kept even when the panel or its mark is missing. Other tiers have no mark and
// change nothing.
void LinkJackpotLocks::showMark(JACKPOT_TYPE tier, bool locked) {
    if (tier != JACKPOT_MAJOR && tier != JACKPOT_GRAND) {
        return;
    }
    (tier == JACKPOT_GRAND ? m_grandLocked : m_majorLocked) = locked;
    engine::Node* panel = m_panel.get();
    if (auto* mark = panel ? panel->child<engine::Node>(tier == JACKPOT_GRAND ? m_look.grandMarkTag
                                                                              : m_look.majorMarkTag)
                           : nullptr) {
        mark->setVisible(locked);
    }
}

void LinkJackpotLocks::showTierLock(JACKPOT_TYPE tier, bool locked) {
    showMark(tier, locked);
    if (engine::Node* panel = m_panel.get()) {
        panel->playTimeline(locked ? "locked" : "unlocked");
    }
}

void LinkJackpotLocks::showLocks(bool majorLocked, bool grandLocked) {
    showMark(JACKPOT_MAJOR, majorLocked);
    showMark(JACKPOT_GRAND, grandLocked);
    // The panel follows the Grand alone: with the Major locked and the Grand open it plays
    // "unlocked".
    showPanelLock(grandLocked);
}

void LinkJackpotLocks::showPanelLock(bool locked) {
    engine::Node* panel = m_panel.get();
    if (!panel) {
        return;
    }
    const char* timeline = locked ? "locked" : "unlocked";
    panel->playTimeline(timeline);
    // A second change before the first timeline ends drops the earlier follow-up, and the new wait
    // lasts as long as the new timeline.
    m_owner.unschedule(kAfterLocksKey);
    if (const char* after = m_look.afterLocks) {
        m_owner.scheduleOnce(kAfterLocksKey, panel->timelineDuration(timeline), [this, after] {
            if (engine::Node* shown = m_panel.get()) {
                shown->playTimeline(after);
            }
        });
    }
}

// An unlocked Major being shown gives "majorUnlockShow", a locked Grand being hidden
// "grandLockHide". Any tier but the Major counts as grand.
std::string LinkJackpotLocks::promptTimeline(JACKPOT_TYPE tier, bool unlocked, bool showing) {
    return fmt::format("{}{}{}", tier == JACKPOT_MAJOR ? "major" : "grand", unlocked ? "Unlock" : "Lock",
                       showing ? "Show" : "Hide");
}

engine::Node* LinkJackpotLocks::promptItem() const {
    engine::Node* prompt = m_prompt.get();
    return prompt ? prompt->child<engine::Node>(m_look.promptItemTag) : nullptr;
}

bool LinkJackpotLocks::promptShown() const {
    const engine::Node* item = promptItem();
    return item && item->isVisible();
}

void LinkJackpotLocks::showPrompt(JACKPOT_TYPE tier, bool unlocked, bool withSound) {
    if (const char* effect = unlocked ? m_look.unlockSound : m_look.lockSound; withSound && effect) {
        sound().playEffectMusic(linkName(effect));
    }
    // Kept for closePrompt, whose timeline must match the one shown.
    m_promptTier = tier;
    m_promptUnlocked = unlocked;
    if (engine::Node* item = promptItem()) {
        item->setVisible(true);
        item->playTimeline(promptTimeline(tier, unlocked, true));
    }
    playWave(unlocked);
    // A prompt shown over another gets the full time again.
    m_owner.unschedule(kPromptKey);
    m_owner.scheduleOnce(kPromptKey, m_look.promptSeconds, [this] { closePrompt(); });
}

void LinkJackpotLocks::closePrompt() {
    m_owner.unschedule(kPromptKey);
    if (engine::Node* item = promptItem()) {
        // Visibility isn't set here, unlike in hidePrompt, which stops the item's actions and
        // skips the closing timeline.
        item->playTimeline(promptTimeline(m_promptTier, m_promptUnlocked, false));
    }
}

void LinkJackpotLocks::hidePrompt() {
    m_owner.unschedule(kPromptKey);
    if (engine::Node* item = promptItem()) {
        item->stopAllActions();
        item->setVisible(false);
    }
}

void LinkJackpotLocks::playWave(bool unlocked) {
    if (engine::Node* old = m_wave.get()) {
        old->removeFromParent();
    }
    engine::Node* layer = m_jackpotLayer.get();
    engine::Node* wave = layer && m_look.wave ? engine::loadOptionalLayout(linkName(m_look.wave)) : nullptr;
    if (!wave) {
        return;
    }
    // Laid a window's width to the right: a tier that opens sweeps in from the left, one that closes from a
    // window further off than it was laid.
    const float width = engine::visibleSize().width;
    layer->addChild(wave);
    wave->setX(width);
    // At a width of 1000, an opening tier's wave runs from -1000 to 1000 and a closing one's from
    // 2000 to -1000, in the same time.
    wave->setX(unlocked ? -width : wave->x() + width);
    wave->run(
        act::sequence(act::moveTo(m_look.waveSeconds, {unlocked ? width : -width, wave->y()}), act::hide()));
    // Hidden at its end but still in the layer, the wave stays until the next one removes it.
    m_wave = wave;
}
