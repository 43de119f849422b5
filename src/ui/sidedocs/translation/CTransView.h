#pragma once
// The translation list: "Original" and "Translation" for the controller's 1623
// texts, in the font of the translation's character set. Enter or a double click
// edits the selected row; Find searches the rows as the search dialog asks.
#include <QTableView>

#include "platform/Platform.h"

namespace rt {
class CTranslation;
}

namespace rt::ui {

class TranslationModel;

class CTransView : public QTableView {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 280;

    // Where a search starts: the first (or last) row, the selected row, or one
    // row on from the last match.
    enum class FindStart { First, FromCursor, Next };

    CTransView(CTranslation& translation, const Platform& platform, QWidget* parent = nullptr);

    TranslationModel* translationModel() const { return m_model; }
    // The list font of a character set.
    static QFont fontOf(int charSet);
    // After the character set or the texts changed as a whole.
    void refresh();

    // "Edit Text" for the row; true when its text was changed.
    bool editRow(int row);
    // Selects and shows the first matching row in the direction, or says "Text
    // Not Found". The text "PLEASEMAKEUPPER" fills every translation with its
    // capitalised original instead, as a change the user can save or discard.
    bool find(const QString& text, bool ignoreCase, bool backward, FindStart start);
    int lastMatch() const { return m_lastMatch; }

signals:
    // The document changed through the view.
    void translationChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int currentRowOrNone() const;
    int startRow(bool backward, FindStart start) const;

    CTranslation& m_translation;
    Platform m_platform;
    TranslationModel* m_model;
    int m_lastMatch = -1;
};

} // namespace rt::ui
