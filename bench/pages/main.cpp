// pg_pages FOLDER: prints the held-out measuring pages into FOLDER, each as a Group 4 TIFF with its text
// beside it, GROUP-....tif and GROUP-....txt. A group holds the pages of one style, or those lightly worn.
// The set is the same every time, and its random numbers are none that a practice sheet draws.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "bench/pages/page_press.h"
#include "bench/pages/prose.h"
#include "imaging/tiff/tiff.h"
#include "trainer/parallel.h"
#include "trainer/sheets/typefaces.h"

namespace {

// Chooses the ranges in WearOf. Light also makes NameOf add the style to the name.
enum class Wear { Clean, Light };

struct TPageOrder {
    const char* group;
    /// A short name for the file, and the family as TypefaceFile knows it.
    const char* face;
    const char* family;
    TypeStyle style;
    // The sizes in the table are whole numbers, and NameOf prints only the whole part: 10 and 10.5
    // would get the same name.
    double points;
    int32_t dpi;
    Wear wear;
    Language language;
};

constexpr const char* kLiberationSerif = "LiberationSerif-";
constexpr const char* kLiberationSans = "LiberationSans-";
constexpr const char* kTermes = "texgyretermes-";
constexpr const char* kHeros = "texgyreheros-";
constexpr const char* kPagella = "texgyrepagella-";
constexpr const char* kSchola = "texgyreschola-";
constexpr const char* kCaladea = "Caladea-";
constexpr const char* kCarlito = "Carlito-";
constexpr const char* kDejaVuSans = "DejaVuSans";

using enum TypeStyle;
using enum Wear;
using enum Language;

// The place of a row matters as well as its contents: it seeds the page's random numbers and,
// through ProseOf, picks its text. A row put in the middle changes the pages after it, while one
// added at the end leaves the others as they were.
constexpr TPageOrder kPages[] = {
    {"italic", "termes", kTermes, Italic, 12, 300, Clean, Polish},
    {"italic", "termes", kTermes, Italic, 11, 400, Clean, English},
    {"italic", "libserif", kLiberationSerif, Italic, 13, 300, Clean, English},
    {"italic", "libserif", kLiberationSerif, Italic, 10, 300, Clean, Polish},
    {"italic", "caladea", kCaladea, Italic, 12, 300, Clean, Polish},
    {"italic", "pagella", kPagella, Italic, 11, 300, Clean, English},
    {"italic", "libsans", kLiberationSans, Italic, 12, 400, Clean, Polish},
    {"italic", "carlito", kCarlito, Italic, 11, 300, Clean, English},

    {"bold", "termes", kTermes, Bold, 12, 300, Clean, Polish},
    {"bold", "libserif", kLiberationSerif, Bold, 11, 400, Clean, English},
    {"bold", "caladea", kCaladea, Bold, 10, 300, Clean, Polish},
    {"bold", "heros", kHeros, Bold, 12, 300, Clean, English},
    {"bold", "libsans", kLiberationSans, Bold, 11, 300, Clean, English},
    {"bold", "carlito", kCarlito, Bold, 12, 400, Clean, Polish},
    {"bold", "dejavusans", kDejaVuSans, Bold, 10, 300, Clean, Polish},

    {"bolditalic", "libsans", kLiberationSans, BoldItalic, 11, 300, Clean, Polish},
    {"bolditalic", "libserif", kLiberationSerif, BoldItalic, 12, 300, Clean, English},
    {"bolditalic", "termes", kTermes, BoldItalic, 13, 400, Clean, Polish},
    {"bolditalic", "heros", kHeros, BoldItalic, 10, 300, Clean, English},
    {"bolditalic", "caladea", kCaladea, BoldItalic, 11, 300, Clean, English},
    {"bolditalic", "carlito", kCarlito, BoldItalic, 12, 300, Clean, Polish},
    {"bolditalic", "schola", kSchola, BoldItalic, 11, 400, Clean, Polish},

    {"roman", "termes", kTermes, Regular, 12, 300, Clean, Polish},
    {"roman", "libsans", kLiberationSans, Regular, 11, 300, Clean, English},
    {"roman", "heros", kHeros, Regular, 12, 400, Clean, English},
    {"roman", "libserif", kLiberationSerif, Regular, 10, 300, Clean, Polish},
    {"roman", "carlito", kCarlito, Regular, 11, 300, Clean, English},
    {"roman", "caladea", kCaladea, Regular, 13, 300, Clean, Polish},

    {"worn", "termes", kTermes, Italic, 12, 300, Light, Polish},
    {"worn", "libserif", kLiberationSerif, Italic, 11, 400, Light, English},
    {"worn", "termes", kTermes, Bold, 12, 300, Light, Polish},
    {"worn", "libsans", kLiberationSans, Bold, 11, 300, Light, English},
    {"worn", "heros", kHeros, BoldItalic, 12, 300, Light, Polish},
    {"worn", "caladea", kCaladea, Italic, 12, 400, Light, English},
    {"worn", "carlito", kCarlito, Bold, 10, 300, Light, Polish},
    {"worn", "termes", kTermes, Regular, 12, 300, Light, English},
};

/// Far from the series of the practice sheets, which count up from 1 << 32.
constexpr uint64_t kSeed = 0x48454C44ull << 32;

// Indexed by the value of TypeStyle, so the order has to be that of the enumeration.
constexpr const char* kStyleNames[] = {"roman", "bold", "italic", "bolditalic"};

/// GROUP-FACE[-STYLE]-SIZE-DPI-LANGUAGE: the style is named where the group does not say it.
std::string NameOf(const TPageOrder& order) {
    // The first row becomes italic-termes-12pt-300dpi-pl. The worn group mixes styles, so its
    // first row becomes worn-termes-italic-12pt-300dpi-pl; without the style it would clash with
    // the bold Termes page of the same size, resolution and language.
    std::string name = std::string(order.group) + '-' + order.face;
    if (order.wear == Light) name += std::string("-") + kStyleNames[static_cast<size_t>(order.style)];
    name += '-' + std::to_string(static_cast<int>(order.points)) + "pt-" + std::to_string(order.dpi) + "dpi-";
    return name + (order.language == Polish ? "pl" : "en");
}

/// A laser printer's, or a copy's that has lost a little.
TWear WearOf(Wear kind, int32_t dpi, TRandom& random) {
    // Blur is counted in pixels, so it grows with the resolution to stay equally wide on paper:
    // 0.3 to 0.6 at 300 dpi becomes 0.4 to 0.8 at 400.
    const double pixels = dpi / 300.0;
    TWear wear;
    if (kind == Clean) {
        // Each draw moves the generator on, so the order of these lines is a part of the result:
        // swapping two of them, or adding one, changes the printed pages.
        wear.blur = random.Between(0.3, 0.6) * pixels;
        wear.noise = random.Between(0.01, 0.03);
        wear.threshold = random.Around(0.45, 0.55);
        return wear;
    }
    wear.blur = random.Between(0.7, 1.0) * pixels;
    wear.threshold = random.Around(0.4, 0.52);
    wear.noise = random.Between(0.03, 0.05);
    wear.coarseNoise = random.Chance(0.5);
    // The amount is drawn only when there is to be dirt, so the number of draws differs from page
    // to page. That does no harm to other pages, as each has its own generator.
    wear.dirt = random.Chance(0.5) ? random.Between(10, 50) : 0;
    return wear;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings out errors that buffering would hide, such as a full disk. A file that
    // could not be opened ends here as false too.
    return static_cast<bool>(file.flush());
}

/// The number of the piece of prose in its language, so that each piece is printed in several styles.
size_t ProseOf(size_t page) {
    // Counts the earlier pages in the same language and wraps round at the number of pieces. Page
    // 3 is Polish and has one Polish page before it, page 0, so it takes piece 1 if there are at
    // least two. The list of pieces must not be empty, as its size is the divisor.
    size_t earlier = 0;
    for (size_t i = 0; i < page; ++i) earlier += kPages[i].language == kPages[page].language;
    return earlier % Prose(kPages[page].language).size();
}

/// The error, or nothing.
std::string PrintOne(size_t number, const std::string& folder) {
    const TPageOrder& order = kPages[number];
    // The low 32 bits of the seed are zero, so the page number fits in without touching the rest.
    // A generator for each page makes the result independent of the order in which the parallel
    // work is done.
    TRandom random(kSeed | number);
    TPageLayout layout;
    layout.typeface = TypefaceFile(order.family, order.style);
    if (layout.typeface.empty()) return std::string("no such typeface: ") + order.family;
    layout.points = order.points;
    layout.dpi = order.dpi;
    // From here to PrintPage the same generator is used throughout, so these draws must keep their
    // order for the set to stay the same.
    layout.justified = random.Chance(0.5);
    layout.indents = random.Chance(0.5);
    layout.ligatures = random.Chance(0.5);
    layout.leading = random.Between(1.12, 1.3);
    layout.measure = random.Between(5.4, 6.3);
    layout.wear = WearOf(order.wear, order.dpi, random);
    // A clean page stops at the first test and draws nothing here. The spread is at most half a
    // pixel at 300 dpi and two thirds of one at 400.
    if (order.wear == Light && random.Chance(0.4)) layout.spread = random.Between(0, 0.5) * order.dpi / 300;

    const TPrintedPage page = PrintPage(layout, Prose(order.language)[ProseOf(number)], random);
    const TCountedBlock tiff = DibToTiff(page.image.Span());
    const std::string path = folder + '/' + NameOf(order);
    const auto bytes = reinterpret_cast<const char*>(tiff.Span().data());
    // The image is written first and the text only if that succeeded, so a failure can leave an
    // image without its text. An empty TIFF block is reported in the same way as a failed write.
    if (!tiff || !WriteFile(path + ".tif", {bytes, tiff.Size()}) || !WriteFile(path + ".txt", page.truth)) {
        return "cannot write " + path;
    }
    return {};
}

}  // namespace

// Returns 2 for a wrong call, 1 when two names clash or any page fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: pg_pages FOLDER\nPrints the held-out measuring pages into FOLDER.\n", stderr);
        return 2;
    }
    // Checked before anything is printed: two pages with one name would write to the same files,
    // perhaps at the same moment.
    std::set<std::string> names;
    for (const TPageOrder& order : kPages) {
        if (!names.insert(NameOf(order)).second) {
            std::fprintf(stderr, "two pages are named %s\n", NameOf(order).c_str());
            return 1;
        }
    }
    // The folder has to exist, since opening a file for writing does not create it.
    const std::string folder = argv[1];
    int failed = 0;
    for (const std::string& error : InParallel(std::size(kPages), [&](size_t page) {
             // An exception becomes the error text of its own page, so the other pages are still
             // printed and the failure is reported with the rest.
             try {
                 return PrintOne(page, folder);
             } catch (const std::exception& problem) {
                 return std::string(problem.what());
             }
         })) {
        if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
        failed |= !error.empty();
    }
    return failed;
}
