#include "boardmenu.h"

#include <QApplication>
#include <QShortcut>
#include <QUndoStack>

namespace orvex {
namespace {

QAction* command(QWidget* window, const QString& text, QKeySequence::StandardKey key,
                 const char* name)
{
    auto* action = new QAction(text, window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(key);
    // Shown in the menu beside the text, as the desktop writes it.
    action->setShortcutVisibleInContextMenu(true);
    window->addAction(action);
    return action;
}

} // namespace

BoardMenu::BoardMenu(QWidget* window)
    : QMenu(window)
    , copy(command(window, tr("&Copy"), QKeySequence::Copy, "copy"))
    , save(command(window, tr("&Save Picture As…"), QKeySequence::Save, "savePicture"))
    , print(command(window, tr("&Print…"), QKeySequence::Print, "printWithDialog"))
    , read(new QAction(tr("&Read My Board"), window))
    , m_window(window)
{
    setObjectName(QStringLiteral("boardMenu"));
    read->setObjectName(QStringLiteral("readBoard"));
    read->setCheckable(true);
    read->setStatusTip(tr("Set the caps on the drawing as they sit on your board, and see "
                          "which processor it is set for"));
    addAction(copy);
    addAction(save);
    addAction(print);
    addSeparator();
    addAction(read);
    // The desktop's other key for a context menu; the Menu key arrives as a context menu event.
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    connect(shiftF10, &QShortcut::activated, this, &BoardMenu::popupForKeyboard);
}

void BoardMenu::addUndo(QUndoStack* stack)
{
    //: Undoes the last change of the caps while a board is read; the jumper's name follows.
    QAction* undo = stack->createUndoAction(m_window, tr("&Undo"));
    //: Does again the change of the caps undone; the jumper's name follows.
    QAction* redo = stack->createRedoAction(m_window, tr("Re&do"));
    undo->setObjectName(QStringLiteral("undo"));
    redo->setObjectName(QStringLiteral("redo"));
    undo->setShortcuts(QKeySequence::Undo);
    redo->setShortcuts(QKeySequence::Redo);
    for (QAction* action : {undo, redo}) {
        action->setShortcutVisibleInContextMenu(true);
        m_window->addAction(action);
        addAction(action);
    }
}

void BoardMenu::popupForKeyboard()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_window)
        focus = m_window;
    popup(focus->mapToGlobal(focus->rect().center()));
}

} // namespace orvex
