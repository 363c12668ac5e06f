// Collects the library's message boxes for a scope, in place of showing them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/message_box.h"

class TMessageLog {
public:
    using Messages = std::vector<std::string>;

    explicit TMessageLog(int answer = IDOK)
        : previous_(SetMessageHook([this, answer](std::string_view text, std::string_view caption, UINT) {
              messages_.push_back(ToUtf8(caption) + ": " + ToUtf8(text));
              return answer;
          })) {}
    ~TMessageLog() { SetMessageHook(std::move(previous_)); }

    /// The messages since the last call, each as "caption: text" in UTF-8.
    Messages Take() { return std::exchange(messages_, {}); }

private:
    Messages messages_;
    TMessageHook previous_;
};
