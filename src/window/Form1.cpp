// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Form1.h"

#include "text/RuntimeError.h"
#include "window/CaptionButton.h"
#include "window/ClassicButtonStyle.h"
#include "window/CueMark.h"
#include "window/FocusMark.h"
#include "window/GameShortcuts.h"
#include "window/RowNavigation.h"
#include "window/TextBox.h"
#include "window/WindowLayout.h"

#include <QFont>
#include <QIcon>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QStringDecoder>
#include <QStyle>
#include <QStyleOptionButton>

namespace quorinth
{

namespace
{

// Builds a bold font of the given family and point size. The static initialiser runs the lambda on
// the first call only, so the substitutions are registered once per process and before any of
// these fonts is made.
QFont boldFont(const char *family, double pointSize)
{
    // Linux rarely has the faces the window was drawn for; Liberation's have the same widths.
    static const bool substituted = [] {
        // When a requested family is missing, Qt tries its substitute, so "Arial Narrow" falls
        // back to "Liberation Sans Narrow" before any other face is tried.
        QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                                  QStringLiteral("Liberation Sans Narrow"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    // The flag only exists to force the one-time lambda to run; nothing reads it.
    Q_UNUSED(substituted);
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

// Sets a colour role in every colour group, so a disabled control keeps its designed colour.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    // The palette is copied from the widget first, so the roles not named here keep their current
    // colours; the two-argument setColor writes the colour into every colour group at once.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Keeps every character, a leading U+FEFF included: QString::fromStdString takes that for a
// byte-order mark and drops it, and the caption read back (toStdString, which keeps it) would no
// longer be the answer written.
QString fromUtf8(const std::string &text)
{
    // Stateless means this decoder carries nothing from one call to the next. ConvertInitialBom
    // makes a leading U+FEFF come out as a character instead of being skipped.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(text);
}

} // namespace

// CustomizeWindowHint limits the title bar to the hints listed after it. With no maximise hint, it
// offers only the system menu, minimise and close.
Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , controlStyle_(new ClassicButtonStyle)
{
    // Parenting the style to the window ties its lifetime to the window; setStyle on each control
    // does not take ownership.
    controlStyle_->setParent(this);
    setWindowTitle(QStringLiteral("Quorinth"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/quorinth/quorinth-16.xpm"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/quorinth/quorinth-32.xpm"), QSize(32, 32));
    setWindowIcon(icon);
    // The client area's size comes from the layout in twips, converted to pixels, and fixed so the
    // player cannot resize it.
    setFixedSize(layout::pixelsFromTwips(layout::kClientWidthTwips),
                 layout::pixelsFromTwips(layout::kClientHeightTwips));
    // Window is the role painted behind the controls; autoFillBackground makes the widget actually
    // paint it.
    setColour(this, QPalette::Window, layout::kWindowRed);
    setAutoFillBackground(true);

    // The order matters. Tab order, shortcuts and the row navigation all use controls that must
    // already exist, and FocusMark only watches the direct children present when it is
    // constructed.
    createTextBoxes();
    createButtons();
    setTabOrder();
    createShortcuts();
    // Home goes to the first name button and End to the last; parenting the navigation to the
    // window ties its lifetime to it.
    new RowNavigation(controlRows(), command1_.front(), command1_.back(), this);
    cueMark_ = new CueMark(this);
    // Last: it sees each key before the arrow keys' navigation takes it.
    focusMark_ = new FocusMark(this);
}

void Form1::createTextBoxes()
{
    // One font is shared by both boxes.
    const QFont font = boldFont(layout::kTextBoxFontFamily, layout::kTextBoxPointSize);

    // The clue box wraps its words and sits top-left; the score box below stays on one line and is
    // centred.
    text1_ = new TextBox(tr("Clue"), Qt::AlignLeft | Qt::AlignTop, true, this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(layout::pixelsFromTwips(layout::kText1));
    text1_->setStyle(controlStyle_);
    text1_->setFont(font);
    // Text sets the clue's text colour, and Base, further down, sets the score box's background:
    // the two roles TextBox paints with.
    setColour(text1_, QPalette::Text, layout::kClueBlue);

    text2_ = new TextBox(tr("Score"), Qt::AlignCenter, false, this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(layout::pixelsFromTwips(layout::kText2));
    text2_->setStyle(controlStyle_);
    text2_->setFont(font);
    text2_->setText(QString::fromLatin1(kInitialScoreText));
    setColour(text2_, QPalette::Base, layout::kScorePink);
}

void Form1::createButtons()
{
    // Each button gets the shared style, the given font and face colour, and StrongFocus, so both
    // Tab and a click give it the focus.
    const auto makeButton = [this](const QString &caption, const layout::TwipRect &place,
                                   const QFont &font, const QColor &face) {
        auto *button = new CaptionButton(caption, this);
        button->setGeometry(layout::pixelsFromTwips(place));
        button->setStyle(controlStyle_);
        button->setFont(font);
        button->setFocusPolicy(Qt::StrongFocus);
        setColour(button, QPalette::Button, face);
        return button;
    };

    const QFont commandFont = boldFont(layout::kButtonFontFamily, layout::kCommandPointSize);
    command3_ = makeButton(QString::fromLatin1(kFirstSetCaption), layout::kCommand3, commandFont,
                           layout::kToggleCyan);
    command3_->setObjectName(QStringLiteral("Command3"));
    // The handler runs inside announcer_.click; once the toggle signal is handled, a keyboard
    // player is sent to the board.
    connect(command3_, &QPushButton::clicked, this, [this] {
        announcer_.click([this] {
            emit toggleClicked();
            focusFirstNameAfterKeys();
        });
    });

    command2_ =
        makeButton(QStringLiteral("Reset"), layout::kCommand2, commandFont, layout::kResetGreen);
    command2_->setObjectName(QStringLiteral("Command2"));
    connect(command2_, &QPushButton::clicked, this, [this] {
        announcer_.click([this] {
            emit resetClicked();
            focusFirstNameAfterKeys();
        });
    });

    const QFont nameFont = boldFont(layout::kButtonFontFamily, layout::kNameButtonPointSize);
    for (int i = 1; i <= kNameCount; ++i) {
        CaptionButton *button =
            makeButton(QString(), layout::nameButton(i), nameFont, layout::kNameYellow);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setAccessibleDescription(tr("Name button %1").arg(i));
        // The signal carries a 16-bit index; i runs 1 to kNameCount, so the cast keeps its value.
        const auto index = static_cast<std::int16_t>(i);
        connect(button, &QPushButton::clicked, this, [this, button, index] {
            // The button is recorded before the handler runs, so a Right or Wrong cue raised while
            // nameClicked is handled marks this button.
            lastClickedName_ = button;
            announcer_.click([this, index] { emit nameClicked(index); });
        });
        // The array is 0-based, while the indices the engine uses are 1-based; Command1(i) reads
        // slot i - 1.
        command1_[static_cast<std::size_t>(i - 1)] = button;
    }
}

void Form1::setTabOrder()
{
    // Each call links the previous control to the next one, giving the Tab chain: clue, score,
    // names 1 to kNameCount in order, Reset, then the toggle.
    QWidget *previous = text1_;
    const auto chain = [&previous](QWidget *next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(text2_);
    for (CaptionButton *button : command1_)
        chain(button);
    chain(command2_);
    chain(command3_);
}

void Form1::createShortcuts()
{
    // The lambda is generic so it can take both key arrays, which differ in length (two reset
    // keys, one toggle key).
    const auto bind = [this](const auto &keys, CaptionButton *button) {
        for (const QKeyCombination key : keys) {
            // A QShortcut's default context is the whole window, so the key works wherever the
            // focus is within it.
            auto *shortcut = new QShortcut(QKeySequence(key), this);
            // Holding the key down starts one round, as holding Space presses a button once.
            shortcut->setAutoRepeat(false);
            // A greyed-out button ignores its click.
            connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
        }
    };
    bind(kResetKeys, command2_);
    bind(kToggleKeys, command3_);
}

std::vector<std::vector<QWidget *>> Form1::controlRows() const
{
    // The rows are the clue alone, then score, toggle and Reset, then the board cut into slices of
    // kBoardColumns buttons. Each slice takes a full kBoardColumns, so the name count must be a
    // multiple of it.
    std::vector<std::vector<QWidget *>> rows{{text1_}, {text2_, command3_, command2_}};
    for (std::size_t first = 0; first < command1_.size(); first += layout::kBoardColumns)
        rows.emplace_back(command1_.begin() + static_cast<std::ptrdiff_t>(first),
                          command1_.begin() +
                              static_cast<std::ptrdiff_t>(first + layout::kBoardColumns));
    return rows;
}

void Form1::focusFirstNameAfterKeys()
{
    // A disabled button cannot take the focus, so when the first name is greyed out the focus
    // stays where it is.
    CaptionButton *first = command1_.front();
    if (focusMark_->keysInUse() && first->isEnabled())
        first->setFocus(Qt::TabFocusReason);
}

CaptionButton *Form1::Command1(int index) const
{
    // Indices are 1-based: 0 or kNameCount + 1 throws, and 1 maps to slot 0.
    if (index < 1 || index > kNameCount)
        throw RuntimeError("there is no name button " + std::to_string(index));
    return command1_[static_cast<std::size_t>(index - 1)];
}

void Form1::showVisualCue(SoundCue cue)
{
    // Right and Wrong mark the answer's button; every other cue marks the clue box. Before any
    // name has been clicked the target is null and nothing is marked.
    const bool answer = cue == SoundCue::Right || cue == SoundCue::Wrong;
    const QWidget *target = answer ? static_cast<QWidget *>(lastClickedName_) : text1_;
    if (target)
        cueMark_->mark(cue, *target);
}

void Form1::disableToggle(const QString &why)
{
    command3_->setEnabled(false);
    command3_->setAccessibleDescription(why);
}

bool Form1::nameFitsButton(const QString &caption) const
{
    // The first name button is measured as representative of the board, with its own font and
    // style.
    const CaptionButton *button = command1_.front();
    QStyleOptionButton option;
    option.initFrom(button);
    // The style's contents rectangle leaves out the bevel and margins, so the caption's
    // single-line advance is compared with the width left for text.
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().horizontalAdvance(caption) <= contents.width();
}

bool Form1::clueFitsBox(const QString &text) const
{
    return text1_->showsWhole(text);
}

void Form1::setNameCaption(std::int16_t index, const std::string &caption)
{
    // Command1 throws for a bad index before the caption is touched.
    Command1(index)->setCaption(fromUtf8(caption));
}

std::string Form1::nameCaption(std::int16_t index) const
{
    return Command1(index)->caption().toStdString();
}

void Form1::setNameEnabled(std::int16_t index, bool enabled)
{
    CaptionButton *button = Command1(index);
    // The board is only ever locked whole, one button after the other, and the focus would hop
    // along it to end on Reset. Sending it there at once spares a screen reader 35 focus changes,
    // a flood in which it drops the announcement of the game's end.
    if (!enabled && focusWidget() == button)
        command2_->setFocus(Qt::TabFocusReason);
    button->setEnabled(enabled);
}

std::string Form1::toggleCaption() const
{
    return command3_->caption().toStdString();
}

void Form1::setToggleCaption(const std::string &caption)
{
    command3_->setCaption(fromUtf8(caption));
    // The announcer is given the caption the button now holds, read back, rather than the
    // argument.
    announcer_.toggleCaptionWritten(command3_->caption());
}

void Form1::setClueText(const std::string &text)
{
    text1_->setText(fromUtf8(text));
    // As with the toggle, the announcer hears the text as the box stores it.
    announcer_.clueWritten(text1_->text());
}

void Form1::setScoreText(const std::string &text)
{
    text2_->setText(fromUtf8(text));
    announcer_.scoreWritten(text2_->text());
}

void Form1::setVisible(bool visible)
{
    // Centring happens only before the first show; centred_ keeps a later hide and show from
    // moving a window the player has placed.
    if (visible && !centred_) {
        centreOnScreen();
        centred_ = true;
    }
    QWidget::setVisible(visible);
}

void Form1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Once the window manager adds its frame, frameGeometry differs from geometry; the first such
    // move re-centres once, with the frame counted. On a platform without a frame the two stay
    // equal and no second centring happens.
    if (centred_ && !centredWithFrame_ && frameGeometry() != geometry()) {
        centredWithFrame_ = true;
        centreOnScreen();
    }
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only gaining activation is announced, not losing it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        announcer_.windowActivated();
}

void Form1::centreOnScreen()
{
    // The frame's top left is where move() puts a top-level window; before the frame is known the
    // frame is the window itself.
    const QRect available = screen()->availableGeometry();
    // Example: available area 0,0 1920x1040 has centre (959, 519); a 400x300 frame has centre
    // (199, 149), so the frame's top left goes to (760, 370).
    move(available.center() - QRect(QPoint(), frameGeometry().size()).center());
}

} // namespace quorinth
