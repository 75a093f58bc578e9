#pragma once

#include "jumpers.h"
#include "pagegeometry.h"

#include <QWidget>

#include <chrono>
#include <memory>

class QComboBox;
class QPainter;
class QPushButton;

namespace orvex {

class BoardMenu;
class BoardView;
class ReadingMode;
class PrintJob;
struct PrintOutcome;
struct FrameExtents;
class WindowManagerLink;

/// The one window: the board, the processor list, Print and Exit.
class OrvexWindow : public QWidget, public JumperView
{
    Q_OBJECT

public:
    /// Creates the window hidden and runs its load sequence; show() it afterwards.
    explicit OrvexWindow(QWidget* parent = nullptr);
    ~OrvexWindow() override;

    // What the jumper display reads and writes.
    int selectedIndex() const override;
    std::optional<std::int32_t> entryTag(int index) const override;
    void setPinFill(std::string_view name, std::uint32_t bgr) override;

    /// Paints the window's picture (board, pin marks, list and buttons) into a painter whose
    /// unit is one design pixel: what Print puts on the page.
    void paintPicture(QPainter& painter) const;

    /// The board's context menu, whose commands' shortcuts work in the whole window.
    BoardMenu* boardMenu() const { return m_menu; }
    /// Reading a board: the caps of the user's own board set on the drawing.
    ReadingMode* readingMode() const { return m_reading; }

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The handlers of the list's choice and of the two buttons.
    void cbocpu_Click();
    void cmdprint_Click();
    void cmdexit_Click();

    void Form_Load();
    void placeCentred(const FrameExtents& frame);
    void refuseForcedState();
    void applySchemeToControls();
    void applySchemeToOpenedList();
    /// The picture as it is now, the controls drawn at `controlScale` image pixels to the
    /// design pixel (by default sharp enough for paper).
    PaintPicture pictureNow(qreal controlScale = 4.0) const;
    // The board's commands: copy, save the picture, start or end reading a board.
    void copyShown();
    void savePicture();
    void startReading(bool focusJumpers);
    void reportPrint(const PrintOutcome& outcome);

    BoardView* m_view = nullptr;
    QComboBox* m_cbocpu = nullptr;
    QPushButton* m_cmdprint = nullptr;
    QPushButton* m_cmdexit = nullptr;
    PrintJob* m_printJob = nullptr;
    BoardMenu* m_menu = nullptr;
    ReadingMode* m_reading = nullptr;
    bool m_listOpened = false; ///< the opened list's window exists
    /// On X11, what the window manager is told and tells of the window's frame.
    std::unique_ptr<WindowManagerLink> m_windowManager;
    /// Where the window was centred: its own place and size.
    QRect m_place;
    // When a forced state was last refused, and how many refusals came one on another's heels.
    std::chrono::steady_clock::time_point m_lastRefusal;
    int m_refusalsInARow = 0;
};

} // namespace orvex
