// The row of every machine: the generic ones by catalogue group, then each themed machine's folder.
#include "machine/MachineRow.h"

#include "themes/dazov/DazovRow.h"
#include "themes/dodazezar/DodAzezarRow.h"
#include "themes/dodozader/DodozadERRow.h"
#include "themes/dorivezi/DoriVeziRow.h"
#include "themes/doruzodorudi/DoruZodorUdiRow.h"
#include "themes/dragonfist/DragonfistRow.h"
#include "themes/dudorederav/DudorEderavRow.h"
#include "themes/duzado/DuzadoRow.h"
#include "themes/generic/CascadeMachines.h"
#include "themes/generic/FreeSpinMachines.h"
#include "themes/generic/PlainMachines.h"
#include "themes/generic/WildMachines.h"
#include "themes/ghost/GhostRow.h"
#include "themes/nilequeennew/NilequeenNewRow.h"
#include "themes/nilequeenplus/NilequeenPlusRow.h"
#include "themes/orchard/OrchardRow.h"
#include "themes/rarovivira/RarovivIraRow.h"
#include "themes/ravezer/RavEzeRRow.h"
#include "themes/ravo/RavoRow.h"
#include "themes/razovozuved/RazovoZuvedRow.h"
#include "themes/rererinew/RereriNewRow.h"
#include "themes/reriredu/RerireduRow.h"
#include "themes/retired/dedad/DedadRow.h"
#include "themes/retired/duvuzi/DuvuziRow.h"
#include "themes/retired/rorovur/RorovurRow.h"
#include "themes/retired/ruvudaz/RuvUdazRow.h"
#include "themes/retired/ruzovide/RuzovIdeRow.h"
#include "themes/retired/taobao/TaobaoRow.h"
#include "themes/retired/varozavo/VarozavoRow.h"
#include "themes/retired/vav/VavRow.h"
#include "themes/retired/voltaic/VoltaicRow.h"
#include "themes/retired/vovur/VovurRow.h"
#include "themes/retired/zadadi/ZadadiRow.h"
#include "themes/retired/zarer/ZarerRow.h"
#include "themes/retired/zazariro/ZazariroRow.h"
#include "themes/retired/zezuzu/ZezUzuRow.h"
#include "themes/retired/zovudirazavi/ZovudirazaviRow.h"
#include "themes/retired/zuverev/ZuverevRow.h"
#include "themes/retired/zuza/ZuzaRow.h"
#include "themes/revaveri/RevaveriRow.h"
#include "themes/ridezore/RidEzoreRow.h"
#include "themes/riduzuvuda/RiduzUvudaRow.h"
#include "themes/rivavavo/RivavAvoRow.h"
#include "themes/rizozur/RizozurRow.h"
#include "themes/rorovadarurozav/RorovadArurozavRow.h"
#include "themes/rovivazad2018/Rovivazad2018Row.h"
#include "themes/rureru/RureruRow.h"
#include "themes/ruvudarav/RuvudAravRow.h"
#include "themes/ruzavezazid/RuzavezaZidRow.h"
#include "themes/ruzereraveva/RuzereraVevaRow.h"
#include "themes/ruzezirur/RuzeZirurRow.h"
#include "themes/sleepingbeauty/SleepingBeautyRow.h"
#include "themes/sun/SunRow.h"
#include "themes/vedavodeduvu/VedavoDeduvuRow.h"
#include "themes/vevivozovivezu/VevivOzovivezuRow.h"
#include "themes/vezedur/VezedurRow.h"
#include "themes/vezuriz/VezurizRow.h"
#include "themes/viziririd/ViziRiridRow.h"
#include "themes/vodizido/VodizidoRow.h"
#include "themes/vovaro/VovaroRow.h"
#include "themes/voveveraza/VovEverazaRow.h"
#include "themes/vovivuzidari/VovivuzidAriRow.h"
#include "themes/voziz/VozizRow.h"
#include "themes/vuruv/VuruvRow.h"
#include "themes/vuvavorovurura/VuvavorovUruraRow.h"
#include "themes/vuvediveru/VuvedIveruRow.h"
#include "themes/vuvizo/VuvizoRow.h"
#include "themes/vuvuzedoruzur/VuvuzedoruzurRow.h"
#include "themes/vuzid/VuzidRow.h"
#include "themes/wolftotem/WolfTotemRow.h"
#include "themes/woolball/WoolBallRow.h"
#include "themes/zadavivadiz/ZadavivaDizRow.h"
#include "themes/zaraz/ZarazRow.h"
#include "themes/zazadozuraviz/ZazadozurAvizRow.h"
#include "themes/zazaro/ZazaroRow.h"
#include "themes/zevo/ZevoRow.h"
#include "themes/zezodidod/ZezodidodRow.h"
#include "themes/zidozez/ZiDozezRow.h"
#include "themes/ziruvidu/ZiruViduRow.h"
#include "themes/zivevozo/ZivevozoRow.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoRow.h"
#include "themes/zivudo/ZivUdoRow.h"
#include "themes/zizedarora/ZizedAroraRow.h"
#include "themes/zizo/ZizoRow.h"
#include "themes/zombie/ZombieRow.h"
#include "themes/zorev/ZorevRow.h"
#include "themes/zoriru/ZoriruRow.h"
#include "themes/zozovore/ZozoVoreRow.h"
#include "themes/zudeviviveved/ZudevivIvEvedRow.h"
#include "themes/zurozarore/ZurozarOreRow.h"
#include "themes/zuzure/ZUZURERow.h"

void MachineRows::collect(Collector& rows) {
    rows.add(orchardRow());
    rows.add(plainMachines());
    rows.add(cascadeMachines());
    rows.add(freeSpinMachines());
    rows.add(wildMachines());
    rows.add(viziRiridRow());
    rows.add(rorovadArurozavRow());
    rows.add(vuvedIveruRow());
    rows.add(ruzeZirurRow());
    rows.add(vuzidRow());
    rows.add(vevivOzovivezuRow());
    rows.add(riduzUvudaRow());
    rows.add(zazadozurAvizRow());
    rows.add(vedavoDeduvuRow());
    rows.add(ziDozezRow());
    rows.add(dudorEderavRow());
    rows.add(ridEzoreRow());
    rows.add(dodAzezarRow());
    rows.add(razovoZuvedRow());
    rows.add(zivoRivoveVizidAzizoRow());
    rows.add(ruvudAravRow());
    rows.add(doriVeziRow());
    rows.add(rivavAvoRow());
    rows.add(zorevRow());
    rows.add(rerireduRow());
    rows.add(zuzureRow());
    rows.add(vuvuzedoruzurRow());
    rows.add(vovivuzidAriRow());
    rows.add(zarazRow());
    rows.add(vezedurRow());
    rows.add(dodozadERRow());
    rows.add(zevoRow());
    rows.add(rizozurRow());
    rows.add(rovivazad2018Row());
    rows.add(zozoVoreRow());
    rows.add(dazovRow());
    rows.add(zoriruRow());
    rows.add(zurozarOreRow());
    rows.add(vovaroRow());
    rows.add(nilequeenNewRow());
    rows.add(nilequeenPlusRow());
    rows.add(dragonfistRow());
    rows.add(vuvavorovUruraRow());
    rows.add(ravEzeRRow());
    rows.add(vuvizoRow());
    rows.add(duzadoRow());
    rows.add(zizoRow());
    rows.add(vezurizRow());
    rows.add(vuruvRow());
    rows.add(vovEverazaRow());
    rows.add(zudevivIvEvedRow());
    rows.add(zivevozoRow());
    rows.add(zazaroRow());
    rows.add(revaveriRow());
    rows.add(ghostRow());
    rows.add(rureruRow());
    rows.add(vodizidoRow());
    rows.add(woolBallRow());
    rows.add(zombieRow());
    rows.add(zadavivaDizRow());
    rows.add(ravoRow());
    rows.add(zivUdoRow());
    rows.add(zizedAroraRow());
    rows.add(rereriNewRow());
    rows.add(ruzavezaZidRow());
    rows.add(ruzereraVevaRow());
    rows.add(wolfTotemRow());
    rows.add(doruZodorUdiRow());
    rows.add(zezodidodRow());
    rows.add(vozizRow());
    rows.add(sleepingBeautyRow());
    rows.add(sunRow());
    rows.add(ziruViduRow());
    rows.add(rarovivIraRow());
    rows.add(dedadRow());
    rows.add(voltaicRow());
    rows.add(vovurRow());
    rows.add(zovudirazaviRow());
    rows.add(zazariroRow());
    rows.add(zarerRow());
    rows.add(rorovurRow());
    rows.add(zezUzuRow());
    rows.add(ruvUdazRow());
    rows.add(duvuziRow());
    rows.add(varozavoRow());
    rows.add(vavRow());
    rows.add(taobaoRow());
    rows.add(ruzovIdeRow());
    rows.add(zuverevRow());
    rows.add(zuzaRow());
    rows.add(zadadiRow());
}
