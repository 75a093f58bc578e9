/*
 * Writes board readings, caps, differences and moves as text in a vocabulary's language, and finds
 * catalogue processors from what a user types. CapsInWords is the core: it writes each kind of
 * jumper its own way and fills the vocabulary's patterns through FillPattern. The line, difference
 * and move texts all build on it. MovesInWords takes the list MovesTo gives and writes one line
 * per move under a heading. FindProcessor splits the query with lowerWords, the same way it splits
 * every catalogue name, then matches by number or by words.
 */
#include "words.h"

#include "catalogue.h"

#include <algorithm>
#include <charconv>

namespace orvex {
namespace {

constexpr std::string_view kSpaces = " \t\n\r\f\v";

// Wide enough for "JP10" and two spaces: the settings line up under one another.
constexpr std::size_t kJumperColumn = 6;

// Lowers only ASCII A to Z; every other byte passes unchanged, so multibyte UTF-8 sequences are
// never split or altered.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Splits on any run of kSpaces, so repeated or surrounding spaces give no empty words: "  AMD  K6
// " gives {"amd", "k6"}.
std::vector<std::string> lowerWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(kSpaces, pos)) != std::string_view::npos) {
        // find_first_of gives npos for the last word; min clamps it to the text's end.
        const std::size_t end = std::min(text.find_first_of(kSpaces, pos), text.size());
        std::string word(text.substr(pos, end - pos));
        std::transform(word.begin(), word.end(), word.begin(), lower);
        words.push_back(std::move(word));
        pos = end;
    }
    return words;
}

// Runs of neighbouring capped places, each as its first and last place: JP9's rows B, C, E
// are {1, 2}, {4, 4}.
std::vector<std::pair<std::size_t, std::size_t>> runs(Jumper j, Caps c)
{
    // Bare caps give no runs. A run grows only when the next capped place is last + 1.
    std::vector<std::pair<std::size_t, std::size_t>> out;
    const std::size_t n = CapPlaces(j).size();
    for (std::size_t p = 0; p < n; ++p)
        if (c.has(p)) {
            if (!out.empty() && out.back().second + 1 == p)
                out.back().second = p;
            else
                out.emplace_back(p, p);
        }
    return out;
}

} // namespace

Vocabulary::Vocabulary()
{
    // Every phrase starts as its English source text, so any phrase a vocabulary leaves unset
    // reads in English.
    for (std::size_t i = 0; i < kPhraseCount; ++i)
        texts[i] = EnglishPhrases[i].source;
}

const Vocabulary& EnglishWords()
{
    // Built once, on first call, and shared by every caller.
    static const Vocabulary english;
    return english;
}

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only "%" followed by 1 to 9 is a marker, naming part n - 1. A marker with no such part,
        // "%0", or a trailing "%" is copied as typed: "%3" with two parts stays "%3".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
            && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < parts.size()) {
                out += *(parts.begin() + n);
                // Skips the digit. Parts are appended to out and never rescanned, so a "%1" inside
                // a part stays literal.
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string CapsInWords(Jumper j, Caps c, const Vocabulary& v)
{
    // Caps a jumper cannot hold are written "?" rather than as a guess.
    if (!IsPossible(j, c))
        return "?";
    if (c == kBare)
        return v[Phrase::Open];
    std::string list;
    switch (KindOf(j)) {
    case JumperKind::ThreePin:
        // Bare was handled above, so a three-pin jumper here is on 1-2 or else written 2-3.
        return c == kOn12 ? "1-2" : "2-3";
    case JumperKind::TwoPin:
        return v[Phrase::Closed];
    case JumperKind::Rows:
        for (std::size_t row = 0; row < CapPlaces(j).size(); ++row)
            if (c.has(row))
                (list += list.empty() ? "" : v[Phrase::ListSeparator]) += char('A' + row);
        return FillPattern(list.size() == 1 ? v[Phrase::RowClosed] : v[Phrase::RowsClosed], {list});
    case JumperKind::Pairs:
        // "1 to 4" for two caps side by side, "1-2" for one alone.
        for (const auto& [first, last] : runs(j, c)) {
            // Pair place p covers pins 2p+1 and 2p+2. Run {0, 1} fills PinRun with "1" and "4";
            // run {2, 2} becomes "5-6".
            const std::string from = std::to_string(2 * first + 1);
            const std::string to = std::to_string(2 * last + 2);
            list += list.empty() ? "" : v[Phrase::ListSeparator];
            list += first == last ? FillPattern("%1-%2", {from, to})
                                  : FillPattern(v[Phrase::PinRun], {from, to});
        }
        return FillPattern(v[Phrase::PinsClosed], {list});
    }
    return "?";
}

std::string CapsInWords(Jumper j, const std::optional<Caps>& c, const Vocabulary& v)
{
    // A jumper not read is written with the NotRead phrase instead of caps.
    return c ? CapsInWords(j, *c, v) : v[Phrase::NotRead];
}

std::vector<JumperInWords> ReadingInWords(const BoardReading& r, const Vocabulary& v)
{
    std::vector<JumperInWords> lines;
    for (Jumper j : AllJumpers)
        if (r[j])
            lines.push_back({j, CapsInWords(j, *r[j], v)});
    return lines;
}

std::string ReadingAsLines(const BoardReading& r, const Vocabulary& v)
{
    std::string text;
    for (const JumperInWords& line : ReadingInWords(r, v)) {
        const std::string_view name = JumperName(line.jumper);
        text += name;
        // Pads each name to kJumperColumn, so the caps text lines up: "JP6" gets three spaces,
        // "JP10" two.
        text.append(kJumperColumn - name.size(), ' ');
        text += line.words;
        text += '\n';
    }
    return text;
}

const std::string& ExpectedWords(Jumper j, const Vocabulary& v)
{
    // Indexed by the numeric value of JumperKind, so this order must follow the enum's: three-pin,
    // two-pin, rows, pairs.
    constexpr std::array<Phrase, 4> byKind = {Phrase::ExpectedThreePin, Phrase::ExpectedTwoPin,
                                              Phrase::ExpectedRows, Phrase::ExpectedPairs};
    return v[byKind[static_cast<std::size_t>(KindOf(j))]];
}

std::string DifferenceInWords(const Difference& d, std::size_t entry, const Vocabulary& v)
{
    // Pattern parts: %1 jumper, %2 caps on the board, %3 caps the entry wants, %4 the processor's
    // trimmed name.
    return FillPattern(v[Phrase::Difference],
                       {JumperName(d.jumper), CapsInWords(d.jumper, d.onBoard, v),
                        CapsInWords(d.jumper, d.forEntry, v),
                        ProcessorName(CpuCatalogue.at(entry).text)});
}

std::string DifferenceInWords(const Difference& d, const Vocabulary& v)
{
    return FillPattern(v[Phrase::DifferenceUnder],
                       {JumperName(d.jumper), CapsInWords(d.jumper, d.onBoard, v),
                        CapsInWords(d.jumper, d.forEntry, v)});
}

std::string FixedDifferenceInWords(const Difference& d, const Vocabulary& v)
{
    // JP4 on 2-3 gets its own warning instead of the general fixed-jumper text.
    if (d.jumper == Jumper::JP4 && d.onBoard == kOn23)
        return v[Phrase::ClearsCmos];
    return FillPattern(v[Phrase::FixedWarning],
                       {JumperName(d.jumper), CapsInWords(d.jumper, d.onBoard, v),
                        CapsInWords(d.jumper, d.forEntry, v)});
}

std::string MoveInWords(const Move& m, const Vocabulary& v)
{
    const std::string_view name = JumperName(m.jumper);
    // A jumper not read has no present caps to compare, so the text names only the whole setting
    // wanted.
    if (!m.from)
        return FillPattern(v[Phrase::SetTo], {name, CapsInWords(m.jumper, m.to, v)});
    const bool oneCap =
        KindOf(m.jumper) == JumperKind::ThreePin || KindOf(m.jumper) == JumperKind::TwoPin;
    if (m.to == kBare && oneCap)
        return FillPattern(v[Phrase::TakeCapOff], {name});
    switch (KindOf(m.jumper)) {
    case JumperKind::ThreePin:
        if (*m.from == kBare)
            return FillPattern(v[Phrase::PutCapOn], {name, CapsInWords(m.jumper, m.to, v)});
        return FillPattern(v[Phrase::MoveCap], {name, CapsInWords(m.jumper, *m.from, v),
                                                CapsInWords(m.jumper, m.to, v)});
    case JumperKind::TwoPin:
        // Going bare was handled above and the caps differ, so a two-pin jumper reaching here was
        // bare and needs its one cap.
        return FillPattern(v[Phrase::PutCap], {name});
    case JumperKind::Rows:
    case JumperKind::Pairs:
        break;
    }
    // JP9's rows or JP1's pairs: those to cap, then those to bare.
    const bool rows = KindOf(m.jumper) == JumperKind::Rows;
    std::string changes;
    // Two passes, capping first and baring second. Rows {B, C} to {C, E} give CloseRow "E", then
    // OpenRow "B", joined by ChangeSeparator.
    for (const bool capping : {true, false}) {
        std::string places;
        std::size_t count = 0;
        for (std::size_t p = 0; p < CapPlaces(m.jumper).size(); ++p) {
            // Skips places whose state does not change, and places changing the other way from
            // this pass.
            if (m.to.has(p) == m.from->has(p) || m.to.has(p) != capping)
                continue;
            places += places.empty() ? "" : v[Phrase::ListSeparator];
            places +=
                rows ? std::string(1, char('A' + p))
                     : FillPattern("%1-%2", {std::to_string(2 * p + 1), std::to_string(2 * p + 2)});
            ++count;
        }
        // A pass with no places adds nothing, so no empty phrase or stray separator appears.
        if (count == 0)
            continue;
        const Phrase one = rows ? (capping ? Phrase::CloseRow : Phrase::OpenRow)
                                : (capping ? Phrase::PutCapOnPins : Phrase::TakeCapOffPins);
        const Phrase more = rows ? (capping ? Phrase::CloseRows : Phrase::OpenRows)
                                 : (capping ? Phrase::PutCapsOnPins : Phrase::TakeCapsOffPins);
        changes += changes.empty() ? "" : v[Phrase::ChangeSeparator];
        changes += FillPattern(v[count == 1 ? one : more], {places});
    }
    return FillPattern(v[Phrase::Changes], {name, changes});
}

std::string MovesInWords(const BoardReading& r, std::size_t entry, const Vocabulary& v)
{
    const std::string_view processor = ProcessorName(CpuCatalogue.at(entry).text);
    const std::vector<Move> moves = MovesTo(r, entry);
    if (moves.empty())
        return FillPattern(v[Phrase::NothingToMove], {processor}) + '\n';
    std::string text = FillPattern(v[Phrase::MovesFor], {processor}) + '\n';
    for (const Move& m : moves)
        text += MoveInWords(m, v) + '\n';
    return text;
}

std::string_view ProcessorName(std::string_view listText)
{
    // Trims spaces only, not tabs. A text of nothing but spaces gives an empty name.
    const std::size_t first = listText.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return listText.substr(first, listText.find_last_not_of(' ') - first + 1);
}

std::optional<std::string> SettingInWords(std::string_view listText, std::int32_t tag,
                                          const Vocabulary& v)
{
    const std::optional<int> setting = GetSettingNumber(tag);
    // Empty when the tag maps to no setting number, or the number has no chart row.
    const std::optional<BoardReading> reading = setting ? ReadingOfSetting(*setting) : std::nullopt;
    if (!reading)
        return std::nullopt;
    return std::string(ProcessorName(listText)) + '\n' + ReadingAsLines(*reading, v);
}

std::string ProcessorInWords(std::size_t index, const Vocabulary& v)
{
    const CpuEntry& entry = CpuCatalogue.at(index);
    // Every catalogue tag selects a row (checked beside the catalogue).
    return *SettingInWords(entry.text, entry.tag, v);
}

WhichResult FindProcessor(std::string_view which)
{
    const std::vector<std::string> query = lowerWords(which);
    // A query that is empty or only spaces matches nothing.
    if (query.empty())
        return {WhichOutcome::Nothing, {}};

    // A number: all digits, counted from 1 as the list is numbered.
    const std::string& word = query.front();
    // Only a single all-digit word is read as a list number, so "486 dx" goes to the word search.
    // from_chars rejects overflow; 0, or a number above kCpuCount, is BadNumber.
    if (query.size() == 1
        && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::size_t number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || number < 1
            || number > kCpuCount)
            return {WhichOutcome::BadNumber, {}};
        return {WhichOutcome::Found, {number - 1}};
    }

    // Every word of the query lies inside some word of the name.
    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < kCpuCount; ++i) {
        const std::vector<std::string> name = lowerWords(CpuCatalogue[i].text);
        // Both sides are lowered by lowerWords, and each query word need only lie inside some word
        // of the name. "k6 2" matches a name with words containing "k6" and "2", and one name word
        // may serve two query words.
        if (std::all_of(query.begin(), query.end(), [&](const std::string& q) {
                return std::any_of(name.begin(), name.end(), [&](const std::string& w) {
                    return w.find(q) != std::string::npos;
                });
            }))
            matches.push_back(i);
    }
    // More than one match is Several, with every match index kept in list order.
    const WhichOutcome outcome = matches.empty()       ? WhichOutcome::NoMatch
                                 : matches.size() == 1 ? WhichOutcome::Found
                                                       : WhichOutcome::Several;
    return {outcome, std::move(matches)};
}

} // namespace orvex
