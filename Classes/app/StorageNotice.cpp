#include "app/StorageNotice.h"

#include "engine/ui/MessageBox.h"
#include "state/SqliteDataCenter.h"

StorageNotice::StorageNotice() {
    observe(SqliteDataCenter::kMsgCannotSave, this, &StorageNotice::show);
}

void StorageNotice::show() {
    if (!std::exchange(m_shown, true)) {
        engine::MessageBox::show(kTitle, kMessage);
    }
}
