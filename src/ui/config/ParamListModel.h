#pragma once
// The program codes of the document's selected folder, one row per code: its
// description, its value, "Read Only" for codes the controller only reports,
// and, when the option is on, its security level.
#include <QAbstractTableModel>
#include <vector>

namespace rt {
class CrigTenderDoc;
struct CodeEntry;
} // namespace rt

namespace rt::ui {

class ParamListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DescriptionColumn, ValueColumn, CommentsColumn, SecurityColumn };
    static constexpr int kEntryRole = Qt::UserRole + 1;
    static constexpr int kKnownRole = Qt::UserRole + 2;
    // Whether the value differs from the last opened file or the last read.
    static constexpr int kChangedRole = Qt::UserRole + 3;
    static constexpr int kColumnWidths[] = {180, 180, 100, 120};

    explicit ParamListModel(CrigTenderDoc& document, QObject* parent = nullptr);

    // Rebuilds the rows from the selected folder (and the column set from the option).
    void refill(bool showSecurityLevel);
    // Rewrites one code's row after an edit.
    void entryChanged(const CodeEntry& entry);

    CodeEntry* entryAt(int row) const;
    int rowOf(const CodeEntry& entry) const;
    bool showsSecurityLevel() const { return m_showSecurityLevel; }

    // The texts of the columns.
    static QString valueText(const CrigTenderDoc& document, const CodeEntry& entry);
    static QString commentText(const CodeEntry& entry);
    static QString securityText(const CrigTenderDoc& document, const CodeEntry& entry);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CrigTenderDoc& m_document;
    std::vector<CodeEntry*> m_rows;
    bool m_showSecurityLevel = false;
};

} // namespace rt::ui
