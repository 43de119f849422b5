/*
 * Implements the equation set. Its kind row drives the shared transfer flows. Image conversion
 * goes through the equation image writer and reader, and file load and save go through the EQM
 * format. Insertions and replacements run `EquationText::rebuild` so the shown text follows the
 * fields, and `assign` does the same for a whole set. A controller read stores its warnings, which
 * `takeReadWarnings` hands out once and then clears.
 */
#include "sidedocs/equations/CEquationDoc.h"

#include <utility>

#include "sidedocs/equations/EqmFile.h"
#include "sidedocs/equations/EquationImageReader.h"
#include "sidedocs/equations/EquationImageWriter.h"
#include "sidedocs/equations/EquationText.h"
#include "util/AtomicFile.h"

namespace rt::equations {
namespace {

// With a single target, a read or send never asks the user to choose a file.
constexpr SideDocTarget kEquationTargets[] = {
    {"equations", "EQUATION.CFG", "CONFIG/EQUATION.CFG", "Equation Set"},
};

std::unique_ptr<SideDocument> makeEquationSet()
{
    return std::make_unique<CEquationDoc>();
}

const SideDocKind kEquationsKind{
    .name = "equations",
    .extension = ".EQM",
    .fileWord = "equation file",
    .targets = kEquationTargets,
    .readCaption = "Reading Equations...",
    .processingText = "Processing equations ...",
    .openFailure = "Unable to open the temporary file of the equation set received.",
    .readErrorCaption = "Error retrieving equation set",
    .sendCaption = "Downloading Equation...",
    .sendText = "Sending...",
    .sendComplete = "Equation set transfer to rackPilot.net complete.",
    .sendErrorCaption = "Error sending equation set",
    .create = makeEquationSet,
};

} // namespace

const SideDocKind& equationsKind()
{
    return kEquationsKind;
}

const SideDocKind& CEquationDoc::kind() const
{
    return kEquationsKind;
}

std::string CEquationDoc::sendRefusal() const
{
    // An empty set is refused before any transfer question is asked.
    return m_lines.empty() ? EquationImageWriter::kNoEntries : std::string();
}

ImageResult CEquationDoc::makeImage(const SideDocTarget&, Progress& progress)
{
    ImageResult result;
    EquationImageResult image = EquationImageWriter::write(*this);
    if (!image.ok) {
        result.message = image.message;
        return result;
    }
    // One step per byte written, as the controller's own tools count it.
    progress.setRange(0, static_cast<int>(image.bytes.size()), 1);
    for (std::size_t i = 0; i < image.bytes.size(); ++i) {
        progress.step();
        if (progress.checkCancelled(true, true)) {
            // A cancelled result carries no bytes.
            result.status = ImageResult::Status::Cancelled;
            return result;
        }
    }
    result.status = ImageResult::Status::Made;
    result.bytes = std::move(image.bytes);
    return result;
}

std::string CEquationDoc::takeImage(std::span<const std::uint8_t> image, Progress&)
{
    ImageReadResult read = EquationImageReader::read(image);
    // A failed read returns the reader's error before anything is assigned, so the set is
    // unchanged.
    if (!read.ok)
        return read.error;
    // The image carries no name, so a read clears the set's name.
    assign(std::string(), read.disableAll, std::move(read.lines));
    m_readWarnings = std::move(read.warnings);
    // A read leaves the set modified, unlike a load, which clears the flag.
    m_modified = true;
    return {};
}

bool CEquationDoc::load(const std::string& path, std::string& message)
{
    std::vector<std::uint8_t> bytes;
    // Either failure returns false with `message` set by the step that failed.
    if (!readWholeFile(path, bytes, &message) || !EqmFile::load(bytes, *this, path, message))
        return false;
    // Cleared after a successful load, whatever the loading did to the flag.
    m_modified = false;
    return true;
}

bool CEquationDoc::save(const std::string& path, std::string& message) const
{
    // Saving does not clear the modified flag; the caller must call `setModified(false)`
    // afterwards.
    return writeFileAtomically(path, EqmFile::store(*this), &message);
}

void CEquationDoc::setName(const std::string& name)
{
    // `substr` cuts by bytes, to at most `kNameChars`.
    m_name = name.substr(0, kNameChars);
    m_modified = true;
}

void CEquationDoc::setDisableAll(bool disable)
{
    m_disableAll = disable;
    m_modified = true;
}

std::optional<std::size_t> CEquationDoc::insertAt(std::size_t position, const CEquation& line)
{
    // A full set is refused before anything changes. `position` is not checked, so callers must
    // pass at most `size()`.
    if (isFull())
        return std::nullopt;
    CEquation inserted = line;
    // The text is rebuilt on a copy, so the caller's line keeps its own text.
    EquationText::rebuild(inserted);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(position), std::move(inserted));
    m_modified = true;
    return position;
}

std::optional<std::size_t> CEquationDoc::insertNew(std::optional<std::size_t> selected, const CEquation& line)
{
    return insertAt(selected && *selected < m_lines.size() ? *selected + 1 : 0, line);
}

std::optional<std::size_t> CEquationDoc::paste(std::optional<std::size_t> selected, const CEquation& line)
{
    // A missing or stale selection appends: with five lines, the new line goes to 5.
    return insertAt(selected && *selected < m_lines.size() ? *selected + 1 : m_lines.size(), line);
}

void CEquationDoc::replace(std::size_t index, const CEquation& line)
{
    // `at` throws for a bad index before anything changes, and the stored copy is rebuilt
    // afterwards.
    m_lines.at(index) = line;
    EquationText::rebuild(m_lines[index]);
    m_modified = true;
}

void CEquationDoc::remove(std::size_t index)
{
    // An out-of-range index is ignored, and the modified flag is left alone.
    if (index >= m_lines.size())
        return;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
    m_modified = true;
}

bool CEquationDoc::moveUp(std::size_t index)
{
    if (index == 0 || index >= m_lines.size())
        return false;
    std::swap(m_lines[index - 1], m_lines[index]);
    m_modified = true;
    return true;
}

bool CEquationDoc::moveDown(std::size_t index)
{
    // Moving a line down is moving its successor up. On the last line the first test fails, so
    // nothing changes.
    return index + 1 < m_lines.size() && moveUp(index + 1);
}

void CEquationDoc::assign(std::string name, bool disableAll, std::vector<CEquation> lines)
{
    // `assign` leaves the modified flag to its callers.
    m_name = name.substr(0, kNameChars);
    m_disableAll = disableAll;
    m_lines = std::move(lines);
    for (CEquation& line : m_lines)
        EquationText::rebuild(line);
}

} // namespace rt::equations
