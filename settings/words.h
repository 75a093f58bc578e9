#pragma once

// The jumpers in words: the one describer that `--show`, the clipboard, the screen reader and
// the reading's answer use, the words an owner may write for a cap on and a cap off, and the
// choice of a processor by its number or by words of its name.
//
// The English here is the only English of these words in the program. The window and the
// command line give the describer the same texts in the user's language: the build's lupdate
// takes `JumperPhrase` for `QT_TRANSLATE_NOOP3`, in the context "orvex::JumperWords".

#include "reading.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// One text of the jumpers' words: its English and the note that tells it from a like one.
struct PhraseText {
    const char* source;
    const char* disambiguation;
};

/// Marks a text for the translators (read by lupdate as `QT_TRANSLATE_NOOP3`).
constexpr PhraseText JumperPhrase(std::string_view /*context*/, const char* source,
                                  const char* disambiguation = "")
{
    return {source, disambiguation};
}

/// The texts the jumpers are put into and read by, in the order of `EnglishPhrases`.
enum class Phrase : std::uint8_t {
    Open,             ///< any jumper with no cap
    Closed,           ///< a two-pin jumper capped
    RowClosed,        ///< JP9, one row capped: %1 its letter
    RowsClosed,       ///< JP9, rows capped: %1 their letters
    PinsClosed,       ///< JP1: %1 its runs of capped pairs
    PinRun,           ///< JP1, neighbouring pairs capped: pins %1 to %2
    ListSeparator,    ///< between rows and between runs of pins
    NotRead,          ///< a jumper not read
    Difference,       ///< %1 the jumper, %2 its caps on the board, %3 the entry's, %4 the processor
    FixedWarning,     ///< JP4 or JP11 out of place: %1 the jumper, %2 its caps, %3 its fixed caps
    ClearsCmos,       ///< JP4 on 2-3
    ExpectedThreePin, ///< what a reading takes for a three-pin jumper, for an error message
    ExpectedTwoPin,
    ExpectedRows,
    ExpectedPairs,
    ClosedWords, ///< words for a cap on, every form, a space between
    OpenWords,   ///< words for no cap
    ToWords,     ///< words for a run of pins or rows ("1 to 4")
    AndWords,    ///< words between pins or rows ("1 and 2")
    OrWords,     ///< words that leave a choice open: a line with one is never read
    NoWords,     ///< words that deny a cap ("no cap", "not capped")
    OtherWords,  ///< words that carry nothing for the reading ("pins", "jumper", "is")
    MoveCap,     ///< the moves to the processor fitted, one a jumper: %1 the jumper ...
    PutCapOn,
    PutCap,
    TakeCapOff,
    SetTo,
    Changes, ///< %1 the jumper, %2 its rows or pairs to change, apart by `ChangeSeparator`
    CloseRow,
    CloseRows,
    OpenRow,
    OpenRows,
    PutCapOnPins,
    PutCapsOnPins,
    TakeCapOffPins,
    TakeCapsOffPins,
    MovesFor,        ///< before the moves: %1 the processor
    NothingToMove,   ///< %1 the processor
    DifferenceUnder, ///< a difference beneath the processor's name: %1 jumper, %2 board, %3 chart
    ChangeSeparator, ///< between the changes of one move ("close row D, open row B")
};

inline constexpr std::size_t kPhraseCount = static_cast<std::size_t>(Phrase::ChangeSeparator) + 1;

// clang-format off
/// The English of every phrase, each with its note to the translators.
inline constexpr std::array<PhraseText, kPhraseCount> EnglishPhrases = {{
    //: A jumper with no cap on its pins (the manual's word for a bare jumper).
    JumperPhrase("orvex::JumperWords", "open", "jumper"),
    //: A two-pin jumper with its cap on (pins connected): the manual's word.
    JumperPhrase("orvex::JumperWords", "closed", "jumper"),
    //: JP9: one of its rows A to E capped; %1 is the row's letter, which stays as on the board.
    JumperPhrase("orvex::JumperWords", "row %1 closed"),
    //: JP9: several rows capped; %1 lists their letters ("B, C, E").
    JumperPhrase("orvex::JumperWords", "rows %1 closed"),
    //: JP1: pairs of its pins 1 to 6 capped; %1 lists them ("1 to 4", "1-2, 5-6").
    JumperPhrase("orvex::JumperWords", "pins %1 closed"),
    //: JP1: caps on neighbouring pairs, from pin %1 to pin %2 ("1 to 4").
    JumperPhrase("orvex::JumperWords", "%1 to %2"),
    //: Between the rows or runs of pins of one jumper ("B, C, E"; "1-2, 5-6").
    JumperPhrase("orvex::JumperWords", ", "),
    //: A jumper whose caps the user has not told.
    JumperPhrase("orvex::JumperWords", "not read"),
    //: A jumper that differs: %1 the jumper ("JP3"), %2 its caps on the user's board, %3 the
    //: caps the chart gives processor %4.
    JumperPhrase("orvex::JumperWords", "%1: %2 on this board, %3 for %4"),
    //: JP4 or JP11 (never moved for a processor) found otherwise: %1 the jumper, %2 its caps
    //: on the user's board, %3 the caps it always has.
    JumperPhrase("orvex::JumperWords",
                 "Warning: %1 is %2 on this board, but %3 for every processor."),
    //: JP4 found with its cap on 2-3, which clears the CMOS settings (the board's hint for JP4).
    JumperPhrase("orvex::JumperWords", "Warning: JP4 on 2-3 clears the CMOS settings; put its "
                                       "cap back on 1-2 before the board is started."),
    //: What --identify takes for a three-pin jumper.
    JumperPhrase("orvex::JumperWords", "1-2, 2-3 or open"),
    //: What --identify takes for a two-pin jumper.
    JumperPhrase("orvex::JumperWords", "closed or open"),
    //: What --identify takes for JP9; the example in quotes must be written as the program
    //: writes a reading of two rows.
    JumperPhrase("orvex::JumperWords",
                 "the rows of A to E that are closed (\"rows B, C closed\"), or open"),
    //: What --identify takes for JP1, in the program's own words for JP1.
    JumperPhrase("orvex::JumperWords", "pins 1 to 4 closed, pins 3 to 6 closed, other pins of "
                                       "1-2, 3-4 and 5-6 closed, or open"),
    //: Every word an owner may write for a jumper with its cap on, in every form (gender,
    //: number), a space between; case and accents do not matter. The English ones are read
    //: as well, whatever the language.
    JumperPhrase("orvex::JumperWords", "closed close shorted short capped jumpered installed "
                                       "fitted connected bridged on", "words read"),
    //: Every word an owner may write for a jumper with no cap, in every form, a space between.
    JumperPhrase("orvex::JumperWords", "open opened off bare removed uncapped none empty",
                 "words read"),
    //: The words between the first and last pin of a run ("pins 1 to 4"), a space between.
    JumperPhrase("orvex::JumperWords", "to through thru", "words read"),
    //: The words between pins or rows named one by one ("pins 1 and 2"), a space between.
    JumperPhrase("orvex::JumperWords", "and plus", "words read"),
    //: The words that leave a choice ("1-2 or 2-3"): a line holding one is refused.
    JumperPhrase("orvex::JumperWords", "or either", "words read"),
    //: The words that deny a cap ("no cap", "not capped"), a space between.
    JumperPhrase("orvex::JumperWords", "no not without", "words read"),
    //: The words around a setting that tell nothing of it ("jumper on pins 1 and 2", "JP10 is
    //: closed"), a space between: jumper, cap, pin, row in every form, and the like.
    JumperPhrase("orvex::JumperWords", "jumper jumpers cap caps pin pins row rows is are set "
                                       "at the position", "words read"),
    //: A move to set the board for the processor fitted: %1 the jumper, %2 and %3 the pins
    //: ("JP7: move the cap from 1-2 to 2-3").
    JumperPhrase("orvex::JumperWords", "%1: move the cap from %2 to %3"),
    //: A move: a bare three-pin jumper takes a cap on %2 ("2-3").
    JumperPhrase("orvex::JumperWords", "%1: put a cap on %2"),
    //: A move: a bare two-pin jumper takes a cap.
    JumperPhrase("orvex::JumperWords", "%1: put a cap on"),
    //: A move: the jumper's cap comes off.
    JumperPhrase("orvex::JumperWords", "%1: take the cap off"),
    //: A move for a jumper the user did not give: %2 its caps for the processor.
    JumperPhrase("orvex::JumperWords", "%1: not read; set it to %2"),
    //: A move on JP9 or JP1: %2 lists what changes ("close row D, open row B").
    JumperPhrase("orvex::JumperWords", "%1: %2", "moves"),
    //: JP9: a row to cap; %1 its letter.
    JumperPhrase("orvex::JumperWords", "close row %1"),
    //: JP9: rows to cap; %1 their letters ("B, D").
    JumperPhrase("orvex::JumperWords", "close rows %1"),
    //: JP9: a row whose cap comes off.
    JumperPhrase("orvex::JumperWords", "open row %1"),
    //: JP9: rows whose caps come off.
    JumperPhrase("orvex::JumperWords", "open rows %1"),
    //: JP1: a pair to cap; %1 its pins ("5-6").
    JumperPhrase("orvex::JumperWords", "put a cap on pins %1"),
    //: JP1: pairs to cap; %1 their pins ("1-2, 5-6").
    JumperPhrase("orvex::JumperWords", "put caps on pins %1"),
    //: JP1: a pair whose cap comes off.
    JumperPhrase("orvex::JumperWords", "take the cap off pins %1"),
    //: JP1: pairs whose caps come off.
    JumperPhrase("orvex::JumperWords", "take the caps off pins %1"),
    //: Before the moves: %1 the processor to be fitted.
    JumperPhrase("orvex::JumperWords", "To set this board for %1:"),
    //: No move needed: %1 the processor to be fitted.
    JumperPhrase("orvex::JumperWords", "This board is set for %1 already: nothing to move."),
    //: A jumper that differs, beneath the processor's name: %1 the jumper, %2 its caps on the
    //: user's board, %3 the caps the chart gives that processor.
    JumperPhrase("orvex::JumperWords", "%1: %2 on this board, %3 in the chart"),
    //: Between the changes of one move on JP9 or JP1 ("close row D, open row B"): the
    //: sentence's own separator, where the rows or pins within a change keep the list's.
    JumperPhrase("orvex::JumperWords", ", ", "between changes"),
}};
// clang-format on

/// The jumpers' texts in one language, by `Phrase`: the chart's English unless filled from a
/// translation. Patterns take `%1`, `%2`... for the parts put in (`FillPattern`).
struct Vocabulary {
    std::array<std::string, kPhraseCount> texts;

    Vocabulary();
    [[nodiscard]] const std::string& operator[](Phrase p) const
    {
        return texts[static_cast<std::size_t>(p)];
    }
    [[nodiscard]] std::string& operator[](Phrase p) { return texts[static_cast<std::size_t>(p)]; }
};

/// The chart's own English words: what every function here uses unless given others.
[[nodiscard]] const Vocabulary& EnglishWords();

/// `pattern` with `%1`, `%2`... replaced by `parts` in one pass (a part's own "%2" stays).
[[nodiscard]] std::string FillPattern(std::string_view pattern,
                                      std::initializer_list<std::string_view> parts);

/// The caps of one jumper in the chart's words:
/// - three-pin: "1-2", "2-3", "open";
/// - two-pin: "closed", "open";
/// - JP9: "row B closed", "rows B, C, E closed", "open";
/// - JP1: "pins 1 to 4 closed", "pins 3 to 6 closed", "pins 1-2 closed", "pins 1-2, 5-6 closed",
///   "pins 1 to 6 closed", "open".
/// Caps `IsPossible` does not allow come out as "?".
[[nodiscard]] std::string CapsInWords(Jumper j, Caps c, const Vocabulary& v = EnglishWords());

/// The same for a jumper that may not have been read: "not read" then.
[[nodiscard]] std::string CapsInWords(Jumper j, const std::optional<Caps>& c,
                                      const Vocabulary& v = EnglishWords());

/// One line of a setting in words: {JP9, "rows B, C, E closed"}.
struct JumperInWords {
    Jumper jumper;
    std::string words;
};

/// The jumpers read, JP1 to JP11, each in its words (jumpers not read are left out).
[[nodiscard]] std::vector<JumperInWords> ReadingInWords(const BoardReading& r,
                                                        const Vocabulary& v = EnglishWords());

/// The lines `--show` and the clipboard print for a reading: "JP1   pins 1 to 4 closed\n",
/// the jumper's name padded to one column, one line per jumper read.
[[nodiscard]] std::string ReadingAsLines(const BoardReading& r,
                                         const Vocabulary& v = EnglishWords());

/// What a reading takes for jumper `j`, for an error message: "1-2, 2-3 or open".
[[nodiscard]] const std::string& ExpectedWords(Jumper j, const Vocabulary& v = EnglishWords());

/// "JP3: closed on this board, open for INTEL PENTIUM 100 MHz (3.3v)" (the processor's name
/// as `ProcessorName` gives it).
[[nodiscard]] std::string DifferenceInWords(const Difference& d, std::size_t entry,
                                            const Vocabulary& v = EnglishWords());

/// The same beneath the processor's name: "JP3: closed on this board, open in the chart".
[[nodiscard]] std::string DifferenceInWords(const Difference& d,
                                            const Vocabulary& v = EnglishWords());

/// A fixed jumper found out of place, as a warning: "Warning: JP4 on 2-3 clears the CMOS
/// settings; put its cap back on 1-2 ...", "Warning: JP11 is closed on this board, but open
/// for every processor."
[[nodiscard]] std::string FixedDifferenceInWords(const Difference& d,
                                                 const Vocabulary& v = EnglishWords());

/// One move in the chart's notation: "JP7: move the cap from 1-2 to 2-3", "JP3: take the cap
/// off", "JP9: close row D, open row B".
[[nodiscard]] std::string MoveInWords(const Move& m, const Vocabulary& v = EnglishWords());

/// The moves that set board `r` for entry `entry`, one line each after a line naming the
/// processor; or the one line saying it is set for it already. Each line ends in a newline.
[[nodiscard]] std::string MovesInWords(const BoardReading& r, std::size_t entry,
                                       const Vocabulary& v = EnglishWords());

// ---- Processors by name --------------------------------------------------------------------

/// A processor's name as people write it: the list's text without the spaces at either end
/// (the spaces inside, doubled or not, are kept).
[[nodiscard]] std::string_view ProcessorName(std::string_view listText);

/// The processor and its jumpers in words, one line each, each line ending in a newline:
/// the name, then "JP1   pins 1 to 4 closed" and so on down to JP11, the fixed JP4 and JP11
/// too (`ReadingAsLines`). Empty when the tag selects no setting.
[[nodiscard]] std::optional<std::string> SettingInWords(std::string_view listText, std::int32_t tag,
                                                        const Vocabulary& v = EnglishWords());

/// The same for entry `index` (from 0) of the processor list.
[[nodiscard]] std::string ProcessorInWords(std::size_t index, const Vocabulary& v = EnglishWords());

/// What a `--show` argument picked out of the processor list.
enum class WhichOutcome : std::uint8_t {
    Found,     ///< exactly one processor
    BadNumber, ///< all digits, but not a number from 1 to 31
    NoMatch,   ///< words that no processor's name holds
    Several,   ///< words that more than one processor's name holds
    Nothing,   ///< no number and no words at all
};

struct WhichResult {
    WhichOutcome outcome;
    std::vector<std::size_t> entries; ///< list indexes (from 0): the one found, or every match
};

/// Picks a processor by its number in the list (1 to 31, all digits), or by words that each
/// appear inside a word of its name, ignoring case ("K6 PR233", "6x86l 200").
[[nodiscard]] WhichResult FindProcessor(std::string_view which);

} // namespace orvex
