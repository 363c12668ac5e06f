// The block compressor.
#include "bench/bench.h"
#include "compress/encode/compress_block.h"
#include "tests/support/page_painter.h"

namespace {

// The length in bytes that the two made-up inputs aim at: the text reaches or slightly passes it,
// and the run of equal bytes has it exactly.
constexpr size_t kInputSize = 2000000;

/// With EnglishProse it is longer than the dictionary, so that repeating it gives the coder nothing.
constexpr std::string_view kStory =
    "The town had kept its records in the cellar of the old court house for as long as anyone could "
    "remember. They stood on wooden shelves along the north wall, tied with tape and marked by year, and "
    "nobody went down to look at them unless there was a quarrel about a field or a will. When the river "
    "rose in the spring of that year, the water came in under the door during the night, and by the "
    "morning the lowest two shelves were standing in it. The clerk, who had worked there for thirty years, "
    "carried the books up the stairs by himself before anybody else had arrived, and laid them open on the "
    "floor of the hall with the windows wide.\n"
    "It took most of the summer to dry them. Some of the pages had stuck together and had to be parted "
    "with a thin knife, and on others the ink had run so badly that only the printed headings could still "
    "be read. The council met twice to talk about the matter. At the first meeting they agreed that "
    "something ought to be done, and at the second they agreed that there was no money to do it with. It "
    "was the teacher from the school across the square who said that the older children could copy what "
    "was left, if somebody would show them how, and that it would do them no harm to learn where their "
    "families had come from.\n"
    "So the work began in the autumn, on three afternoons of the week. The children sat in pairs at the "
    "long table, one of them reading and the other writing, and the clerk walked up and down behind them "
    "and answered their questions. At first there were a great many questions. They did not know the old "
    "words for the trades, or the measures in which land and grain had been counted, and they could not "
    "understand why the same man should spell his own name in four different ways. After a month they had "
    "stopped asking, and after two they were correcting the clerk, who took it better than his wife had "
    "thought he would.\n"
    "What they found was for the most part very ordinary. People had been born, had married the people who "
    "lived next to them, had bought a little land or lost it, and had died. There had been a fire in the "
    "street of the bakers, and a hard winter in which the mill had stood still for eleven weeks. A bridge "
    "had been built, and had been paid for by a toll that was still being collected long after the bridge "
    "itself had fallen down. But the children had walked along those streets every day of their lives, and "
    "they went home in the evening and told their parents things about their own houses that the parents "
    "had never heard.\n"
    "Before long the parents started to come as well. They brought letters and photographs that had been "
    "lying in drawers, and asked whether these would be of any use, and the clerk, who had never been able "
    "to refuse a piece of paper, said that they would. By the end of the second year there was more in the "
    "hall than there had ever been in the cellar, and it had become quite impossible to find anything. A "
    "woman who wanted to know when her grandfather had come to the town was told that it was certainly "
    "written down somewhere, and that she was welcome to look for it, and she was still looking when the "
    "lamps were lit.\n"
    "The answer was an index, and the making of it lasted longer than the copying had. Every name was "
    "written on a card, with the number of the book and of the page on which it stood, and the cards were "
    "kept in boxes that the shoemaker had given them. There were rules for the spelling, which had to be "
    "changed several times, and each time that they were changed a part of the work had to be done again. "
    "The teacher said afterwards that she had learned more about order in those years than in all her time "
    "at the college, and that the chief thing she had learned was to write the rules down before she began "
    "and to keep them short.\n"
    "Many years later, when the children had children of their own, a young man came from the city with a "
    "machine that could take a picture of a page in a few seconds. He had been told to expect a room full "
    "of damp and dust, and he had allowed himself the whole of the winter for it. He found instead that "
    "everything was in its place, that every page had its number, and that an old woman at the desk could "
    "tell him from memory which of the books had a leaf missing. He was finished in five weeks. Since he "
    "had already paid for his room, he stayed on until the spring, and spent the time in reading what he "
    "had photographed.\n"
    "He said that the machine could read the printed pages well enough, so long as they were clean and lay "
    "straight on the glass, but that it made strange mistakes where the water had been. It would take a "
    "stain for a letter, or two letters for one, and it had no way of knowing that what it had written was "
    "nonsense. For those pages he used the copies that the children had made, which were clear and round "
    "and very nearly always right. At the foot of each of them stood two names and a date, and he put "
    "these into his list with all the rest, because it seemed to him that by now they were a part of the "
    "history of the town.\n"
    "The old woman asked him what would happen to the books, now that there were pictures of them. He told "
    "her that they should be kept exactly as they were, and as far from the river as possible. Pictures "
    "could be lost as easily as paper, he said, and rather more quickly, and the only safe thing was to "
    "have more than one copy of everything and to keep the copies in different places. She said that she "
    "could have told him that when she was twelve years old. Then she made him some tea, and showed him "
    "the mark on the wall of the cellar where the water had stood, which the clerk had painted over in red "
    "so that it should not be forgotten.\n"
    "People write to the town now from all over the world, from places that the first clerk would have had "
    "to look for on a map. Most of them want to know the same few things: whether there was ever a family "
    "of their name, where the house stood, and why they went away. The first two questions can usually be "
    "answered on the same day. The third is harder, because the books say only that a man sold his field "
    "in March and was not there to be counted in the autumn, and whatever he may have thought about it he "
    "took with him. The letters that go back say so, and add that the visitor would be welcome to come and "
    "see the field.\n"
    "A few of them do come. They arrive on the morning bus and stand for a while in the square, looking "
    "about them as if they expected to recognise something, and then they go into the hall and are given a "
    "chair at the long table. The boxes of cards are still there, although there is no longer any need for "
    "them, and it is nearly always the cards that they ask to see. They find their own name, in the "
    "handwriting of a child who has been dead for some time, and they hold it by the edges, and after a "
    "minute or two they put it back carefully in the place from which they took it.\n";

// Prints three lines for one input: the coding speed, the coded size as a share of the plain size,
// and the decoding speed. The order is needed, because the coding runs fill the block that the
// other two lines read. A goal left out has the kind None, so its figure is printed without a
// verdict. The input must not be empty, as its size is a divisor.
void Measure(const std::string& what, ByteView plain, TGoal coding = {}, TGoal share = {},
             TGoal decoding = {}) {
    // Declared outside the timed work so that the block of the last coding run outlives the timing
    // and can be weighed and decoded.
    TCountedBlock coded;
    // Bytes per millisecond, divided by 1000, are megabytes per second, with a megabyte of
    // 1,000,000 bytes, unlike the 1 << 20 of PeakMegabytes. For example, 2,000,000 bytes coded in
    // 500 ms are 4000 bytes per ms, or 4 MB/s, which meets a goal of at least 3. The time is the
    // best of the five runs that Milliseconds makes by default.
    const auto speed = [&](const std::function<void()>& work) {
        return plain.size() / Milliseconds(work) / 1000;
    };
    Figure("coding " + what, speed([&] { coded = CodeBlock(plain); }), "MB/s", coding);
    // The factor 100.0 comes first so that the division is done in floating point; whole numbers
    // would round a share below one down to zero. A block of 900,000 bytes from 2,000,000 gives
    // 45.00, within a goal of at most 50.
    Figure("  size", 100.0 * coded.Size() / plain.size(), "%", share);
    // This speed too is reckoned on the plain size, not the coded one, so that it can be set
    // beside the coding speed. Keep holds on to the decoded result, which nothing else reads and
    // which the compiler might otherwise leave uncomputed.
    Figure("  decoding", speed([&] { Keep(DecodeBlock(coded.Span(), kLongestCodedInput)); }), "MB/s",
           decoding);
}

}  // namespace

// Three inputs of different character: prose, which has to be coded by its letters and words; one
// byte repeated, the extreme of redundancy; and the packed bits of a page image.
BENCH(Compressor) {
    // Grows by whole pairs of the two texts and is not cut, so it ends less than one pair beyond
    // kInputSize.
    std::string text;
    while (text.size() < kInputSize) text.append(kStory).append(EnglishProse());
    // The goals go by position: coding at 3 MB/s or more, a size of 50% or less, decoding at 30
    // MB/s or more.
    Measure("English text", BytesOfText(text), AtLeast(3), AtMost(50), AtLeast(30));
    // The empty braces hold the place of the size goal, so that the last argument still reaches
    // the decoding speed.
    Measure("a run of equal bytes", Bytes(kInputSize, 'a'), AtLeast(3), {}, AtLeast(30));
    // Without goals these figures can only be read, not missed. The speeds are reckoned on the
    // length of the packed image, not on kInputSize.
    Measure("an A4 page image", SamplePage().image.Packed());
}
