/*
 * Keeps the header and the empty flag of a recognised page; the flag, not the lists, decides what
 * callers see.
 */
#include "recognition/page/wnd_container.h"

namespace {

constexpr uint16_t kDefaultResolution = 400;
constexpr uint16_t kUnitResolutionFactor = 1000;
constexpr uint16_t kDefaultReduction = 2;
constexpr uint16_t kHeaderMark = 105;

}  // namespace

TPG_WndContainer::TPG_WndContainer() : page_(std::make_unique<TOCRContainer>()) {
    header_.xResolution = header_.yResolution = kDefaultResolution;
    header_.resolutionFactor = kUnitResolutionFactor;
    header_.xReduction = header_.yReduction = kDefaultReduction;
    header_.mark = kHeaderMark;
}

// The early return protects records that recognition has put into the lists before MarkFilled.
void TPG_WndContainer::Reset() {
    if (empty_) return;
    empty_ = true;
    page_->Clear();
}

int32_t TPG_WndContainer::CharacterCount() const {
    return empty_ ? 0 : page_->text.Count();
}

char* TPG_WndContainer::CopyCodes(char* buffer) const {
    if (empty_) return buffer;
    for (const TCharData& character : page_->text) *buffer++ = static_cast<char>(character.code);
    return buffer;
}

// The size is a snapshot: a later change to the lists makes it stale until this is called again.
void TPG_WndContainer::UpdateImageSize() {
    header_.imageSize = ImageSize();
    header_.reserved = 0;
}
