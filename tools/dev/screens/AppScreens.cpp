/*
 * Fills the screen table with named pictures of the app's start, its dialogs and the guide. Each
 * entry pairs a path with, where needed, a callback that gets the Driver and brings the picture
 * up, mostly by adding a layer to the current scene. Chained calls then choose what lies beneath
 * and how long to wait before the shot. Callbacks that depend on shared state write it to
 * DataCenter before they open the layer.
 */
#include "app/LoadingLayer.h"
#include "app/SampleMachines.h"
#include "dialogs/CoverLayer.h"
#include "dialogs/CreditsLayer.h"
#include "dialogs/CursorTextField.h"
#include "dialogs/InputIDLayer.h"
#include "dialogs/MigrationSyncLayer.h"
#include "dialogs/NewVersionLayer.h"
#include "dialogs/OptionSettingLayer.h"
#include "dialogs/PopUpLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/SaveProgressLayer.h"
#include "dialogs/UnlockLayer.h"
#include "dialogs/UpdateLayer.h"
#include "engine/scene/NineSlice.h"
#include "lobby/NormalLevelLayer.h"
#include "platform/desktop/SampleAd.h"
#include "rewards/DailyBonusLayer.h"
#include "state/DataCenter.h"
#include "tools/dev/ScreenTable.h"
#include "util/SceneManage.h"

namespace {

// Writes each tile's place and the step into DataCenter before adding CoverLayer, so that the
// layer can find them from its first moment. In a scene without level tiles the loop does nothing
// and only the step is set.
void showGuide(Driver& game, int step) {
    // The daily bonus may be lying over the lobby and would share the picture with the guide; find
    // gives null when it is not there.
    if (auto* bonus = game.find<DailyBonusLayer>()) {
        bonus->removeFromParent();
    }
    // The lobby notes where its tiles are only while the guide is unfinished, which no start leaves it.
    DataCenter& data = *DataCenter::SharedDataCenter();
    for (const NormalLevelLayer* tile : game.findAll<NormalLevelLayer>()) {
        // Position and scale are filed under one key, the csv name looked up from the tile's level
        // index, so both entries describe the same tile.
        const std::string key = data.getCsvNameByTag(tile->getLevelIdex(), true);
        data.setGuidePos(key, tile->worldPosition());
        data.setGuideScale(key, tile->scale());
    }
    data.lobby.guideStep = step;
    game.scene()->add<CoverLayer>();
}

void addStartScreens(ScreenTable& screens) {
    using enum Screen::Base;
    screens.add("app/loading").over(Loading).shotAfter(0.5f);
    // The dialog belongs to the LoadingLayer instance, which is used without a check, so this
    // entry has to stay over the Loading base.
    screens.add("app/reconnect", [](Driver&) { LoadingLayer::Instance()->showDialog(); })
        .over(Loading)
        .shotAfter(0.5f);
    screens.add("app/transition", [](Driver&) { SceneManage::switchThroughTransition(eSceneId::None); });
    screens.add("app/update", [](Driver& game) {
        auto* prompt = UpdateLayer::create();
        game.scene()->addChild(prompt);
        prompt->showNormalUpdateUI();
    });
    screens.add("app/migration",
                [](Driver& game) { MigrationSyncLayer::open(game.scene())->updateView("7QK2-94XD-MM31"); });
    screens.add("app/sample-ad", [](Driver& game) {
        game.scene()->add<SampleAd>("REWARD VIDEO", "Watch to the end for your reward!", 4,
                                    SampleAd::Callback());
    });
}

} // namespace

void addAppScreens(ScreenTable& screens) {
    addStartScreens(screens);
    // popup takes a layer by its type alone, which suits dialogs that open without preparation.
    // Those that need a position, a level or typed text go through add with a callback.
    screens.popup<QuitGameLayer>("dialogs/quit");
    screens.popup<NewVersionLayer>("dialogs/new-version");
    screens.popup<OptionSettingLayer>("dialogs/settings");
    screens.popup<SaveProgressLayer>("dialogs/save-progress");
    screens.popup<InputIDLayer>("dialogs/restore-progress");
    screens.popup<InvaildSerialNumLayer>("dialogs/invalid-id");
    screens.popup<RestoreFailLayer>("dialogs/restore-failed");
    screens.popup<ReplyRefusedLayer>("dialogs/reply-refused");
    screens.popup<AccountSuccessLayer>("dialogs/restored");
    screens.popup<ComingSoonLayer>("dialogs/coming-soon");
    screens.popup<Reconnect>("dialogs/no-connection");
    screens.popup<CreditsLayer>("dialogs/credits");
    screens.add("dialogs/options", [](Driver& game) {
        // Measured from the scene's size, so the layer keeps its distance from the same corner
        // whatever the size is.
        OptionsLayer::open(game.scene())
            ->setPosition(game.scene()->width() - 60, game.scene()->height() - 40);
    });
    // Where the lobby shows it, hanging from its menu button.
    screens
        .add("lobby/options",
             [](Driver& game) {
                 if (auto* bonus = game.find<DailyBonusLayer>()) {
                     bonus->removeFromParent();
                 }
                 OptionsLayer::open(game.find<engine::Node>("node_option"));
             })
        .over(Screen::Base::Lobby);
    screens.add("dialogs/unlock", [](Driver& game) {
        // UnlockLayer::open is given only the scene, so the level in question is set as the
        // current one beforehand.
        DataCenter::SharedDataCenter()->setCurrTouchLevelIdxTag(9);
        UnlockLayer::open(game.scene());
    });
    screens.add("dialogs/generic-popup", [](Driver& game) {
        // A null result adds nothing, and the picture is then of the bare scene.
        if (PopUpLayer* popup = PopUpLayer::createLayer("Orchard_PopUpLayer", 1)) {
            game.scene()->addChild(popup);
        }
    });
    screens.add("dialogs/code-field", [](Driver& game) {
        // The background goes in before the field at the same centre, so that the field is drawn
        // on top of it.
        game.scene()
            ->add<engine::NineSlice>("Orchard_daily_collect_coin_bg.png", engine::Size{520, 80})
            ->setPosition(engine::screenCenter());
        auto* field = CursorTextField::textFieldWithPlaceHolder("Please enter your UDID", "", 40);
        field->setPosition(engine::screenCenter());
        game.scene()->addChild(field);
        // Typed last, once the field is in the scene to receive it, so that the picture shows an
        // entered code in place of the placeholder.
        game.type("9424 00000000 61f5");
    });
    screens.add("dialogs/guide-machine", [](Driver& game) { showGuide(game, 0); }).over(Screen::Base::Lobby);
    // Step 1 is pictured on a machine, while steps 0 and 2 point at the lobby.
    screens.add("dialogs/guide-spin", [](Driver& game) { showGuide(game, 1); })
        .onMachine(SampleMachines::kShipped);
    screens.add("dialogs/guide-wheel", [](Driver& game) { showGuide(game, 2); }).over(Screen::Base::Lobby);
}
