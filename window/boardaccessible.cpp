/*
 * Exposes the painted board to Qt accessibility as a graphic with one child per jumper, then one
 * per help caption (label elements that have a tooltip), all numbered as one run of "parts". While
 * the view shows a board being read, the jumper parts are hidden and the children start at the
 * first caption. `child()` creates each `BoardPart` lazily, registers it with Qt and caches its id
 * in `m_children`, and the destructor deletes the registered ones. `install()` registers the
 * factory that builds this interface; the two static notifiers post change events for the view.
 */
#include "boardaccessible.h"

#include "board.h"
#include "boardview.h"
#include "elements.h"
#include "jumpers.h"
#include "reading.h"
#include "translations.h"
#include "units.h"

#include <QCoreApplication>

#include <QAccessible>

#include <string_view>

namespace orvex {
namespace {

// Help captions in the board's stacking order; the table is constant, so find them once.
const std::vector<std::size_t>& helpCaptions()
{
    // Built on the first call only: the indices into `kElements` of labels with a non-empty
    // tooltip, kept in table order so that caption position n is always the same element.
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
    // `index` is a part number, not a child number: below `jumperCount()` it names a jumper; above
    // it, a position in `helpCaptions()`.
    BoardPart(const BoardAccessible* parent, int index)
        : m_parent(parent)
        , m_index(index)
    {}

    // A part has no QObject of its own, so its validity and window come from the board it belongs
    // to.
    bool isValid() const override { return m_parent->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    // Qt's `parent()` returns a non-const interface, while the part only keeps a const pointer.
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
        // A jumper is reported as a graphic because its caps are drawn; a caption is reported as
        // static text.
        return isJumper() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        // For a jumper, both Description and Value give the caps from the state the view keeps,
        // not read back from the pin colours.
        if (isJumper()) {
            if (t == QAccessible::Name)
                return jumperName(m_index);
            if (t == QAccessible::Description || t == QAccessible::Value)
                return jumperStateText(m_parent->view()->state(), m_index);
            return {};
        }
        const Element& e = kElements[caption()];
        if (t == QAccessible::Name)
            return toQString(e.caption);
        if (t == QAccessible::Description || t == QAccessible::Help)
            return helpText(e.tooltip);
        return {};
    }

    QRect rect() const override
    {
        // The box is in design pixels. Only its top-left corner is mapped to screen coordinates,
        // and the size is kept as it is.
        const QRectF box = isJumper() ? m_parent->view()->jumperBox(jumper())
                                      : m_parent->board().bounds(caption());
        const QWidget* view = m_parent->view();
        return QRect(view->mapToGlobal(box.toAlignedRect().topLeft()), box.toAlignedRect().size());
    }

private:
    bool isJumper() const { return m_index < jumperCount(); }
    Jumper jumper() const { return AllJumpers[std::size_t(m_index)]; }
    // Example: with `jumperCount()` at 11, part 13 is `helpCaptions()[2]`.
    std::size_t caption() const { return helpCaptions()[std::size_t(m_index - jumperCount())]; }

    const BoardAccessible* m_parent;
    int m_index;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // Returning nullptr leaves any other class to Qt's own interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("orvex::BoardView"))
        return new BoardAccessible(static_cast<BoardView*>(object));
    // The reading's answer: a panel of controls, not a frame drawn round them.
    if (className == QLatin1String("orvex::ReadingPanel")
        || (className == QLatin1String("QFrame")
            && object->objectName() == QLatin1String("readingMovesPanel")))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

} // namespace

int jumperCount()
{
    return int(kJumperCount);
}

QString jumperName(int jumper)
{
    return toQString(JumperName(AllJumpers.at(std::size_t(jumper))));
}

QString jumperStateText(const BoardReading& shown, int jumper)
{
    // The state shown, choice or reading alike, in the words of every other place.
    const Jumper j = AllJumpers.at(std::size_t(jumper));
    return QString::fromStdString(CapsInWords(j, shown[j], JumperWords()));
}

BoardAccessible::BoardAccessible(BoardView* view)
    : QAccessibleWidget(view, QAccessible::Graphic,
                        QCoreApplication::translate("orvex::BoardAccessible", "ORVEX board"))
{}

BoardAccessible::~BoardAccessible()
{
    // A zero id is a slot whose part was never asked for.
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

int BoardAccessible::firstChild() const
{
    // While reading, child 0 maps to the first caption's part. Otherwise, child 0 maps to the
    // first jumper.
    return view()->showsReading() ? jumperCount() : 0;
}

int BoardAccessible::childCount() const
{
    // Example: with 11 jumpers and 4 captions, there are 15 children, or 4 while a board is read.
    return jumperCount() + int(helpCaptions().size()) - firstChild();
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const int part = index + firstChild();
    // The cache is sized for every part, whatever `firstChild()` is. A part keeps its id when
    // reading is switched on and off.
    if (m_children.empty())
        m_children.assign(std::size_t(jumperCount()) + helpCaptions().size(), 0);
    QAccessible::Id& id = m_children[std::size_t(part)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new BoardPart(this, part));
    return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The scan starts at `firstChild()` so that hidden jumper parts are never reported.
    // Subtracting `firstChild()` turns a part number back into a child number.
    for (auto i = std::size_t(firstChild()); i < m_children.size(); ++i)
        if (m_children[i] && QAccessible::accessibleInterface(m_children[i]) == child)
            return int(i) - firstChild();
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    // Hit testing creates each part the first time it is reached. The first part whose box holds
    // the point wins.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
            return c;
    return nullptr;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        //: The board's picture, for a screen reader; ORVEX is the board's maker.
        return QCoreApplication::translate("orvex::BoardAccessible", "ORVEX board");
    if (t == QAccessible::Description && view()->showsReading())
        return QCoreApplication::translate(
            "orvex::BoardAccessible",
            "Your board as you read it: set each jumper's caps with the jumper's button.");
    if (t == QAccessible::Description)
        return QCoreApplication::translate(
            "orvex::BoardAccessible",
            "The jumpers for the selected processor: grey pins take a cap.");
    return QAccessibleWidget::text(t);
}

void BoardAccessible::jumpersChanged(BoardView* view)
{
    if (view->showsReading())
        return; // the jumpers' controls tell their own changes
    // Because `firstChild()` is 0 when no board is read, child i here is jumper i.
    for (int i = 0; i < jumperCount(); ++i) {
        QAccessibleEvent event(view, QAccessible::DescriptionChanged);
        event.setChild(i);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardAccessible::readingChanged(BoardView* view)
{
    // The reorder event tells readers the set of children changed. The description changes too,
    // since `text()` picks it by whether a board is read.
    QAccessibleEvent reorder(view, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    QAccessibleEvent description(view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void BoardAccessible::install()
{
    // A function-local static, so the factory is installed once however often `install()` is
    // called.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace orvex
