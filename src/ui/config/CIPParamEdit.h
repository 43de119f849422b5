#pragma once
// Edits a program code that holds an IPv4 address as one unsigned number: the
// four octets, most significant first.
#include <cstdint>

#include "ui/config/CGenParamEdit.h"

namespace rt::ui {

class IpAddressEdit;

class CIPParamEdit : public CGenParamEdit {
    Q_OBJECT
public:
    CIPParamEdit(const CodeEntry& entry, Prompt& prompt, QWidget* parent = nullptr);

    std::uint32_t address() const { return m_address; }
    IpAddressEdit* addressEdit() const { return m_edit; }

protected:
    void fillValue() override;
    bool readValue() override;

private:
    IpAddressEdit* m_edit;
    std::uint32_t m_address = 0;
};

} // namespace rt::ui
