#pragma once
// "Search for Text": the modeless dialog that collects the search settings and tells
// its owner view what to do by a posted notice (1 created, 2 find from the start,
// 3 find next, 4 find from the selected row). The owner runs the search over its own
// rows with SearchWalk. Shared by the report, translation and card database windows.
#include <QDialog>
#include <QPointer>

#include "sidedocs/common/TextSearch.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace rt::ui {

class CSearchDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Search for Text";

    explicit CSearchDlg(QWidget* owner);

    // A view's dialog: made beside the view's window on first use, its notices
    // going to `onNotice`, then brought to the front.
    template <class View>
    static CSearchDlg* showFor(QPointer<CSearchDlg>& dialog, View* view, void (View::*onNotice)(SearchNotice))
    {
        if (!dialog) {
            dialog = new CSearchDlg(view->window());
            QObject::connect(dialog, &CSearchDlg::notice, view, onNotice);
        }
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        return dialog;
    }

    // The settings as the last "&Find" or "Find &Next" took them.
    const SearchSettings& settings() const { return m_settings; }

    QComboBox* textBox() const { return m_text; }
    QCheckBox* ignoreCaseBox() const { return m_ignoreCase; }
    QCheckBox* fromCursorBox() const { return m_fromCursor; }
    QRadioButton* forwardButton() const { return m_forward; }
    QRadioButton* backwardButton() const { return m_backward; }
    QPushButton* findButton() const { return m_find; }
    QPushButton* findNextButton() const { return m_findNext; }
    QPushButton* closeButton() const { return m_close; }

signals:
    // Delivered queued, as the window message it stands for.
    void notice(rt::SearchNotice code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged(const QString& text);
    void enterPressed();
    void find();
    void findNext();
    void takeSettings();
    void post(SearchNotice code);
    void showButtons();

    SearchDialogState m_state;
    SearchSettings m_settings;
    QComboBox* m_text;
    QCheckBox* m_ignoreCase;
    QCheckBox* m_fromCursor;
    QRadioButton* m_forward;
    QRadioButton* m_backward;
    QPushButton* m_find;
    QPushButton* m_findNext;
    QPushButton* m_close;
};

} // namespace rt::ui
