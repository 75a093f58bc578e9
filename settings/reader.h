#pragma once

// Jumpers as owners write them, in any language the program speaks: "JP6 2-3",
// "JP6 jumper on pins 1 and 2", "- JP10 is closed", "JP7 2-3, JP8 1-2", "JP9 B-C-E",
// "JP9 Reihen B und C geschlossen", "ＪＰ１０　ショート".
//
// The reader takes text already folded by the program's edge (Unicode compatibility form, case
// folded beyond ASCII, accents dropped, every dash a '-', words of different scripts apart);
// ASCII letters keep the case typed, so that a row typed as the board prints it ("B") is told
// from a short word of the language ("e", Italian for "and"). One grammar reads every
// language: the jumper's name, pin numbers, row letters, dashes and separators; only the
// words come from the language (`Lexicon`), and the English ones are always read too.
//
// A line is never guessed: a line that could mean two things, or names a pin or row no cap
// sits on, is refused, with the part to blame.

#include "jumpers.h"
#include "words.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvex {

/// What a word does in a setting.
enum class WordRole : std::uint8_t { Closed, Open, To, And, Or, No, Other };

/// The words of one language, each with its role, in lower case.
struct Lexicon {
    std::vector<std::pair<std::string, WordRole>> words;

    [[nodiscard]] std::optional<WordRole> find(std::string_view word) const;
};

/// The words of a vocabulary whose texts are folded as the reader takes them: its lists of
/// words (`Phrase::ClosedWords` ...), its words for open and closed, and the words of its own
/// patterns, so that whatever the describer writes in it reads back.
[[nodiscard]] Lexicon LexiconOf(const Vocabulary& folded);

/// The English words: read whatever the language.
[[nodiscard]] const Lexicon& EnglishLexicon();

/// What is wrong with a jumper's words.
enum class Problem : std::uint8_t {
    NoState,     ///< nothing said of the caps, or "closed" where the pins are needed ("JP9 closed")
    UnknownWord, ///< a word that is no word for a jumper's caps
    NoPlace,     ///< pins or rows no cap sits on ("JP7 2-4", "JP6 1-3", "JP9 row F")
    TwoMeanings, ///< a choice left open ("1-2 or 2-3", "closed open", "1-2 2-3", "B-E")
};

/// One jumper's caps as read.
struct JumperSetting {
    Jumper jumper;
    Caps caps;
    friend bool operator==(const JumperSetting&, const JumperSetting&) = default;
};

/// One line of a reading as an owner typed it.
struct ReadLine {
    enum class Outcome : std::uint8_t {
        Setting,   ///< `settings` read: one jumper or several
        Blank,     ///< nothing to read: spaces, a list mark alone, a "#" comment
        Processor, ///< a processor's name as `--show` prints it: nothing to read
        NoJumper,  ///< words that are no jumper of the board, JP1 to JP11 (`blamed`)
        BadWords,  ///< `jumper` named, with words that name none of its states (`problem`)
    };
    Outcome outcome = Outcome::Blank;
    std::vector<JumperSetting> settings; ///< in the order written
    Jumper jumper{};                     ///< BadWords: the jumper whose words are wrong
    Problem problem{};                   ///< BadWords: what is wrong
    std::string blamed;                  ///< NoJumper, BadWords: the part to blame, as read
};

/// Reads one folded line with the words of `language` and the English ones: list marks
/// ("- ", "* ", "1. ", "2) ") and anything after "#" are passed over; several jumpers may
/// share a line, apart by spaces, commas or semicolons.
[[nodiscard]] ReadLine ReadJumperLine(std::string_view line,
                                      const Lexicon& language = EnglishLexicon());

/// The caps that the folded words `words` name for jumper `j`; empty when they name none.
[[nodiscard]] std::optional<Caps> CapsFromWords(Jumper j, std::string_view words,
                                                const Lexicon& language = EnglishLexicon());

} // namespace orvex
