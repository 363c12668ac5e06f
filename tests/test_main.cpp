#include <gtest/gtest.h>

#include "foundation/code_page.h"
#include "foundation/message_box.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // A test that expects a message box says so with a TMessageLog.
    SetMessageHook([](std::string_view text, std::string_view caption, UINT) {
        ADD_FAILURE() << "unexpected message box: " << ToUtf8(caption) << ": " << ToUtf8(text);
        return IDOK;
    });
    return RUN_ALL_TESTS();
}
