/*
 * Connects a terminal engine to a Qt window. The entry box's edits and the Commands menu go to the
 * engine as controller bytes. The engine calls back through the observer methods to rewrite the
 * entry, append to or trim the transcript, fill the arm list and raise signals. Text crosses as
 * Latin-1, one byte per character, so positions in the engine's strings match positions in the
 * boxes, except for carriage returns dropped from the transcript. Edits that end a line, and menu
 * commands, wait through the shared TerminalUi until no exchange is busy, and are skipped if the
 * view or its engine is gone by then.
 */
#include "ui/terminal/CEmulatorView.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "config/CrigTenderDoc.h"
#include "terminal/TerminalCommands.h"
#include "terminal/TerminalEngine.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/HelpContext.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/terminal/TerminalUi.h"
#include "ui/platform/FixedPitchFont.h"
#include "util/AtomicFile.h"
#include "util/Format.h"

namespace rt::ui {
namespace {

// %1 takes the chosen path and %2 the error text reported by the atomic write.
constexpr char kSaveFailed[] = "Unable to save the log to %1.\n%2";
// A relative path, handed to the engine in its setup, so it names the process's working directory.
constexpr char kReportFolder[] = ".";
// Rows of text the entry box is sized for; the arm list takes the same height.
constexpr int kEntryLines = 2;
// Fixed width of the arm list, in pixels.
constexpr int kArmListWidth = 90;

// The terminal speaks the controller's bytes: one byte is one character, both ways.
QString bytesToQt(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// toLatin1 gives a substitute byte for characters outside Latin-1, so the result keeps one byte
// per character of the box.
std::string qtToBytes(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A transcript line as the box shows it: line ends without their carriage
// returns, other control characters as a mark, so that every other byte stays
// one character of the box.
QString shownText(const std::string& text)
{
    // Example: "OK\r\n" followed by a bell byte gives "OK\n" and one replacement mark; the
    // carriage return is dropped, the line feed kept and the bell marked.
    QString shown;
    shown.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\r')
            continue;
        // Tab and line feed show as themselves; DEL and the other C0 controls become U+FFFD, still
        // one character each.
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)
            shown += QChar(QChar::ReplacementCharacter);
        else
            shown += QChar(byte);
    }
    return shown;
}

// Maps a byte count from the front of the kept transcript to a character count in the box, since
// each carriage return has no character there. Example: for "ab\r\ncd" and length 4, one carriage
// return gives 3. `length` must not exceed text.size().
std::size_t shownLength(const std::string& text, std::size_t length)
{
    return length - static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), '\r'));
}

// A fixed-pitch font without wrapping keeps each byte in its own column, so the controller's
// columns line up.
QPlainTextEdit* makeBox(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(FixedPitchFont::font());
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

// "Rack 7.ml" gives "Rack 7.log".
std::string logNameFor(const std::string& title)
{
    // A dot at position 0 is not taken as an extension, so ".ml" gives ".ml.log"; an empty base
    // falls back to "Terminal".
    const std::size_t dot = title.rfind('.');
    const std::string base = dot == std::string::npos || dot == 0 ? title : title.substr(0, dot);
    return (base.empty() ? std::string("Terminal") : base) + CEmulatorView::kLogExtension;
}

} // namespace

// m_prompt is declared before m_platform, so it exists when m_platform takes a reference to it.
// m_platform copies `platform` but swaps in that wrapper, the application's clock and pump, and
// `ui` as poster.
CEmulatorView::CEmulatorView(TerminalUi& ui, CrigTenderDoc& document, const Platform& platform, QWidget* parent)
    : QWidget(parent),
      m_ui(ui),
      m_prompt(platform.prompt, ui),
      // The terminal lives in the application's event loop: its waits use the
      // real clock and its posted steps wait for the link to be free.
      m_platform{m_prompt,          platform.progress,         platform.files,         platform.profile,
                 platform.shell,    platform.status,           ui.app().platform().clock,
                 ui.app().platform().pump, ui},
      m_title(document.title())
{
    setObjectName(QStringLiteral("CEmulatorView"));
    buildLayout();
    // The engine is made after the widgets because it receives this view as its observer and may
    // draw into the boxes.
    m_engine = std::make_unique<TerminalEngine>(m_platform, document.connection(), ui.shared(), *this,
                                                TerminalSetup{document.title(), kReportFolder});
}

// QWidget's destructor, which runs after this body, deletes the child boxes.
CEmulatorView::~CEmulatorView()
{
    // The engine leaves before the boxes it draws into.
    m_engine.reset();
}

void CEmulatorView::buildLayout()
{
    m_entry = makeBox(this, "entryBox");
    m_entry->setTabChangesFocus(true);
    // Two line spacings, plus the frame on both sides, plus 8 pixels. Example: 16-pixel lines and
    // a 1-pixel frame give 32 + 2 + 8 = 42.
    m_entry->setFixedHeight(m_entry->fontMetrics().lineSpacing() * kEntryLines + 2 * m_entry->frameWidth() + 8);
    // Lets eventFilter take Up and Down before the box moves its caret.
    m_entry->installEventFilter(this);
    // This also fires for entryTextSet's own rewrites; m_settingEntry tells them apart in
    // entryEdited.
    connect(m_entry, &QPlainTextEdit::textChanged, this, &CEmulatorView::entryEdited);

    m_arms = new QListWidget(this);
    m_arms->setObjectName(QStringLiteral("armList"));
    // Matches the entry box's height so the two sit level in the top row.
    m_arms->setFixedSize(kArmListWidth, m_entry->height());
    m_arms->setEnabled(false);

    m_transcript = makeBox(this, "transcriptBox");
    m_transcript->setReadOnly(true);
    // Appends are not the user's edits.
    m_transcript->setUndoRedoEnabled(false);
    m_transcript->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_transcript->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* top = new QHBoxLayout;
    top->addWidget(m_entry, 1);
    top->addWidget(m_arms);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_transcript, 1);
    // Focus given to the view goes to the entry box.
    setFocusProxy(m_entry);
}

// Does nothing once detach has dropped the engine.
void CEmulatorView::initialUpdate()
{
    if (m_engine)
        m_engine->initialUpdate();
}

// Afterwards entryEdited, noteEntered and every deferred step return early on the null engine, and
// the entry box refuses typing.
void CEmulatorView::detach()
{
    m_engine.reset();
    m_entry->setReadOnly(true);
}

void CEmulatorView::runWhenFree(std::function<void()> step)
{
    // The QPointer turns null if the view is deleted before the step runs. The engine check also
    // drops steps after detach, so queued steps may use this and m_engine without checking again.
    QPointer<CEmulatorView> self(this);
    m_ui.runWhenFree([self, step = std::move(step)] {
        if (self && self->m_engine)
            step();
    });
}

void CEmulatorView::entryEdited()
{
    // m_settingEntry skips the change entryTextSet itself made, so the engine's answer is not sent
    // back to it. m_entryQueued keeps at most one deferred forward pending; that forward reads the
    // box when it runs, so later edits are included.
    if (m_settingEntry || m_entryQueued || !m_engine)
        return;
    // A change without a line break only reshapes the entry: it is taken at
    // once, keystroke by keystroke. A line break executes the line, which may
    // talk to the controller: that runs from the event loop once the link is free.
    if (!m_entry->toPlainText().contains(QLatin1Char('\n'))) {
        forwardEntry();
        return;
    }
    m_entryQueued = true;
    runWhenFree([this] {
        m_entryQueued = false;
        forwardEntry();
    });
}

void CEmulatorView::forwardEntry()
{
    // Example: typing "ver" then Enter gives "ver\n", sent as "ver\r"; if the engine then empties
    // the box, "ver" goes into the history.
    std::string text = qtToBytes(m_entry->toPlainText());
    // The box breaks lines with a line feed; the engine looks for the carriage return of Enter.
    std::replace(text.begin(), text.end(), '\n', '\r');
    // The engine may call entryTextSet during entryChanged; this flag makes that rewrite join the
    // user's edit block.
    m_forwarding = true;
    m_engine->entryChanged(text);
    m_forwarding = false;
    // Only the text before the first carriage return is recorded, and noteEntered keeps it only if
    // the engine emptied the box.
    const std::size_t cr = text.find('\r');
    if (cr != std::string::npos)
        noteEntered(text.substr(0, cr));
}

void CEmulatorView::menuCommand(int id)
{
    // Runs the item in the engine once the link is free. If the item is a terminal command whose
    // template text (found at id + kTemplateIdOffset) holds a carriage return, the part before it
    // is noted as entered.
    runWhenFree([this, id] {
        m_engine->menuCommand(id);
        const std::optional<std::string> templ = TerminalStringOf(id + kTemplateIdOffset);
        if (FindTerminalCommand(id) != nullptr && templ && templ->find('\r') != std::string::npos)
            noteEntered(templ->substr(0, templ->find('\r')));
    });
}

// A line still left in the box was not executed, so it is not recorded.
void CEmulatorView::noteEntered(const std::string& line)
{
    // The engine empties the box when it executed the line.
    if (m_engine && m_engine->entryText().empty())
        m_history.add(line);
}

void CEmulatorView::showRecalled(const std::string& line)
{
    // Replacing the text through a document cursor keeps the undo history, which setPlainText
    // would clear. The textChanged that follows reaches the engine like typing.
    QTextCursor all(m_entry->document());
    all.select(QTextCursor::Document);
    all.insertText(bytesToQt(line));
    m_entry->moveCursor(QTextCursor::End);
}

void CEmulatorView::recallEarlier()
{
    // The current text is handed over so the history can give it back when the user steps past the
    // newest line.
    if (const std::optional<std::string> line = m_history.earlier(qtToBytes(m_entry->toPlainText())))
        showRecalled(*line);
}

void CEmulatorView::recallLater()
{
    if (const std::optional<std::string> line = m_history.later())
        showRecalled(*line);
}

bool CEmulatorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain or keypad Up and Down are taken and consumed; with other modifiers they reach
        // the box as usual.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                recallEarlier();
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                recallLater();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Saves m_shownTranscript, the engine's bytes with carriage returns and control characters intact,
// not the box's text. A cancelled dialog returns false without a message.
bool CEmulatorView::saveLogAs()
{
    const FileDialogRequest request{kSaveLogTitle, logNameFor(m_title), kLogFilter, kLogExtension};
    const std::optional<std::string> path = m_platform.files.chooseSaveFile(request);
    if (!path)
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_shownTranscript.data());
    std::string error;
    if (writeFileAtomically(*path, {bytes, m_shownTranscript.size()}, &error))
        return true;
    // Goes through the wrapping prompt, so a running exchange's input gate is lifted while the box
    // is up.
    m_platform.prompt.message(formatMessage(kSaveFailed, {*path, error}), {}, kMsgOk | kMsgIconWarning);
    return false;
}

// Rewrites the box only when the text differs, so an echo of the same text adds no undo step. The
// caret is always placed, clamped to the text length: caret 10 on "ver" lands at 3.
void CEmulatorView::entryTextSet(const std::string& text, std::size_t caret)
{
    m_settingEntry = true;
    const QString wanted = bytesToQt(text);
    if (m_entry->toPlainText() != wanted) {
        QTextCursor all(m_entry->document());
        // The engine's answer to a keystroke undoes together with it.
        if (m_forwarding)
            all.joinPreviousEditBlock();
        else
            all.beginEditBlock();
        all.select(QTextCursor::Document);
        all.insertText(wanted);
        all.endEditBlock();
    }
    QTextCursor cursor = m_entry->textCursor();
    cursor.setPosition(static_cast<int>(std::min<std::size_t>(caret, static_cast<std::size_t>(wanted.size()))));
    m_entry->setTextCursor(cursor);
    m_settingEntry = false;
}

void CEmulatorView::focusEntry() { m_entry->setFocus(); }

// Appends first, then removes the engine's cut from the front of both the byte copy and the box.
// In the box the cut is shorter by the carriage returns it held.
void CEmulatorView::transcriptAppended(const std::string& line, std::size_t removedFromFront)
{
    m_shownTranscript += line;
    // Clamping keeps a cut larger than the kept text from running past its end.
    const std::size_t removed = std::min(removedFromFront, m_shownTranscript.size());
    // Example: kept "ab\r\n" plus line "cd\r\n" with removedFromFront 4 drops 4 bytes from the
    // copy and 3 characters ("ab\n") from the box.
    const std::size_t removedShown = shownLength(m_shownTranscript, removed);
    m_shownTranscript.erase(0, removed);

    QTextCursor cursor(m_transcript->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(shownText(line));
    if (removedShown > 0) {
        cursor.setPosition(0);
        cursor.setPosition(static_cast<int>(removedShown), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    m_transcript->moveCursor(QTextCursor::End);
    m_transcript->ensureCursorVisible();
}

// Both copies empty together, so later cuts keep mapping from position 0.
void CEmulatorView::transcriptCleared()
{
    m_shownTranscript.clear();
    m_transcript->clear();
}

void CEmulatorView::helpContextChanged(int context)
{
    // F1 shows the page of the command the entry names.
    m_helpContext = context;
    // The context is also kept in m_helpContext for helpContext().
    HelpContext::set(this, context);
}

// Engine notifications for the frame are re-emitted as signals with Latin-1 text.
void CEmulatorView::messagePaneChanged(const std::string& text) { emit messageChanged(bytesToQt(text)); }

void CEmulatorView::frameTitleChanged(const std::string& title) { emit titleChanged(bytesToQt(title)); }

// Replaces every item, converting each byte string as Latin-1, and leaves the list disabled for
// display only.
void CEmulatorView::armListFilled(const std::vector<std::string>& entries)
{
    m_arms->clear();
    for (const std::string& entry : entries)
        m_arms->addItem(bytesToQt(entry));
    m_arms->setEnabled(false);
}

void CEmulatorView::closeRequested() { emit closeWanted(); }

void CEmulatorView::beep() { QApplication::beep(); }

} // namespace rt::ui
