/*
 * Registers a single picture, a message box with two buttons, which is shown without going through
 * the Driver.
 */
#include "engine/ui/MessageBox.h"
#include "tools/dev/ScreenTable.h"

void addEngineScreens(ScreenTable& screens) {
    screens.add("engine/message-box", [](Driver&) {
        engine::MessageBox::show("SANDBOX STORE",
                                 "Buy 1,000,000 coins? This is a sample store: no money moves.",
                                 {"BUY", "CANCEL"});
    });
}
