/*
 * Drives the command-line conversion: plan works out the kind and direction from the file
 * extensions and an optional kind name, and run loads, checks and writes through that kind's
 * SideDocument, showing any failure through the platform prompt. readAtMost caps how much of an
 * image is read.
 */
#include "sidedocs/common/SideDocConvert.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "sidedocs/common/SideDocTransfer.h"
#include "util/AtomicFile.h"

namespace rt::SideDocConvert {

namespace {

bool hasExtension(const std::string& path, std::string_view extension)
{
    // A name no longer than the extension, such as ".RPM" alone, does not count as having it.
    if (path.size() <= extension.size())
        return false;
    return std::equal(extension.begin(), extension.end(), path.end() - static_cast<long>(extension.size()),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) ==
                                                  std::toupper(static_cast<unsigned char>(b)); });
}

const SideDocKind* kindOfFile(std::span<const SideDocKind* const> kinds, const std::string& path)
{
    // The first kind in `kinds` whose extension matches wins.
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&path](const SideDocKind* kind) { return hasExtension(path, kind->extension); });
    return found == kinds.end() ? nullptr : *found;
}

const SideDocKind* kindNamed(std::span<const SideDocKind* const> kinds, const std::string& name)
{
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [&name](const SideDocKind* kind) { return kind->name == name; });
    return found == kinds.end() ? nullptr : *found;
}

bool fail(const Platform& platform, const std::string& message)
{
    platform.prompt.message(message, kMsgOk | kMsgIconWarning);
    return false;
}

} // namespace

std::optional<Plan> plan(std::span<const SideDocKind* const> kinds, const std::string& in, const std::string& out,
                         const std::string& kindName, std::string& error)
{
    const SideDocKind* named = kindName.empty() ? nullptr : kindNamed(kinds, kindName);
    // A given kind name must exist even when the files would settle the kind.
    if (!kindName.empty() && !named) {
        error = "unknown kind '" + kindName + "'";
        return std::nullopt;
    }
    const SideDocKind* inKind = kindOfFile(kinds, in);
    const SideDocKind* outKind = kindOfFile(kinds, out);
    if (inKind && outKind) {
        error = "one of the two files must be a controller image";
        return std::nullopt;
    }
    // An extension comes before --kind, which decides alone only when both names are images; a
    // mismatch is refused below.
    const SideDocKind* kind = inKind ? inKind : outKind ? outKind : named;
    if (!kind) {
        error = "name the kind of the image with --kind";
        return std::nullopt;
    }
    if (named && named != kind) {
        error = "--kind " + kindName + " does not match the file's extension";
        return std::nullopt;
    }
    // A document file as input means writing an image: "a.RPM" to "x.bin" goes ToImage, "x.bin" to
    // "a.RPM" FromImage.
    return Plan{kind, inKind ? Direction::ToImage : Direction::FromImage};
}

bool readAtMost(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // Reads into a buffer of `limit` bytes and shrinks it to what arrived; a longer file is cut at
    // `limit`, an empty one gives no bytes and true.
    bytes.resize(limit);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

bool run(const Plan& plan, const std::string& in, const std::string& out, const Platform& platform)
{
    std::unique_ptr<SideDocument> document = plan.kind->create();
    std::string message;
    if (plan.direction == Direction::ToImage) {
        if (!document->load(in, message))
            return fail(platform, message);
        if (const std::string refusal = document->sendRefusal(); !refusal.empty())
            return fail(platform, refusal);
        // A kind with several targets is converted to its first one.
        ImageResult image = document->makeImage(plan.kind->targets.front(), platform.progress);
        if (image.status != ImageResult::Status::Made)
            return fail(platform, image.message);
        // A failed write leaves its reason in `message`, which fail shows before returning false.
        return writeFileAtomically(out, image.bytes, &message) || fail(platform, message);
    }
    std::vector<std::uint8_t> image;
    if (!readAtMost(in, SideDocTransfer::maxImageBytes(*plan.kind), image))
        return fail(platform, std::string(plan.kind->openFailure));
    if (const std::string failure = document->takeImage(image, platform.progress); !failure.empty())
        return fail(platform, failure);
    // Warnings are shown but do not stop the save.
    for (const std::string& warning : document->takeReadWarnings())
        platform.prompt.message(warning, kMsgOk | kMsgIconWarning);
    return document->save(out, message) || fail(platform, message);
}

} // namespace rt::SideDocConvert
