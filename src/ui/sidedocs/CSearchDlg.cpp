/*
 * Runs the modeless search dialog. Widget changes feed a SearchDialogState, which decides which
 * buttons are enabled, keeps the text history and picks the notice each Find produces. At each
 * Find or Find Next the widget values are copied into SearchSettings for the owner to read. Every
 * notice leaves through a queued call, so the owner handles it after the current event returns.
 */
#include "ui/sidedocs/CSearchDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rt::ui {

CSearchDlg::CSearchDlg(QWidget* owner)
    : QDialog(owner), m_text(new QComboBox(this)), m_ignoreCase(new QCheckBox("&Ignore Case", this)),
      m_fromCursor(new QCheckBox("&Find From Cursor", this)), m_forward(new QRadioButton("Forward", this)),
      m_backward(new QRadioButton("Backward", this)), m_find(new QPushButton("&Find", this)),
      m_findNext(new QPushButton("Find &Next", this)), m_close(new QPushButton("Close", this))
{
    setWindowTitle(kCaption);
    setModal(false);
    m_text->setEditable(true);
    // The history is ours: Enter puts the text on top, not the box's own policy.
    m_text->setInsertPolicy(QComboBox::NoInsert);
    // The filter on the combo box's line edit sends Enter to enterPressed instead of to the
    // default Find button or the box itself.
    m_text->lineEdit()->installEventFilter(this);
    m_forward->setChecked(true);
    m_find->setDefault(true);

    auto* label = new QLabel("Text to Find:", this);
    label->setBuddy(m_text);
    auto* direction = new QGroupBox("Direction", this);
    auto* directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(m_forward);
    directionLayout->addWidget(m_backward);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_find, m_findNext, m_close}) {
        // With autoDefault off, a button that gains focus does not become the one Enter presses.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(m_ignoreCase, 1, 1);
    grid->addWidget(m_fromCursor, 2, 1);
    grid->addWidget(direction, 3, 1);
    grid->addLayout(buttons, 0, 2, 4, 1);

    connect(m_text, &QComboBox::editTextChanged, this, &CSearchDlg::textChanged);
    connect(m_find, &QPushButton::clicked, this, &CSearchDlg::find);
    connect(m_findNext, &QPushButton::clicked, this, &CSearchDlg::findNext);
    connect(m_close, &QPushButton::clicked, this, &QDialog::hide);
    showButtons();
    // Because post is queued, this notice still reaches the slot that showFor connects just after
    // construction.
    post(SearchNotice::Created);
}

bool CSearchDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter is swallowed even on auto-repeat, but only the first press records the text, so
        // holding the key adds one history entry.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!key->isAutoRepeat())
                enterPressed();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CSearchDlg::textChanged(const QString& text)
{
    m_state.textChanged(text.toStdString());
    showButtons();
}

void CSearchDlg::enterPressed()
{
    const QString text = m_text->currentText();
    m_state.enterPressed(text.toStdString());
    // The blocker stops clear and addItem from emitting editTextChanged, which would give the
    // state passing empty texts and reset the buttons.
    const QSignalBlocker quiet(m_text);
    m_text->clear();
    for (const std::string& entry : m_state.history())
        m_text->addItem(QString::fromStdString(entry));
    // Clearing the box also cleared the typed text, so after refilling the history it is put back
    // into the edit field.
    m_text->setCurrentIndex(0);
    m_text->setEditText(text);
}

void CSearchDlg::find()
{
    takeSettings();
    // The state chooses between the from-start and from-selected-row notices by the From Cursor
    // setting; the buttons are refreshed because a find can enable Find Next.
    post(m_state.find(m_settings.fromCursor));
    showButtons();
}

void CSearchDlg::findNext()
{
    takeSettings();
    // The settings are read again, so a changed direction or case applies to this step.
    post(m_state.findNext());
}

void CSearchDlg::takeSettings()
{
    m_settings.setText(m_text->currentText().toStdString());
    m_settings.ignoreCase = m_ignoreCase->isChecked();
    m_settings.fromCursor = m_fromCursor->isChecked();
    m_settings.direction = m_backward->isChecked() ? SearchDirection::Backward : SearchDirection::Forward;
}

void CSearchDlg::post(SearchNotice code)
{
    // The emission is queued, so the owner's search runs only after this click handler has
    // returned.
    QMetaObject::invokeMethod(this, [this, code] { emit notice(code); }, Qt::QueuedConnection);
}

void CSearchDlg::showButtons()
{
    m_find->setEnabled(m_state.findEnabled());
    m_findNext->setEnabled(m_state.findNextEnabled());
}

} // namespace rt::ui
