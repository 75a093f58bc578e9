#pragma once

// The board's context menu (right button, the Menu key, Shift+F10): the commands people look
// for there, with the desktop's usual texts and shortcut keys, which work in the whole window.

#include <QMenu>

class QUndoStack;

namespace orvex {

class BoardMenu : public QMenu
{
    Q_OBJECT

public:
    /// The menu of `window`; its commands' shortcuts are the window's.
    explicit BoardMenu(QWidget* window);

    QAction* const copy;  ///< the words and the picture on the clipboard (Ctrl+C)
    QAction* const save;  ///< the picture as a PNG or PDF file (Ctrl+S)
    QAction* const print; ///< the picture printed, through the print dialog (Ctrl+P)
    QAction* const read;  ///< reading a board (checked while one is read)

    /// Undo and Redo for the changes of `stack`, in the menu and as the window's shortcuts.
    void addUndo(QUndoStack* stack);

    /// Opens the menu for the keyboard: at the focused control of the window.
    void popupForKeyboard();

private:
    QWidget* m_window;
};

} // namespace orvex
