#include "orvexwindow.h"

#include "answerwords.h"
#include "boardaccessible.h"
#include "boardcolours.h"
#include "boardmenu.h"
#include "boardview.h"
#include "catalogue.h"
#include "cpulist.h"
#include "fonts.h"
#include "pictures.h"
#include "printjob.h"
#include "programtitle.h"
#include "readingmode.h"
#include "sharing.h"
#include "translations.h"
#include "units.h"
#include "windowmanager.h"
#include "words.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

namespace orvex {
namespace {

// The window's controls, in twips like the rest of the board.
struct ControlPlace {
    int left, top, width, height;
};
constexpr ControlPlace kCbocpu{1050, 120, 5070, 345};
constexpr ControlPlace kCmdprint{6240, 60, 735, 495};
constexpr ControlPlace kCmdexit{7080, 60, 735, 495};

constexpr std::uint32_t kListText = 0x008080; // olive

void place(QWidget* w, const ControlPlace& p)
{
    w->setGeometry(twipsBox(p.left, p.top, p.width, p.height));
}

QPushButton* makeButton(const QString& text, const ControlPlace& p, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    place(button, p);
    button->setFont(boardFont(FontId::WindowBold));
    // Enter presses a button only while it has the focus: there is no default button.
    button->setAutoDefault(true);
    button->setDefault(false);
    return button;
}

// A palette for a control on a white face (the list, the command buttons): the given text
// colour, white behind it, and a selection highlight that reads, the scheme's where it does.
QPalette whiteFacePalette(const QPalette& scheme, const QColor& text)
{
    const QPalette standard = QApplication::style()->standardPalette();
    const QColor white = Qt::white;
    QPalette pal;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            pal.setColor(group, role, text);
        for (QPalette::ColorRole role :
             {QPalette::Base, QPalette::Button, QPalette::Window, QPalette::AlternateBase})
            pal.setColor(group, role, white);
        // The selection: the scheme's where its text reads on it and it stands out from the
        // white list, else the style's standard one.
        QColor highlight = scheme.color(group, QPalette::Highlight);
        QColor highlighted = scheme.color(group, QPalette::HighlightedText);
        if (contrastRatio(highlight, highlighted) < kMinContrast
            || contrastRatio(highlight, white) < kMinContrast) {
            highlight = standard.color(group, QPalette::Highlight);
            highlighted = standard.color(group, QPalette::HighlightedText);
        }
        pal.setColor(group, QPalette::Highlight, highlight);
        pal.setColor(group, QPalette::HighlightedText, highlighted);
    }
    return pal;
}

} // namespace

OrvexWindow::OrvexWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("orvex"));
    setWindowTitle(programTitle());
    setWindowIcon(QIcon(QPixmap::fromImage(boardPictures().icon)));
    setFixedSize(kAreaWidth, kAreaHeight);
    // Now that the window's kind and size are settled, the window manager is asked for its
    // frame, so that the answer comes while the rest of the window is built.
    m_windowManager = WindowManagerLink::attach(*this);
    setFont(boardFont(FontId::Window));

    BoardAccessible::install();
    m_view = new BoardView(this);
    m_view->setObjectName(QStringLiteral("board"));
    m_view->setGeometry(0, 0, kAreaWidth, kAreaHeight);

    // The controls are created after the board so they stand in front of it.
    m_cbocpu = new QComboBox(this);
    m_cbocpu->setObjectName(QStringLiteral("cbocpu"));
    // Before the entries go in: typed letters find entries past their leading space.
    installCpuList(m_cbocpu);
    m_cbocpu->setEditable(false);
    m_cbocpu->setInsertPolicy(QComboBox::NoInsert);
    m_cbocpu->setMaxVisibleItems(16);
    m_cbocpu->setAccessibleName(tr("Processor"));
    m_cbocpu->setAccessibleDescription(tr("The processor to fit; the board shows its jumpers."));
    place(m_cbocpu, kCbocpu);

    //: The Print button, 49 x 33 pixels in bold 8.25 pt: a short word, and an access key
    //: (&) that no other control of the window takes.
    m_cmdprint = makeButton(tr("&Print"), kCmdprint, this);
    m_cmdprint->setObjectName(QStringLiteral("cmdprint"));
    m_cmdprint->setAccessibleName(tr("Print"));
    m_cmdprint->setAccessibleDescription(tr("Print the board on the default printer"));
    //: The button that ends the program (not a way out of the building), as small as Print:
    //: a short word, and an access key (&) apart from Print's.
    m_cmdexit = makeButton(tr("E&xit"), kCmdexit, this);
    m_cmdexit->setObjectName(QStringLiteral("cmdexit"));
    //: The Exit button's name for a screen reader.
    m_cmdexit->setAccessibleName(tr("Exit"));
    m_cmdexit->setAccessibleDescription(tr("End the program"));

    m_cbocpu->installEventFilter(this);
    applySchemeToControls();

    setTabOrder(m_cbocpu, m_cmdprint);
    setTabOrder(m_cmdprint, m_cmdexit);

    connect(m_cmdprint, &QPushButton::clicked, this, &OrvexWindow::cmdprint_Click);
    m_printJob = new PrintJob(this);
    connect(m_printJob, &PrintJob::finished, this, &OrvexWindow::reportPrint);
    connect(m_cmdexit, &QPushButton::clicked, this, &OrvexWindow::cmdexit_Click);
    // The board's commands, in its context menu and as shortcuts of the whole window (so that
    // the list, holding the focus, does not take Ctrl+C as typing).
    m_menu = new BoardMenu(this);
    connect(m_menu->copy, &QAction::triggered, this, &OrvexWindow::copyShown);
    connect(m_menu->save, &QAction::triggered, this, &OrvexWindow::savePicture);
    connect(m_menu->print, &QAction::triggered, this,
            [this] { m_printJob->pressWithDialog([this] { return pictureNow(); }); });
    // Reading a board: from the menu, or by a click on a pin, as a hand would move a cap.
    m_reading = new ReadingMode(this, m_view);
    m_menu->addUndo(m_reading->undoStack());
    connect(m_menu->read, &QAction::triggered, this, [this](bool on) {
        if (on)
            startReading(true);
        else if (m_reading->active())
            m_reading->panel()->done();
    });
    connect(m_view, &BoardView::pinClicked, this, [this](const QString& mark) {
        if (!m_reading->active())
            startReading(false);
        m_reading->click(mark.toLatin1().toStdString());
    });
    connect(m_reading, &ReadingMode::finished, this, [this](int entry) {
        m_menu->read->setChecked(false);
        // To the entry shown in the list, or back to the list's own choice.
        if (entry >= 0 && entry != m_cbocpu->currentIndex())
            m_cbocpu->setCurrentIndex(entry);
        else
            cbocpu_Click();
        m_cbocpu->setFocus();
    });

    Form_Load();
}

OrvexWindow::~OrvexWindow() = default;

void OrvexWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applySchemeToControls();
    // Once the state change has been delivered in full.
    if (event->type() == QEvent::WindowStateChange)
        QMetaObject::invokeMethod(this, &OrvexWindow::refuseForcedState, Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

void OrvexWindow::applySchemeToControls()
{
    m_cbocpu->setPalette(whiteFacePalette(palette(), fromBgr(kListText)));
    if (m_listOpened)
        applySchemeToOpenedList();
    // The buttons' faces are white; their captions keep the board's button text, which reads
    // on white under any scheme.
    const QPalette buttonPal =
        whiteFacePalette(palette(), m_view->board().colours(palette()).resolve(kButtonText));
    m_cmdprint->setPalette(buttonPal);
    m_cmdexit->setPalette(buttonPal);
}

void OrvexWindow::applySchemeToOpenedList()
{
    // The list keeps its olive on white when opened too: the opened list is a window of its
    // own, which takes no palette from the list, so its entries are given the list's.
    m_cbocpu->view()->setPalette(m_cbocpu->palette());
}

bool OrvexWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The opened list is made only when first needed (which keeps it out of the start-up):
    // it is polished just before it first shows.
    if (watched == m_cbocpu && event->type() == QEvent::ChildPolished) {
        const auto* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow()) {
            m_listOpened = true;
            applySchemeToOpenedList();
            // Ctrl+C in the opened list copies what the board shows, not the entry under the
            // highlight, which the list's own view would copy.
            m_cbocpu->view()->installEventFilter(this);
        }
    }
    // The closed list has no menu of its own: the Menu key there opens the board's.
    if (watched == m_cbocpu && event->type() == QEvent::ContextMenu) {
        m_menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (m_listOpened && watched == m_cbocpu->view() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyShown();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OrvexWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Whatever part of the window it comes from: the board, or a control that has none of its
    // own. The Menu key's comes at the focused control.
    m_menu->popup(event->globalPos());
}

void OrvexWindow::keyPressEvent(QKeyEvent* event)
{
    // Exit is the cancel button: an Esc that nothing else took presses it. An open processor
    // list takes its own Esc to close, so that Esc does not end the program.
    if (event->matches(QKeySequence::Cancel)) {
        // While a board is read, Esc leaves the reading, not the program.
        if (m_reading->active())
            m_reading->done();
        else
            m_cmdexit->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OrvexWindow::Form_Load()
{
    // Centre the window as it will be seen: the drawing area inside the border and title bar
    // that the window manager puts round it. Most window managers tell the frame's size before
    // the window shows, a few milliseconds after they are asked. Others tell it, or only show
    // it, once the window is shown: the window is centred again then, once. With no window
    // manager the bare window is centred.
    std::optional<FrameExtents> frame;
    if (m_windowManager) {
        // Those that answer do so within a few milliseconds of being asked.
        constexpr std::chrono::milliseconds patience{15};
        frame = m_windowManager->promisedFrame(patience);
        m_windowManager->onFramed([this](const FrameExtents& shown) { placeCentred(shown); });
    }
    placeCentred(frame.value_or(FrameExtents{}));

    // Each entry at the end of the list, with its tag.
    for (const CpuEntry& entry : CpuCatalogue)
        m_cbocpu->addItem(toQString(entry.text), entry.tag);
    // Listen only once the list is whole: the first entry added becomes current by itself,
    // and that is not a choice. Selecting the initial entry then shows its jumpers once.
    connect(m_cbocpu, &QComboBox::currentIndexChanged, this, &OrvexWindow::cbocpu_Click);
    m_cbocpu->setCurrentIndex(InitialCpuIndex);
    m_cbocpu->setFocus();
}

void OrvexWindow::placeCentred(const FrameExtents& frame)
{
    // On a small screen the frame may start off the top-left edge, as designed.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_place = QRect(centredInFrame(screen->geometry(), size(), frame, devicePixelRatio()), size());
    if (geometry() != m_place)
        setGeometry(m_place); // the drawing area's place, inside the frame
}

void OrvexWindow::refuseForcedState()
{
    // The window has one size. Where a window manager maximises it or makes it fill the screen
    // all the same (some offer that in their menus whatever the window says), it returns at
    // once to its own size and place. Against a window manager that forces the state back at
    // once, again and again, it gives up after a few rounds rather than fight on.
    constexpr Qt::WindowStates forced = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(windowState() & forced))
        return;
    constexpr auto kRound = std::chrono::milliseconds(250);
    const auto now = std::chrono::steady_clock::now();
    m_refusalsInARow = now - m_lastRefusal < kRound ? m_refusalsInARow + 1 : 1;
    m_lastRefusal = now;
    if (m_refusalsInARow > 3)
        return;
    setWindowState(windowState() & ~forced);
    if (m_place.isValid()) // placed at start, which needs a screen
        setGeometry(m_place);
}

int OrvexWindow::selectedIndex() const
{
    return m_cbocpu->currentIndex();
}

std::optional<std::int32_t> OrvexWindow::entryTag(int index) const
{
    const QVariant stored = m_cbocpu->itemData(index);
    bool ok = false;
    const int tag = stored.toInt(&ok);
    if (!stored.isValid() || !ok)
        return std::nullopt;
    return tag;
}

void OrvexWindow::setPinFill(std::string_view name, std::uint32_t bgr)
{
    m_view->paintPin(name, bgr);
}

void OrvexWindow::cbocpu_Click()
{
    // While a board is read, the list names the processor being fitted: the board read stays,
    // and the moves lead to the new choice.
    if (m_reading && m_reading->active()) {
        m_reading->setFitted(m_cbocpu->currentIndex());
        return;
    }
    const ShowResult result = ShowJumpers(*this);
    if (result == ShowResult::Shown) {
        // The choice's setting, as its pins now show it (every tag shown has a row).
        m_view->setState(*ReadingOfSetting(*GetSettingNumber(*entryTag(selectedIndex()))), false);
        BoardAccessible::jumpersChanged(m_view);
    }
    if (result == ShowResult::TagOverflow)
        qWarning("orvex: the selected processor's tag does not fit in 16 bits; pins unchanged");
}

void OrvexWindow::cmdexit_Click()
{
    close();
}

void OrvexWindow::paintPicture(QPainter& painter) const
{
    pictureNow()(painter);
}

PaintPicture OrvexWindow::pictureNow(qreal controlScale) const
{
    // The style paints the list and the buttons through pixmaps at the device's resolution,
    // which on a 1200-dpi page are megabytes each. Four times the screen's is sharp on paper;
    // at the screen's own scale the picture is the window's pixels.
    const qreal kControlScale = controlScale;
    struct Control {
        QRectF box;
        QImage image;
    };
    std::vector<Control> controls;
    // While a board is read, its answer is part of the picture.
    // While a board is read, the list names the processor being fitted, for which the board
    // is set only once the moves are made: the picture shows the list only when it is.
    const auto setForFitted = [this] {
        const Identification found = Identify(m_reading->reading());
        return m_reading->fitted()
               && std::find(found.matches.begin(), found.matches.end(), *m_reading->fitted())
                      != found.matches.end();
    };
    // While a board is read, the jumpers to move are marked round their pins.
    std::vector<QWidget*> shown = {m_cbocpu, m_cmdprint, m_cmdexit};
    if (ReadingPanel* panel = m_reading->panel())
        shown.insert(shown.end(), {panel, panel->movesPanel()});
    for (JumperControl* jumper : m_reading->controls())
        shown.push_back(jumper);
    for (QWidget* control : shown) {
        if (control->isHidden())
            continue;
        if (control == m_cbocpu && m_reading->active() && !setForFitted())
            continue;
        QImage image(control->size() * kControlScale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kControlScale);
        image.fill(Qt::transparent);
        control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        controls.push_back({QRectF(control->geometry()), image});
    }
    // A copy of the board, so that a choice made while the page is on its way does not
    // reach it.
    return [board = m_view->board(), palette = m_view->palette(),
            controls = std::move(controls)](QPainter& painter) {
        board.paint(painter, palette);
        for (const Control& control : controls)
            painter.drawImage(control.box, control.image);
    };
}

void OrvexWindow::copyShown()
{
    // What the board shows, in the chart's words, for notes and forum posts (a text box takes
    // these), and its picture as the window shows it (an image editor takes that).
    QString words;
    if (m_reading->active()) {
        // The caps read, as --identify reads them back, then its answer and --fit's moves.
        const Vocabulary v = JumperWords();
        const BoardReading& read = m_reading->reading();
        words = QString::fromStdString(ReadingAsLines(read, v))
                + answerInWords(read, Identify(read), m_reading->fitted(), v);
    } else {
        const int index = selectedIndex();
        const std::optional<std::int32_t> tag = entryTag(index);
        const std::optional<std::string> setting =
            tag ? SettingInWords(m_cbocpu->itemText(index).toStdString(), *tag, JumperWords())
                : std::nullopt;
        if (!setting)
            return; // no setting on the board
        words = QString::fromStdString(*setting);
    }
    const qreal scale = devicePixelRatioF();
    QGuiApplication::clipboard()->setMimeData(
        wordsAndPicture(words, pictureImage(pictureNow(scale), scale)));
}

void OrvexWindow::savePicture()
{
    //: Suggested in the name of a picture saved while reading a board (orvex-my-board.png).
    const QString shown = m_reading->active() ? tr("my board") : m_cbocpu->currentText();
    const qreal scale = devicePixelRatioF();
    savePictureAs(
        this, suggestedFileName(shown), [this, scale] { return pictureNow(scale); }, scale,
        countryPaperLayout(), programTitle());
}

void OrvexWindow::startReading(bool focusJumpers)
{
    // From the caps of the list's choice: most boards are a few caps away from one.
    const int index = selectedIndex();
    BoardReading start;
    if (index >= 0 && std::size_t(index) < kCpuCount) {
        start = ReadingOfEntry(std::size_t(index));
    } else {
        for (Jumper j : AllJumpers)
            start[j] = IsFixed(j) ? FixedCaps(j) : kBare;
    }
    m_reading->setFitted(index);
    m_reading->start(start, focusJumpers);
    m_menu->read->setChecked(true);
}

void OrvexWindow::cmdprint_Click()
{
    // The picture is taken only for a press that prints: one page at a time.
    m_printJob->press([this] { return pictureNow(); });
}

void OrvexWindow::reportPrint(const PrintOutcome& outcome)
{
    if (outcome.message.isEmpty())
        return; // printed, or the print dialog cancelled: nothing to say
    const bool waiting = outcome.kind == PrintOutcome::Kind::Waiting;
    auto* box = new QMessageBox(this);
    box->setIcon(waiting ? QMessageBox::Information : QMessageBox::Warning);
    box->setWindowTitle(tr("%1 - Print").arg(programTitle()));
    // The message holds a printer's name and the print service's words, which anyone who runs
    // a print service chooses: text as given, never markup to render, link or load.
    box->setTextFormat(Qt::PlainText);
    box->setText(outcome.message);
    box->setDetailedText(outcome.details); // in full, where the message had to shorten them
    box->setStandardButtons(QMessageBox::Ok);
    box->setObjectName(waiting ? QStringLiteral("printWaiting") : QStringLiteral("printFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace orvex
