#include "reading.h"

#include "catalogue.h"
#include "words.h"

#include <algorithm>

namespace orvex {
namespace {

// Every setting of the chart reads back whole: each jumper in a state a cap can leave it in,
// and its pins drawn again exactly as the chart has them.
constexpr bool everySettingReadsWhole()
{
    for (int setting = 1; setting <= kSettingCount; ++setting) {
        const BoardReading r = *ReadingOfSetting(setting);
        for (const std::optional<Caps>& c : r.caps)
            if (!c)
                return false;
        if (PinsOf(r) != *GetPinStates(setting))
            return false;
        if (ReadingOfMarks(MarksOf(r)) != r)
            return false;
    }
    return true;
}
static_assert(everySettingReadsWhole(),
              "every settings row must be caps on whole places: a three-pin jumper on 1-2 or "
              "2-3, JP9's rows and JP1's pairs capped whole");

// The fixed marks drawn from the fixed caps are the drawing's own: JP4 on 1-2, JP11 and row F
// of JP9 bare.
constexpr bool fixedMarksAsDrawn()
{
    const MarkStates marks = MarksOf(*ReadingOfSetting(1));
    for (std::size_t i = kPinCount; i < AllPinMarks.size(); ++i) {
        const bool capped = AllPinMarks[i].name == "h1jp4" || AllPinMarks[i].name == "h2jp4";
        if ((marks[i] == PinState::Closed) != capped)
            return false;
    }
    return true;
}
static_assert(fixedMarksAsDrawn());

// Wide enough for "JP10" and two spaces: the settings line up under one another.
constexpr std::size_t kJumperColumn = 6;

constexpr std::string_view kOpen = "open";

std::string pinRange(std::size_t firstPair, std::size_t lastPair)
{
    const std::string from = std::to_string(2 * firstPair + 1);
    const std::string to = std::to_string(2 * lastPair + 2);
    return firstPair == lastPair ? from + "-" + to : from + " to " + to;
}

// ---- Reading words typed by a person ----

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Words and digits as tokens, each dash a token of its own; commas, colons and other marks
// only separate. Dashes typed as en or em dashes count as dashes. Runs of letters and digits
// split where one turns into the other ("1to4" reads as 1, to, 4).
std::vector<std::string> tokens(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "\xE2\x80\x93" || text.substr(i, 3) == "\xE2\x80\x94") {
            plain += '-';
            i += 2;
            continue;
        }
        plain += lower(text[i]);
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i < plain.size();) {
        const char c = plain[i];
        if (c == '-') {
            out.emplace_back("-");
            ++i;
        } else if (isAlnum(c)) {
            const bool digit = c >= '0' && c <= '9';
            std::size_t end = i;
            while (end < plain.size() && isAlnum(plain[end])
                   && ((plain[end] >= '0' && plain[end] <= '9') == digit))
                ++end;
            out.emplace_back(plain.substr(i, end - i));
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

using Tokens = std::vector<std::string>;

bool isOpenWords(const Tokens& t)
{
    if (t.size() == 1)
        return t[0] == "open" || t[0] == "off" || t[0] == "bare" || t[0] == "none";
    return t == Tokens{"no", "cap"} || t == Tokens{"not", "capped"};
}

bool isClosedWord(const std::string& w)
{
    return w == "closed" || w == "close" || w == "on" || w == "capped" || w == "shorted";
}

// Drops the leading words of `lead` and one trailing closed-word ("pins 2-3 closed" -> 2-3).
Tokens core(Tokens t, std::initializer_list<std::string_view> lead)
{
    auto isLead = [&](const std::string& w) {
        return std::find(lead.begin(), lead.end(), w) != lead.end();
    };
    std::size_t first = 0;
    while (first < t.size() && isLead(t[first]))
        ++first;
    t.erase(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(first));
    if (!t.empty() && isClosedWord(t.back()))
        t.pop_back();
    return t;
}

std::optional<int> number(const std::string& w)
{
    if (w.size() != 1 || w[0] < '0' || w[0] > '9')
        return std::nullopt;
    return w[0] - '0';
}

// "1-2", "1 to 2" or "1 2" at `at`: the two pin numbers and how many tokens they took.
struct Range {
    int from, to;
    std::size_t length;
};
std::optional<Range> range(const Tokens& t, std::size_t at, bool bare)
{
    if (at >= t.size())
        return std::nullopt;
    const std::optional<int> from = number(t[at]);
    if (!from)
        return std::nullopt;
    if (at + 2 < t.size() && (t[at + 1] == "-" || t[at + 1] == "to"))
        if (const std::optional<int> to = number(t[at + 2]))
            return Range{*from, *to, 3};
    if (bare && at + 1 < t.size())
        if (const std::optional<int> to = number(t[at + 1]))
            return Range{*from, *to, 2};
    return std::nullopt;
}

std::optional<Caps> threePinFromWords(const Tokens& all)
{
    if (isOpenWords(all))
        return kBare;
    const Tokens t = core(all, {"cap", "on", "pins", "pin"});
    const std::optional<Range> r = range(t, 0, true);
    if (!r || r->length != t.size())
        return std::nullopt;
    if (r->from == 1 && r->to == 2)
        return kOn12;
    if (r->from == 2 && r->to == 3)
        return kOn23;
    return std::nullopt;
}

std::optional<Caps> twoPinFromWords(const Tokens& all)
{
    if (isOpenWords(all))
        return kBare;
    if (all.size() == 1 && isClosedWord(all[0]))
        return kClosed;
    const Tokens t = core(all, {"cap", "on", "pins", "pin"});
    const std::optional<Range> r = range(t, 0, true);
    if (r && r->length == t.size() && r->from == 1 && r->to == 2)
        return kClosed;
    return std::nullopt;
}

std::optional<Caps> rowsFromWords(const Tokens& all)
{
    if (isOpenWords(all))
        return kBare;
    const Tokens t = core(all, {"rows", "row"});
    std::uint8_t rows = 0;
    for (const std::string& w : t) {
        if (w == "and" || w == "row" || w == "rows")
            continue;
        for (char c : w) {
            if (c < 'a' || c > 'e')
                return std::nullopt;
            rows = static_cast<std::uint8_t>(rows | (1U << (c - 'a')));
        }
    }
    if (rows == 0)
        return std::nullopt;
    return Caps{rows};
}

std::optional<Caps> pairsFromWords(const Tokens& all)
{
    if (isOpenWords(all))
        return kBare;
    const Tokens t = core(all, {"pins", "pin"});
    std::uint8_t pairs = 0;
    for (std::size_t at = 0; at < t.size();) {
        if (t[at] == "and") {
            ++at;
            continue;
        }
        const std::optional<Range> r = range(t, at, false);
        // A run of whole pairs: from an odd pin to an even one above it, within 1 to 6.
        if (!r || r->from % 2 != 1 || r->to % 2 != 0 || r->from >= r->to || r->to > 6)
            return std::nullopt;
        for (int pin = r->from; pin < r->to; pin += 2)
            pairs = static_cast<std::uint8_t>(pairs | (1U << ((pin - 1) / 2)));
        at += r->length;
    }
    if (pairs == 0)
        return std::nullopt;
    return Caps{pairs};
}

std::string collapsedLower(std::string_view text)
{
    std::string out;
    for (char c : text) {
        const bool space =
            c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
        if (space) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += lower(c);
        }
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

bool isProcessorName(std::string_view line)
{
    const std::string want = collapsedLower(line);
    return std::any_of(CpuCatalogue.begin(), CpuCatalogue.end(), [&](const CpuEntry& e) {
        return collapsedLower(ProcessorName(e.text)) == want;
    });
}

} // namespace

std::vector<Caps> AllCaps(Jumper j)
{
    std::vector<Caps> all;
    for (unsigned v = 0; v < (1U << CapPlaces(j).size()); ++v)
        if (const Caps c{static_cast<std::uint8_t>(v)}; IsPossible(j, c))
            all.push_back(c);
    return all;
}

BoardReading ReadingOfEntry(std::size_t index)
{
    // Every catalogue tag selects a row (checked beside the catalogue).
    return *ReadingOfSetting(CpuCatalogue.at(index).tag / 100);
}

BoardReading ClickMark(const BoardReading& r, std::string_view markName)
{
    for (const PinMark& m : AllPinMarks) {
        if (m.name != markName)
            continue;
        const Jumper j = *JumperNamed(m.jumper);
        const Caps before = r[j].value_or(kBare);
        if (!Covers(j, Caps{static_cast<std::uint8_t>((1U << CapPlaces(j).size()) - 1)}, m.pin))
            return r; // JP9 row F: no cap goes there
        BoardReading next = r;
        next[j] = CapsAfterClick(j, before, m.pin);
        return next;
    }
    return r;
}

std::string CapsInWords(Jumper j, Caps c)
{
    if (!IsPossible(j, c))
        return "?";
    if (c == kBare)
        return std::string(kOpen);
    switch (KindOf(j)) {
    case JumperKind::ThreePin:
        return c == kOn12 ? "1-2" : "2-3";
    case JumperKind::TwoPin:
        return "closed";
    case JumperKind::Rows: {
        std::string rows;
        std::size_t count = 0;
        for (std::size_t row = 0; row < CapPlaces(j).size(); ++row) {
            if (!c.has(row))
                continue;
            if (count++ > 0)
                rows += ", ";
            rows += static_cast<char>('A' + row);
        }
        return (count == 1 ? "row " : "rows ") + rows + " closed";
    }
    case JumperKind::Pairs: {
        // Runs of neighbouring pairs: "1 to 4" for two caps side by side, "1-2" for one alone.
        std::string runs;
        const std::size_t n = CapPlaces(j).size();
        for (std::size_t p = 0; p < n;) {
            if (!c.has(p)) {
                ++p;
                continue;
            }
            std::size_t last = p;
            while (last + 1 < n && c.has(last + 1))
                ++last;
            if (!runs.empty())
                runs += ", ";
            runs += pinRange(p, last);
            p = last + 1;
        }
        return "pins " + runs + " closed";
    }
    }
    return "?";
}

std::string CapsInWords(Jumper j, const std::optional<Caps>& c)
{
    return c ? CapsInWords(j, *c) : std::string("not read");
}

std::vector<JumperInWords> ReadingInWords(const BoardReading& r)
{
    std::vector<JumperInWords> lines;
    for (Jumper j : AllJumpers)
        if (r[j])
            lines.push_back({j, CapsInWords(j, *r[j])});
    return lines;
}

std::string ReadingAsLines(const BoardReading& r)
{
    std::string text;
    for (const JumperInWords& line : ReadingInWords(r)) {
        const std::string_view name = JumperName(line.jumper);
        text += name;
        text.append(kJumperColumn - name.size(), ' ');
        text += line.words;
        text += '\n';
    }
    return text;
}

std::optional<Caps> CapsFromWords(Jumper j, std::string_view words)
{
    const Tokens t = tokens(words);
    if (t.empty())
        return std::nullopt;
    switch (KindOf(j)) {
    case JumperKind::ThreePin:
        return threePinFromWords(t);
    case JumperKind::TwoPin:
        return twoPinFromWords(t);
    case JumperKind::Rows:
        return rowsFromWords(t);
    case JumperKind::Pairs:
        return pairsFromWords(t);
    }
    return std::nullopt;
}

std::string_view ExpectedWords(Jumper j)
{
    switch (KindOf(j)) {
    case JumperKind::ThreePin:
        return "1-2, 2-3 or open";
    case JumperKind::TwoPin:
        return "closed or open";
    case JumperKind::Rows:
        return "the rows of A to E that are closed (\"rows B, C closed\"), or open";
    case JumperKind::Pairs:
        return "pins 1 to 4 closed, pins 3 to 6 closed, other pins of 1-2, 3-4 and 5-6 closed, "
               "or open";
    }
    return {};
}

ReadLine ReadJumperLine(std::string_view line)
{
    const std::string text = collapsedLower(line);
    if (text.empty())
        return {ReadLine::Outcome::Blank};
    if (isProcessorName(text))
        return {ReadLine::Outcome::Processor};
    // "jp", an optional space, the number, an optional colon or equals sign.
    if (text.rfind("jp", 0) != 0)
        return {ReadLine::Outcome::NoJumper};
    std::size_t at = 2;
    if (at < text.size() && text[at] == ' ')
        ++at;
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    const std::optional<Jumper> jumper = at > digits && at - digits <= 2
                                             ? JumperNamed("JP" + text.substr(digits, at - digits))
                                             : std::nullopt;
    // The number must end there: "JP62-3" is no jumper of this board.
    if (!jumper || (at < text.size() && text[at] != ' ' && text[at] != ':' && text[at] != '='))
        return {ReadLine::Outcome::NoJumper};
    const std::optional<Caps> caps = CapsFromWords(*jumper, std::string_view(text).substr(at));
    if (!caps)
        return {ReadLine::Outcome::BadWords, *jumper};
    return {ReadLine::Outcome::Setting, *jumper, *caps};
}

Identification Identify(const BoardReading& r)
{
    Identification id;
    for (Jumper j : AllJumpers)
        if (IsFixed(j) && r[j] && *r[j] != FixedCaps(j))
            id.fixedDifferences.push_back({j, *r[j], FixedCaps(j)});

    std::vector<Candidate> all;
    for (std::size_t entry = 0; entry < kCpuCount; ++entry) {
        const BoardReading want = ReadingOfEntry(entry);
        Candidate c{entry, {}};
        for (Jumper j : AllJumpers)
            if (!IsFixed(j) && r[j] && *r[j] != *want[j])
                c.differences.push_back({j, *r[j], *want[j]});
        if (c.differences.empty())
            id.matches.push_back(entry);
        all.push_back(std::move(c));
    }
    if (!id.matches.empty())
        return id;
    std::size_t fewest = kJumperCount;
    for (const Candidate& c : all)
        fewest = std::min(fewest, c.differences.size());
    for (Candidate& c : all)
        if (c.differences.size() == fewest)
            id.nearest.push_back(std::move(c));
    return id;
}

std::string DifferenceInWords(const Difference& d, std::size_t entry)
{
    return std::string(JumperName(d.jumper)) + ": " + CapsInWords(d.jumper, d.onBoard)
           + " on this board, " + CapsInWords(d.jumper, d.forEntry) + " for "
           + std::string(ProcessorName(CpuCatalogue.at(entry).text));
}

std::string FixedDifferenceInWords(const Difference& d)
{
    return std::string(JumperName(d.jumper)) + ": " + CapsInWords(d.jumper, d.onBoard)
           + " on this board, " + CapsInWords(d.jumper, d.forEntry) + " for every processor";
}

} // namespace orvex
