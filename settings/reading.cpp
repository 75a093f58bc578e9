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

std::string pinRange(std::size_t firstPair, std::size_t lastPair, const Vocabulary& v)
{
    const std::string from = std::to_string(2 * firstPair + 1);
    const std::string to = std::to_string(2 * lastPair + 2);
    return firstPair == lastPair ? from + "-" + to : FillPattern(v.pinRun, {from, to});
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

// ---- Words in another language, as the describer writes them ----

// The next code point of UTF-8 `text` at `i` (advanced past it); a byte that starts no valid
// sequence stands for itself.
char32_t nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length <= 1 || i + length > text.size()) {
        ++i;
        return lead;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Lower case for the letters the board's languages write in Latin and Cyrillic script, and
// the full-width digits and Latin letters a Japanese input method types, as plain ones.
char32_t folded(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1 ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0xFF10 && c <= 0xFF19)
        return c - 0xFF10 + U'0';
    if (c >= 0xFF21 && c <= 0xFF3A)
        return c - 0xFF21 + U'a';
    if (c >= 0xFF41 && c <= 0xFF5A)
        return c - 0xFF41 + U'a';
    return c;
}

// Marks that only separate words: spaces of every width, commas, colons and quotes, the
// Japanese ones too.
bool separates(char32_t c)
{
    if (c < 0x80)
        return !(c >= U'a' && c <= U'z') && !(c >= U'0' && c <= U'9') && c != U'-';
    switch (c) {
    case 0xA0:
    case 0xAB:
    case 0xBB:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x202F:
    case 0x3000:
    case 0x3001:
    case 0x3002:
    case 0x300C:
    case 0x300D:
    case 0x30FB:
    case 0xFF08:
    case 0xFF09:
    case 0xFF0C:
    case 0xFF1A:
    case 0xFF1B:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200B;
    }
}

// Words as tokens for comparing one language's words with another's typing of them: letters
// of any script in lower case, digits, each dash a token; runs split where letters turn to
// digits. ("Reihen B, C geschlossen" and "reihen b c  GESCHLOSSEN" give the same tokens.)
Tokens foldedTokens(std::string_view text)
{
    enum class Kind { Separator, Dash, Digit, Letter };
    Tokens out;
    Kind last = Kind::Separator;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = folded(nextCodePoint(text, i));
        if (c == 0x2013 || c == 0x2014 || c == 0x2212 || c == 0xFF0D)
            c = U'-';
        const Kind kind = separates(c)             ? Kind::Separator
                          : c == U'-'              ? Kind::Dash
                          : c >= U'0' && c <= U'9' ? Kind::Digit
                                                   : Kind::Letter;
        if (kind == Kind::Separator) {
            last = kind;
            continue;
        }
        if (kind == Kind::Dash || kind != last)
            out.emplace_back();
        appendUtf8(out.back(), c);
        last = kind;
    }
    return out;
}

// The caps whose words in `v` are `words`, token for token. JP9's rows are taken in either
// number, as people type them ("rows B closed", "row B, C closed"), as the English words are.
std::optional<Caps> capsInVocabulary(Jumper j, std::string_view words, const Vocabulary& v)
{
    const Tokens typed = foldedTokens(words);
    if (typed.empty())
        return std::nullopt;
    for (const Caps c : AllCaps(j)) {
        if (foldedTokens(CapsInWords(j, c, v)) == typed)
            return c;
        if (KindOf(j) == JumperKind::Rows && c != kBare) {
            Vocabulary otherNumber = v;
            std::swap(otherNumber.rowClosed, otherNumber.rowsClosed);
            if (foldedTokens(CapsInWords(j, c, otherNumber)) == typed)
                return c;
        }
    }
    return std::nullopt;
}

} // namespace

const Vocabulary& EnglishWords()
{
    static const Vocabulary english;
    return english;
}

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
            && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < parts.size()) {
                out += *(parts.begin() + n);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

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

std::string CapsInWords(Jumper j, Caps c, const Vocabulary& v)
{
    if (!IsPossible(j, c))
        return "?";
    if (c == kBare)
        return v.open;
    switch (KindOf(j)) {
    case JumperKind::ThreePin:
        return c == kOn12 ? "1-2" : "2-3";
    case JumperKind::TwoPin:
        return v.closed;
    case JumperKind::Rows: {
        std::string rows;
        std::size_t count = 0;
        for (std::size_t row = 0; row < CapPlaces(j).size(); ++row) {
            if (!c.has(row))
                continue;
            if (count++ > 0)
                rows += v.listSeparator;
            rows += static_cast<char>('A' + row);
        }
        return FillPattern(count == 1 ? v.rowClosed : v.rowsClosed, {rows});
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
                runs += v.listSeparator;
            runs += pinRange(p, last, v);
            p = last + 1;
        }
        return FillPattern(v.pinsClosed, {runs});
    }
    }
    return "?";
}

std::string CapsInWords(Jumper j, const std::optional<Caps>& c, const Vocabulary& v)
{
    return c ? CapsInWords(j, *c, v) : v.notRead;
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
        text.append(kJumperColumn - name.size(), ' ');
        text += line.words;
        text += '\n';
    }
    return text;
}

namespace {

std::optional<Caps> capsFromEnglish(Jumper j, std::string_view words)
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

} // namespace

std::optional<Caps> CapsFromWords(Jumper j, std::string_view words, const Vocabulary& v)
{
    // The user's language first: its words may look like English ones that mean otherwise.
    if (&v != &EnglishWords())
        if (const std::optional<Caps> c = capsInVocabulary(j, words, v))
            return c;
    return capsFromEnglish(j, words);
}

std::string_view ExpectedWords(Jumper j, const Vocabulary& v)
{
    switch (KindOf(j)) {
    case JumperKind::ThreePin:
        return v.expectedThreePin;
    case JumperKind::TwoPin:
        return v.expectedTwoPin;
    case JumperKind::Rows:
        return v.expectedRows;
    case JumperKind::Pairs:
        return v.expectedPairs;
    }
    return {};
}

ReadLine ReadJumperLine(std::string_view line, const Vocabulary& v)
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
    // A mark from beyond ASCII ends it too: a Japanese colon, "JP9："
    if (!jumper
        || (at < text.size() && text[at] != ' ' && text[at] != ':' && text[at] != '='
            && static_cast<unsigned char>(text[at]) < 0x80))
        return {ReadLine::Outcome::NoJumper};
    const std::optional<Caps> caps = CapsFromWords(*jumper, std::string_view(text).substr(at), v);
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

std::string DifferenceInWords(const Difference& d, std::size_t entry, const Vocabulary& v)
{
    return FillPattern(v.difference, {JumperName(d.jumper), CapsInWords(d.jumper, d.onBoard, v),
                                      CapsInWords(d.jumper, d.forEntry, v),
                                      ProcessorName(CpuCatalogue.at(entry).text)});
}

std::string FixedDifferenceInWords(const Difference& d, const Vocabulary& v)
{
    return FillPattern(v.fixedDifference,
                       {JumperName(d.jumper), CapsInWords(d.jumper, d.onBoard, v),
                        CapsInWords(d.jumper, d.forEntry, v)});
}

} // namespace orvex
