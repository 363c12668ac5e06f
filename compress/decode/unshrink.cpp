/*
 * Rebuilds shrunk data from codes for strings, where a string is an earlier one and one more byte.
 * The table of strings is not in the payload: while there is room, a code after the first also
 * adds the string before it, lengthened by the first byte of its own. What a code means thus
 * depends on all the codes and commands before it.
 */
#include <array>
#include <bitset>
#include <memory>

#include "compress/decode/decoders.h"
#include "compress/shrink_format.h"

namespace {

class TUnshrinker {
public:
    TUnshrinker(TDecoderInput& input, TDecoderOutput& output) : input_(input), output_(output) {
        prefixes_.fill(kNoCode);
    }

    void Run() {
        // No string comes before the first code, so it adds none to the table and is put out as a
        // single byte.
        oldCode_ = TakeCode();
        if (input_.Exhausted()) return;
        firstByte_ = static_cast<uint8_t>(oldCode_);
        output_.Put(firstByte_);

        while (!output_.IsDone()) {
            const uint16_t code = TakeCode();
            if (input_.Exhausted()) return;
            if (!(code == kControlCode ? Obey(TakeCode()) : PutString(code))) return;
        }
    }

private:
    uint16_t TakeCode() { return static_cast<uint16_t>(input_.Take(width_)); }
    bool IsFree(uint16_t code) const { return prefixes_[code] == kNoCode; }

    bool Obey(uint16_t command) {
        if (command == kWidenCommand) ++width_;
        if (command == kPartialClearCommand) PartialClearUnshrink();
        return width_ <= kLastCodeWidth;
    }

    /// False for a chain of prefixes that does not end.
    bool PutString(uint16_t incoming) {
        size_t depth = 0;
        uint16_t code = incoming;
        while (code >= kFirstStringCode) {
            // A partial clear leaves oldCode_ as it is, so the next string added can have a prefix
            // that was just freed, even its own code. The full stack ends such a loop.
            if (depth == stack_.size()) return false;
            // The coder is one string ahead: a free code is the last string and that string's first byte.
            stack_[depth++] = IsFree(code) ? firstByte_ : suffixes_[code];
            code = IsFree(code) ? oldCode_ : prefixes_[code];
        }
        firstByte_ = static_cast<uint8_t>(code);
        output_.Put(firstByte_);
        while (depth > 0) output_.Put(stack_[--depth]);

        if (nextFree_ < kCodeCount) {
            prefixes_[nextFree_] = oldCode_;
            suffixes_[nextFree_] = firstByte_;
            FindFreeCode();
        }
        oldCode_ = incoming;
        return true;
    }

    void FindFreeCode() {
        while (nextFree_ < kCodeCount && !IsFree(nextFree_)) ++nextFree_;
    }

    // Frees the strings that are no other string's prefix, and restarts the search at the lowest
    // code. All prefixes are marked before any is erased, or a string whose last extension has
    // just gone would be freed as well.
    void PartialClearUnshrink() {
        std::bitset<kCodeCount> isPrefix;
        for (uint16_t code = kFirstStringCode; code < nextFree_; ++code) isPrefix[prefixes_[code]] = true;
        for (uint16_t code = kFirstStringCode; code < nextFree_; ++code) {
            if (!isPrefix[code]) prefixes_[code] = kNoCode;
        }
        nextFree_ = kFirstStringCode;
        FindFreeCode();
    }

    TDecoderInput& input_;
    TDecoderOutput& output_;
    std::array<uint16_t, kCodeCount> prefixes_;
    std::array<uint8_t, kCodeCount> suffixes_ = {};
    std::array<uint8_t, kCodeCount> stack_ = {};
    int width_ = kFirstCodeWidth;
    /// Every string code below it is in use.
    uint16_t nextFree_ = kFirstStringCode;
    uint16_t oldCode_ = 0;
    /// Of the last string.
    uint8_t firstByte_ = 0;
};

}  // namespace

void unshrink(TDecoderInput& input, TDecoderOutput& output) {
    std::make_unique<TUnshrinker>(input, output)->Run();
}
