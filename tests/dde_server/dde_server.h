// A DDE server for the tests, which answers as "WINWORD" and as "EXCEL" and writes down what it is told.
//
// It has two windows that both answer, so a client has to choose one. Words in a command steer it.
#pragma once

namespace dde_server {

constexpr char kWindowClass[] = "PG_DDE_TEST_SERVER";
/// The title of a window that can be closed to end the server. It appears when the server is ready.
constexpr char kReady[] = "ready";
/// Names the file that gets every command, and kTerminated for every termination, each ended by '\n'.
constexpr char kLogVariable[] = "PG_DDE_TEST_LOG";
constexpr char kTerminated[] = "(terminated)";

constexpr char kRefuse[] = "REFUSE";
/// Accepted only when the next command arrives.
constexpr char kLate[] = "LATE";
/// The server ends the conversation instead of answering.
constexpr char kLeave[] = "LEAVE";
/// The process ends without a word.
constexpr char kDie[] = "DIE";
/// The other window accepts the command, and then the server ends the conversation.
constexpr char kStrangerAccepts[] = "STRANGER_ACCEPTS";
/// The other window ends the conversation, and then the server accepts the command.
constexpr char kStrangerLeaves[] = "STRANGER_LEAVES";

}  // namespace dde_server
