/*
 * Makes up the words of a sheet one at a time, each from a chain of random draws. PracticeWord
 * takes a real word, a random one or a number and may dress it with a stop, quotes or brackets;
 * ClumpWord only puts letters round a clump. The text is in code page 1250, one byte a character,
 * which lets the code index, pick and capitalise single characters. The draws come from the
 * caller's generator in order, so one draw more or less changes the text after it.
 */
#include "trainer/sheets/practice_text.h"

#include <sstream>
#include <vector>

#include "foundation/code_page.h"

namespace {

// Repeats are weights, since Pick gives each entry the same chance: 'the' comes three times as
// often as a word listed once. The literals join into one string, so a line without its closing
// space would fuse two words.
constexpr const char* kEnglish =
    "the the the of of and and to to in in a a is it that was for on are as with his they at be this from I "
    "I "
    "have or by one had not but what all were when we there can an your which their said if do will each "
    "about "
    "how up out them then she many some so these would other into has more her two like him see time could "
    "no "
    "make than first been its who now people my made over did down only way find use may water long little "
    "very "
    "after words called just where most know get through back much before go good new write our used me man "
    "too "
    "any day same right look think also around another came come work three must because does part even "
    "place "
    "well such here take why things help put years different away again off went old number great tell men "
    "say "
    "small every found still between name should home big give air line set own under read last never us "
    "left "
    "end along while might next sound below saw something thought both few those always show large often "
    "together asked house world going want school important until form food keep children feet land side "
    "without boy once animal life enough took four head above kind began almost live page got earth need far "
    "hand high year mother light country father let night picture being study second soon story since white "
    "ever paper hard near sentence better best across during today however sure knew try told young sun "
    "thing "
    "whole hear example heard several change answer room sea against top turned learn point city play toward "
    "five himself usually money seen morning government modern return journal major project object quality "
    "question require public university information international size prize final field flow fly effect "
    "it's don't didn't I'm I've you're we'll that's company's It In If Is It In Italy India Island Indeed II "
    "III";

constexpr const char* kPolish =
    "i i i w w w z z na na się się nie nie do to że a o jak ale po co tak za od jest przez czy tylko jego "
    "już "
    "może ich był była było będzie sobie jeszcze dla tym tego ze który która które których gdy pod przed nad "
    "bez przy też także również bardzo teraz kiedy gdzie więc więcej wszystko można trzeba być mieć zrobić "
    "powiedział chciał mógł miał wziąć iść znaleźć rok roku lat czas dzień życie człowiek ludzie praca pracy "
    "sprawa państwo świat miejsce część sposób słowo ręka głowa woda ziemia miasto kraj szkoła dziecko "
    "ojciec "
    "matka prawo ustawa artykuł przepis wniosek decyzja spółka członek zgodnie według między ponieważ jeżeli "
    "właśnie często później wcześniej dziś wśród około każdy żaden różny duży mały nowy pierwszy główny "
    "własny "
    "ważny możliwość wartość ilość działalność jakość całość środek ściana światło śnieg świadek źródło źle "
    "łódź więź gałąź przyjaźń woźny groźba żona żyć rząd urząd ciąg pieniądze miesiąc tysiąc sąd mąż są mają "
    "mogą będą swoją imię zwierzę język pięć pamięć następnie względu szczęście koniec końca słońce pań koń "
    "polskiej społeczny historii linii informacji produkcji organizacji funkcja forma firma fakt ogólny wzór "
    "podróż król ósmy góra południe północ wschód zachód odpowiedź ćwiczenie ćma łatwy ładny biały zły stół "
    "informacja instytut inny ile idea Polska Warszawa Kraków Gdańsk Poznań Wrocław Śląsk Łukasz Żuraw"_cp;

// Picked evenly, so 'ż' is as frequent as 'e': one letter in 35.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyząćęłńóśźż"_cp;
constexpr std::string_view kDigits = "0123456789";

std::vector<std::string> WordsOf(const char* text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Both lengths are included: 1 and 4 give 1 plus 0 to 3 characters. Equal lengths fix the size but
// still use up a draw. longest must not be below shortest.
std::string RandomString(std::string_view characters, int32_t shortest, int32_t longest, TRandom& random) {
    std::string text(shortest + random.Below(longest - shortest + 1), ' ');
    for (char& character : text) character = random.Pick(characters);
    return text;
}

std::string Word(TRandom& random) {
    // Split on the first call and kept. Picking the language before the word gives each language
    // half of the real words, however long its list.
    static const std::vector<std::string> languages[] = {WordsOf(kEnglish), WordsOf(kPolish)};
    const bool real = random.Chance(0.7);
    std::string word = real ? random.Pick(random.Pick(languages)) : RandomString(kLetters, 1, 7, random);
    // Of the real words 8% go to capitals throughout, and 15% of the remaining 92%, some 14% in
    // all, get a capital first letter. front() needs at least one character, which both sources
    // supply.
    if (random.Chance(real ? 0.08 : 0.3)) return ToUpper(word);
    if (random.Chance(real ? 0.15 : 0.4)) word.front() = ToUpper(word.front());
    return word;
}

std::string Number(TRandom& random) {
    std::string number = RandomString(kDigits, 1, 4, random);
    if (random.Chance(0.3)) {
        number += RandomString(".,:-/+", 1, 1, random);
        number += RandomString(kDigits, 2, 3, random);
    }
    // The percent sign is tried first and returns, so no number gets both signs; the dollar falls
    // to 10% of the other 85%.
    if (random.Chance(0.15)) return number + '%';
    return random.Chance(0.1) ? '$' + number : number;
}

}  // namespace

std::string PracticeWord(TRandom& random) {
    constexpr std::string_view kSigns = "--–—&&++/"_cp;
    // Repeats weight the choice: 6 of the 19 are commas. The backslash keeps the two question
    // marks and the hyphen from being read as a trigraph for '~'.
    constexpr std::string_view kStops = "....,,,,,,::;;!!?\?-";
    // Two bytes each, read below as pair[0] to open and pair[1] to close. Round brackets are three
    // of the ten.
    constexpr std::string_view kPairs[] = {"()",   "()",    "()",    "[]", "{}",
                                           "\"\"", "„”"_cp, "“”"_cp, "''", "‘’"_cp};

    if (random.Chance(0.04)) return RandomString(kSigns, 1, 1, random);
    std::string word = random.Chance(0.13) ? Number(random) : Word(random);
    if (random.Chance(0.02)) word += '-' + Word(random);
    if (const size_t place = word.find('\''); place != word.npos && random.Chance(0.6)) word[place] = U'’'_cp;

    // Decides between "(word.)" and "(word).", and matters only if a pair is drawn below.
    const bool stopInside = random.Chance(0.3);
    const std::string stop = random.Chance(0.3) ? RandomString(kStops, 1, 1, random) : "";
    if (!random.Chance(0.12)) return word + stop;
    const std::string_view pair = random.Pick(kPairs);
    return stopInside ? pair[0] + word + stop + pair[1] : pair[0] + word + pair[1] + stop;
}

// Up to two letters go on either side of the clump: "a", "rn" and "es" make "arnes". Clumps have
// two or three characters, so a word has 2 to 7. Neither capitals nor stops are added.
std::string ClumpWord(TRandom& random) {
    static const std::vector<std::string> clumps = WordsOf(
        "rn rn rn rm rm ri rt rt ru ry ry rv rw rz rr rf fi fi fi fl fl ff ffi ft fo fu tt ti tr tw ty th "
        "vy vi wy wy wi yw kw ky ki xt (j (f f) cj ej ij aj ąj ił ły ll li in un zn"_cp);
    constexpr std::string_view kCommon = "aaacdeeehiiklmnnooprssttuwyz";
    std::string word = RandomString(kCommon, 0, 2, random);
    word += random.Pick(clumps);
    return word + RandomString(kCommon, 0, 2, random);
}
