#pragma once
// Per-user settings in QSettings("Korvath", "rigTender"), one group per section.
#include <QSettings>
#include <memory>

#include "platform/Profile.h"

namespace rt::ui {

class QtProfile : public Profile {
public:
    // The program's own settings store.
    QtProfile();
    // Another store, for tests and tools.
    QtProfile(const QString& organization, const QString& application);

    int getInt(const std::string& section, const std::string& name, int fallback) const override;
    std::string getString(const std::string& section, const std::string& name,
                          const std::string& fallback) const override;
    bool hasValue(const std::string& section, const std::string& name) const override;
    void setInt(const std::string& section, const std::string& name, int value) override;
    void setString(const std::string& section, const std::string& name, const std::string& value) override;

    // Writes pending changes to disk now (QSettings otherwise does it later).
    void sync();
    QString fileName() const { return m_settings->fileName(); }

private:
    static QString key(const std::string& section, const std::string& name);

    std::unique_ptr<QSettings> m_settings;
};

} // namespace rt::ui
