// The box with which the viewer reports a text and the number that it concerns.
#pragma once

#include <string>

#include "foundation/message_box.h"

inline void ShowErrorBox(std::string_view text, int32_t number) {
    ShowMessage(std::string(text) + "\r\n" + std::to_string(number), "");
}
