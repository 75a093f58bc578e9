#include "cpulist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>

namespace orvex {

QModelIndexList CpuListModel::match(const QModelIndex& start, int role, const QVariant& value,
                                    int hits, Qt::MatchFlags flags) const
{
    // Only the search that typing does is widened; exact look-ups (findText, findData) and
    // every other kind keep Qt's rules.
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith
        || flags.testFlag(Qt::MatchRecursive) || !start.isValid()
        || value.typeId() != QMetaType::QString)
        return QStandardItemModel::match(start, role, value, hits, flags);

    const QString typed = value.toString();
    const Qt::CaseSensitivity cs =
        flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QModelIndex parent = start.parent();
    const int rows = rowCount(parent);
    // From the start row down, then, with MatchWrap, on from the top up to it.
    const int count = flags.testFlag(Qt::MatchWrap) ? rows : rows - start.row();
    const auto search = [&](const QString& name) {
        QModelIndexList found;
        for (int i = 0; i < count && (hits < 0 || found.size() < hits); ++i) {
            const QModelIndex entry = index((start.row() + i) % rows, start.column(), parent);
            const QString text = entry.data(role).toString();
            qsizetype lead = 0;
            while (lead < text.size() && text.at(lead).isSpace())
                ++lead;
            if (text.startsWith(name, cs) || QStringView(text).sliced(lead).startsWith(name, cs))
                found.append(entry);
        }
        return found;
    };
    QModelIndexList found = search(typed);
    // One letter typed again and again ("aaa") steps through the entries of that letter. Qt
    // 6.4's view already moves on one entry for a repeated letter but then looks for the whole
    // run, which no name begins with.
    if (found.isEmpty() && typed.size() > 1 && typed.count(typed.front()) == typed.size())
        found = search(typed.first(1));
    return found;
}

namespace {

// The closed list opens on a space. While letters are being typed, though, a space belongs to
// the name ("AMD K6"): it goes to the list's search as the letters do.
class SpaceInName : public QObject
{
public:
    explicit SpaceInName(QComboBox* list)
        : QObject(list)
        , m_list(list)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The list's search forgets what was typed after this long without a key.
        const bool typing =
            m_typed.isValid() && m_typed.elapsed() <= QApplication::keyboardInputInterval();
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && typing) {
            search(key->text());
            m_typed.start();
            return true;
        }
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && key->key() != Qt::Key_Space)
            m_typed.start();
        else
            m_typed.invalidate();
        return false;
    }

private:
    // What the list does with a typed letter: its view searches on from the current entry,
    // and the list takes the entry found.
    void search(const QString& text)
    {
        QAbstractItemView* view = m_list->view();
        view->setCurrentIndex(m_list->model()->index(m_list->currentIndex(), m_list->modelColumn(),
                                                     m_list->rootModelIndex()));
        view->keyboardSearch(text);
        const int row = view->currentIndex().row();
        if (row != m_list->currentIndex())
            m_list->setCurrentIndex(row);
    }

    QComboBox* m_list;
    QElapsedTimer m_typed; // since the last letter typed in the closed list
};

} // namespace

void installCpuList(QComboBox* list)
{
    list->setModel(new CpuListModel(list));
    list->installEventFilter(new SpaceInName(list));
}

} // namespace orvex
