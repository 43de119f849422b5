/*
 * Maps the Profile interface onto a QSettings store, building each key as section/name so that
 * every section becomes a settings group. Reads fall back to the caller's value when the key is
 * missing or unusable.
 */
#include "ui/platform/QtProfile.h"

#include "ui/shell/AppTitle.h"
#include "ui/platform/QtText.h"

namespace rt::ui {

QtProfile::QtProfile() : QtProfile(QString::fromLatin1(kCompanyKey), QString::fromLatin1(kAppTitle)) {}

QtProfile::QtProfile(const QString& organization, const QString& application)
    : m_settings(std::make_unique<QSettings>(organization, application))
{
}

QString QtProfile::key(const std::string& section, const std::string& name)
{
    return toQt(section) + QLatin1Char('/') + toQt(name);
}

int QtProfile::getInt(const std::string& section, const std::string& name, int fallback) const
{
    // A missing key gives an invalid QVariant, and a stored "abc" fails conversion; both leave ok
    // false and return fallback.
    bool ok = false;
    const int value = m_settings->value(key(section, name)).toInt(&ok);
    return ok ? value : fallback;
}

std::string QtProfile::getString(const std::string& section, const std::string& name,
                                 const std::string& fallback) const
{
    const QVariant value = m_settings->value(key(section, name));
    // Only a missing key gives the fallback; a stored empty string comes back empty.
    return value.isValid() ? fromQt(value.toString()) : fallback;
}

bool QtProfile::hasValue(const std::string& section, const std::string& name) const
{
    return m_settings->contains(key(section, name));
}

void QtProfile::setInt(const std::string& section, const std::string& name, int value)
{
    m_settings->setValue(key(section, name), value);
}

void QtProfile::setString(const std::string& section, const std::string& name, const std::string& value)
{
    m_settings->setValue(key(section, name), toQt(value));
}

void QtProfile::sync()
{
    m_settings->sync();
}

} // namespace rt::ui
