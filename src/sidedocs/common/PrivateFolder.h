#pragma once
// A folder only this user can enter (mode 0700), made fresh under a base folder and
// removed with its contents when it goes. Images made for sending are written there,
// so that they never overwrite a file of the user's own.
#include <string>

namespace rt {

class PrivateFolder {
public:
    // Made under `base` (the temporary folder when empty); check isMade().
    explicit PrivateFolder(const std::string& base = {});
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool isMade() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // The temporary folder of the system: $TMPDIR, else /tmp.
    static std::string temporaryBase();

private:
    std::string m_path;
};

} // namespace rt
