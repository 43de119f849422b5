#pragma once
// A display definition document: a report definition on the controller's 21 x 8
// display grid, with display items, its own ".DPM" file identifier and image
// ("USERDISP.CFG"), and never a form-feed item in what it sends.
#include <memory>

#include "sidedocs/display/DisplayItem.h"
#include "sidedocs/report/CReport.h"

namespace rt {

class CDisplay : public CReport {
public:
    static constexpr std::int32_t kFileIdentifier = 30600;
    static constexpr std::int32_t kWidth = 21;
    static constexpr std::int32_t kLines = 8;

    CDisplay();

    std::unique_ptr<ReportItem> makeItem() const override;

    const SideDocKind& kind() const override;
    std::int32_t fileIdentifier() const override { return kFileIdentifier; }
    const char* fileDescription() const override { return "RigTender Display Def (.DPM)"; }
    const char* itemClassName() const override { return DisplayItem::kClassName; }
    bool sendsFormFeed() const override { return false; }
    const char* crcFailure() const override { return "CRC of returned database does not match expected value."; }
    const char* imageWord() const override { return "display"; }
};

// The kind row of displays: ".DPM" and "USERDISP.CFG".
const SideDocKind& displayKind();

} // namespace rt
