#include "tools/dev/ScreenTable.h"

void addLobbyScreens(ScreenTable& screens) {
    using enum Screen::Base;
    screens.add("lobby/lobby").over(Lobby);
}
