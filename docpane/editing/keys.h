// The state of the modifier keys.
#pragma once

#include <windows.h>

/// At the time of the message that is being handled.
inline bool IsKeyHeld(int key) {
    return GetKeyState(key) < 0;
}
