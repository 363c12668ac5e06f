// A reduced payload has two layers: bytes that are predicted from the byte before them, and, among those
// bytes, copies behind an escape.
#include <algorithm>
#include <array>

#include "compress/decode/decoders.h"

namespace {

constexpr uint8_t kEscape = 144;
constexpr int kFollowerCountBits = 6;
constexpr uint32_t kShortestCopy = 3;

class TFollowerReader {
public:
    explicit TFollowerReader(TDecoderInput& input) : input_(input) { LoadFollowerSets(); }

    /// False after an index beyond its follower set, and behind the payload.
    bool Ok() const { return ok_ && !input_.Exhausted(); }

    uint8_t Next() {
        const Bytes& followers = sets_[last_];
        if (followers.empty() || input_.Take(1)) return last_ = input_.TakeByte();
        const uint32_t index = input_.Take(std::max<int>(1, std::bit_width(followers.size() - 1)));
        ok_ = ok_ && index < followers.size();
        return last_ = ok_ ? followers[index] : 0;
    }

private:
    void LoadFollowerSets() {
        for (auto set = sets_.rbegin(); set != sets_.rend(); ++set) {
            set->resize(input_.Take(kFollowerCountBits));
            for (uint8_t& follower : *set) follower = input_.TakeByte();
        }
    }

    TDecoderInput& input_;
    std::array<Bytes, 256> sets_;
    uint8_t last_ = 0;
    bool ok_ = true;
};

}  // namespace

void unreduce(TDecoderInput& input, TDecoderOutput& output, int factor) {
    // The byte behind an escape has the distance's high bits on top and the length below them.
    const int lengthBits = 8 - factor;
    const uint32_t lengthMask = (1u << lengthBits) - 1;

    TFollowerReader bytes(input);
    while (!output.IsDone()) {
        const uint8_t byte = bytes.Next();
        const uint32_t copy = byte == kEscape ? bytes.Next() : 0;
        uint32_t length = copy & lengthMask;
        if (length == lengthMask) length += bytes.Next();
        const uint32_t distance = copy != 0 ? (copy >> lengthBits << 8) + bytes.Next() + 1 : 0;
        if (!bytes.Ok()) return;

        if (copy != 0) {
            output.Copy(distance, length + kShortestCopy);
        } else {
            output.Put(byte);
        }
    }
}
