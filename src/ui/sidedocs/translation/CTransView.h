#pragma once
// The translation list: "Original" and "Translation" for the controller's 1623
// texts, in the font of the translation's character set. Enter or a double click
// edits the selected row; Find searches the rows as the search dialog asks.
#include <QTableView>

#include <QPointer>

#include "platform/Platform.h"
#include "ui/sidedocs/CSearchDlg.h"

namespace rt {
class CTranslation;
}

namespace rt::ui {

class TranslationModel;

class CTransView : public QTableView {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 280;

    CTransView(CTranslation& translation, const Platform& platform, QWidget* parent = nullptr);

    TranslationModel* translationModel() const { return m_model; }
    // The list font of a character set.
    static QFont fontOf(int charSet);
    // After the character set or the texts changed as a whole.
    void refresh();

    // "Edit Text" for the row; true when its text was changed.
    bool editRow(int row);
    // "Search for Text", made on first use beside the list and shown again later.
    CSearchDlg* showFind();
    CSearchDlg* searchDialog() const { return m_search; }
    // A notice of the search dialog: the first matching row in its direction is
    // selected and shown, or "Text Not Found" is said. The text
    // "PLEASEMAKEUPPER" fills every translation with its capitalised original
    // instead, as a change the user can save or discard.
    void searchNotice(SearchNotice notice);
    std::optional<std::size_t> lastMatch() const { return m_walk.lastMatch(); }

signals:
    // The document changed through the view.
    void translationChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int currentRowOrNone() const;
    void makeUpper();

    CTranslation& m_translation;
    Platform m_platform;
    TranslationModel* m_model;
    QPointer<CSearchDlg> m_search;
    SearchWalk m_walk;
};

} // namespace rt::ui
