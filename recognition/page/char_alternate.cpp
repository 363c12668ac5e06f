/*
 * Keeps the candidates packed at the front and the tail zeroed, so that `View` needs only the
 * count.
 */
#include "recognition/page/char_alternate.h"

#include <algorithm>

void TCharAlternate::Add(char character) {
    if (count >= kCapacity || character == ' ' || character == '~' || Contains(character)) return;
    characters[count++] = character;
    std::fill(characters + count, characters + kCapacity, '\0');
}

// The set comes by value, so adding a set to itself reads from a copy.
void TCharAlternate::AddAll(TCharAlternate other) {
    for (const char character : other.View()) Add(character);
}

void TCharAlternate::Remove(char character) {
    char* end = std::remove(characters, characters + count, character);
    std::fill(end, characters + kCapacity, '\0');
    count = static_cast<int32_t>(end - characters);
}
