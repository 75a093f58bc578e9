#include "reader.h"

#include "catalogue.h"

#include <algorithm>

namespace orvex {
namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A word, a number or a mark of a folded line, in lower case, and where it stands in the line.
struct Token {
    enum class Kind : std::uint8_t { Number, Word, Mark };
    Kind kind;
    std::string text;
    std::size_t begin;
    std::size_t end;
    bool capital;        ///< one ASCII letter typed in upper case: a row as the board prints it
    bool elided = false; ///< a word cut short by an apostrophe ("l'", "sull'")

    [[nodiscard]] bool is(Kind k, std::string_view t) const { return kind == k && text == t; }
    [[nodiscard]] bool isLetter() const { return kind == Kind::Word && text.size() == 1; }
};
using Kind = Token::Kind;

// Runs of digits, runs of letters (folded already: words of different scripts stand apart), and
// single marks. A "#" ends the line: a comment follows.
std::vector<Token> tokens(std::string_view line)
{
    std::vector<Token> out;
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == '#')
            break;
        if (c <= ' ' || c == 0x7F) {
            ++i;
            continue;
        }
        const auto same = [&](auto in) {
            std::size_t end = i + 1;
            while (end < line.size() && in(static_cast<unsigned char>(line[end])))
                ++end;
            return end;
        };
        const auto inWord = [](unsigned char b) { return isLetter(b) || b >= 0x80; };
        const Kind kind = isDigit(c) ? Kind::Number : inWord(c) ? Kind::Word : Kind::Mark;
        const std::size_t end = isDigit(c) ? same(isDigit) : inWord(c) ? same(inWord) : i + 1;
        std::string text(line.substr(i, end - i));
        std::transform(text.begin(), text.end(), text.begin(), lower);
        out.push_back({kind, std::move(text), i, end, end == i + 1 && c >= 'A' && c <= 'Z'});
        if (kind == Kind::Word && end < line.size() && line[end] == '\'')
            out.back().elided = true;
        i = end;
    }
    return out;
}

int numberOf(const Token& t)
{
    // More digits than any pin or jumper has: a number none of them is.
    return t.text.size() > 3 ? 999 : std::stoi(t.text);
}

std::optional<WordRole> roleOf(std::string_view word, const Lexicon& language)
{
    if (const std::optional<WordRole> role = language.find(word))
        return role;
    return EnglishLexicon().find(word);
}

// ---- One jumper's words ----

// A token as the grammar sees it.
struct Sym {
    enum class Kind : std::uint8_t { Pin, Row, To, Dash, And, Or, Closed, Open, No, Skip, Bad };
    Kind kind;
    int value = 0; ///< a pin's number, a row's place (A is 0)
};
using SymKind = Sym::Kind;

Sym symOfRole(WordRole role)
{
    constexpr std::array<SymKind, 7> byRole = {SymKind::Closed, SymKind::Open, SymKind::To,
                                               SymKind::And,    SymKind::Or,   SymKind::No,
                                               SymKind::Skip};
    return {byRole[static_cast<std::size_t>(role)]};
}

Sym symOfMark(char c, bool last)
{
    switch (c) {
    case '-':
        return {SymKind::Dash};
    case '~':
        return {SymKind::To};
    case ',':
    case ';':
    case '&':
    case '+':
        return {SymKind::And};
    case '/':
        return {SymKind::Or};
    case ':':
    case '=':
    case '\'':
        return {SymKind::Skip};
    case '.':
    case '!':
        return {last ? SymKind::Skip : SymKind::Bad};
    default:
        return {SymKind::Bad};
    }
}

// What one reading of a jumper's words gives: its caps, or the problem and the tokens to blame.
struct Verdict {
    std::optional<Caps> caps;
    Problem problem = Problem::NoState;
    std::size_t first = 0; ///< tokens to blame, `first` to `last`; none when `first > last`
    std::size_t last = 0;

    static Verdict blame(Problem p, std::size_t first, std::size_t last)
    {
        return {std::nullopt, p, first, last};
    }
    static Verdict blame(Problem p) { return {std::nullopt, p, 1, 0}; }
};

// A run of pins or rows: one alone, or from `lo` to `hi`.
struct Item {
    int lo, hi;
    std::size_t first, last; ///< its tokens
    bool dashed;             ///< rows: joined to the one before by a dash
};

Verdict judge(Jumper j, const std::vector<Sym>& s)
{
    const bool rows = KindOf(j) == JumperKind::Rows;
    const auto operand = [&](std::size_t k) {
        return k < s.size() && (s[k].kind == SymKind::Pin || s[k].kind == SymKind::Row);
    };
    // The operand next to `k` either way, past words that tell nothing ("dal pin 1 al pin 4").
    const auto operandBefore = [&](std::size_t k) {
        while (k > 0 && s[k - 1].kind == SymKind::Skip)
            --k;
        return k > 0 && operand(k - 1);
    };
    const auto operandAfter = [&](std::size_t k) {
        while (k + 1 < s.size() && s[k + 1].kind == SymKind::Skip)
            ++k;
        return operand(k + 1);
    };
    std::vector<Item> items;
    std::optional<std::size_t> closed, open, no, either;
    bool range = false;
    bool dash = false;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const Sym& sym = s[k];
        switch (sym.kind) {
        case SymKind::Pin:
        case SymKind::Row:
            if (rows != (sym.kind == SymKind::Row))
                return Verdict::blame(Problem::NoPlace, k, k); // pin numbers on JP9
            if (range) {
                items.back().hi = sym.value;
                items.back().last = k;
                if (sym.value <= items.back().lo)
                    return Verdict::blame(Problem::NoPlace, items.back().first, k);
            } else {
                items.push_back({sym.value, sym.value, k, k, dash});
            }
            range = dash = false;
            break;
        case SymKind::Dash:
        case SymKind::To:
            if (operandBefore(k) && operandAfter(k))
                (rows && sym.kind == SymKind::Dash ? dash : range) = true;
            else if (sym.kind == SymKind::To && !operandAfter(k))
                return Verdict::blame(Problem::UnknownWord, k, k);
            // Else a "to" before the pins ("set to 1-2") or a dash that joins nothing.
            break;
        case SymKind::Or:
            either = either.value_or(k);
            break;
        case SymKind::Closed:
            closed = closed.value_or(k);
            break;
        case SymKind::Open:
            open = open.value_or(k);
            break;
        case SymKind::No:
            no = no.value_or(k);
            break;
        case SymKind::And:
        case SymKind::Skip:
            break;
        case SymKind::Bad:
            return Verdict::blame(Problem::UnknownWord, k, k);
        }
    }
    if (either)
        return Verdict::blame(Problem::TwoMeanings, *either, *either);
    // "closed ... open", "not open": the caps said both ways.
    if (open && (closed || no)) {
        const std::size_t later = std::max(*open, closed ? *closed : *no);
        return Verdict::blame(Problem::TwoMeanings, later, later);
    }
    if (items.empty()) {
        if (no || open) // "open", "no cap", "not capped"
            return {kBare};
        if (closed && KindOf(j) == JumperKind::TwoPin)
            return {kClosed};
        return closed ? Verdict::blame(Problem::NoState, *closed, *closed)
                      : Verdict::blame(Problem::NoState);
    }
    if (open || no) // pins named, and said to be bare
        return Verdict::blame(Problem::TwoMeanings, open ? *open : *no, open ? *open : *no);

    PinSet pins = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Two rows joined by one dash: "B-C" is both, but "B-E" could be B to E as well as B
        // and E. Three or more ("B-C-E") can only be a list.
        if (item.dashed && !(i + 1 < items.size() && items[i + 1].dashed)
            && !(i >= 2 && items[i - 1].dashed) && item.lo - items[i - 1].hi > 1)
            return Verdict::blame(Problem::TwoMeanings, items[i - 1].first, item.last);
        for (int v = item.lo; v <= item.hi; ++v) {
            const bool exists = rows ? v < static_cast<int>(CapPlaces(j).size())
                                     : v >= 1 && v <= static_cast<int>(PinCount(j));
            if (!exists)
                return Verdict::blame(Problem::NoPlace, item.first, item.last);
            const PinSet bits = rows ? CapPlaces(j)[static_cast<std::size_t>(v)]
                                     : static_cast<PinSet>(1U << (v - 1));
            if (pins & bits) // a pin named twice: one cap or two?
                return Verdict::blame(Problem::TwoMeanings, item.first, item.last);
            pins |= bits;
        }
    }
    if (const std::optional<Caps> caps = CapsCovering(j, pins))
        return {caps};
    return Verdict::blame(Problem::NoPlace, items.front().first, items.back().last);
}

// Reads the words of jumper `j`, tokens `t`. On JP9 a single letter is a row, but a letter that
// is also a word of the language ("a", Spanish "to"; "e", Italian "and") is a row only when
// typed as the board prints it, a word when the other rows are typed so; otherwise both
// readings are tried, and one is taken only when the other is impossible or the same.
Verdict readWords(Jumper j, const std::vector<Token>& t, const Lexicon& language)
{
    const bool rows = KindOf(j) == JumperKind::Rows;
    const bool rowsInCapitals =
        std::any_of(t.begin(), t.end(), [](const Token& k) { return k.capital; });
    std::vector<Sym> s;
    std::vector<std::size_t> either; // tokens read as a row or as a word
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Token& token = t[k];
        if (token.kind == Kind::Number) {
            s.push_back({SymKind::Pin, numberOf(token)});
            continue;
        }
        if (token.kind == Kind::Mark) {
            s.push_back(symOfMark(token.text.front(), k + 1 == t.size()));
            continue;
        }
        if (token.elided) { // an article or preposition cut short: "l'", "dell'", "sull'"
            s.push_back({SymKind::Skip});
            continue;
        }
        const std::optional<WordRole> role = roleOf(token.text, language);
        const bool row = rows && token.isLetter() && token.text.front() >= 'a';
        if (row && (!role || token.capital)) {
            s.push_back({SymKind::Row, token.text.front() - 'a'});
        } else if (role) {
            if (row && !rowsInCapitals)
                either.push_back(k);
            s.push_back(symOfRole(*role));
        } else {
            s.push_back({SymKind::Bad});
        }
    }
    if (either.size() > 3)
        return Verdict::blame(Problem::TwoMeanings, either.front(), either.back());
    // Every way of reading the doubtful letters, the one with all of them as rows last.
    std::optional<Verdict> taken;
    Verdict asRows;
    for (unsigned mask = 0; mask < (1U << either.size()); ++mask) {
        std::vector<Sym> reading = s;
        for (std::size_t i = 0; i < either.size(); ++i)
            if (mask & (1U << i))
                reading[either[i]] = {SymKind::Row, t[either[i]].text.front() - 'a'};
        const Verdict v = judge(j, reading);
        asRows = v;
        if (!v.caps)
            continue;
        if (taken && taken->caps != v.caps)
            return Verdict::blame(Problem::TwoMeanings, either.front(), either.front());
        taken = v;
    }
    return taken ? *taken : asRows;
}

bool isProcessorName(std::string_view line)
{
    const auto collapsed = [](std::string_view text) {
        std::string out;
        for (char c : text)
            if (static_cast<unsigned char>(c) > ' ')
                out += lower(c);
            else if (!out.empty() && out.back() != ' ')
                out += ' ';
        if (!out.empty() && out.back() == ' ')
            out.pop_back();
        return out;
    };
    const std::string want = collapsed(line);
    return std::any_of(CpuCatalogue.begin(), CpuCatalogue.end(),
                       [&](const CpuEntry& e) { return collapsed(e.text) == want; });
}

} // namespace

std::optional<WordRole> Lexicon::find(std::string_view word) const
{
    for (const auto& [w, role] : words)
        if (w == word)
            return role;
    return std::nullopt;
}

Lexicon LexiconOf(const Vocabulary& v)
{
    Lexicon lexicon;
    const auto add = [&](std::string_view text, WordRole role) {
        for (const Token& t : tokens(text))
            if (t.kind == Kind::Word && !lexicon.find(t.text))
                lexicon.words.emplace_back(t.text, role);
    };
    add(v[Phrase::ClosedWords], WordRole::Closed);
    add(v[Phrase::OpenWords], WordRole::Open);
    add(v[Phrase::ToWords], WordRole::To);
    add(v[Phrase::AndWords], WordRole::And);
    add(v[Phrase::OrWords], WordRole::Or);
    add(v[Phrase::NoWords], WordRole::No);
    add(v[Phrase::OtherWords], WordRole::Other);
    // What the describer writes in this language reads back.
    add(v[Phrase::Closed], WordRole::Closed);
    add(v[Phrase::Open], WordRole::Open);
    const std::string& run = v[Phrase::PinRun];
    const std::size_t from = run.find("%1");
    const std::size_t to = run.find("%2");
    if (from != std::string::npos && to != std::string::npos && from < to)
        add(std::string_view(run).substr(from + 2, to - from - 2), WordRole::To);
    for (Phrase p : {Phrase::PinRun, Phrase::RowClosed, Phrase::RowsClosed, Phrase::PinsClosed})
        add(v[p], WordRole::Other);
    return lexicon;
}

const Lexicon& EnglishLexicon()
{
    static const Lexicon english = LexiconOf(EnglishWords());
    return english;
}

std::optional<Caps> CapsFromWords(Jumper j, std::string_view words, const Lexicon& language)
{
    return readWords(j, tokens(words), language).caps;
}

ReadLine ReadJumperLine(std::string_view line, const Lexicon& language)
{
    std::vector<Token> t = tokens(line);
    // A list mark: "- ", "* ", "1. ", "2) ".
    if (!t.empty() && (t[0].is(Kind::Mark, "-") || t[0].is(Kind::Mark, "*")))
        t.erase(t.begin());
    else if (t.size() > 1 && t[0].kind == Kind::Number
             && (t[1].is(Kind::Mark, ".") || t[1].is(Kind::Mark, ")")))
        t.erase(t.begin(), t.begin() + 2);
    const auto outcome = [](ReadLine::Outcome o, std::string blamed = {}) {
        ReadLine read;
        read.outcome = o;
        read.blamed = std::move(blamed);
        return read;
    };
    if (t.empty())
        return outcome(ReadLine::Outcome::Blank);
    if (isProcessorName(line))
        return outcome(ReadLine::Outcome::Processor);

    const auto text = [&](std::size_t first, std::size_t last, bool rows = false) {
        std::string out(line.substr(t[first].begin, t[last].end - t[first].begin));
        // Rows as the board prints them: "B-E", not "b-e".
        for (std::size_t k = first; rows && k <= last; ++k)
            if (t[k].isLetter())
                out[t[k].begin - t[first].begin] = static_cast<char>(t[k].text.front() - 'a' + 'A');
        return out;
    };
    std::vector<std::size_t> starts;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k].is(Kind::Word, "jp"))
            starts.push_back(k);
    if (starts.empty())
        return outcome(ReadLine::Outcome::NoJumper, text(0, t.size() - 1));
    // Before the first jumper, only words that tell nothing ("Jumper JP6 on 1-2").
    for (std::size_t k = 0; k < starts.front(); ++k)
        if (t[k].kind != Kind::Word || roleOf(t[k].text, language) != WordRole::Other)
            return outcome(ReadLine::Outcome::NoJumper, text(0, starts.front() - 1));

    ReadLine read = outcome(ReadLine::Outcome::Setting);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t at = starts[i];
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : t.size();
        const std::optional<Jumper> j = at + 1 < end && t[at + 1].kind == Kind::Number
                                            ? JumperNumbered(numberOf(t[at + 1]))
                                            : std::nullopt;
        if (!j)
            return outcome(ReadLine::Outcome::NoJumper, text(at, std::min(at + 1, end - 1)));
        const std::vector<Token> words(t.begin() + static_cast<std::ptrdiff_t>(at + 2),
                                       t.begin() + static_cast<std::ptrdiff_t>(end));
        const Verdict v = readWords(*j, words, language);
        if (!v.caps) {
            ReadLine bad = outcome(ReadLine::Outcome::BadWords);
            bad.jumper = *j;
            bad.problem = v.problem;
            if (v.first <= v.last)
                bad.blamed = text(at + 2 + v.first, at + 2 + v.last, *j == Jumper::JP9);
            return bad;
        }
        read.settings.push_back({*j, *v.caps});
    }
    return read;
}

} // namespace orvex
