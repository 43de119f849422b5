#pragma once
// An IPv4 address entered as four octets, first octet most significant in the
// 32-bit value, as the link settings and IP program codes keep it.
#include <QWidget>
#include <array>
#include <cstdint>

class QLineEdit;

namespace rt::ui {

class IpAddressEdit : public QWidget {
    Q_OBJECT
public:
    explicit IpAddressEdit(QWidget* parent = nullptr);

    void setAddress(std::uint32_t address);
    // An empty octet counts as 0.
    std::uint32_t address() const;
    QLineEdit* octetField(int index) const { return m_octets[static_cast<std::size_t>(index)]; }

private:
    std::array<QLineEdit*, 4> m_octets{};
};

} // namespace rt::ui
