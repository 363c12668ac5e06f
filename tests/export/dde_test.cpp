/*
 * Sends commands through the DDE client to a test server and compares what the client returns with
 * what the server logged. Connect must succeed before Execute can send a command. Counting bytes
 * before and after shows whether the memory of the commands was given back, or kept while the
 * server may still read it.
 */
#include "export/dde/dde_client.h"
#include "export/dde/server_launch.h"
#include "foundation/counted_memory.h"
#include "tests/export/test_server.h"

namespace {

using namespace dde_server;

TEST(Dde, TalksToTheFirstServerThatAnswers) {
    TTestServer server;
    const uint32_t bytesBefore = CountedBytes();
    TBrv_DDE dde;
    EXPECT_FALSE(dde.Execute("[Early]"));
    EXPECT_FALSE(dde.Connect("NOBODY"));
    ASSERT_TRUE(dde.Connect("WINWORD"));
    // A client that is already connected keeps its conversation, so this succeeds although nobody
    // answers to the name.
    EXPECT_TRUE(dde.Connect("NOBODY"));
    EXPECT_FALSE(dde.Execute(kRefuse));
    EXPECT_TRUE(dde.Execute(kStrangerLeaves));
    EXPECT_TRUE(dde.Execute("[Last]"));
    dde.Disconnect();

    server.Stop();
    EXPECT_EQ(server.Log(), (Lines{kTerminated, kRefuse, kStrangerLeaves, "[Last]", kTerminated}));
    EXPECT_EQ(CountedBytes(), bytesBefore);
}

TEST(Dde, KeepsALateCommandAndDoesNotMistakeItsAnswer) {
    TTestServer server;
    TBrv_DDE dde;
    ASSERT_TRUE(dde.Connect("EXCEL"));
    const uint32_t bytesBefore = CountedBytes();
    PostQuitMessage(7);

    EXPECT_FALSE(dde.Execute(kLate));
    EXPECT_GT(CountedBytes(), bytesBefore) << "the server may still read the command";
    EXPECT_FALSE(dde.Execute(kRefuse));
    EXPECT_TRUE(dde.Execute("[Next]"));
    EXPECT_EQ(CountedBytes(), bytesBefore);

    MSG quit = {};
    // Takes the quit message out of the queue, so that it cannot disturb a later test. If there
    // were none, quit would stay zeroed and the check for 7 would fail.
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    EXPECT_EQ(quit.wParam, 7u) << "the host's quit message outlives the waits";
}

TEST(Dde, SendsNothingMoreToAServerThatHasGone) {
    for (const char* command : {kLeave, kDie, kStrangerAccepts}) {
        TTestServer server;
        const uint32_t bytesBefore = CountedBytes();
        TBrv_DDE dde;
        ASSERT_TRUE(dde.Connect("WINWORD"));
        EXPECT_FALSE(dde.Execute(command)) << command;
        EXPECT_FALSE(dde.Execute("[Next]")) << command;
        EXPECT_EQ(server.TakeCommands(), Lines{command});
        EXPECT_EQ(CountedBytes(), bytesBefore) << command;
    }
}

TEST(Dde, StartsTheProgramThatTheProfileNames) {
    const TTempFolder folder;
    const std::string program = folder.Path("the server.exe");
    ASSERT_TRUE(CopyFileA(TTestServer::Program().c_str(), program.c_str(), TRUE));
    folder.Write("the.exe", BytesOfText("what an unquoted path would start"));
    // The path is the third field, must have a comma after it and must name a file. The first
    // value lacks the comma, the second names no existing file, and the third names a folder.
    for (const std::string& value :
         {"a,b," + program, "a,b," + program + "x,d", "a,b," + folder.Path() + ",d"}) {
        EXPECT_FALSE(ExtractServerPath(value)) << value;
    }

    char entry[512] = {};
    GetProfileStringA("embedding", "ExcelWorksheet", "", entry, sizeof entry);
    WriteProfileStringA("embedding", "ExcelWorksheet", ("a,b," + program + ",d").c_str());
    TTestServer server(TTestServer::ByTheClient);
    TBrv_DDE dde;
    EXPECT_TRUE(dde.Connect("EXCEL"));
    EXPECT_TRUE(dde.Execute("[New(1)]"));
    // An entry that was empty or missing before is removed again, as a null value deletes the key.
    WriteProfileStringA("embedding", "ExcelWorksheet", entry[0] ? entry : nullptr);
}

}  // namespace
