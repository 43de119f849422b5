#pragma once
// A translation as the shared side-document flows see it: its ".LGM" file, its
// "LANGUAGE.CFG" image both ways, and the kind row that plugs it into the read,
// send and convert flows.
#include "sidedocs/common/SideDocument.h"
#include "sidedocs/translation/CTranslation.h"

namespace rt {

class TranslationDocument : public SideDocument {
public:
    // The row of the kind "translation" (".LGM", "CONFIG/LANGUAGE.CFG").
    static const SideDocKind& translationKind();

    CTranslation& translation() { return m_translation; }
    const CTranslation& translation() const { return m_translation; }

    const SideDocKind& kind() const override { return translationKind(); }
    std::string sendRefusal() const override;
    ImageResult makeImage(const SideDocTarget& target, Progress& progress) override;
    std::string takeImage(std::span<const std::uint8_t> image, Progress& progress) override;
    bool load(const std::string& path, std::string& message) override;
    bool save(const std::string& path, std::string& message) const override;

private:
    CTranslation m_translation;
};

} // namespace rt
