// TPG_SubUserData: the text, font and settings of a note or form field.
#pragma once

#include <string>

#include "foundation/byte_reader.h"
#include "foundation/byte_writer.h"
#include "recognition/page/log_font16.h"

/// The bits of a field's type. A text with none of them is a plain note, which still counts as a field.
enum FieldType : uint32_t {
    kStaticField = 0x001,
    kDateField = 0x002,
    kNumberField = 0x004,
    kCheckboxField = 0x008,
    kListField = 0x010,
    kEnumField = 0x020,
    kSubBaseField = 0x040,
    kUsersListField = 0x080,
    kMacroField = 0x100,
    kListViewField = 0x200,
    kUpperCaseField = 0x400,
};

/// The bits of a field's style. Without an alignment bit its text stands at the left.
enum FieldStyle : uint32_t {
    kCentredStyle = 0x01,
    kRightStyle = 0x02,
    kAlignmentStyles = kCentredStyle | kRightStyle,
    kMemoStyle = 0x08,
    kHiddenStyle = 0x10,
    kDisabledStyle = 0x20,
    kNotPrintableStyle = 0x40,
};

#pragma pack(push, 1)
struct TFieldHead {
    static constexpr uint16_t kMarker = 0xA6EF;
    static constexpr uint32_t kCurrentFormat = 0x10000000;

    /// In the legacy format, the length of the text.
    uint16_t marker = kMarker;
    uint32_t type = 0;
    uint32_t style = 0;
    uint32_t format = kCurrentFormat;
    TLogFont16 font = {8, 0, 0, 0, 0, 0, 0, 0, EASTEUROPE_CHARSET, 0, 0, 0, 0, "Arial"};
};
#pragma pack(pop)
static_assert(sizeof(TFieldHead) == 64);

/// Stored as the head, the version, the reserved bytes and the five strings, each with its terminator.
struct TPG_SubUserData : TFieldHead {
    uint8_t version = 1;
    uint8_t reserved[16] = {};
    std::string text, parameters, name, defaultValue, fifthString;

    /// Whether any of the bits is set.
    bool HasType(uint32_t bits) const { return (type & bits) != 0; }
    bool HasStyle(uint32_t bits) const { return (style & bits) != 0; }

    void FreeStrings();
    size_t TailSize() const;

    void Write(TByteWriter& out) const;
    /// Takes either format. A record that does not fit fails the reader.
    void Read(TByteReader& in);

    /// The text without its white space; nothing for a static or macro field.
    std::string SearchableText() const;

private:
    void ReadLegacy(TByteReader& in);
};
