/*
 * Keeps the recently used file paths, newest first and without duplicates, and stores them in the
 * profile under keys "File1" to "FileN". The size fixed at construction bounds both the list and
 * the profile slots that load and save touch.
 */
#include "ui/shell/RecentFileList.h"

#include <algorithm>

#include "util/Format.h"

namespace rt::ui {
namespace {

// The profile's size value is user-editable: keep it within what a menu can show.
constexpr int kMaxSize = 16;

// Keys count from 1, so index 0 is "File1".
std::string entryName(int index)
{
    return format("File%d", index + 1);
}

} // namespace

// A size of 20 becomes 16 and a size of -3 becomes 0. With size 0, add does nothing.
RecentFileList::RecentFileList(int size) : m_size(std::clamp(size, 0, kMaxSize)) {}

void RecentFileList::load(const Profile& profile)
{
    // The profile replaces whatever the list held.
    m_files.clear();
    for (int i = 0; i < m_size; ++i) {
        const std::string path = profile.getString(kSection, entryName(i), {});
        // Empty and repeated entries are dropped, so the list can be shorter than m_size. Paths
        // compare as exact strings, so a path spelled with other letter cases counts as another
        // file.
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end())
            m_files.push_back(path);
    }
}

void RecentFileList::save(Profile& profile) const
{
    for (int i = 0; i < m_size; ++i) {
        const std::string name = entryName(i);
        const bool listed = i < static_cast<int>(m_files.size());
        // Slots past the list are blanked only where the profile already has them. With size 8 and
        // 3 files, File1 to File3 are written, and File4 to File8 are cleared only if they exist.
        if (listed || profile.hasValue(kSection, name))
            profile.setString(kSection, name, listed ? m_files[static_cast<size_t>(i)] : std::string());
    }
}

void RecentFileList::add(const std::string& path)
{
    // An empty path is never listed.
    if (path.empty() || m_size == 0)
        return;
    // Removing first makes a listed file move up. Adding b to [a, b, c] gives [b, a, c].
    remove(path);
    m_files.insert(m_files.begin(), path);
    // The oldest entry falls off. With size 2, adding c to [a, b] gives [c, a].
    if (static_cast<int>(m_files.size()) > m_size)
        m_files.resize(static_cast<size_t>(m_size));
}

void RecentFileList::remove(const std::string& path)
{
    // Every equal entry is erased, and a path not in the list leaves it as it was.
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
}

} // namespace rt::ui
