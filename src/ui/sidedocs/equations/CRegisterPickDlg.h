#pragma once
// Picks the catalogue entry an equation operand names with "@": one line per
// entry the controller can evaluate (group and description), and the element
// of an entry that has elements.
#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

class QListWidget;
class QSpinBox;
class QLabel;

namespace rt::catalog {
struct CodeDescriptor;
}

namespace rt::ui {

class CRegisterPickDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Select Register";

    explicit CRegisterPickDlg(QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QSpinBox* element() const { return m_element; }
    // The key of the selected entry with its element (from 1) in the low byte,
    // or 0 there for an entry without elements; nothing when none is selected.
    std::optional<std::uint32_t> chosenKey() const;
    // Selects the line of the entry a key names; false when no line has it.
    bool select(std::uint32_t key);

private:
    void entryChanged();

    std::vector<const catalog::CodeDescriptor*> m_entries;
    QListWidget* m_list;
    QSpinBox* m_element;
    QLabel* m_elementLabel;
};

} // namespace rt::ui
