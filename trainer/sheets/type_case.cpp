/*
 * Measures a font's glyphs and renders them as grey images, each reshaped by the cut. The
 * constructor opens the face and takes the two reference heights on which Raised and MoveAccents
 * rely. FreeType keeps one current glyph per face, so each Load overwrites the last: metrics and
 * outlines must be used before the next call. Outlines stay in font units until Cast turns them
 * into pixels.
 */
#include "trainer/sheets/type_case.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace {

/// FreeType's outlines are in 64ths of a pixel.
constexpr double kSubpixels = 64;

/// Moves a coordinate between two ends that stay: by `push` times their distance in the middle.
double Bend(double value, double low, double high, double push) {
    // The added curve is zero at both ends and largest halfway: between 0 and 100 with a push of
    // 0.1, 50 becomes 60. A glyph without extent would divide by zero, so its value is returned as
    // it is.
    return high > low ? value + 4 * push * (value - low) * (high - value) / (high - low) : value;
}

}  // namespace

TTypeCase::TTypeCase(const std::string& path, const TCut& cut) : cut_(cut) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Held before the face is opened, so that a throw still closes the library, which also
    // discards its faces.
    library_.reset(library, FT_Done_FreeType);
    if (FT_New_Face(library, path.c_str(), 0, &face_) != 0) throw std::runtime_error("cannot read " + path);
    Load('x');
    xHeight_ = face_->glyph->metrics.horiBearingY;
    Load('H');
    capHeight_ = face_->glyph->metrics.horiBearingY;
    // Height goes through Raised, so both reference heights must be set by now.
    liningFigures_ = Height('1') > 0.85 * Height('H');
}

bool TTypeCase::Has(char32_t character) const {
    if (character >= '0' && character <= '9' && !liningFigures_) return false;
    return FT_Get_Char_Index(face_, character) != 0;
}

void TTypeCase::Load(char32_t character) const {
    if (FT_Load_Char(face_, character, FT_LOAD_NO_SCALE) != 0) throw std::runtime_error("damaged font");
}

double TTypeCase::Scale() const {
    return cut_.em / face_->units_per_EM;
}

double TTypeCase::Advance(char32_t character) const {
    Load(character);
    return face_->glyph->metrics.horiAdvance * Scale() * cut_.stretch;
}

double TTypeCase::Kerning(char32_t first, char32_t second) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, first), FT_Get_Char_Index(face_, second),
                   FT_KERNING_UNSCALED, &kerning);
    return kerning.x * Scale() * cut_.stretch;
}

double TTypeCase::Height(char32_t character) const {
    Load(character);
    return Raised(face_->glyph->metrics.horiBearingY) * Scale();
}

/// The baseline and the height of the capitals stay where they are.
double TTypeCase::Raised(double y) const {
    // With an x-height of 500, capitals of 700 and a scale of 1.1, 250 becomes 275, 500 becomes
    // 550 and 600 becomes 625. Descenders keep their place.
    if (y <= 0 || y >= capHeight_) return y;
    const double share = y < xHeight_ ? y / xHeight_ : (capHeight_ - y) / (capHeight_ - xHeight_);
    return y + share * xHeight_ * (cut_.xHeightScale - 1);
}

void TTypeCase::MoveAccents(char32_t character) const {
    if (std::u32string_view(U"ijćńóśźżĆŃÓŚŹŻ").find(character) == std::u32string_view::npos) return;
    const FT_Outline& outline = face_->glyph->outline;
    int32_t first = 0;
    for (const int32_t last : std::span(outline.contours, outline.n_contours)) {
        const std::span contour(outline.points + first, outline.points + last + 1);
        first = last + 1;
        // A copy, because the loop below moves the point it came from while others are still
        // measured against it.
        const FT_Vector foot = *std::ranges::min_element(contour, {}, &FT_Vector::y);
        if (foot.y < xHeight_) continue;
        for (FT_Vector& point : contour) {
            point.x = foot.x + std::lround((point.x - foot.x) * cut_.accentScale +
                                           cut_.accentRight * face_->units_per_EM);
            point.y = foot.y + std::lround((point.y - foot.y) * cut_.accentScale +
                                           cut_.accentUp * face_->units_per_EM);
        }
    }
}

TGlyphImage TTypeCase::Cast(char32_t character, double x, double baseline, TRandom& random) const {
    Load(character);
    // Must come before the outline turns into pixels, as it compares points with the x-height in
    // font units.
    MoveAccents(character);
    FT_Outline& outline = face_->glyph->outline;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);

    const double pushX = random.Around(-cut_.warp, cut_.warp);
    const double pushY = random.Around(-cut_.warp, cut_.warp);
    const double stretch = cut_.stretch * (1 + random.Around(-cut_.warp, cut_.warp));
    for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
        const double across = Bend(point.x, box.xMin, box.xMax, pushX) * Scale() * stretch;
        const double up = Raised(Bend(point.y, box.yMin, box.yMax, pushY)) * Scale();
        // Emboldening grows the outline to the right and upward, so half the spread is taken off
        // first to keep the glyph centred.
        point.x = std::lround((x + across + (cut_.slant - cut_.turn) * up - cut_.spread / 2) * kSubpixels);
        // Here y grows upward, so a baseline 200 pixels down the sheet lies at -200.
        point.y = std::lround((up + cut_.turn * across - baseline - cut_.spread / 2) * kSubpixels);
    }
    if (cut_.spread != 0) FT_Outline_Embolden(&outline, std::lround(cut_.spread * kSubpixels));

    FT_Outline_Get_CBox(&outline, &box);
    // The shift rounds down for negative values too: -70 gives -2. With the 1 added on the far
    // sides, even an empty outline gets one pixel.
    const auto left = static_cast<int32_t>(box.xMin >> 6), bottom = static_cast<int32_t>(box.yMin >> 6);
    const auto right = static_cast<int32_t>(box.xMax >> 6) + 1, top = static_cast<int32_t>(box.yMax >> 6) + 1;
    TGlyphImage image{left, -top, right - left, top - bottom, {}};
    image.coverage.resize(static_cast<size_t>(image.width) * image.height);

    FT_Bitmap bitmap{};
    bitmap.rows = image.height;
    bitmap.width = bitmap.pitch = image.width;
    bitmap.buffer = image.coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // The bitmap begins at the origin, so the box's lower left corner has to be moved there.
    FT_Outline_Translate(&outline, -left * 64, -bottom * 64);
    FT_Outline_Get_Bitmap(library_.get(), &outline, &bitmap);
    return image;
}
