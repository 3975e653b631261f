// The themed machines: for each, its screen and what it adds to the machine screen (`ScreenHooks`). A level
// key without a row gets the generic machine.
#include "app/FactoryTables.h"

#include "machine/screen/GameScene.h"
#include "machine/screen/ScreenHooks.h"
#include "themes/dazov/DazovGameLayer.h"
#include "themes/dodazezar/DodAzezarGameLayer.h"
#include "themes/dodozader/DodozadERGameLayer.h"
#include "themes/dorivezi/DoriVeziGameLayer.h"
#include "themes/doruzodorudi/DoruZodorUdiGameLayer.h"
#include "themes/dragonfist/DragonfistGameLayer.h"
#include "themes/dudorederav/DudorEderavGameLayer.h"
#include "themes/duzado/DuzadoGameLayer.h"
#include "themes/ghost/GhostGameLayer.h"
#include "themes/nilequeennew/NilequeenNewGameLayer.h"
#include "themes/nilequeenplus/NilequeenPlusGameLayer.h"
#include "themes/orchard/OrchardGameLayer.h"
#include "themes/rarovivira/RarovivIraGameLayer.h"
#include "themes/ravezer/RavEzeRGameLayer.h"
#include "themes/ravo/RavoGameLayer.h"
#include "themes/razovozuved/RazovoZuvedGameLayer.h"
#include "themes/rererinew/RereriNewGameLayer.h"
#include "themes/reriredu/RerireduGameLayer.h"
#include "themes/revaveri/RevaveriGameLayer.h"
#include "themes/ridezore/RidEzoreGameLayer.h"
#include "themes/riduzuvuda/RiduzUvudaGameLayer.h"
#include "themes/rivavavo/RivavAvoGameLayer.h"
#include "themes/rizozur/RizozurGameLayer.h"
#include "themes/rorovadarurozav/RorovadArurozavGameLayer.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"
#include "themes/rureru/RureruGameLayer.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "themes/ruzavezazid/RuzavEzaZidGameLayer.h"
#include "themes/ruzereraveva/RuzereraVevaGameLayer.h"
#include "themes/ruzezirur/RuzeZirurGameLayer.h"
#include "themes/sleepingbeauty/SleepingBeautyGameLayer.h"
#include "themes/sun/SunGameLayer.h"
#include "themes/vedavodeduvu/VedavoDeduvuGameLayer.h"
#include "themes/vevivozovivezu/VevivOzovivezuGameLayer.h"
#include "themes/vezedur/VezedurGameLayer.h"
#include "themes/vezuriz/VezurizGameLayer.h"
#include "themes/viziririd/ViziRiridGameLayer.h"
#include "themes/vodizido/VodizidoGameLayer.h"
#include "themes/vovaro/VovaroGameLayer.h"
#include "themes/voveveraza/VovEverazaGameLayer.h"
#include "themes/vovivuzidari/VovododozGameLayer.h"
#include "themes/voziz/VozizGameLayer.h"
#include "themes/vuruv/DeathGameLayer.h"
#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"
#include "themes/vuvediveru/VuvedIveruGameLayer.h"
#include "themes/vuvizo/CircusGameLayer.h"
#include "themes/vuvuzedoruzur/VuvuzedoruzurGameLayer.h"
#include "themes/vuzid/VaultGameLayer.h"
#include "themes/wolftotem/WolfTotemGameLayer.h"
#include "themes/woolball/WoolBallGameLayer.h"
#include "themes/zadavivadiz/WerewolfGameLayer.h"
#include "themes/zaraz/ZarazGameLayer.h"
#include "themes/zazadozuraviz/ZazadozurAvizGameLayer.h"
#include "themes/zazaro/ZazaroGameLayer.h"
#include "themes/zevo/ZevoGameLayer.h"
#include "themes/zezodidod/ZezodidodGameLayer.h"
#include "themes/zidozez/ZiDozezGameLayer.h"
#include "themes/ziruvidu/ZiruViduGameLayer.h"
#include "themes/zivevozo/ZivevozoGameLayer.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoGameLayer.h"
#include "themes/zivudo/ZivUdoGameLayer.h"
#include "themes/zizedarora/ZizedAroraGameLayer.h"
#include "themes/zizo/ZeviGameLayer.h"
#include "themes/zombie/ZombieGameLayer.h"
#include "themes/zorev/ThiefGameLayer.h"
#include "themes/zoriru/ZoriruGameLayer.h"
#include "themes/zozovore/ZozoVoreGameLayer.h"
#include "themes/zudeviviveved/ZudevivIvEvedGameLayer.h"
#include "themes/zurozarore/ZurozarOreGameLayer.h"
#include "themes/zuzure/ZUZUREGameLayer.h"

namespace {

struct ThemeRow {
    const char* levelKey;
    engine::NodeFactory screen;
    void (*addScreenHooks)(ScreenHooks::Rows rows);
};

} // namespace

void FactoryTables::fillMachines() {
    const ThemeRow rows[] = {
        {"OrchardNew", CCbLoaderOrchardGameLayer(), OrchardGameLayer::addScreenHooks},
        {"ViziRirid", CCbLoaderViziRiridGameLayer(), ViziRiridGameLayer::addScreenHooks},
        {"Ghost", CCbLoaderGhostGameLayer(), GhostGameLayer::addScreenHooks},
        {"RazovoZuved", CCbLoaderRazovoZuvedGameLayer(), RazovoZuvedGameLayer::addScreenHooks},
        {"ZivoRivoveVizidAzizo", CCbLoaderZivoRivoveVizidAzizoGameLayer(),
         ZivoRivoveVizidAzizoGameLayer::addScreenHooks},
        {"RuvudArav", CCbLoaderRuvudAravGameLayer(), RuvudAravGameLayer::addScreenHooks},
        {"RivavAvo", CCbLoaderRivavAvoGameLayer(), RivavAvoGameLayer::addScreenHooks},
        {"ZUZURE", CCbLoaderZUZUREGameLayer(), ZUZUREGameLayer::addScreenHooks},
        {"DoriVezi", CCbLoaderDoriVeziGameLayer(), DoriVeziGameLayer::addScreenHooks},
        {"Zorev", CCbLoaderThiefGameLayer(), ThiefGameLayer::addScreenHooks},
        {"Reriredu", CCbLoaderRerireduGameLayer(), RerireduGameLayer::addScreenHooks},
        {"Vovaro", CCbLoaderVovaroGameLayer(), VovaroGameLayer::addScreenHooks},
        {"Zoriru", CCbLoaderZoriruGameLayer(), ZoriruGameLayer::addScreenHooks},
        {"Dazov", CCbLoaderDazovGameLayer(), DazovGameLayer::addScreenHooks},
        {"DodozadER", CCbLoaderDodozadERGameLayer(), DodozadERGameLayer::addScreenHooks},
        {"ZurozarOre", CCbLoaderZurozarOreGameLayer(), ZurozarOreGameLayer::addScreenHooks},
        {"Vuvuzedoruzur", CCbLoaderVuvuzedoruzurGameLayer(), VuvuzedoruzurGameLayer::addScreenHooks},
        {"WoolBall", CCbLoaderWoolBallGameLayer(), WoolBallGameLayer::addScreenHooks},
        {"Zombie", CCbLoaderZombieGameLayer(), ZombieGameLayer::addScreenHooks},
        {"RavEzeR", CCbLoaderRavEzeRGameLayer(), RavEzeRGameLayer::addScreenHooks},
        {"Duzado", CCbLoaderDuzadoGameLayer(), DuzadoGameLayer::addScreenHooks},
        {"Zizo", CCbLoaderZeviGameLayer(), ZeviGameLayer::addScreenHooks},
        {"Vuvizo", CCbLoaderCircusGameLayer(), CircusGameLayer::addScreenHooks},
        {"Zazaro", CCbLoaderZazaroGameLayer(), ZazaroGameLayer::addScreenHooks},
        {"ZadavivaDiz", CCbLoaderWerewolfGameLayer(), WerewolfGameLayer::addScreenHooks},
        {"ZizedArora", CCbLoaderZizedAroraGameLayer(), ZizedAroraGameLayer::addScreenHooks},
        {"RereriNew", CCbLoaderRereriNewGameLayer(), RereriNewGameLayer::addScreenHooks},
        {"RuzavezaZid", CCbLoaderRuzavEzaZidGameLayer(), RuzavEzaZidGameLayer::addScreenHooks},
        {"SleepingBeauty", CCbLoaderSleepingBeautyGameLayer(), SleepingBeautyGameLayer::addScreenHooks},
        {"Sun", CCbLoaderSunGameLayer(), SunGameLayer::addScreenHooks},
        {"ZiruVidu", CCbLoaderZiruViduGameLayer(), ZiruViduGameLayer::addScreenHooks},
        {"Vuruv", CCbLoaderDeathGameLayer(), DeathGameLayer::addScreenHooks},
        {"VovEveraza", CCbLoaderVovEverazaGameLayer(), VovEverazaGameLayer::addScreenHooks},
        {"ZudevivIvEved", CCbLoaderZudevivIvEvedGameLayer(), ZudevivIvEvedGameLayer::addScreenHooks},
        {"VovivuzidAri", CCbLoaderVovododozGameLayer(), VovododozGameLayer::addScreenHooks},
        {"ZozoVore", CCbLoaderZozoVoreGameLayer(), ZozoVoreGameLayer::addScreenHooks},
        {"Zaraz", CCbLoaderZarazGameLayer(), ZarazGameLayer::addScreenHooks},
        {"Zevo", CCbLoaderZevoGameLayer(), ZevoGameLayer::addScreenHooks},
        {"Vuzid", CCbLoaderVaultGameLayer(), VaultGameLayer::addScreenHooks},
        {"RorovadArurozav", CCbLoaderRorovadArurozavGameLayer(), RorovadArurozavGameLayer::addScreenHooks},
        {"Vezedur", CCbLoaderVezedurGameLayer(), VezedurGameLayer::addScreenHooks},
        {"Ravo", CCbLoaderRavoGameLayer(), RavoGameLayer::addScreenHooks},
        {"ZivUdo", CCbLoaderZivUdoGameLayer(), ZivUdoGameLayer::addScreenHooks},
        {"Zivevozo", CCbLoaderZivevozoGameLayer(), ZivevozoGameLayer::addScreenHooks},
        {"NilequeenNew", CCbLoaderNilequeenNewGameLayer(), NilequeenNewGameLayer::addScreenHooks},
        {"NilequeenPlus", CCbLoaderNilequeenPlusGameLayer(), NilequeenPlusGameLayer::addScreenHooks},
        {"Dragonfist", CCbLoaderDragonfistGameLayer(), DragonfistGameLayer::addScreenHooks},
        {"DoruZodorUdi", CCbLoaderDoruZodorUdiGameLayer(), DoruZodorUdiGameLayer::addScreenHooks},
        {"RarovivIra", CCbLoaderRarovivIraGameLayer(), RarovivIraGameLayer::addScreenHooks},
        {"RuzereraVeva", CCbLoaderRuzereraVevaGameLayer(), RuzereraVevaGameLayer::addScreenHooks},
        {"Voziz", CCbLoaderVozizGameLayer(), VozizGameLayer::addScreenHooks},
        {"Zezodidod", CCbLoaderZezodidodGameLayer(), ZezodidodGameLayer::addScreenHooks},
        {"WolfTotem", CCbLoaderWolfTotemGameLayer(), WolfTotemGameLayer::addScreenHooks},
        {"Vezuriz", CCbLoaderVezurizGameLayer(), VezurizGameLayer::addScreenHooks},
        {"Rureru", CCbLoaderRureruGameLayer(), RureruGameLayer::addScreenHooks},
        {"Vodizido", CCbLoaderVodizidoGameLayer(), VodizidoGameLayer::addScreenHooks},
        {"Revaveri", CCbLoaderRevaveriGameLayer(), RevaveriGameLayer::addScreenHooks},
        {"VuvavorovUrura", CCbLoaderVuvavorovUruraGameLayer(), VuvavorovUruraGameLayer::addScreenHooks},
        {"Rovivazad2018", CCbLoaderRovivazad2018GameLayer(), Rovivazad2018GameLayer::addScreenHooks},
        {"VedavoDeduvu", CCbLoaderVedavoDeduvuGameLayer(), VedavoDeduvuGameLayer::addScreenHooks},
        {"ZiDozez", CCbLoaderZiDozezGameLayer(), ZiDozezGameLayer::addScreenHooks},
        {"RiduzUvuda", CCbLoaderRiduzUvudaGameLayer(), RiduzUvudaGameLayer::addScreenHooks},
        {"RidEzore", CCbLoaderRidEzoreGameLayer(), RidEzoreGameLayer::addScreenHooks},
        {"DodAzezar", CCbLoaderDodAzezarGameLayer(), DodAzezarGameLayer::addScreenHooks},
        {"DudorEderav", CCbLoaderDudorEderavGameLayer(), DudorEderavGameLayer::addScreenHooks},
        {"ZazadozurAviz", CCbLoaderZazadozurAvizGameLayer(), ZazadozurAvizGameLayer::addScreenHooks},
        {"Rizozur", CCbLoaderRizozurGameLayer(), RizozurGameLayer::addScreenHooks},
        {"VuvedIveru", CCbLoaderVuvedIveruGameLayer(), VuvedIveruGameLayer::addScreenHooks},
        {"RuzeZirur", CCbLoaderRuzeZirurGameLayer(), RuzeZirurGameLayer::addScreenHooks},
        {"VevivOzovivezu", CCbLoaderVevivOzovivezuGameLayer(), VevivOzovivezuGameLayer::addScreenHooks},
    };
    for (const ThemeRow& row : rows) {
        GameScene::registerScreen(row.levelKey, row.screen);
        row.addScreenHooks(ScreenHooks::shared().machine(row.levelKey));
    }
}
