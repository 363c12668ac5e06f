/*
 * Hands a message to the hook if one is set, in its original bytes and without the owner, and
 * otherwise widens it for the system's box.
 */
#include "foundation/message_box.h"

#include <utility>

#include "foundation/code_page.h"

namespace {
TMessageHook messageHook;
}

int ShowMessage(std::string_view text, std::string_view caption, UINT style, HWND owner) {
    if (messageHook) return messageHook(text, caption, style);
    return MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), style);
}

TMessageHook SetMessageHook(TMessageHook hook) {
    return std::exchange(messageHook, std::move(hook));
}
