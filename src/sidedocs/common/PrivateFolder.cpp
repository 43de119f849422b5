/*
 * Creates a private folder with mkdtemp when constructed and removes it with its contents when
 * destroyed.
 */
#include "sidedocs/common/PrivateFolder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace rt {

PrivateFolder::PrivateFolder(const std::string& base)
{
    std::string pattern = (base.empty() ? temporaryBase() : base) + "/rigtender-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder with mode 0700 whatever the umask allows.
    if (::mkdtemp(name.data()))
        m_path = name.data();
}

PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    if (isMade())
        std::filesystem::remove_all(m_path, ignored);
}

std::string PrivateFolder::temporaryBase()
{
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

} // namespace rt
