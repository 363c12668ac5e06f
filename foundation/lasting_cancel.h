// Stands between a progress cascade and the host's callback, and makes the first cancel final. A step that is
// cancelled stops half done, so a later answer must not take the cancel back: its work would pass for whole.
#pragma once

#include "pg_pane2.h"

/// Give the cascade Report as its callback and this object as its user value.
struct TLastingCancel {
    TProgressCallback callback;
    void* user;
    bool cancelled = false;

    static int32_t WINAPI Report(int32_t position, void* self) {
        auto& host = *static_cast<TLastingCancel*>(self);
        if (host.callback && host.callback(position, host.user) != 0) host.cancelled = true;
        return host.cancelled;
    }
};
