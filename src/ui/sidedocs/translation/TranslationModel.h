#pragma once
// The translation list's rows: literal i and its translation, shown as Unicode
// through the translation's character set. The document keeps the bytes.
#include <QAbstractTableModel>
#include <QStringList>
#include <string>

namespace rt {
class CTranslation;
}

namespace rt::ui {

class TranslationModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kOriginal = 0, kTranslation = 1 };

    explicit TranslationModel(CTranslation& translation, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    CTranslation& translation() const { return m_translation; }
    QString original(int row) const;
    QString translationText(int row) const;
    // Stores a row's new bytes; false when the row is out of range or unchanged.
    bool setTranslation(int row, const std::string& bytes);
    // Every row again, after the texts or their character set changed.
    void refresh();

private:
    QString shown(int row) const;

    CTranslation& m_translation;
    QStringList m_translations;
};

} // namespace rt::ui
