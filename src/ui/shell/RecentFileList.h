#pragma once
// The most recently used files, newest first, kept in the profile as
// "Recent File List"/"File1".."FileN".
#include <string>
#include <vector>

#include "platform/Profile.h"

namespace rt::ui {

class RecentFileList {
public:
    static constexpr int kDefaultSize = 8;
    static constexpr char kSection[] = "Recent File List";

    explicit RecentFileList(int size = kDefaultSize);

    void load(const Profile& profile);
    void save(Profile& profile) const;

    // Puts the file first; a file already listed moves up instead of appearing twice.
    void add(const std::string& path);
    void remove(const std::string& path);

    const std::vector<std::string>& files() const { return m_files; }
    int size() const { return m_size; }

private:
    int m_size;
    std::vector<std::string> m_files;
};

} // namespace rt::ui
