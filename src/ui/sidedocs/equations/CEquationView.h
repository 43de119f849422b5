#pragma once
// The list of an equation set's line texts, one row per line in order.
#include <QListWidget>
#include <optional>

namespace rt::equations {
class CEquationDoc;
}

namespace rt::ui {

class CEquationView : public QListWidget {
    Q_OBJECT
public:
    explicit CEquationView(const equations::CEquationDoc& document, QWidget* parent = nullptr);

    // Shows the lines again and selects the given row (none: no selection).
    void refresh(std::optional<std::size_t> select);
    std::optional<std::size_t> selectedLine() const;

signals:
    void editRequested();

private:
    const equations::CEquationDoc& m_document;
};

} // namespace rt::ui
