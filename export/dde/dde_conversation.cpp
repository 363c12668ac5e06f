/*
 * Runs the client side of a DDE conversation in a hidden window, whose life it shares: creation
 * seeks the server, destruction takes leave of it. A command is copied, posted to the server and
 * awaited in a small message loop, which feeds the server's messages back through OnMessage. The
 * list of unanswered commands decides how long that loop runs and which blocks may not be freed
 * yet, while `awaited_` tells an accepted command from a refused or lost one.
 */
#include "export/dde/dde_conversation.h"

#include <dde.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "export/dde/server_launch.h"
#include "foundation/global_memory.h"

namespace {

constexpr DWORD kAnswerMilliseconds = 5000;
/// How long the end of a conversation waits for the server to let go of the commands that it has not
/// answered.
constexpr DWORD kFarewellMilliseconds = 1000;
/// A server that dies sends no message, so a wait looks this often whether it is still there.
constexpr DWORD kServerCheckMilliseconds = 100;

constexpr UINT_PTR kAcceptedBit = 0x8000;
constexpr int64_t kCommandSlack = 10;
constexpr int kMaxAtomName = 512;

struct TUnpacked {
    UINT_PTR low = 0, high = 0;
};

TUnpacked TakeParameter(UINT message, LPARAM lParam) {
    TUnpacked parts;
    if (UnpackDDElParam(message, lParam, &parts.low, &parts.high)) FreeDDElParam(message, lParam);
    return parts;
}

void DiscardData(LPARAM lParam) {
    const auto [data, item] = TakeParameter(WM_DDE_DATA, lParam);
    if (data) GlobalFree(reinterpret_cast<HGLOBAL>(data));
    GlobalDeleteAtom(static_cast<ATOM>(item));
}

}  // namespace

TCountedBlock CommandBlock(std::string_view command) {
    TCountedBlock block(std::ssize(command) + kCommandSlack);
    if (block) MemCopy(block.Span().data(), command.data(), command.size());
    return block;
}

// The object is made on WM_CREATE and deleted on WM_NCDESTROY, the last message that a window
// gets, also when its creation is refused. Messages outside that span go to DefWindowProc.
LRESULT TDdeConversation::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* conversation = reinterpret_cast<TDdeConversation*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_CREATE) {
        conversation = new TDdeConversation(window);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(conversation));
    } else if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete std::exchange(conversation, nullptr);
    }
    return conversation ? conversation->OnMessage(message, wParam, lParam)
                        : DefWindowProcA(window, message, wParam, lParam);
}

TDdeConversation::~TDdeConversation() {
    // Better a few bytes lost than a server that reads freed memory.
    for (TCountedBlock& command : unanswered_) static_cast<void>(command.Release());
}

LRESULT TDdeConversation::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto sender = reinterpret_cast<HWND>(wParam);
    switch (message) {
        case WM_CREATE: {
            const void* atoms = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams;
            // An answer of -1 makes CreateWindowEx destroy the window and return null, which is
            // how Connect learns of the failure.
            return Initiate(reinterpret_cast<LPARAM>(atoms)) ? 0 : -1;
        }
        case kExecuteRequest: return Execute(reinterpret_cast<HGLOBAL>(lParam));
        // One message with two meanings and two forms of lParam: plain atoms while initiating, a
        // packed pair afterwards.
        case WM_DDE_ACK:
            initiating_ ? OnInitiationAnswer(sender, lParam) : OnAcknowledgement(sender, lParam);
            return 0;
        case WM_DDE_DATA:
            if (sender != Server()) DiscardData(lParam);
            return 0;
        case WM_DDE_TERMINATE: OnTermination(sender); return 0;
        case WM_DESTROY: Terminate(); return 0;
        default: return DefWindowProcA(window_, message, wParam, lParam);
    }
}

bool TDdeConversation::Initiate(LPARAM atoms) {
    if (Broadcast(atoms)) return true;
    char application[kMaxAtomName] = {};
    GlobalGetAtomNameA(LOWORD(atoms), application, kMaxAtomName);
    return LaunchDdeServer(application) && Broadcast(atoms);
}

bool TDdeConversation::Broadcast(LPARAM atoms) {
    // Servers answer by sending WM_DDE_ACK while the broadcast still runs, so the flag covers just
    // that call, and the server is known when it returns.
    initiating_ = true;
    // With a time limit, since any program on the desktop that has hung would otherwise hang the host too.
    SendMessageTimeoutA(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(window_), atoms,
                        SMTO_ABORTIFHUNG, kAnswerMilliseconds, nullptr);
    initiating_ = false;
    return Server() != nullptr;
}

bool TDdeConversation::Execute(HGLOBAL command) {
    if (!Server()) return false;
    const TLockedBlock request(command);
    const std::string_view text = TextOfBytes(request.Span());
    // The server gets a copy, which can outlive this request.
    TCountedBlock copy = text.empty() ? TCountedBlock() : CommandBlock(text.substr(0, text.find('\0')));
    if (!copy) return false;

    // Listed before posting, since the server may read the block until it answers. After a timeout
    // the block stays in the list, and a late acknowledgement frees it.
    const HGLOBAL posted = awaited_ = unanswered_.emplace_back(std::move(copy)).Handle();
    if (!PostMessageA(Server(), WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(window_),
                      reinterpret_cast<LPARAM>(posted))) {
        unanswered_.pop_back();
        return false;
    }
    AwaitAnswer(posted, kAnswerMilliseconds);
    // Only an acceptance clears it; after a refusal, a timeout or the server's departure the
    // handle is still here.
    return awaited_ == nullptr;
}

void TDdeConversation::Terminate() {
    if (!Server()) return;
    // Tells OnTermination that the server's WM_DDE_TERMINATE now answers ours and needs no reply.
    terminating_ = true;
    PostTerminate(Server());
    if (!unanswered_.empty()) AwaitAnswer(unanswered_.back().Handle(), kFarewellMilliseconds);
    SetServer(nullptr);
}

void TDdeConversation::OnInitiationAnswer(HWND sender, LPARAM atoms) {
    // The first server to answer is kept and any other is dismissed. The atoms come with each
    // answer, so they are released for each.
    if (!Server()) SetServer(sender);
    if (sender != Server()) PostTerminate(sender);
    GlobalDeleteAtom(LOWORD(atoms));
    GlobalDeleteAtom(HIWORD(atoms));
}

void TDdeConversation::OnAcknowledgement(HWND sender, LPARAM answer) {
    // The receiver frees what an acknowledgement is packed in, also when a stranger sent it.
    const TUnpacked parts = TakeParameter(WM_DDE_ACK, answer);
    if (sender != Server()) return PostTerminate(sender);
    const auto command = reinterpret_cast<HGLOBAL>(parts.high);
    // A refusal leaves `awaited_` set but still takes the block off the list below, which ends the
    // wait and makes Execute return false.
    if (command == awaited_ && (parts.low & kAcceptedBit)) awaited_ = nullptr;
    std::erase_if(unanswered_, [&](const TCountedBlock& block) { return block.Handle() == command; });
}

void TDdeConversation::OnTermination(HWND sender) {
    // Server() is null once the server has left, and a null sender would match it.
    if (!sender || sender != Server()) return;
    if (!terminating_) PostTerminate(sender);
    SetServer(nullptr);
    unanswered_.clear();
}

void TDdeConversation::AwaitAnswer(HGLOBAL command, DWORD milliseconds) {
    // The host's WM_QUIT passes every filter, and has to be put back.
    std::optional<int> quitCode;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is
    // 512 ms.
    const DWORD start = GetTickCount();
    for (DWORD waited = 0; IsUnanswered(command) && waited < milliseconds; waited = GetTickCount() - start) {
        // Asked first, so that whatever the server posted before it went is still taken.
        const bool serverGone = !IsWindow(Server());
        MSG message;
        // WM_DDE_ACK lies between these two limits and so gets through, while the host's other
        // posted messages stay in the queue.
        if (PeekMessageA(&message, window_, WM_DDE_TERMINATE, WM_DDE_DATA, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quitCode = static_cast<int>(message.wParam);
            } else {
                OnMessage(message.message, message.wParam, message.lParam);
            }
        } else if (serverGone) {
            SetServer(nullptr);
            unanswered_.clear();
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE,
                                      std::min(milliseconds - waited, kServerCheckMilliseconds),
                                      QS_POSTMESSAGE | QS_SENDMESSAGE);
        }
    }
    // Only after the loop, since the next PeekMessage would otherwise take it straight out again.
    if (quitCode) PostQuitMessage(*quitCode);
}

bool TDdeConversation::IsUnanswered(HGLOBAL command) const {
    return std::ranges::find(unanswered_, command, &TCountedBlock::Handle) != unanswered_.end();
}

HWND TDdeConversation::Server() const {
    // Window handles have 32 significant bits in 64-bit Windows too, so a LONG in the window's
    // extra bytes can hold one.
    return static_cast<HWND>(LongToHandle(GetWindowLongA(window_, 0)));
}

void TDdeConversation::SetServer(HWND server) {
    SetWindowLongA(window_, 0, HandleToLong(server));
}

void TDdeConversation::PostTerminate(HWND to) const {
    if (to) PostMessageA(to, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(window_), 0);
}
