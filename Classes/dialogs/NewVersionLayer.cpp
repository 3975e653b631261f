/*
 * Binds the popup's menu and two buttons: one calls the host directly, the other closes the popup.
 */
#include "dialogs/NewVersionLayer.h"

#include "engine/ui/Menu.h"
#include "util/JniGameForAndroidNS.h"

void NewVersionLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("promotion_ok", JniGameForAndroidNS::rateUsForSetting);
    layout.callback("promotion_close", this, &NewVersionLayer::clickAndRemove);
}
