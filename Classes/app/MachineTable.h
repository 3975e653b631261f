#pragma once

#include "themes/dazov/DazovMachine.h"
#include "themes/dodazezar/DodAzezarMachine.h"
#include "themes/dodozader/DodozadERMachine.h"
#include "themes/dorivezi/DoriVeziMachine.h"
#include "themes/doruzodorudi/DoruZodorUdiMachine.h"
#include "themes/dragonfist/DragonfistMachine.h"
#include "themes/dudorederav/DudorEderavMachine.h"
#include "themes/duzado/DuzadoMachine.h"
#include "themes/generic/CascadeMachines.h"
#include "themes/generic/FreeSpinMachines.h"
#include "themes/generic/PlainMachines.h"
#include "themes/generic/WildMachines.h"
#include "themes/ghost/GhostMachine.h"
#include "themes/nilequeennew/NilequeenNewMachine.h"
#include "themes/nilequeenplus/NilequeenPlusMachine.h"
#include "themes/orchard/OrchardMachine.h"
#include "themes/rarovivira/RarovivIraMachine.h"
#include "themes/ravezer/RavEzeRMachine.h"
#include "themes/ravo/RavoMachine.h"
#include "themes/razovozuved/RazovoZuvedMachine.h"
#include "themes/rererinew/RereriNewMachine.h"
#include "themes/reriredu/RerireduMachine.h"
#include "themes/retired/dedad/DedadMachine.h"
#include "themes/retired/duvuzi/DuvuziMachine.h"
#include "themes/retired/rorovur/RorovurMachine.h"
#include "themes/retired/ruvudaz/RuvUdazMachine.h"
#include "themes/retired/ruzovide/RuzovIdeMachine.h"
#include "themes/retired/taobao/TaobaoMachine.h"
#include "themes/retired/varozavo/VarozavoMachine.h"
#include "themes/retired/vav/VavMachine.h"
#include "themes/retired/voltaic/VoltaicMachine.h"
#include "themes/retired/vovur/VovurMachine.h"
#include "themes/retired/zadadi/ZadadiMachine.h"
#include "themes/retired/zarer/ZarerMachine.h"
#include "themes/retired/zazariro/ZazariroMachine.h"
#include "themes/retired/zezuzu/ZezUzuMachine.h"
#include "themes/retired/zovudirazavi/ZovudirazaviMachine.h"
#include "themes/retired/zuverev/ZuverevMachine.h"
#include "themes/retired/zuza/ZuzaMachine.h"
#include "themes/revaveri/RevaveriMachine.h"
#include "themes/ridezore/RidEzoreMachine.h"
#include "themes/riduzuvuda/RiduzUvudaMachine.h"
#include "themes/rivavavo/RivavAvoMachine.h"
#include "themes/rizozur/RizozurMachine.h"
#include "themes/rorovadarurozav/RorovadArurozavMachine.h"
#include "themes/rovivazad2018/Rovivazad2018Machine.h"
#include "themes/rureru/RureruMachine.h"
#include "themes/ruvudarav/RuvudAravMachine.h"
#include "themes/ruzavezazid/RuzavezaZidMachine.h"
#include "themes/ruzereraveva/RuzereraVevaMachine.h"
#include "themes/ruzezirur/RuzeZirurMachine.h"
#include "themes/sleepingbeauty/SleepingBeautyMachine.h"
#include "themes/sun/SunMachine.h"
#include "themes/vedavodeduvu/VedavoDeduvuMachine.h"
#include "themes/vevivozovivezu/VevivOzovivezuMachine.h"
#include "themes/vezedur/VezedurMachine.h"
#include "themes/vezuriz/VezurizMachine.h"
#include "themes/viziririd/ViziRiridMachine.h"
#include "themes/vodizido/VodizidoMachine.h"
#include "themes/vovaro/VovaroMachine.h"
#include "themes/voveveraza/VovEverazaMachine.h"
#include "themes/vovivuzidari/VovivuzidAriMachine.h"
#include "themes/voziz/VozizMachine.h"
#include "themes/vuruv/VuruvMachine.h"
#include "themes/vuvavorovurura/VuvavorovUruraMachine.h"
#include "themes/vuvediveru/VuvedIveruMachine.h"
#include "themes/vuvizo/VuvizoMachine.h"
#include "themes/vuvuzedoruzur/VuvuzedoruzurMachine.h"
#include "themes/vuzid/VuzidMachine.h"
#include "themes/wolftotem/WolfTotemMachine.h"
#include "themes/woolball/WoolBallMachine.h"
#include "themes/zadavivadiz/ZadavivaDizMachine.h"
#include "themes/zaraz/ZarazMachine.h"
#include "themes/zazadozuraviz/ZazadozurAvizMachine.h"
#include "themes/zazaro/ZazaroMachine.h"
#include "themes/zevo/ZevoMachine.h"
#include "themes/zezodidod/ZezodidodMachine.h"
#include "themes/zidozez/ZiDozezMachine.h"
#include "themes/ziruvidu/ZiruViduMachine.h"
#include "themes/zivevozo/ZivevozoMachine.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoMachine.h"
#include "themes/zivudo/ZivUdoMachine.h"
#include "themes/zizedarora/ZizedAroraMachine.h"
#include "themes/zizo/ZizoMachine.h"
#include "themes/zombie/ZombieMachine.h"
#include "themes/zorev/ZorevMachine.h"
#include "themes/zoriru/ZoriruMachine.h"
#include "themes/zozovore/ZozoVoreMachine.h"
#include "themes/zudeviviveved/ZudevivIvEvedMachine.h"
#include "themes/zurozarore/ZurozarOreMachine.h"
#include "themes/zuzure/ZUZUREMachine.h"

#include <type_traits>

/// Machines, each the one entry of its folder (themes/common/MachineEntry.h), in the order in which their
/// rows are gathered.
template <class... Machines>
struct MachineList {
    /// Calls `visit(std::type_identity<Machine>{})` for each.
    template <class Visit>
    static void forEach(Visit&& visit) {
        (visit(std::type_identity<Machines>{}), ...);
    }
};

/// The one table of the machines: a new machine is its include and one line here.
namespace MachineTable {

/// The machines that the lobby, the carousel and the VIP room list, with the catalogue groups of the generic
/// ones.
// clang-format off
using Live = MachineList<
    OrchardMachine,
    PlainMachines,
    CascadeMachines,
    FreeSpinMachines,
    WildMachines,
    ViziRiridMachine,
    RorovadArurozavMachine,
    VuvedIveruMachine,
    RuzeZirurMachine,
    VuzidMachine,
    VevivOzovivezuMachine,
    RiduzUvudaMachine,
    ZazadozurAvizMachine,
    VedavoDeduvuMachine,
    ZiDozezMachine,
    DudorEderavMachine,
    RidEzoreMachine,
    DodAzezarMachine,
    RazovoZuvedMachine,
    ZivoRivoveVizidAzizoMachine,
    RuvudAravMachine,
    DoriVeziMachine,
    RivavAvoMachine,
    ZorevMachine,
    RerireduMachine,
    ZUZUREMachine,
    VuvuzedoruzurMachine,
    VovivuzidAriMachine,
    ZarazMachine,
    VezedurMachine,
    DodozadERMachine,
    ZevoMachine,
    RizozurMachine,
    Rovivazad2018Machine,
    ZozoVoreMachine,
    DazovMachine,
    ZoriruMachine,
    ZurozarOreMachine,
    VovaroMachine,
    NilequeenNewMachine,
    NilequeenPlusMachine,
    DragonfistMachine,
    VuvavorovUruraMachine,
    RavEzeRMachine,
    VuvizoMachine,
    DuzadoMachine,
    ZizoMachine,
    VezurizMachine,
    VuruvMachine,
    VovEverazaMachine,
    ZudevivIvEvedMachine,
    ZivevozoMachine,
    ZazaroMachine,
    RevaveriMachine,
    GhostMachine,
    RureruMachine,
    VodizidoMachine,
    WoolBallMachine,
    ZombieMachine,
    ZadavivaDizMachine,
    RavoMachine,
    ZivUdoMachine,
    ZizedAroraMachine,
    RereriNewMachine,
    RuzavezaZidMachine,
    RuzereraVevaMachine,
    WolfTotemMachine,
    DoruZodorUdiMachine,
    ZezodidodMachine,
    VozizMachine,
    SleepingBeautyMachine,
    SunMachine,
    ZiruViduMachine,
    RarovivIraMachine>;
// clang-format on

/// The machines kept for developers: each plays whole on its own screen, but no list of the game names it.
// clang-format off
using Retired = MachineList<
    DedadMachine,
    VoltaicMachine,
    VovurMachine,
    ZovudirazaviMachine,
    ZazariroMachine,
    ZarerMachine,
    RorovurMachine,
    ZezUzuMachine,
    RuvUdazMachine,
    DuvuziMachine,
    VarozavoMachine,
    VavMachine,
    TaobaoMachine,
    RuzovIdeMachine,
    ZuverevMachine,
    ZuzaMachine,
    ZadadiMachine>;
// clang-format on

} // namespace MachineTable
