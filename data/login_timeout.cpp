/*
 * Reads the login timeout setting as seconds after trimming, using the setting's default text when
 * the value is not a non-negative integer.
 */
#include "data/login_timeout.h"

#include "app/settings_index.h"
#include "app/settings_store.h"

namespace orvala::data {

int loginTimeoutSeconds(const SettingsStore &settings)
{
    bool ok = false;
    const int seconds = settings.read(settings::kLoginTimeout).trimmed().toInt(&ok);
    return ok && seconds >= 0 ? seconds : QString::fromLatin1(settings::kLoginTimeout.defaultValue).toInt();
}

} // namespace orvala::data
