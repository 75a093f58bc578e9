#include "boardaccessible.h"

#include "board.h"
#include "boardview.h"
#include "elements.h"
#include "jumpers.h"
#include "units.h"

#include <QAccessible>
#include <QLocale>

#include <algorithm>
#include <array>
#include <string_view>

namespace orvex {
namespace {

constexpr int jumperNumber(std::string_view jumper) // "JP10" -> 10
{
    int n = 0;
    for (char c : jumper.substr(2))
        n = n * 10 + (c - '0');
    return n;
}

constexpr int countJumpers()
{
    int most = 0;
    for (const PinMark& p : AllPinMarks)
        most = std::max(most, jumperNumber(p.jumper));
    return most;
}

constexpr std::size_t kMostPins = 12; // JP9: six rows of two

struct JumperPins {
    std::string_view name;
    bool rows = false;                     // JP9: pairs of pins named by row letter
    std::array<PinMark, kMostPins> pins{}; // pin 1 first; JP9 row by row, pin 1 then pin 2
    int count = 0;
};

// Every jumper of the board, JP1 first, with its pin marks, from the jumper settings' list.
constexpr std::array<JumperPins, countJumpers()> kJumpers = [] {
    std::array<JumperPins, countJumpers()> jumpers{};
    for (const PinMark& p : AllPinMarks) {
        JumperPins& j = jumpers[std::size_t(jumperNumber(p.jumper) - 1)];
        j.name = p.jumper;
        j.rows = j.rows || (p.pin.front() >= 'A' && p.pin.front() <= 'Z');
        // Sorted by pin as they come: "1" < "2", "A1" < "A2" < "B1".
        auto at = std::size_t(j.count++);
        for (; at > 0 && p.pin < j.pins[at - 1].pin; --at)
            j.pins[at] = j.pins[at - 1];
        j.pins[at] = p;
    }
    return jumpers;
}();

constexpr bool everyJumperHasPins()
{
    for (const JumperPins& j : kJumpers)
        if (j.count == 0 || (j.rows && j.count % 2 != 0))
            return false;
    return true;
}
static_assert(everyJumperHasPins(), "jumpers numbered JP1 on without gaps; JP9's rows in pairs");

bool capped(const Board& board, std::string_view pin)
{
    const std::optional<std::size_t> index = board.find(pin);
    return index && board.fill(*index) == kClosedColour;
}

// "B, C and E": the program speaks British English, whatever the desktop's language.
QString joinWords(const QStringList& items)
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom).createSeparatedList(items);
}

// Help captions in the board's stacking order; the table is constant, so find them once.
const std::vector<std::size_t>& helpCaptions()
{
    static const std::vector<std::size_t> captions = [] {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < kElementCount; ++i)
            if (kElements[i].kind == ElementKind::Label && !kElements[i].tooltip.empty())
                out.push_back(i);
        return out;
    }();
    return captions;
}

// One child of the board: a jumper or a help caption. Owned by Qt's accessibility cache.
class BoardPart : public QAccessibleInterface
{
public:
    BoardPart(const BoardAccessible* parent, int index)
        : m_parent(parent)
        , m_index(index)
    {}

    bool isValid() const override { return m_parent->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    QAccessibleInterface* parent() const override { return const_cast<BoardAccessible*>(m_parent); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

    QAccessible::Role role() const override
    {
        return isJumper() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        const Board& board = m_parent->board();
        if (isJumper()) {
            if (t == QAccessible::Name)
                return jumperName(m_index);
            if (t == QAccessible::Description || t == QAccessible::Value)
                return jumperStateText(board, m_index);
            return {};
        }
        const Element& e = kElements[caption()];
        if (t == QAccessible::Name)
            return toQString(e.caption);
        if (t == QAccessible::Description || t == QAccessible::Help)
            return toQString(e.tooltip);
        return {};
    }

    QRect rect() const override
    {
        const Board& board = m_parent->board();
        QRectF box;
        if (isJumper()) {
            const JumperPins& j = kJumpers[std::size_t(m_index)];
            for (int p = 0; p < j.count; ++p)
                if (const std::optional<std::size_t> i = board.find(j.pins[std::size_t(p)].name))
                    box = box.united(board.bounds(*i));
        } else {
            box = board.bounds(caption());
        }
        const QWidget* view = m_parent->view();
        return QRect(view->mapToGlobal(box.toAlignedRect().topLeft()), box.toAlignedRect().size());
    }

private:
    bool isJumper() const { return m_index < jumperCount(); }
    std::size_t caption() const { return helpCaptions()[std::size_t(m_index - jumperCount())]; }

    const BoardAccessible* m_parent;
    int m_index;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("orvex::BoardView") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardView*>(object));
    return nullptr;
}

} // namespace

int jumperCount()
{
    return int(kJumpers.size());
}

QString jumperName(int jumper)
{
    return toQString(kJumpers[std::size_t(jumper)].name);
}

QString jumperStateText(const Board& board, int jumper)
{
    const JumperPins& j = kJumpers[std::size_t(jumper)];
    if (j.rows) {
        QStringList closedRows;
        for (std::size_t row = 0; row < std::size_t(j.count) / 2; ++row)
            if (capped(board, j.pins[2 * row].name) && capped(board, j.pins[2 * row + 1].name))
                closedRows << QString(QLatin1Char(char('A' + row)));
        if (closedRows.isEmpty())
            return QStringLiteral("open");
        return (closedRows.size() == 1 ? QStringLiteral("row ") : QStringLiteral("rows "))
               + joinWords(closedRows) + QStringLiteral(" closed");
    }
    // Runs of capped pins: "pins 2-3", "pins 1 to 4".
    QStringList runs;
    for (int p = 0; p < j.count;) {
        if (!capped(board, j.pins[std::size_t(p)].name)) {
            ++p;
            continue;
        }
        int last = p;
        while (last + 1 < j.count && capped(board, j.pins[std::size_t(last) + 1].name))
            ++last;
        if (last == p)
            runs << QStringLiteral("pin %1").arg(p + 1);
        else if (last == p + 1)
            runs << QStringLiteral("pins %1-%2").arg(p + 1).arg(last + 1);
        else
            runs << QStringLiteral("pins %1 to %2").arg(p + 1).arg(last + 1);
        p = last + 1;
    }
    if (runs.isEmpty())
        return QStringLiteral("open");
    return joinWords(runs) + QStringLiteral(" closed");
}

BoardAccessible::BoardAccessible(BoardView* view)
    : QAccessibleWidget(view, QAccessible::Graphic, QStringLiteral("ORVEX board"))
{}

BoardAccessible::~BoardAccessible()
{
    for (QAccessible::Id id : m_children)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

BoardView* BoardAccessible::view() const
{
    return static_cast<BoardView*>(widget());
}

const Board& BoardAccessible::board() const
{
    return view()->board();
}

int BoardAccessible::childCount() const
{
    return jumperCount() + int(helpCaptions().size());
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (m_children.empty())
        m_children.assign(std::size_t(childCount()), 0);
    QAccessible::Id& id = m_children[std::size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new BoardPart(this, index));
    return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] && QAccessible::accessibleInterface(m_children[i]) == child)
            return int(i);
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
            return c;
    return nullptr;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QStringLiteral("ORVEX board");
    if (t == QAccessible::Description)
        return QStringLiteral("The jumpers for the selected processor: grey pins take a cap.");
    return QAccessibleWidget::text(t);
}

void BoardAccessible::jumpersChanged(BoardView* view)
{
    for (int i = 0; i < jumperCount(); ++i) {
        QAccessibleEvent event(view, QAccessible::DescriptionChanged);
        event.setChild(i);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace orvex
