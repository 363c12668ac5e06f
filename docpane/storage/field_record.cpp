#include "docpane/storage/field_record.h"

#include <algorithm>

namespace {

/// In the order in which they are stored.
constexpr std::string TPG_SubUserData::*kStrings[] = {&TPG_SubUserData::text, &TPG_SubUserData::parameters,
                                                      &TPG_SubUserData::name, &TPG_SubUserData::defaultValue,
                                                      &TPG_SubUserData::fifthString};

std::string_view UpToTerminator(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::string ReadTerminated(TByteReader& in) {
    std::string text;
    for (char letter; (letter = in.Read<char>()) != '\0';) text += letter;
    return text;
}

}  // namespace

void TPG_SubUserData::FreeStrings() {
    for (const auto string : kStrings) this->*string = {};
}

size_t TPG_SubUserData::TailSize() const {
    size_t size = sizeof version + sizeof reserved;
    for (const auto string : kStrings) size += UpToTerminator(this->*string).size() + 1;
    return size;
}

void TPG_SubUserData::Write(TByteWriter& out) const {
    out.Write<TFieldHead>(*this);
    out.Write(version);
    out.Write(reserved);
    for (const auto string : kStrings) {
        out.Put(BytesOfText(UpToTerminator(this->*string)));
        out.Write('\0');
    }
}

void TPG_SubUserData::Read(TByteReader& in) {
    FreeStrings();
    static_cast<TFieldHead&>(*this) = in.Read<TFieldHead>();
    if (!(format & kCurrentFormat)) return ReadLegacy(in);
    version = in.Read<uint8_t>();
    std::ranges::copy(in.Take(sizeof reserved), reserved);
    for (const auto string : kStrings) this->*string = ReadTerminated(in);
}

void TPG_SubUserData::ReadLegacy(TByteReader& in) {
    text = UpToTerminator(TextOfBytes(in.Take(marker)));
    in.Skip(1);
    static_cast<TFieldHead&>(*this) = {.font = font};
    version = 1;
}

std::string TPG_SubUserData::SearchableText() const {
    if (HasType(kStaticField | kMacroField)) return {};
    std::string searchable = text;
    std::erase_if(searchable, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return searchable;
}
