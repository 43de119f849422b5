/*
 * Fits CTranslation into the shared side-document flows. kKind gives the file extension, the
 * single image target, the captions the read and send flows show, the image size limit and the
 * factory. The member functions delegate the real work: images go to TranslationImage, files to
 * LgmFile and the send check to TranslationDump. load runs LgmFile::open against a
 * CollectingPrompt, which turns its dialog messages into one returned text.
 */
#include "sidedocs/translation/TranslationDocument.h"

#include <vector>

#include "sidedocs/translation/LgmFile.h"
#include "sidedocs/translation/TranslationDump.h"
#include "sidedocs/translation/TranslationImage.h"
#include "util/Format.h"

namespace rt {
namespace {

std::unique_ptr<SideDocument> makeTranslation() { return std::make_unique<TranslationDocument>(); }

// The one target pairs the image's local file name with its path on the controller.
constexpr SideDocTarget kTargets[] = {
    {"translation", TranslationImage::kLocalName, TranslationImage::kControllerPath, ""},
};

// maxImageBytes is the largest image whose texts fit the controller's text buffer.
const SideDocKind kKind{
    .name = "translation",
    .extension = ".LGM",
    .fileWord = "translation file",
    .targets = kTargets,
    .readCaption = "Reading Translation...",
    .processingText = "Processing translation strings ...",
    .openFailure = "Unable to open temporary translation file",
    .readErrorCaption = "Error retrieving translation",
    .sendCaption = "Dumping Translation...",
    .sendText = "Building translation image...",
    .sendComplete = "Translation transfer to rackPilot.net complete.",
    .sendErrorCaption = "Error sending translation",
    .create = makeTranslation,
    .maxImageBytes = TranslationImage::kMaxImageBytes,
};

// Keeps the messages a file load shows, for callers that report one text: the
// last one says why a load failed.
class CollectingPrompt : public Prompt {
public:
    using Prompt::message;
    // Every message is stored instead of shown and answered Ok. The wait cursor calls do nothing
    // and no access code is offered.
    Answer message(const std::string& text, const std::string&, unsigned) override
    {
        texts.push_back(text);
        return Answer::Ok;
    }
    std::optional<std::string> askAccessCode() override { return std::nullopt; }
    void beginWaitCursor() override {}
    void endWaitCursor() override {}

    std::vector<std::string> texts;
};

} // namespace

const SideDocKind& TranslationDocument::translationKind() { return kKind; }

std::string TranslationDocument::sendRefusal() const { return TranslationDump::sendRefusal(m_translation); }

ImageResult TranslationDocument::makeImage(const SideDocTarget&, Progress& progress)
{
    std::optional<std::vector<std::uint8_t>> image = TranslationImage::build(m_translation, progress);
    // build gives nothing only when the user cancelled, so that case maps to Cancelled.
    if (!image)
        return {ImageResult::Status::Cancelled, {}, {}};
    return {ImageResult::Status::Made, std::move(*image), {}};
}

std::string TranslationDocument::takeImage(std::span<const std::uint8_t> image, Progress& progress)
{
    return TranslationImage::take(m_translation, image, progress);
}

bool TranslationDocument::load(const std::string& path, std::string& message)
{
    CollectingPrompt prompt;
    if (LgmFile::open(path, m_translation, prompt))
        return true;
    // Informational messages are collected as well, but the failing check is the last one shown. A
    // failure with no message gives an empty text.
    message = prompt.texts.empty() ? std::string() : prompt.texts.back();
    return false;
}

bool TranslationDocument::save(const std::string& path, std::string& message) const
{
    std::string reason;
    if (LgmFile::save(m_translation, path, &reason))
        return true;
    // The same wording LgmFile uses when it fails to save an upgraded file.
    message = formatMessage("Unable to save %1: %2", {path, reason});
    return false;
}

} // namespace rt
