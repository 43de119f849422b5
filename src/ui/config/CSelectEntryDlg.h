#pragma once
// "Select an Entry from the List": one line per choice, OK takes the selected
// line, a double-click takes the line clicked. Used to pick the configuration
// document whose controller a side document's transfer talks to.
#include <QDialog>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace rt::ui {

class CSelectEntryDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr char kCaption[] = "Select an Entry from the List";

    explicit CSelectEntryDlg(const QStringList& lines, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    // The selected line's index, nothing when no line is selected.
    std::optional<std::size_t> chosen() const;

    // Runs the dialog over `parent`; the chosen index, nothing when cancelled.
    static std::optional<std::size_t> choose(const std::vector<std::string>& lines, QWidget* parent);

private:
    QListWidget* m_list;
};

} // namespace rt::ui
